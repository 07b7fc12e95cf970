#include "screens/menu/SelectView.h"

#include <algorithm>
#include <optional>

#include "engine/Collider.h"
#include "engine/ui/Button.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/ui/ImageTools.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "screens/menu/LoginViewModule.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"
#include "shell/switcher/SceneSwitcher.h"
#include "state/LoginDataModule.h"
#include "state/LogoView.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModule.h"

namespace game {

namespace {
constexpr const char* kDefaultWorldTexture = "Base/Texture/default_world";

void SetColliderOf(const engine::Ref<engine::GameObject>& object, bool enable) {
    if (!object) return;
    if (auto collider = object->GetComponent<engine::Collider>()) collider->enabled = enable;
}

void Raise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
}  // namespace

SelectView::SelectView(LoginViewModule& login, engine::Ref<engine::GameObject> maveobj,
                       engine::Ref<engine::GameObject> dontmoveObj)
    : m_login(login), m_moveObj(std::move(maveobj)), m_dontMoveObj(std::move(dontmoveObj)) {
    const auto map = ViewTools::CollectAllGameObjects(m_dontMoveObj);
    m_rightButton = ViewTools::GetComponentOf<ui::Sprite>(map, "RightButton");
    m_leftButton = ViewTools::GetComponentOf<ui::Sprite>(map, "LeftButton");
    m_rightButtonCollider = ViewTools::GetObjectOf(map, "RightButtonCollider");
    m_leftButtonCollider = ViewTools::GetObjectOf(map, "LeftButtonCollider");
    m_levelButton = ViewTools::GetObjectOf(map, "LevelButton");
    m_backToStartBtn = ViewTools::GetObjectOf(map, "backToStartBtn");
    m_levelListButtonPanel = ViewTools::GetObjectOf(map, "LevelListPanel");
    m_levelListBtn = ViewTools::GetObjectOf(map, "levelListBtn");
    m_levelListBtn_RedPoint = ViewTools::GetObjectOf(map, "levelListBtn_RedPoint");
    m_SingleLeaderboard = ViewTools::GetObjectOf(map, "SingleLeaderboard");
    m_closeButton = ViewTools::GetObjectOf(map, "CloseButton");

    if (m_rightButtonCollider) ViewTools::subscribeButtonEvent(m_rightButtonCollider, [this] { OnClickRightButton(); });
    if (m_leftButtonCollider) ViewTools::subscribeButtonEvent(m_leftButtonCollider, [this] { OnClickLeftButton(); });
    if (m_backToStartBtn) ViewTools::subscribeButtonEvent(m_backToStartBtn, [this] { OnClickBackToStartBtn(); });
    if (m_closeButton) ViewTools::subscribeButtonEvent(m_closeButton, [this] { OnClickCloseButton(); });
    if (m_levelButton) {
        auto listener = ui::Listener::Get(m_levelButton);
        listener->onClick = [this] { OnClickLevelButton(); };
        listener->onDrag = [this](engine::Vector2 delta) { OnDragLevel(delta); };
        listener->onPress = [this](bool pressed) { OnPressLevel(pressed); };
    }
    m_isEnd = false;
}

void SelectView::Close() {
    ResourcesManager::UnloadUnusedAssets();
}

void SelectView::EnableRightButton(bool endble) {
    if (m_rightButton) m_rightButton->enabled = endble;
}

void SelectView::EnableLeftButton(bool endble) {
    if (m_leftButton) m_leftButton->enabled = endble;
}

void SelectView::SetButtonColor(engine::Color color) {
    if (m_rightButton) m_rightButton->color = color;
    if (m_leftButton) m_leftButton->color = color;
}

void SelectView::EnableRightCollider(bool enable) {
    SetColliderOf(m_rightButtonCollider, enable);
}

void SelectView::EnableLeftCollider(bool enable) {
    SetColliderOf(m_leftButtonCollider, enable);
}

void SelectView::EnableLevelCollider(bool enable) {
    SetColliderOf(m_levelButton, enable);
}

void SelectView::EnableBackToStartBtnCollider(bool enable) {
    SetColliderOf(m_backToStartBtn, enable);
}

void SelectView::EnableLevelListBtnCollider(bool enable) {
    SetColliderOf(m_levelListBtn, enable);
}

void SelectView::EnableBackToStartBtn(bool enable) {
    if (m_backToStartBtn) m_backToStartBtn->SetActive(enable);
}

void SelectView::EnableLevelListBtnPanel(bool enable) {
    if (m_levelListButtonPanel) m_levelListButtonPanel->SetActive(enable);
}

void SelectView::EnableCloseButton(bool enable) {
    if (m_closeButton) m_closeButton->SetActive(enable);
}

void SelectView::SetRedPointEnable(bool enable) {
    if (m_levelListBtn_RedPoint) m_levelListBtn_RedPoint->SetActive(enable);
}

void SelectView::ChangeSingleLeaderboardPostion(bool IsChange) {
    if (m_SingleLeaderboard)
        m_SingleLeaderboard->transform()->SetLocalPosition(IsChange ? engine::Vector3(-80, -80, 0)
                                                                    : engine::Vector3(-80, -188, 0));
}

void SelectView::OnClickRightButton() {
    m_login.MoveToRight(0.3f);
}

void SelectView::OnClickLeftButton() {
    m_login.MoveToLeft(m_login.m_currentKey == 1 ? 0.5f : 0.3f);
}

void SelectView::OnClickLevelButton() {
    if (isOnDrag) {
        isOnDrag = false;
        return;
    }
    OnLevel(false, -1);
}

void SelectView::OnClickBackToStartBtn() {
    Raise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, true, 0.5f, true)));
}

void SelectView::OnClickCloseButton() {
    using SelectType = LoginViewModule::SelectType;
    const SelectType type = m_login.GetSelectType();
    Raise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn));
    Raise(EventObject(LocalMessageType::CC_REFRESH_TABNAME, type == SelectType::ListIn
                                                                ? shared::LogoView::TabNames::LevelList
                                                                : shared::LogoView::TabNames::LevelSet));
}

void SelectView::OnDragLevel(engine::Vector2 delta) {
    if (m_login.GetSelectType() != LoginViewModule::SelectType::DefaultIn || isTouch) return;
    if (delta.x > 0.5f) {
        isRight = isOnDrag = true;
    } else if (delta.x < -0.5f) {
        isLeft = isOnDrag = true;
    }
    if (isOnDrag) {
        if (isLeft) {
            if (m_login.m_currentKey == m_login.CardCount()) {
                Raise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, m_login.m_currentKey));
                Raise(EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelList));
            } else {
                m_login.MoveToRight(0.3f);
            }
        } else if (isRight) {
            m_login.MoveToLeft(m_login.m_currentKey == 1 ? 0.5f : 0.3f);
        }
        isLeft = isRight = isOnDrag = isTouch = false;
    }
    isTouch = true;
}

void SelectView::OnPressLevel(bool /*ispress*/) {
    isLeft = isRight = isOnDrag = isTouch = false;
}

void SelectView::SwitchWorldNodeWindowState(int levelNumber, WorldNodeScript::WindowState state) {
    for (const auto& [key, node] : m_login.m_worldNodes) {
        if (!node || node->m_levelNumber != levelNumber || !node->m_obj) continue;
        auto script = node->m_obj->GetComponent<WorldNodeScript>();
        if (!script) continue;
        script->SetWindowActive(state);
        if (!node->m_skinColors) continue;
        const auto& colors = *node->m_skinColors;
        if (state == WorldNodeScript::WindowState::PERFECT)
            script->SetLevelNameColor(colors.m_levelName, colors.m_levelNameEffect);
        else
            script->SetLevelNameColor(colors.m_levelNameDisabled, colors.m_levelNameEffectDisabled);
    }
}

void SelectView::LoadWorldTexture(WorldNodeScript& script) {
    script.SetTexture(ImageTools::GetWorldNodeTexture(script.levelNumber(), kDefaultWorldTexture));
}

void SelectView::UnLoadWorldTexture(WorldNodeScript& script) {
    ImageTools::UnLoadWorldTexture(script.levelNumber());
}

void SelectView::EnterGame() {
    const int level = m_login.GetCurrentLevelNumber();
    if (level <= 0) return;
    GameTools::EnterLevelInMenuImmediately(level, -1);
    if (!HasEnterLevel(level)) SaveEnterLevel(level);
}

void SelectView::ComeIntoGame(int level) {
    GameTools::EnterLevelInMenuImmediately(level, -1);
}

void SelectView::OnLevel(bool /*isClick*/, int smalllevel) {
    const auto found = m_login.m_worldNodes.find(m_login.m_currentKey);
    if (found == m_login.m_worldNodes.end() || !found->second) return;
    GameManager::SetGameMode(GameMode::Normal);
    const std::shared_ptr<WorldNode> worldNode = found->second;
    const int level = worldNode->m_levelNumber;
    if (!shared::LoginDataModule::IsBuildLevelByLevelNumber(level) &&
        !shared::LoginDataModule::GetIsPerfectForLevelNumber(level)) {
        // The world's data is marked as wanted and the strip redraws its cards
        // in place; the next tap enters it.
        shared::LoginDataModule::SetIsPerfectForLevelNumber(level, true);
        Raise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(m_login.m_currentKey, false, 0.3f, false)));
        return;
    }
    EnterGame(*worldNode, smalllevel);
}

void SelectView::EnterGame(const WorldNode& worldNode, int smalllevel) {
    using TabNames = shared::LogoView::TabNames;
    using Small = shared::SmallLevelDataModule;
    const int level = worldNode.m_levelNumber;
    SwitchWorldNodeWindowState(level, WorldNodeScript::WindowState::PERFECT);
    if (smalllevel == -1) {
        const auto subLevels = Small::SmallLevelByBigLevel.find(level);
        if (subLevels != Small::SmallLevelByBigLevel.end() && !subLevels->second.empty() &&
            Small::GetSmallLevelConfigUnecode(level, static_cast<int>(subLevels->second.size())) != "1")
            smalllevel = Small::GetClearanceForLevelsByLevel(level);
    }
    const auto& four = shared::ClimbingTowerFourDataModule::m_LevelList;
    if (Small::SmallLevelByTower.count(level) > 0) {
        m_login.m_currentKey = -1;
        LoginViewModule::m_openJumpToTabName = TabNames::SmallView;
    }
    if (std::find(four.begin(), four.end(), level) != four.end()) {
        m_login.m_currentKey = -1;
        LoginViewModule::m_openJumpToTabName = TabNames::ClimbingTowerFourView;
    }
    if (GameManager::m_GameMode == GameMode::Smashed) {
        m_login.m_currentKey = -1;
        LoginViewModule::m_openJumpToTabName = TabNames::WeekView;
    }
    // The entry loads the level at once and destroys the cards, so the
    // card's choice is read first.
    std::optional<WorldNodeScript::ESpeedMode> speedMode;
    if (worldNode.m_obj)
        if (auto script = worldNode.m_obj->GetComponent<WorldNodeScript>()) speedMode = script->mSpeedMode;
    GameTools::EnterLevelInMenuImmediately(level, smalllevel);
    if (speedMode) Raise(EventObject(LocalMessageType::CC_SET_SPEED_MODE, *speedMode));
}

void SelectView::Load(int levelId, int smallLevelId) {
    m_login.DestroyWorldScripts();
    const auto& four = shared::ClimbingTowerFourDataModule::m_LevelList;
    const bool isFourTower = std::find(four.begin(), four.end(), levelId) != four.end();
    if (shared::SmallLevelDataModule::SmallLevelByTower.count(levelId) == 0 && !isFourTower &&
        shared::GameManager::m_GameMode != GameMode::Smashed)
        SetLast_Come_In_Level(levelId);
    GameManager::SetWorldNum(levelId, false, smallLevelId);
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::LoginViewModule);
    if (auto switcher = SceneSwitcher::Find())
        switcher->SwitchToSceneMain();
    else
        Debuger::LogError("SelectView.Load: no scene switcher; level " + std::to_string(levelId) + " cannot start");
}

}  // namespace game
