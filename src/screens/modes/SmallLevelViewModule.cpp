/*
 * Fills the small-level list each time it opens and turns taps on its nodes into level starts.
 * OnOpen builds one panel per world of the activity group, and SetNode styles the nodes from the
 * stored pass states and gives them click handlers that carry the node's name. A tap goes through
 * Enter, which reads the world and small level back out of that name, closes all views and starts
 * the run. OnClickClose plays the tweeners that Bind switched off, and isCloseAniPlayed blocks
 * further taps until the next opening.
 */
#include "screens/modes/SmallLevelViewModule.h"

#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/media/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/WikloMatchTool.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "run/GameTools.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/modes/ModeWidgets.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "screens/rewards/RewardItem.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LoginViewModuleShared.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
using Small = SmallLevelDataModule;

const Small::SmallLevelGroup& Activity() {
    return Small::SmallLevelByActivity;
}
constexpr auto SmallLevelChild = ModeWidgets::Child;
constexpr void (*SmallLevelShow)(const engine::Ref<engine::GameObject>&, bool) = ModeWidgets::Show;
constexpr auto SmallLevelEnableCollider = ModeWidgets::EnableCollider;
void SetDepth(const engine::Ref<engine::GameObject>& object, int depth) {
    if (!object) return;
    if (auto panel = object->GetComponent<ui::Panel>()) panel->depth = depth;
}
// Enter sends 26 for any start and 27 in addition for a whole world, so the two rows overlap.
void ActivityRow(int scenes) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1,
                              "scenes=" + std::to_string(scenes) + "&action=3&source=0", true);
}
}  // namespace

SmallLevelViewModule::SmallLevelViewModule()
    : SmallLevelScreen(std::string(ViewsName::SmallLevelViewModule), "SmallLevelUI") {}

void SmallLevelViewModule::Bind() {
    mWidgets.Bind("close", [this] { OnClickClose(); });
    // The root's two tweeners are the closing animation: they wait until
    // the close button plays them.
    if (auto scale = mGo->GetComponent<ui::TweenScale>()) scale->enabled = false;
    if (auto position = mGo->GetComponent<ui::TweenPosition>()) position->enabled = false;
    if (auto* module =
            Singleton<DataModuleManager>::GetSingleton().GetDataModule<Small>("SmallLevelDataModule"))
        RewDic = module->DicReward();
    else
        Debuger::LogError("SmallLevelViewModule: no SmallLevelDataModule; the nodes show no reward marks");
}

void SmallLevelViewModule::OnOpen() {
    if (auto scroll = mWidgets.Get<ui::ScrollView>("Scroll View"))
        WikloMatchTool::SetArrangement(scroll, 0, 0, 0, 0);
    // SetNode places nodes one step above or below this depth, so it is read before SetPanels
    // runs.
    if (auto panel = mWidgets.Get<ui::Panel>("all_bg")) AllBgDepth = panel->depth;
    SetPanels();
    isCloseAniPlayed = false;
    SetProgress();
    ScrollToLastPass();
    mWidgets.Text("label_key_explain", Text(162));
    mWidgets.Text("label_key_explain2", Text(483));
}

// Both static flags outlive the screen, so they are cleared here to keep one opening's settings
// from reaching the next.
void SmallLevelViewModule::OnClose() {
    isPlovin = false;
    IsInGame = false;
    mCurrEffect = {};
    SmallLevelScreen::OnClose();
}

void SmallLevelViewModule::SetPanels() {
    auto group = mWidgets.Object("LevelListGroup");
    if (!group) return;
    auto source = ResourcesManager::Load<engine::Template>(kItemTemplate);
    if (!source) {
        Debuger::LogError(std::string("SmallLevelViewModule: no template ") + kItemTemplate);
        return;
    }
    int a = 0;
    // Panels are placed in steps along y in the group's order: with mItemsize 800 the third world
    // has a = 2, the name item_3 and y = 1600.
    for (const auto& entry : Activity()) {
        const int world = entry.first;
        auto panel = engine::Instantiate(source, group->transform());
        panel->transform()->SetLocalScale(engine::Vector3::one());
        panel->name = "item_" + std::to_string(a + 1);
        panel->transform()->SetLocalPosition(engine::Vector3(0, static_cast<float>(a * mItemsize), 0));
        for (int i = 1; i <= Small::mMaxNum; ++i)
            SetNode(SmallLevelChild(panel, "SmallLevelItem" + std::to_string(i)), world, i);
        ++a;
    }
}

// Later blocks override earlier ones: first passed or not, then the next level to play, then the
// whole-world button. A missing node is logged and skipped, so the rest of the panel is still
// built.
void SmallLevelViewModule::SetNode(const engine::Ref<engine::GameObject>& node, int world, int n) {
    if (!node) {
        Debuger::LogError("SmallLevelViewModule: a world panel lacks its node " + std::to_string(n));
        return;
    }
    // The name carries the node's identity for NodeOfName: world 12 and n = 3 give itemchild_123.
    // n has to stay a single digit.
    node->name = "itemchild_" + std::to_string(world) + std::to_string(n);
    const std::string name = node->name;
    // Copied into the handlers so that the clearing of IsInGame in OnClose cannot change what a
    // tap does.
    const bool inGame = IsInGame;
    ui::Listener::Get(node)->onClick = [this, name, inGame] {
        inGame ? OnClickLevelInGame(name) : OnClickLevel(name);
    };
    auto effect = SmallLevelChild(node, "effect");
    SmallLevelShow(effect, false);
    auto raw = SmallLevelChild(node, "raw");
    if (Small::GetSmallLevelConfigUnecode(world, n) == "1") {
        SetDepth(node, AllBgDepth + 1);
        SmallLevelShow(raw, false);
        SmallLevelEnableCollider(node, true);
        if (n == Small::mMaxNum) {
            SmallLevelShow(SmallLevelChild(node, "light"), true);
            if (Small::IsLastSmallLevel(world, n, Activity()))
                SmallLevelShow(SmallLevelChild(node, "light/lightSprite"), true);
        }
    } else {
        SetDepth(node, AllBgDepth - 1);
        SmallLevelEnableCollider(node, false);
        if (const auto mark = RewDic.find(n); mark != RewDic.end()) {
            SmallLevelShow(raw, true);
            // The last node shows this fixed reward in place of its own entry, but only when
            // RewDic has an entry for that number.
            const RewardData shown = n == Small::mMaxNum ? RewardData{100000, 1, "smallactiv"} : mark->second;
            if (auto item = raw ? raw->GetComponentInChildren<RewardItem>(true) : engine::Ref<RewardItem>())
                item->SetItemData(shown);
        } else {
            SmallLevelShow(raw, false);
        }
    }
    if (const auto next = Small::GetClearanceForLevels(Activity())) {
        const auto found = next->find(world);
        // The node just after the value found for its world is the one to play next: a value of 3
        // raises node 4 and makes it tappable, undoing the depth and collider set above. With 6,
        // no node matches.
        if (found != next->end() && found->second + 1 == n) {
            SetDepth(node, AllBgDepth + 1);
            SmallLevelEnableCollider(node, true);
            SmallLevelShow(effect, true);
            mCurrEffect = effect;
        }
    }
    if (n == Small::mMaxNum && Small::IsPass(world, n)) {
        if (auto play = SmallLevelChild(node, "btn_Play")) {
            SmallLevelShow(play, true);
            play->name = name;
            ui::Listener::Get(play)->onClick = [this, name, inGame] {
                inGame ? OnClickPlayLvInGame(name) : OnClickPlayLv(name);
            };
        }
    }
    // Numbers run on across worlds: with six nodes each, node 3 of the world at index 2 shows 3 +
    // 2 * 6 = 15.
    if (auto label = SmallLevelChild(node, "numtoLabel"))
        if (auto text = label->GetComponent<ui::Label>())
            text->SetText(std::to_string(n + Small::GetIndexBySmallLevel(world) * Small::mMaxNum));
}

void SmallLevelViewModule::SetProgress() {
    const int p = Small::GetPassLevelNum(Activity());
    const int t = Small::GetMaxLevel(Activity());
    auto slider = mWidgets.Get<ui::Sprite>("sliderSprite");
    auto star = mWidgets.Object("starSprite");
    auto place = [&](int height) {
        if (slider) {
            slider->gameObject()->SetActive(true);
            slider->SetHeight(height);
        }
        if (star) star->transform()->SetLocalPosition(engine::Vector3(0, static_cast<float>(height), 0));
    };
    // A group of no worlds has no progress to show (it was drawn full).
    if (t <= 0) return;
    // Integer division comes first: with 18 levels and 7 passed the height is 600 / 18 = 33, times
    // 7 = 231. With nothing passed, slider and star stay as they are.
    if (p >= 1) place(MaxH / t * p);
    // Sets the exact full height, since the rounded steps can fall short of it: 33 * 18 is 594,
    // not 600.
    if (p == t) place(MaxH);
}

void SmallLevelViewModule::ScrollToLastPass() {
    const auto [w, n] = Small::GetLastPassLevel(Activity());
    if (w == 0) return;
    // For a world that IsLastSmallLevelByKey picks out, the step falls from 800 to 561, so at
    // index 2 the offset is 1122 instead of 1600.
    const int step = mItemsize - (Small::IsLastSmallLevelByKey(w, Activity()) ? offsetLastH : 0);
    const int index = Small::GetIndexBySmallLevel(w);
    auto scroll = mWidgets.Get<ui::ScrollView>("Scroll View");
    if (!scroll) return;
    // The view moves by the offset and the clip by its opposite, so the visible window stays put
    // while the panels shift under it.
    scroll->transform()->SetLocalPosition(engine::Vector3(0, static_cast<float>(-(step * index)), 0));
    if (auto panel = scroll->panel())
        panel->clipOffset = engine::Vector2(0, static_cast<float>(step * index));
}

// Reads from the end of the name, so the prefix may have any length: itemchild_123 gives world 12
// and small level 3. A name under three characters gives {0, 0}, and a part that is not a number
// gives 0.
std::pair<int, int> SmallLevelViewModule::NodeOfName(const std::string& name) {
    if (name.size() < 3) return {0, 0};
    const int world = engine::text::ParseInt(name.substr(name.size() - 3, 2)).value_or(0);
    const int small = engine::text::ParseInt(name.substr(name.size() - 1)).value_or(0);
    return {world, small};
}

bool SmallLevelViewModule::Enter(const std::string& objectName, bool inGame, bool wholeWorld) {
    if (isCloseAniPlayed) return false;
    // Parsed before CloseAllView, so nothing after that call depends on the caller's string.
    const auto [world, small] = NodeOfName(objectName);
    // -1 stands for the whole world; SmallResurrectionViewModule tests WorldSmallNum for the same
    // value.
    const int n = wholeWorld ? -1 : small;
    Views().CloseAllView();
    if (auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule))
        login->m_currentKey = -1;
    if (inGame) {
        // SpeedModeDataModule handles this event by setting its mode. It is sent before the level
        // is entered, so that the mode of the current run does not carry over.
        Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(
            LocalMessageType::CC_SET_SPEED_MODE, shared::SpeedModeDataModule::ESpeedMode::Normal));
        GameTools::EnterLevelInGame(world, n);
    } else {
        GameTools::EnterLevelInMenuImmediately(world, n);
    }
    shared::LoginViewModule::m_openJumpToTabName = shared::LogoView::TabNames::SmallView;
    ActivityRow(26);
    if (wholeWorld) ActivityRow(27);
    return true;
}

void SmallLevelViewModule::OnClickLevel(const std::string& objectName) {
    Enter(objectName, false, false);
}

void SmallLevelViewModule::OnClickLevelInGame(const std::string& objectName) {
    Enter(objectName, true, false);
}

void SmallLevelViewModule::OnClickPlayLv(const std::string& objectName) {
    Enter(objectName, false, true);
}

void SmallLevelViewModule::OnClickPlayLvInGame(const std::string& objectName) {
    Enter(objectName, true, true);
}

void SmallLevelViewModule::OnClickClose() {
    if (isCloseAniPlayed) return;
    // Has to run before the close, because OnClose clears isPlovin.
    if (isPlovin) EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_IS_CLOSE_SMALL_LEVEL, "1");
    SmallLevelShow(mCurrEffect, false);
    isCloseAniPlayed = true;
    mWidgets.Show("all_bg", false);
    auto scale = mGo ? mGo->GetComponent<ui::TweenScale>() : engine::Ref<ui::TweenScale>();
    auto position = mGo ? mGo->GetComponent<ui::TweenPosition>() : engine::Ref<ui::TweenPosition>();
    if (scale) {
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    // Only the end of the position tweener closes the screen; without that tweener it closes at
    // once, whatever the scale tweener does.
    if (!position) {
        Close();
        return;
    }
    position->onFinished.Add([this] { Close(); });
    position->ResetToBeginning();
    position->PlayForward();
}

}  // namespace game
