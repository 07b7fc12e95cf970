/*
 * Introduces a reward level with its picture and a text naming the main level it belongs to, and
 * can move the menu to it. An event carrying the level number starts it: the handler loads the
 * picture and opens the view only if that succeeds. OnOpen relies on the level and picture kept by
 * the handler, fills the widgets and records that the guide was shown. Both buttons end by closing
 * the view, which drops the widgets.
 */
#include "screens/catalogue/RewardLevelGuideViewModule.h"

#include "config/LanguageManager.h"
#include "downloads/ExtendedView.h"
#include "engine/ui/Button.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "repository/AssetBundleManager.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/MoveInfo.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
constexpr int kFlagText = 145, kInfoText = 146, kInfoNextText = 147, kGuideText = 149, kLevelNameText = 10000;

std::string RewardLevelGuideText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id);
}

// The actions sent here are 1 when the picture is loaded, 3 when the guide is shown and 4 when the
// guide button is pressed. The close button sends none.
void RewardLevelGuideReport(int level, int action) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_PRIZELEVEL,
                              "level=" + std::to_string(level) + "&action=" + std::to_string(action), true);
}

bool RewardLevelGuideIsReadLum() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}
}  // namespace

void RewardLevelGuideViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, this);
}

void RewardLevelGuideViewModule::HandleEvent(const EventObject& eventObject) {
    if (static_cast<LocalMessageType>(eventObject.m_eventId) != LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE)
        return;
    // An event without an int payload is dropped before any member changes.
    const auto level = eventObject.GetPayload<int>();
    if (!level) return;
    m_levelNum = *level;
    const std::string path = kPicturePath + std::to_string(m_levelNum);
    // The same path is used for both sources: the asset bundles when IsReadLum() holds, the
    // built-in resources otherwise, also when there is no manager.
    m_bgTexture = RewardLevelGuideIsReadLum() ? AssetBundleManager::Load<engine::Texture>(path)
                                              : ResourcesManager::Load<engine::Texture>(path);
    // Without a picture the guide neither opens nor reports, though m_levelNum already holds the
    // new level.
    if (!m_bgTexture) return;
    RewardLevelGuideReport(m_levelNum, 1);
    Views().OpenView(GetName());
}

engine::Ref<engine::GameObject> RewardLevelGuideViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "RewardLevelGuideUI");
    m_gameobject = built.root;
    const auto& objects = built.objects;
    bgTexture = StoreScreen::Find<ui::TextureWidget>(objects, "bgTexture");
    Label_flag = StoreScreen::Find<ui::Label>(objects, "Label_flag");
    Label_info = StoreScreen::Find<ui::Label>(objects, "Label_info");
    Label_guide = StoreScreen::Find<ui::Label>(objects, "Label_guide");
    mLevelName = StoreScreen::Find<ui::Label>(objects, "Label_Level_Name");
    Button_guide = ViewTools::GetObjectOf(objects, "Button_guide");
    Sprite_close = StoreScreen::Find<ui::Sprite>(objects, "Sprite_close");
    if (Sprite_close)
        ui::Listener::Get(Sprite_close->gameObject())->onClick = [this] {
            // The sprite is read from the member at the time of the click, so Sprite_close must
            // stay set as long as the listener can fire.
            closeHandler(Sprite_close->gameObject());
        };
    if (Button_guide) ViewTools::subscribeButtonEvent(Button_guide, [this] { guideHandler(); });
    return m_gameobject;
}

void RewardLevelGuideViewModule::OnOpen() {
    if (!m_bgTexture) {
        // Only the reward world's event opens the guide, with the world and
        // its picture: opened without them there is nothing to show.
        Debuger::LogError("RewardLevelGuideViewModule: opened without a reward world's guide (level " +
                          std::to_string(m_levelNum) + "); the screen closes");
        Views().CloseView(GetName());
        return;
    }
    RewardLevelGuideReport(m_levelNum, 3);
    OnLanguageChange();
    if (bgTexture) bgTexture->mainTexture = m_bgTexture;
    // The key ends in the level number, so each reward level has its own record. It is written on
    // showing, whichever button the player then uses.
    EncodeConfig::setConfig(
        EncodeConfig::KeyName(EncodeConfig::Key::KEY_REWARD_GUIDE) + std::to_string(m_levelNum), kOpenOver);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_XIAO_KAIPING_TIME,
                                   std::to_string(DateTimeTool::NowTime().ticks));
}

// Needs the built object and the current level; after clear() the null object makes it return at
// once. OnOpen uses it for the first filling of the texts too.
void RewardLevelGuideViewModule::OnLanguageChange() {
    if (!m_gameobject) return;
    LanguageManager::SetUILabelText(kFlagText, Label_flag);
    // The main level whose sub-levels hold the reward level; 0 when none
    // does, so the text then names levels 0 and 1.
    int mainLevel = 0;
    if (auto pool = Views().GetViewPool())
        if (auto node = ExtendedView::GetWorldNodeByRewardLevelNumber(pool->m_worlds, m_levelNum))
            mainLevel = node->m_levelNumber;
    // Two texts are joined by a line break, the first with the main level and the second with the
    // one after it: main level 7 gives 7 and 8.
    if (Label_info)
        Label_info->SetText(
            TextFormat::Format(RewardLevelGuideText(kInfoText), {std::to_string(mainLevel)}) + "\n" +
            TextFormat::Format(RewardLevelGuideText(kInfoNextText), {std::to_string(mainLevel + 1)}));
    LanguageManager::SetUILabelText(kGuideText, Label_guide);
    LanguageManager::SetUILabelText(kLevelNameText + m_levelNum, mLevelName);
}

// Looks up the level's key in the menu's own world nodes and asks the menu to move there. Without
// a menu module the key stays 0 and the event is still sent. The second argument is true only for
// key 1, so key 4 sends false.
void RewardLevelGuideViewModule::guideHandler() {
    RewardLevelGuideReport(m_levelNum, 4);
    int key = 0;
    if (auto* menu = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule))
        key = ExtendedView::GetKeyByLevelNumber(menu->m_worldNodes, m_levelNum);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, key == 1, 0.3f, false)));
    Views().CloseView(GetName());
}

void RewardLevelGuideViewModule::closeHandler(const engine::Ref<engine::GameObject>&) {
    Views().CloseView(GetName());
}

void RewardLevelGuideViewModule::OnClose() {
    clear();
}

// The widget references are emptied along with the object that owns them, and the unload comes
// last, when they no longer hold anything. The null test lets it run again without destroying
// twice.
void RewardLevelGuideViewModule::clear() {
    Label_flag = {};
    Label_info = {};
    Label_guide = {};
    Button_guide = {};
    Sprite_close = {};
    if (m_gameobject) engine::Destroy(m_gameobject);
    m_gameobject = {};
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
