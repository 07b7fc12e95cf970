/*
 * Runs one level card of the menu: its picture, texts, crowns, lock, speed switch, sub-level
 * buttons and music preview. The widgets are bound by name and may be missing, so they are tested
 * before use. The level number should be set early, since the speed modes, the sub-level offsets
 * and the link report read it. The card keeps the chosen speed in mSpeedMode, which SelectView
 * reads on entry. Sub-level buttons carry their world and number in their object names, and a tap
 * on one goes through the login window to SelectView::OnLevel.
 */
#include "screens/menu/WorldNodeScript.h"

#include <regex>

#include "config/LanguageManager.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Collider.h"
#include "engine/media/Mesh.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "persistence/UserSettings.h"
#include "repository/ResourcesManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/store/DiamondCrownUtil.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/SmallLevelDataModuleShared.h"

ENGINE_COMPONENT(game::WorldNodeScript, "WorldNodeScript") {
    using game::WorldNodeScript;
// The field's key is the text of the member's own name, so renaming a member also changes the name
// under which its value is looked up.
#define WORLD_NODE_FIELD(name) type.Field(#name, &WorldNodeScript::name);
    WORLD_NODE_FIELD(m_levelName)
    WORLD_NODE_FIELD(m_score)
    WORLD_NODE_FIELD(m_diamond)
    WORLD_NODE_FIELD(m_diamondMax)
    WORLD_NODE_FIELD(m_diamondSprite)
    WORLD_NODE_FIELD(m_lock)
    WORLD_NODE_FIELD(m_textureRenderer)
    WORLD_NODE_FIELD(m_fontRenderer)
    WORLD_NODE_FIELD(m_Label_flag)
    WORLD_NODE_FIELD(m_Reward_Icon)
    WORLD_NODE_FIELD(m_New_Icon)
    WORLD_NODE_FIELD(m_musicRecommendBanner)
    WORLD_NODE_FIELD(m_musicNotRecommendBanner)
    WORLD_NODE_FIELD(m_noMusicRecommendBanner)
    WORLD_NODE_FIELD(m_musicRecommendBtn)
    WORLD_NODE_FIELD(m_musicNotRecommendBtn)
    WORLD_NODE_FIELD(m_youTubeRecommendBtn)
    WORLD_NODE_FIELD(m_youTubeNoMusicRecommendBtn)
    WORLD_NODE_FIELD(m_levelPageLabel)
    WORLD_NODE_FIELD(m_youTubeRecommendLabel)
    WORLD_NODE_FIELD(m_youTubeNoMusicRecommendLabel)
    WORLD_NODE_FIELD(mCount_Down)
    WORLD_NODE_FIELD(mCount_Down_Time)
    WORLD_NODE_FIELD(norm_currentscoreTrans)
    WORLD_NODE_FIELD(norm_diamondSpriteTrans)
    WORLD_NODE_FIELD(norm_currentdiamondTrans)
    WORLD_NODE_FIELD(norm_currentdiamondmaxTrans)
    WORLD_NODE_FIELD(norm_levelPageLabelTrans)
    WORLD_NODE_FIELD(music_currentscoreTrans)
    WORLD_NODE_FIELD(music_diamondSpriteTrans)
    WORLD_NODE_FIELD(music_currentdiamondTrans)
    WORLD_NODE_FIELD(music_currentdiamondmaxTrans)
    WORLD_NODE_FIELD(music_levelPageLabelTrans)
    WORLD_NODE_FIELD(m_musicDiskRotation)
    WORLD_NODE_FIELD(m_musicalNoteAlpha)
    WORLD_NODE_FIELD(m_musicalNotePosition)
    WORLD_NODE_FIELD(m_musicDiskNotRecommendRotation)
    WORLD_NODE_FIELD(m_musicalNoteNotRecommendAlpha)
    WORLD_NODE_FIELD(m_musicalNoteNotRecommendPosition)
    WORLD_NODE_FIELD(ClownContainer)
    WORLD_NODE_FIELD(Clowns)
    WORLD_NODE_FIELD(ClownBacks)
    WORLD_NODE_FIELD(TimeShowObj)
    WORLD_NODE_FIELD(TimeShowPos)
    WORLD_NODE_FIELD(mGameObjSpeedMode)
    WORLD_NODE_FIELD(mBtnLeft)
    WORLD_NODE_FIELD(mBtnRight)
    WORLD_NODE_FIELD(mLabelSpeedMode)
    WORLD_NODE_FIELD(mSmallLevelGrid)
    WORLD_NODE_FIELD(mSmallLevelObj)
    WORLD_NODE_FIELD(m_diamondDis)
    WORLD_NODE_FIELD(finshfA)
    WORLD_NODE_FIELD(finshbA)
    WORLD_NODE_FIELD(SelectionfA)
    WORLD_NODE_FIELD(SelectionbA)
    WORLD_NODE_FIELD(unFinshfA)
    WORLD_NODE_FIELD(unFinshLockA)
    WORLD_NODE_FIELD(unFinshbA)
    WORLD_NODE_FIELD(mLabelColor)
#undef WORLD_NODE_FIELD
}

namespace game {

namespace {
constexpr const char* kSmallLevelNodeTemplate = "Prefab/UI/SmallLevelNode";
// Ids of the speed names in the language table, read through ApplySpeedLabel.
constexpr int kSpeedEasyText = 431, kSpeedNormalText = 432, kSpeedHardText = 433;

// Null is accepted, so a card whose template lacks a part simply goes without it and callers need
// no test of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// For a component, the whole object it sits on is switched, not the component alone.
template <class C>
void Show(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void SetLocalX(const engine::Ref<engine::Transform>& transform, float x) {
    if (!transform) return;
    auto p = transform->localPosition();
    transform->SetLocalPosition({x, p.y, p.z});
}

// The world-space height of an anchor, keeping the widget's x and depth, and
// the anchor's local scale.
template <class W>
void TakeAnchor(const engine::Ref<W>& widget, const engine::Ref<engine::Transform>& anchor) {
    if (!widget || !anchor) return;
    auto t = widget->transform();
    auto p = t->position();
    t->SetPosition({p.x, anchor->position().y, p.z});
    t->SetLocalScale(anchor->localScale());
}

// Moves from where the widget now stands, so repeated calls add up. The caller has to bring the
// widget back to a fixed height first, as TakeAnchor does.
template <class W>
void MoveDown(const engine::Ref<W>& widget, float by) {
    if (!widget) return;
    auto t = widget->transform();
    auto p = t->localPosition();
    t->SetLocalPosition({p.x, p.y - by, p.z});
}

// Rewinds before switching off, so the widget rests at the start of its movement and not wherever
// the tween happened to stop.
void ResetTween(const engine::Ref<ui::Tweener>& tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->enabled = false;
}

// "1" is the stored mark of a passed sub-level; any other text counts as not passed.
bool IsSmallLevelPassed(int world, int smallLevel) {
    return shared::SmallLevelDataModule::GetSmallLevelConfigUnecode(world, smallLevel) == "1";
}

engine::Ref<ui::Sprite> ChildSprite(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    auto child = go->transform()->Find(name);
    return child ? child->gameObject()->GetComponent<ui::Sprite>() : engine::Ref<ui::Sprite>();
}
}  // namespace

// Meshes and render queues are set each time the card is enabled, the button handlers only the
// first time.
void WorldNodeScript::OnEnable() {
    // The picture, its frame and the front layer are quads.
    for (const auto& filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>(true))
        if (!filter->sharedMesh) filter->sharedMesh = engine::Mesh::Primitive(engine::PrimitiveType::Quad);
    // Lower queues draw first, so the frame (2000), the picture (2001) and the front layer (2002)
    // cover one another in that order. The frame is expected to be the picture's first child. The
    // queues go to the shared materials and so hold for whatever else draws with them.
    if (m_textureRenderer) {
        if (m_textureRenderer->transform()->childCount() > 0) {
            if (auto frame = m_textureRenderer->transform()
                                 ->GetChild(0)
                                 ->gameObject()
                                 ->GetComponent<engine::Renderer>())
                if (frame->sharedMaterial) frame->sharedMaterial->setRenderQueue(2000);
        }
        if (m_textureRenderer->sharedMaterial) m_textureRenderer->sharedMaterial->setRenderQueue(2001);
    }
    if (m_fontRenderer && m_fontRenderer->sharedMaterial)
        m_fontRenderer->sharedMaterial->setRenderQueue(2002);
    // The arrow handlers are added, not replaced. Hooked twice, one tap on the left arrow would go
    // from Hard past Normal to Easy.
    if (m_hooked) return;
    m_hooked = true;
    if (m_musicRecommendBtn)
        ViewTools::subscribeButtonEvent(m_musicRecommendBtn,
                                        [this] { OnMusicPlayBtnClick(m_musicRecommendBtn); });
    if (m_musicNotRecommendBtn)
        ViewTools::subscribeButtonEvent(m_musicNotRecommendBtn,
                                        [this] { OnMusicPlayNotRecommendBtnClick(m_musicNotRecommendBtn); });
    for (auto button : {m_youTubeRecommendBtn, m_youTubeNoMusicRecommendBtn})
        if (button) ViewTools::subscribeButtonEvent(button, [this, button] { OnRecommendBtnClick(button); });
    if (mBtnLeft) mBtnLeft->onClick.Add([this] { OnClickSpeedLeft(mBtnLeft->gameObject()); });
    if (mBtnRight) mBtnRight->onClick.Add([this] { OnClickSpeedRight(mBtnRight->gameObject()); });
}

// The early return keeps the speed the player has picked with the arrows when the same number is
// set again; a new number starts over from the saved state.
void WorldNodeScript::setLevelNumber(int value) {
    if (value == mLevelNumber) return;
    mLevelNumber = value;
    SetSpeedMode(value);
}

void WorldNodeScript::SetTexture(engine::Asset<engine::Texture> texture) {
    if (!m_textureRenderer) return;
    // Fetched once and kept. It comes from material() and not from the sharedMaterial used in
    // OnEnable, so that the picture belongs to this card.
    if (!m_material) m_material = m_textureRenderer->material();
    if (m_material) m_material->setMainTexture(std::move(texture));
}

void WorldNodeScript::SetFrontRendererActive(bool active) {
    if (m_fontRenderer) m_fontRenderer->enabled = active;
}

void WorldNodeScript::SetFrontRendererColor(engine::Color color) {
    if (!m_fontRenderer) return;
    if (!m_fontMaterial) m_fontMaterial = m_fontRenderer->material();
    if (m_fontMaterial) m_fontMaterial->setColor(color);
}

// The state is only recorded for others to read; whichever it is, the front layer goes off.
void WorldNodeScript::SetWindowActive(WindowState state) {
    SetFrontRendererActive(false);
    m_windowState = state;
}

// The colour is not used; only the flag's text changes.
void WorldNodeScript::setFlag(engine::Color /*color*/, const std::string& flag) {
    if (m_Label_flag) m_Label_flag->SetText(flag);
}

void WorldNodeScript::SetLevelName(const std::string& info, int fontSize) {
    if (!m_levelName) return;
    Show(m_levelName, true);
    m_levelName->SetText(info);
    m_levelName->SetFontSize(fontSize);
}

void WorldNodeScript::SetLevelNameColor(engine::Color color, engine::Color effectColor) {
    if (!m_levelName) return;
    m_levelName->color = color;
    m_levelName->effectColor = effectColor;
    // The recommendation labels follow the level name's colour until SetRecommendInfo brings a
    // colour of its own. From then on they are left alone, whichever of the two is called later.
    if (m_YoutubeColorCloud) return;
    for (const auto& label : {m_youTubeRecommendLabel, m_youTubeNoMusicRecommendLabel})
        if (label) label->color = color;
}

void WorldNodeScript::SetScore(int score) {
    if (m_score) m_score->SetText(std::to_string(score) + "%");
}

// Shows the row as icon, count, then "/" and the maximum, and lays it out anew because the widths
// depend on the texts. The texts must therefore be set before the widths are read.
void WorldNodeScript::SetDiamond(const std::string& diamond, const std::string& maxDiamond) {
    if (m_diamond) m_diamond->SetText(diamond);
    if (m_diamondMax) m_diamondMax->SetText("/" + maxDiamond);
    if (!m_diamondSprite || !m_diamond || !m_diamondMax) return;
    const float ws = static_cast<float>(m_diamondSprite->width());
    const float wd = static_cast<float>(m_diamond->width());
    const float wm = static_cast<float>(m_diamondMax->width());
    const float g = m_diamondDis;
    // With a gap of 10 and widths of 40, 30 and 50, the icon goes to -130 / 2 - 10 = -75, the
    // count to -75 + 40 + 10 = -25 and the maximum to -25 + 30 = 5.
    const float iconX = -(g + ws + wd + wm) / 2 - g;
    const float gemsX = iconX + ws + g;
    // Only x changes here; the heights of the three come from UpdateUITransform.
    SetLocalX(m_diamondSprite->transform(), iconX);
    SetLocalX(m_diamond->transform(), gemsX);
    SetLocalX(m_diamondMax->transform(), gemsX + wd);
}

void WorldNodeScript::SetColorScore(engine::Color color) {
    if (m_score) m_score->color = color;
}

void WorldNodeScript::SetColorDiamond(engine::Color color) {
    if (m_diamond) m_diamond->color = color;
    if (m_diamondMax) m_diamondMax->color = color;
}

void WorldNodeScript::SetColorDiamondSprite(engine::Color color) {
    if (m_diamondSprite) m_diamondSprite->color = color;
}

// Switches the lock's visibility and nothing else; SetLockActive also moves the level name and
// handles the lock's tweens.
void WorldNodeScript::setLockState(bool active) {
    Show(m_lock, active);
}

// When locked, the name stands at x 0 and the lock's first child grows to 1.2 of its size within
// half a second, after which its alpha tween plays. When unlocked, the name moves to x -20 and
// both tweens are switched off.
void WorldNodeScript::SetLockActive(bool active) {
    if (!m_lock) return;
    auto lock = m_lock->transform();
    auto child = lock->childCount() > 0 ? lock->GetChild(0)->gameObject() : engine::Ref<engine::GameObject>();
    auto scale = child ? child->GetComponent<ui::TweenScale>() : engine::Ref<ui::TweenScale>();
    auto alpha = child ? child->GetComponent<ui::TweenAlpha>() : engine::Ref<ui::TweenAlpha>();
    if (active) {
        Show(m_lock, true);
        if (m_levelName) SetLocalX(m_levelName->transform(), 0);
        if (!scale) return;
        scale->from = engine::Vector3(1, 1, 1);
        scale->to = engine::Vector3(1.2f, 1.2f, 1);
        scale->duration = 0.5f;
        scale->style = ui::Style::Once;
        // Set replaces the handler of an earlier call, so locking the card again does not play the
        // alpha tween several times. The tween is captured by value because the handler runs long
        // after this method has returned.
        scale->onFinished.Set([alpha] {
            if (!alpha) return;
            alpha->ResetToBeginning();
            alpha->PlayForward();
        });
        scale->ResetToBeginning();
        scale->PlayForward();
        return;
    }
    Show(m_lock, false);
    if (m_levelName) {
        auto p = m_levelName->transform()->localPosition();
        m_levelName->transform()->SetLocalPosition({-20, p.y, 0});
    }
    if (scale) scale->enabled = false;
    if (alpha) alpha->enabled = false;
}

// Hiding also rewinds the tween, so the next countdown moves from its beginning again.
void WorldNodeScript::setCountDownActive(bool active) {
    if (!mCount_Down) return;
    Show(mCount_Down, active);
    auto tween = mCount_Down->gameObject()->GetComponent<ui::TweenPosition>();
    if (!tween) return;
    if (active)
        tween->PlayForward();
    else
        tween->ResetToBeginning();
}

void WorldNodeScript::setRewardLevel(bool isShow) {
    Show(m_Reward_Icon, isShow);
}

void WorldNodeScript::SetLevelPageLabel(int key, int worldNodes) {
    if (m_levelPageLabel) m_levelPageLabel->SetText(std::to_string(key) + "/" + std::to_string(worldNodes));
}

void WorldNodeScript::SetLevelPageLabelActive(bool isShow) {
    Show(m_levelPageLabel, isShow);
}

void WorldNodeScript::SetNewIconActive(bool isShow, bool isCrownLevel) {
    if (!m_New_Icon) return;
    if (isShow) {
        auto t = m_New_Icon->transform();
        // On a crown level the badge sits lower and further in, in keeping with the smaller
        // picture that SetCrownNum sets there. The place is set only when the badge is shown.
        t->SetLocalPosition(isCrownLevel ? engine::Vector3(-150, 366, 0) : engine::Vector3(-170, 440, 0));
        t->SetLocalScale(engine::Vector3::one());
    }
    Show(m_New_Icon, isShow);
}

// The maximum chooses the layout, and the current number only how many crowns show. With 2 of 3
// and three sprites, the first two show, the third is hidden and the picture shrinks from 640 to
// 600 to make room. With a maximum of 0 the crowns go and the larger layout returns, so a card can
// be used for either kind of level in turn.
void WorldNodeScript::SetCrownNum(int currentNum, int maxNum) {
    // A card without crown parts stops here and keeps its picture, time and reward icon where they
    // are.
    if (!ClownContainer || Clowns.empty()) return;
    const bool crowns = maxNum > 0;
    Show(ClownContainer, crowns);
    if (crowns)
        for (int i = 0; i < static_cast<int>(Clowns.size()); ++i)
            Show(Clowns[static_cast<size_t>(i)], i < currentNum);
    const float timeY = crowns ? -220.0f : -200.0f;
    if (TimeShowObj) TimeShowObj->transform()->SetPosition({0, timeY, 0});
    // The tween moves the time between timeY and 10 above it. Its ends have to follow the layout,
    // or it would carry the time back to the other layout's height.
    if (TimeShowPos) {
        TimeShowPos->from = engine::Vector3(0, timeY, 0);
        TimeShowPos->to = engine::Vector3(0, timeY + 10, 0);
    }
    if (m_textureRenderer) {
        auto picture = m_textureRenderer->transform();
        if (crowns) {
            picture->SetLocalScale({600, 600, -600});
            picture->SetLocalPosition({0, -36, picture->localPosition().z});
        } else {
            picture->SetLocalScale({640, 640, -640});
            picture->SetLocalPosition({0, 10, 100});
        }
    }
    if (m_Reward_Icon)
        m_Reward_Icon->transform()->SetLocalPosition(crowns ? engine::Vector3(-187, 360, 0)
                                                            : engine::Vector3(-187, 440, 0));
}

void WorldNodeScript::SetCrownColorByWorld(int index) {
    if (!ClownContainer || Clowns.empty() || ClownBacks.empty()) return;
    const engine::Color back = DiamondCrownUtil::GetCrownBackColorByWorld(index);
    const engine::Color front = DiamondCrownUtil::GetCrownFrontColorByWorld(index);
    for (const auto& sprite : ClownBacks)
        if (sprite) sprite->color = back;
    for (const auto& sprite : Clowns)
        if (sprite) sprite->color = front;
}

// ---- speed modes ----

void WorldNodeScript::ApplySpeedLabel(int textId) {
    // A text missing from the table shows as empty rather than stopping the card.
    if (mLabelSpeedMode)
        mLabelSpeedMode->SetText(
            Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(textId, "", "WorldNodeScript"));
}

// Sets the speed, its label and the arrows for a level. Without speed modes the switch is hidden
// and the speed is Normal; with nothing above Easy unlocked it is hidden and the speed is Easy. In
// the other cases the last played speed is restored.
void WorldNodeScript::SetSpeedMode(int levelNumber) {
    using Speed = shared::SpeedModeDataModule;
    // Both arrows come back first, since the cases below only hide or disable. A card whose
    // previous level stood at Hard would otherwise keep its right arrow hidden.
    Show(mBtnLeft, true);
    Show(mBtnRight, true);
    mSpeedMode = ESpeedMode::Normal;
    const bool speedWorld = Speed::IsSpeedLevel(levelNumber);
    const ESpeedMode unlocked = speedWorld ? Speed::GetUnlockSpeedState(levelNumber) : ESpeedMode::Easy;
    if (speedWorld) mSpeedMode = unlocked;
    if (!speedWorld || unlocked == ESpeedMode::Easy) {
        Show(mGameObjSpeedMode, false);
        return;
    }
    mSpeedMode = Speed::GetLastPlaySpeedState(levelNumber);
    Show(mGameObjSpeedMode, true);
    if (mBtnLeft) mBtnLeft->SetIsEnabled(true);
    if (mBtnRight) mBtnRight->SetIsEnabled(true);
    switch (mSpeedMode) {
        case ESpeedMode::Hard:
            ApplySpeedLabel(kSpeedHardText);
            Show(mBtnRight, false);
            break;
        case ESpeedMode::Normal:
            ApplySpeedLabel(kSpeedNormalText);
            // At Normal the right arrow is hidden where Normal is the level's top speed, shown but
            // disabled while Hard is still locked, and live once Hard is unlocked.
            if (Speed::IsNormalMaxLevel(levelNumber))
                Show(mBtnRight, false);
            else if (unlocked == ESpeedMode::Normal && mBtnRight)
                mBtnRight->SetIsEnabled(false);
            break;
        case ESpeedMode::Easy:
            ApplySpeedLabel(kSpeedEasyText);
            Show(mBtnLeft, false);
            break;
    }
}

// Goes one speed down per tap and hides the left arrow at Easy. No unlock test is needed on the
// way down, and the right arrow becomes live after either step because the player has just left a
// faster speed.
void WorldNodeScript::OnClickSpeedLeft(engine::Ref<engine::GameObject> /*go*/) {
    if (mSpeedMode == ESpeedMode::Easy) return;
    if (mSpeedMode == ESpeedMode::Hard) {
        mSpeedMode = ESpeedMode::Normal;
        ApplySpeedLabel(kSpeedNormalText);
    } else {
        mSpeedMode = ESpeedMode::Easy;
        ApplySpeedLabel(kSpeedEasyText);
        Show(mBtnLeft, false);
    }
    Show(mBtnRight, true);
    if (mBtnRight) mBtnRight->SetIsEnabled(true);
}

// Goes one speed up per tap. The step from Normal to Hard does not ask whether Hard is unlocked:
// it relies on the right arrow being hidden or disabled at Normal until then, which SetSpeedMode,
// RefreshButtonState and the end of this method see to.
void WorldNodeScript::OnClickSpeedRight(engine::Ref<engine::GameObject> /*go*/) {
    using Speed = shared::SpeedModeDataModule;
    if (mSpeedMode == ESpeedMode::Hard) return;
    if (mSpeedMode == ESpeedMode::Normal) {
        mSpeedMode = ESpeedMode::Hard;
        ApplySpeedLabel(kSpeedHardText);
        Show(mBtnRight, false);
        Show(mBtnLeft, true);
        if (mBtnLeft) mBtnLeft->SetIsEnabled(true);
        return;
    }
    mSpeedMode = ESpeedMode::Normal;
    ApplySpeedLabel(kSpeedNormalText);
    Show(mBtnLeft, true);
    Show(mBtnRight, true);
    if (mBtnLeft) mBtnLeft->SetIsEnabled(true);
    if (mBtnRight) mBtnRight->SetIsEnabled(true);
    // The player has just reached Normal. If that is also the highest speed unlocked, the arrow
    // enabled above is taken away again: hidden where the level has no faster speed, disabled
    // where Hard is still locked.
    if (Speed::GetUnlockSpeedState(mLevelNumber) != ESpeedMode::Normal) return;
    if (Speed::IsNormalMaxLevel(mLevelNumber))
        Show(mBtnRight, false);
    else if (mBtnRight)
        mBtnRight->SetIsEnabled(false);
}

// Gives both arrows their normal look again and then disables the right one where Hard is locked.
// It neither shows nor hides an arrow, so one hidden at the end of the range stays hidden.
void WorldNodeScript::RefreshButtonState() {
    using Speed = shared::SpeedModeDataModule;
    if (!Speed::IsSpeedLevel(mLevelNumber)) return;
    const ESpeedMode unlocked = Speed::GetUnlockSpeedState(mLevelNumber);
    if (unlocked == ESpeedMode::Easy) return;
    for (const auto& button : {mBtnLeft, mBtnRight}) {
        if (!button) continue;
        button->SetIsEnabled(true);
        button->SetState(ui::ButtonState::Normal, true);
    }
    if (unlocked == ESpeedMode::Normal && mSpeedMode == ESpeedMode::Normal && mBtnRight)
        mBtnRight->SetIsEnabled(false);
}

// ---- sub-levels ----

bool WorldNodeScript::ReadSmallLevelName(const std::string& name, int& world, int& smallLevel) {
    // The last character is the sub-level and the digits before it are the world: "item_123" gives
    // world 12 and sub-level 3. One digit is all a sub-level has, so only 1 to 9 can be read, and
    // a name ending in 0 is refused.
    if (name.empty()) return false;
    const char last = name.back();
    if (last < '1' || last > '9') return false;
    smallLevel = last - '0';
    // Everything but digits is dropped, so the text of the prefix does not matter, though a digit
    // in it would become part of the world number. The pattern is static because building a regex
    // for each button is costly.
    static const std::regex nonDigits("[^0-9]+");
    const std::string digits = std::regex_replace(name.substr(0, name.size() - 1), nonDigits, "");
    world = 0;
    for (char c : digits) {
        world = world * 10 + (c - '0');
        // Stops a long run of digits before it can overflow: the value never gets past 1000009
        // before this test ends the loop.
        if (world > 100000) return false;
    }
    // "item_5" leaves no digits for the world and is refused. Both outputs have been written by
    // then, so callers must look at the result before using them.
    return !digits.empty();
}

// Shows the sub-level row and fills it on the first call. Later calls find SmallList filled and
// only refresh the buttons' looks, so calling this again after progress has changed is cheap.
void WorldNodeScript::InitSmallLevel(int levelnum) {
    if (mSmallLevelObj) {
        Show(mSmallLevelObj, true);
        // The row sits 15 lower on a level with crowns, the same difference that UpdateUITransform
        // makes for the score and the diamonds.
        const float y = DiamondCrownUtil::GetCrownsByWorld(mLevelNumber) >= 1 ? -357.0f : -342.0f;
        mSmallLevelObj->transform()->SetLocalPosition({0, y, 0});
    }
    // If the group, the template or the grid is missing, the list stays empty and the next call
    // tries again.
    if (SmallList.empty()) {
        const auto& groups = shared::SmallLevelDataModule::SmallLevelByBigLevel;
        const auto group = groups.find(levelnum);
        auto source = ResourcesManager::Load<engine::Template>(kSmallLevelNodeTemplate);
        if (group != groups.end() && source && mSmallLevelGrid) {
            for (int i = 1; i <= static_cast<int>(group->second.size()); ++i) {
                auto node = engine::Instantiate(source, mSmallLevelGrid->transform());
                if (!node) continue;
                node->transform()->SetLocalScale(engine::Vector3::one());
                // The name is the button's only record of what it stands for, and
                // ReadSmallLevelName takes it apart again. The number is the position in the group
                // counted from 1: for level 12 the third button is "item_123". Positions above 9
                // cannot be read back.
                node->name = "item_" + std::to_string(levelnum) + std::to_string(i);
                SmallList.push_back(node);
            }
        }
    }
    for (const auto& node : SmallList) SetItemInfo(node);
}

// Gives a button one of three looks: passed, locked or current. A name that cannot be read leaves
// the button untouched.
void WorldNodeScript::SetItemInfo(engine::Ref<engine::GameObject> go) {
    int world = 0, small = 0;
    if (!go || !ReadSmallLevelName(go->name, world, small)) return;
    auto bSprite = ChildSprite(go, "bSprite");
    auto fSprite = ChildSprite(go, "fSprite");
    auto lockSprite = ChildSprite(go, "lockSprite");
    auto labelObject = go->transform()->Find("smallLabel");
    auto label =
        labelObject ? labelObject->gameObject()->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
    auto collider = go->GetComponent<engine::Collider>();
    auto button = go->GetComponent<ui::Button>();
    // Set and not Add, because InitSmallLevel comes here again for the same buttons and one tap
    // must enter the level once.
    if (button) button->onClick.Set([this, go] { OnClickSmallLevel(go); });
    auto alphaOf = [](const engine::Ref<ui::Sprite>& sprite, float a) {
        if (sprite) sprite->SetAlpha(a);
    };
    if (IsSmallLevelPassed(world, small)) {
        // In all three looks the value named with fA goes to bSprite and the one named with bA to
        // fSprite; keep the pairing in mind when tuning the numbers.
        alphaOf(bSprite, finshfA);
        alphaOf(fSprite, finshbA);
        if (collider) collider->enabled = true;
    } else {
        Show(label, false);
        Show(lockSprite, true);
        alphaOf(lockSprite, unFinshLockA);
        alphaOf(bSprite, unFinshfA);
        alphaOf(fSprite, unFinshbA);
        if (collider) collider->enabled = false;
    }
    // Applied after the branch above and over it. The current sub-level may not be passed yet, so
    // the lock, the hidden label and the disabled tap area just set have to be undone here.
    if (shared::SmallLevelDataModule::GetClearanceForLevelsByLevel(world) == small) {
        // A colour text that cannot be read leaves the label's present colour.
        if (label) label->color = engine::Color::FromHex(mLabelColor).value_or(label->color);
        alphaOf(bSprite, SelectionfA);
        alphaOf(fSprite, SelectionbA);
        if (collider) collider->enabled = true;
        Show(lockSprite, false);
        Show(label, true);
    }
    if (label) label->SetText(std::to_string(small));
}

// Goes through the grid's children and not SmallList; SetSmallCollider skips those whose names do
// not read as a sub-level.
void WorldNodeScript::ResetSmallCollider() {
    if (!mSmallLevelGrid) return;
    auto grid = mSmallLevelGrid->transform();
    for (int i = 0; i < grid->childCount(); ++i) SetSmallCollider(grid->GetChild(i)->gameObject());
}

void WorldNodeScript::SetSmallCollider(engine::Ref<engine::GameObject> go) {
    int world = 0, small = 0;
    if (!go || !ReadSmallLevelName(go->name, world, small)) return;
    auto collider = go->GetComponent<engine::Collider>();
    if (!collider) return;
    // The same rule as in SetItemInfo, for the tap area alone: a passed sub-level or the current
    // one can be tapped. The two places have to change together.
    collider->enabled = IsSmallLevelPassed(world, small) ||
                        shared::SmallLevelDataModule::GetClearanceForLevelsByLevel(world) == small;
}

void WorldNodeScript::OnClickSmallLevel(engine::Ref<engine::GameObject> go) {
    int world = 0, small = 0;
    if (!go || !ReadSmallLevelName(go->name, world, small)) return;
    auto login = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(
        ViewsName::LoginViewModule);
    // Only the sub-level is handed on. The world read from the name is not used, since OnLevel
    // takes the level from the card in view.
    if (login && login->m_selectView) login->m_selectView->OnLevel(false, small);
}

// ---- music and recommendation ----

void WorldNodeScript::UpdateUITransform(TryMusicType tryMusicType,
                                        RecommendYoutubeType recommendYoutubeType) {
    // The recommendation chooses the set of anchors, and both arguments together choose the
    // banner. Without a recommendation, the music banner and its disk show only for a level to
    // try. With one, the banner with the music disk shows for a level to try and the plain one
    // otherwise. Each branch also hides the other's parts, so a card can change from one state to
    // another.
    const bool tryMusic = tryMusicType == TryMusicType::Try;
    if (recommendYoutubeType == RecommendYoutubeType::NotRecommend) {
        TakeAnchor(m_score, norm_currentscoreTrans);
        TakeAnchor(m_diamond, norm_currentdiamondTrans);
        TakeAnchor(m_diamondMax, norm_currentdiamondmaxTrans);
        TakeAnchor(m_diamondSprite, norm_diamondSpriteTrans);
        TakeAnchor(m_levelPageLabel, norm_levelPageLabelTrans);
        Show(m_musicRecommendBanner, false);
        Show(m_noMusicRecommendBanner, false);
        Show(m_musicNotRecommendBanner, tryMusic);
        SetRecommendMusicDisk(false);
        SetSingleMusicDisk(tryMusic);
    } else {
        TakeAnchor(m_score, music_currentscoreTrans);
        TakeAnchor(m_diamond, music_currentdiamondTrans);
        TakeAnchor(m_diamondMax, music_currentdiamondmaxTrans);
        TakeAnchor(m_diamondSprite, music_diamondSpriteTrans);
        TakeAnchor(m_levelPageLabel, music_levelPageLabelTrans);
        Show(m_musicNotRecommendBanner, false);
        Show(m_musicRecommendBanner, tryMusic);
        Show(m_noMusicRecommendBanner, !tryMusic);
        SetRecommendMusicDisk(tryMusic);
        SetSingleMusicDisk(false);
    }
    // A level with sub-levels needs room for their row, so the score and the diamonds move down by
    // 90, or by 105 with crowns. This must follow the anchoring above, which sets their starting
    // height. The page label stays at its anchor.
    if (shared::SmallLevelDataModule::SmallLevelByBigLevel.contains(mLevelNumber)) {
        const float by = DiamondCrownUtil::GetCrownsByWorld(mLevelNumber) >= 1 ? 105.0f : 90.0f;
        MoveDown(m_score, by);
        MoveDown(m_diamond, by);
        MoveDown(m_diamondMax, by);
        MoveDown(m_diamondSprite, by);
    }
}

// Fills both recommendation labels, as either banner may be the one on show. Null keeps the
// earlier text and link.
void WorldNodeScript::SetRecommendInfo(const YouTubeRecommendItem* item) {
    if (!item) return;
    for (const auto& label : {m_youTubeRecommendLabel, m_youTubeNoMusicRecommendLabel}) {
        if (!label) continue;
        label->SetText(item->text);
        if (item->ifSetColor) label->color = item->fontColor;
    }
    urlRecommend = item->url;
    if (item->ifSetColor) m_YoutubeColorCloud = true;
}

void WorldNodeScript::SetRecommendMusicDisk(bool ifActive) {
    Show(m_musicRecommendBtn, ifActive);
    Show(m_musicDiskRotation, ifActive);
}

void WorldNodeScript::SetSingleMusicDisk(bool ifActive) {
    Show(m_musicDiskNotRecommendRotation, ifActive);
}

// Resets both sets of disk and notes, so the caller need not know which banner is showing. Hiding
// the notes also matters to PlayPreview, which starts them only when it finds them hidden.
void WorldNodeScript::StopMusicAnim() {
    Show(m_musicalNoteAlpha, false);
    Show(m_musicalNoteNotRecommendAlpha, false);
    ResetTween(m_musicDiskRotation);
    ResetTween(m_musicalNoteAlpha);
    ResetTween(m_musicalNotePosition);
    ResetTween(m_musicDiskNotRecommendRotation);
    ResetTween(m_musicalNoteNotRecommendAlpha);
    ResetTween(m_musicalNoteNotRecommendPosition);
}

// Shared by the two music buttons, which hand in their own disk and notes. With music off in the
// settings the tap does nothing at all: no sound, no movement and no report.
void WorldNodeScript::PlayPreview(const engine::Ref<ui::TweenRotation>& disk,
                                  const engine::Ref<ui::TweenAlpha>& noteAlpha,
                                  const engine::Ref<ui::TweenPosition>& notePosition) {
    if (UserSettings::IsMusicOff()) return;
    // A missing player costs only the sound; the disk still turns and the tap is still reported.
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->PlaySceneTryMusic(musicPlayIndex, 0);
    if (disk) disk->PlayForward();
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_BGMUSE,
                              "level=" + std::to_string(musicPlayIndex) + "&action=1", true);
    // Notes already showing mean that their tweens have been started, so another tap asks for the
    // music and reports again but leaves the notes as they are.
    if (noteAlpha && !noteAlpha->gameObject()->activeSelf()) {
        Show(noteAlpha, true);
        noteAlpha->PlayForward();
        if (notePosition) notePosition->PlayForward();
    }
}

void WorldNodeScript::OnMusicPlayBtnClick(engine::Ref<engine::GameObject> /*obj*/) {
    PlayPreview(m_musicDiskRotation, m_musicalNoteAlpha, m_musicalNotePosition);
}

void WorldNodeScript::OnMusicPlayNotRecommendBtnClick(engine::Ref<engine::GameObject> /*obj*/) {
    PlayPreview(m_musicDiskNotRecommendRotation, m_musicalNoteNotRecommendAlpha,
                m_musicalNoteNotRecommendPosition);
}

// The tap is reported even when there is no link to open. The report carries the card's own level
// number, while the preview reports musicPlayIndex.
void WorldNodeScript::OnRecommendBtnClick(engine::Ref<engine::GameObject> /*obj*/) {
    if (!urlRecommend.empty()) engine::Application::OpenURL(urlRecommend);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_BGMUSE,
                              "level=" + std::to_string(mLevelNumber) + "&action=2", true);
}

// Half the visible width is cut to a whole number: for a width of 1601 and an offset of (-50, -30)
// the result is (750, 610, 0). The offset's depth is dropped.
engine::Vector3 WorldNodeScript::GetTopRightPos(engine::Vector3 deltaPos) const {
    // The visible screen's right edge: the UI's column on a wide screen.
    const float half = static_cast<float>(static_cast<int>(ui::VisibleDesignSize().x * 0.5f));
    return {deltaPos.x + half, deltaPos.y + 640, 0};
}

}  // namespace game
