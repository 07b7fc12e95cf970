/*
 * Presents the outcome of a passed small level and starts what comes next. Opening picks a banner
 * or a gift from the world's kind and the small level's number, then fills in the gem count. The
 * buttons lead to the next small level, the whole world or the menu. Animations reveal some
 * widgets only when they finish, through callbacks that use this screen's widgets.
 */
#include "screens/modes/ResultSmallLevelViewModule.h"

#include "engine/media/Texture.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "repository/ResourcesManager.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "screens/rewards/RewardItem.h"
#include "screens/store/DiamondCrownUtil.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Small = SmallLevelDataModule;

int World() {
    return shared::GameManager::WorldNum();
}
int SmallLevel() {
    return shared::GameManager::WorldSmallNum;
}
void EnterLevel(int world, int smallLevel) {
    // An installed function takes over completely; otherwise the normal in-run entry is used.
    if (ResultSmallLevelViewModule::EnterLevelInGame)
        ResultSmallLevelViewModule::EnterLevelInGame(world, smallLevel);
    else
        GameTools::EnterLevelInGame(world, smallLevel);
}
}  // namespace

ResultSmallLevelViewModule::ResultSmallLevelViewModule()
    : SmallLevelScreen(std::string(ViewsName::ResultSmallLevelViewModule), "ResultSmallLevel") {}

void ResultSmallLevelViewModule::Bind() {
    mLabelTitle = mWidgets.Get<ui::Label>("label_title");
    mLabelDiamondMax = mWidgets.Get<ui::Label>("label_diamond_max");
    label_diamond = mWidgets.Get<ui::Label>("label_diamond");
    mTPBanner = mWidgets.Get<ui::TweenPosition>("sprite_banner");
    // The next-level button's tap is replaced on opening by the world's kind,
    // so it is the one slot of a listener rather than a button's list.
    mWidgets.Bind("btn_fill", [this] { OnClickLevelByTower(); });
    mWidgets.Bind("btn_fillw", [this] { OnClickLevelw(); });
    mWidgets.Bind("sprite_menu", [this] { OnClickMenu(); });
}

void ResultSmallLevelViewModule::OnOpen() {
    mWidgets.Text("label_key_explain", Text(486));
    mWidgets.Text("label_key_explain2", Text(483));
    mWidgets.Show("diaobj", false);
    mWidgets.Show("roleLabel", false);
    const int w = World(), n = SmallLevel();
    // Worlds listed in SmallLevelByBigLevel show the banner even after their last small level, and
    // the button then plays the whole world. Other worlds keep the tower tap from Bind until the
    // last small level, which brings the gift.
    if (Small::SmallLevelByBigLevel.contains(w)) {
        if (n == Small::mMaxNum)
            mWidgets.Bind("btn_fill", [this] { OnClickLevelw(); });
        else
            mWidgets.Bind("btn_fill", [this] { OnClickLevelByBigLv(); });
        ShowBanner();
    } else if (n == Small::mMaxNum) {
        ShowGift();
    } else {
        ShowBanner();
    }
    ShowGems();
}

void ResultSmallLevelViewModule::ShowBanner() {
    if (mTPBanner) {
        // The callback is attached before the tween is played, so its end cannot be missed. It
        // reveals the next-level button and the gems together.
        mTPBanner->onFinished.Add([this] {
            mWidgets.Show("lihua", true);
            mWidgets.Show("btn_fill", true);
            mWidgets.Show("diaobj", true);
        });
    }
    if (mLabelTitle) mLabelTitle->SetText(Text(484));
    if (mTPBanner) mTPBanner->PlayForward();
    mWidgets.Place("btn_fill", engine::Vector3(0, -312, 0));
    mWidgets.Show("btn_fillw", false);
    mWidgets.Show("LabelSuc", false);
}

void ResultSmallLevelViewModule::ShowGift() {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_FINISH_SMALL_LV));
    mWidgets.Show("container", false);
    // Granted before any animation, so the items do not depend on the box finishing or on a tap.
    PropUtil::addProp(kGift.prop_Id, kGift.num);
    mWidgets.Show("btn_fill", false);
    mWidgets.Show("btn_fillw", true);
    mWidgets.Show("Special", true);
    if (auto box = mWidgets.Get<ui::TweenScale>("texture_gift_box")) {
        // The reveal runs in two stages: the end of the box tween swaps in the open-box picture,
        // fills the reward item and shows SpriteRawsp, and the end of that object's own tween
        // shows the top-left anchor.
        box->onFinished.Add([this] {
            if (auto gift = mWidgets.Get<ui::TextureWidget>("texture_gift"))
                gift->mainTexture = ResourcesManager::Load<engine::Texture>(redOpenPath);
            if (auto special = mWidgets.Object("Special"))
                if (auto item = special->GetComponentInChildren<RewardItem>(true)) item->SetItemData(kGift);
            mWidgets.Show("all_bgsp", true);
            mWidgets.Show("SpriteRawsp", true);
            if (auto raw = mWidgets.Get<ui::TweenScale>("SpriteRawsp"))
                raw->onFinished.Add([this] { mWidgets.Show("anchor_top_left", true); });
        });
    }
    mWidgets.Text("LabelSuc", "100%");
    mWidgets.Show("diaobj", true);
}

void ResultSmallLevelViewModule::ShowGems() {
    const int m = DiamondCrownUtil::GetSmallDiamondsByWorld(World(), SmallLevel());
    const int g = ProgressManager::GetLastSmallGems();
    if (mLabelDiamondMax) mLabelDiamondMax->SetText("/" + std::to_string(m));
    if (label_diamond) {
        label_diamond->SetText(std::to_string(g));
        // White only when the run's gems equal the maximum: 10 of 10 is white, while 8 of 10 is
        // red beside "/10".
        label_diamond->color = g == m ? engine::Color::white() : engine::Color::red();
    }
}

void ResultSmallLevelViewModule::OnClickMenu() {
    OnCloseEsc();
}

void ResultSmallLevelViewModule::OnCloseEsc() {
    // Screens are closed before the event that leaves the run is raised.
    Views().CloseAllView();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
}

void ResultSmallLevelViewModule::OnClickLevelByBigLv() {
    // World and small level are read before the screens close, so the next step is worked out from
    // the level just passed whatever closing changes.
    const int w = World(), n = SmallLevel();
    Views().CloseAllView();
    // The lookup returns a world as well as a small level, so the next one need not be in the same
    // world.
    const auto [world, next] = Small::GetNextSmallLevel(w, n, Small::SmallLevelByBigLevel);
    EnterLevel(world, next);
}

void ResultSmallLevelViewModule::OnClickLevelByTower() {
    const int w = World(), n = SmallLevel();
    Views().CloseAllView();
    // Same steps as for the big-level worlds, but following the tower table.
    const auto [world, next] = Small::GetNextSmallLevel(w, n, Small::SmallLevelByTower);
    EnterLevel(world, next);
}

void ResultSmallLevelViewModule::OnClickLevelw() {
    const int w = World();
    Views().CloseAllView();
    // A small level of -1 stands for the whole world rather than one of its parts.
    EnterLevel(w, -1);
}

}  // namespace game
