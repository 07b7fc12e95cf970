/*
 * Opens the level-set screen on the catalogue's data and checks what it lists, which item it
 * centres, and what its taps send out. A test prepares locks, progress and stored states, calls
 * Open with an open type, then inspects the objects under the screen or calls its click handlers
 * directly. Handlers answer through events, which the recorder keeps in order of arrival, through
 * the download window's handler, or through a pending diamond purchase. Much of this state is
 * static and outlives a test, so TearDown puts it back.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/catalogue/LevelSetTopItem.h"
#include "screens/catalogue/LevelSetViewModule.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "tests/support/Hooks.h"
#include "themes/MaterialManager.h"

namespace catalogue_test {

using game::LevelSetViewModule;
using OpenType = LevelSetDataModule::ELevelSetOpenType;

// The level-set screen over its templates; every level is locked, so the
// tie-in set is hidden. The events of entering and moving the menu are kept
// by id, with the level for 43 and 4.
class LevelSetViewTest : public CatalogueFixture {
protected:
    test::HookReset hookReset;
    // An entry is the event's id; 43 adds the level and 88 the speed mode's number, as in 43:15 or
    // 88:1. If the payload has another type, GetPayload yields null and the bare id is kept.
    struct Recorder : game::EventObserver {
        std::vector<std::string> seen;
        void HandleEvent(const game::EventObject& event) override {
            std::string entry = std::to_string(event.m_eventId);
            if (event.m_eventId == 43)
                if (const int* level = event.GetPayload<int>()) entry += ":" + std::to_string(*level);
            if (event.m_eventId == 88)
                if (const auto* mode = event.GetPayload<game::shared::SpeedModeDataModule::ESpeedMode>())
                    entry += ":" + std::to_string(static_cast<int>(*mode));
            seen.push_back(entry);
        }
    };
    // SetUp and TearDown both loop over this list, so each subscription is matched by its removal.
    static constexpr int kIds[] = {38, 1, 43, 88, 4};

    void SetUp() override {
        CatalogueFixture::SetUp();
        views.RegisterViewModule(screen);
        // The bus is given the address of a member, so TearDown has to unsubscribe before the
        // fixture goes away.
        for (int id : kIds) test::EventLog::Bus().SubscribeEvent(id, &recorder);
        game::shared::DownLoadViewModule::answers.SetWindowActiveHandler = [this](auto state) {
            windows.push_back(static_cast<int>(state));
        };
    }
    // Unsubscribing comes first, so closing the screen adds no entries. The screen is closed and
    // the static state reset before the base fixture is taken down.
    void TearDown() override {
        for (int id : kIds) test::EventLog::Bus().UnSubscribeEvent(id, &recorder);
        if (views.IsOpened(screen->GetName())) views.CloseView(screen->GetName());
        game::shared::SpeedModeDataModule::SpeedLevels.clear();
        game::MaterialManager::m_materialManager = {};
        game::BuyDiamondDataModule::ResetForTests();
        CatalogueFixture::TearDown();
    }
    // Type and special index are set before OpenView, because the screen picks its centred item
    // while opening. An open screen is closed first so that it is built anew; the type must be
    // given each time, as opening changes it to LastComeIn.
    void Open(OpenType type, int special = 0) {
        LevelSetDataModule::Type() = type;
        sets->SetSpecialLevelIndex(special);
        if (views.IsOpened(screen->GetName())) views.CloseView(screen->GetName());
        views.OpenView(screen->GetName());
    }
    std::string Centred() const { return screen->centredItem ? screen->centredItem->gameObject()->name : ""; }
    // Items are found by object name, set name plus index within the set: HalloWeen_1 is level 31.
    // The result is an empty reference when no name matches.
    engine::Ref<engine::GameObject> Item(const std::string& name) const {
        for (const auto& [level, item] : screen->IPDic)
            if (item->name == name) return item;
        return {};
    }
    static std::string TextOf(const engine::Ref<engine::GameObject>& root, std::string_view path) {
        auto found = root->transform()->Find(path);
        auto label = found ? found->gameObject()->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
        return label ? label->text() : "<none>";
    }
    // Reads the object's own flag only: a switched-on child of a hidden parent still counts as
    // shown.
    static bool Shown(const engine::Ref<engine::GameObject>& root, std::string_view path) {
        auto found = root->transform()->Find(path);
        return found && found->gameObject()->activeSelf();
    }

    std::shared_ptr<LevelSetViewModule> screen = std::make_shared<LevelSetViewModule>();
    Recorder recorder;
    std::vector<int> windows;
};

TEST_F(LevelSetViewTest, WithTheTieInSetHiddenTheListHoldsTheChristmasThenTheHalloWeenSet) {
    Open(OpenType::First);
    ASSERT_TRUE(screen->mGrid);
    std::vector<std::string> names;
    const auto grid = screen->mGrid->transform();
    for (int i = 0; i < grid->childCount(); ++i) names.push_back(grid->GetChild(i)->gameObject()->name);
    // Two headers, 7 Christmas and 8 HalloWeen items make 17, so the second header stands at 1 + 7
    // = 8 and the last item at 16. IPDic holds the 15 levels without the headers.
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names[0], "Christmas");
    EXPECT_EQ(names[1], "Christmas_0");
    EXPECT_EQ(names[8], "HalloWeen");
    EXPECT_EQ(names[16], "HalloWeen_7");
    EXPECT_EQ(screen->IPDic.size(), 15u);
    EXPECT_FALSE(screen->IPObj);
    EXPECT_EQ(LevelSetDataModule::Type(), OpenType::LastComeIn);
    EXPECT_EQ(test::MonetisationFixture::Rows().back(),
              "orvanta_games_shopenter scenes=101&action=1&vipshow=0");
}

TEST_F(LevelSetViewTest, TheOpenTypeChoosesTheCentredItem) {
    // The hundreds choose the set and the rest is the index: 103 is Christmas, index 3. For 205
    // the set falls back to Christmas but index 5 is kept.
    Open(OpenType::Special, 103);
    EXPECT_EQ(Centred(), "Christmas_3");
    Open(OpenType::Special, 205);
    EXPECT_EQ(Centred(), "Christmas_5") << "the tie-in set is hidden";
    // There are no hundreds in 40, so the last entered set is used; index 40 is beyond the 7
    // Christmas levels and becomes 0.
    Open(OpenType::Special, 40);
    EXPECT_EQ(Centred(), "Christmas_0") << "the last entered set (none: IP, hidden), past its end";
    // The argument is a level: 30 has index 7, the end of HalloWeen, so Next wraps round to index
    // 0. Level 12 below has index 3.
    sets->SetLastComeInIndex(30);
    Open(OpenType::Next);
    EXPECT_EQ(Centred(), "HalloWeen_0") << "after the set's last level";
    sets->SetLastComeInIndex(12);
    Open(OpenType::LastComeIn);
    EXPECT_EQ(Centred(), "HalloWeen_3");
}

TEST_F(LevelSetViewTest, HeadersAndItemsShowTheSetsStates) {
    for (const auto& entry : sets->Set(Name::HalloWeen)) locks[entry.level] = Lock::UNLOCK;
    Progress(31, 100);
    // Both 35 and 34 carry a condition; 35 comes first in the set, so it is the waiting level
    // whose price the header shows, 10 * 9 = 90.
    LevelSetDataModule::SetState(35, State::Pre_Level_Percent20);
    LevelSetDataModule::SetState(34, State::Pre_Level_Percent10);
    Open(OpenType::First);
    EXPECT_TRUE(Shown(screen->HalloWeenObj, "unlock"));
    EXPECT_FALSE(Shown(screen->HalloWeenObj, "lock"));
    EXPECT_EQ(TextOf(screen->HalloWeenObj, "unlock/label_unlock_title"), "t410");
    EXPECT_EQ(TextOf(screen->HalloWeenObj, "unlock/label_unlock_explain"), "t416");

    EXPECT_TRUE(Shown(screen->ChristmasObj, "lock"));
    EXPECT_EQ(TextOf(screen->ChristmasObj, "lock/btn_unlock/diamond/label_diamond_num"), "x90")
        << "the waiting level 35's product 9";
    EXPECT_EQ(TextOf(screen->ChristmasObj, "lock/btn_unlock_all/diamond/label_diamond_all_num"),
              "x" + std::to_string(10 * (12 + 8 + 9 + 10 + 24 + 23 + 11)));

    // Each header shows its set's picture from the header's LevelSetTopItem,
    // its middle cut to the header's shape.
    for (const auto& [header, set] : {std::pair{screen->HalloWeenObj, Name::HalloWeen},
                                      std::pair{screen->ChristmasObj, Name::Christmas}}) {
        auto top = header->GetComponent<game::LevelSetTopItem>();
        ASSERT_TRUE(top) << header->name;
        // A new texture for each header lets the pointer comparison below tell which set's picture
        // was used.
        auto square = engine::MakeAsset<engine::Texture2D>(384, 384);
        (set == Name::HalloWeen ? top->HalloWeen : top->Christmas) = square;
        // The picture was assigned after the screen had opened, so the header has to be refreshed
        // to take it up.
        screen->RefreshTop(header, set);
        const auto picture =
            header->transform()->Find("tex_top_bg")->gameObject()->GetComponent<ui::TextureWidget>();
        EXPECT_EQ(picture->mainTexture.get(), square.get()) << header->name;
        // The cut part must have the widget's proportions. As the texture is square, the ratio of
        // the uv sizes is enough: a widget twice as wide as high would show the full width and
        // half the height.
        EXPECT_NEAR(384 * picture->uvRect.width / (384 * picture->uvRect.height),
                    float(picture->width()) / float(picture->height()), 0.01f)
            << header->name;
    }

    const auto item = Item("HalloWeen_1");
    EXPECT_TRUE(Shown(item, "unlock"));
    EXPECT_EQ(TextOf(item, "unlock/stats/progress"), "100%");
    // Compared as Color32, so the colour is checked in whole steps of 0 to 255 rather than as
    // floats.
    EXPECT_EQ(
        engine::Color32(
            item->transform()->Find("unlock/stats/progress")->gameObject()->GetComponent<ui::Label>()->color),
        engine::Color32(127, 65, 215, 255));
    // The label counts from one: index 1 of eight levels reads 2/8.
    EXPECT_EQ(TextOf(item, "angle_label"), "2/8");
    EXPECT_FALSE(Shown(item, "lockIcon"));
    const auto other = Item("Christmas_3");
    EXPECT_TRUE(Shown(other, "lock"));
    EXPECT_EQ(TextOf(other, "lock/btn_unlock_level/label_diamond_level_num"),
              "x" + std::to_string(10 * (12 + 8 + 9 + 10 + 24 + 23 + 11)))
        << "not the waiting level: the rest of the set";
}

TEST_F(LevelSetViewTest, TheHighlightFadesWithTheDistanceFromTheMiddle) {
    Open(OpenType::Special, 103);
    for (const auto& [set, items] : screen->mLevelSets)
        for (const auto& item : items) {
            if (item.trans->gameObject()->name == "Christmas_3") {
                EXPECT_FLOAT_EQ(item.spriteLight->alpha(), 1) << "centred";
            }
            // HalloWeen_7 is the last of the 17 entries, twelve places after the centred
            // Christmas_3, far enough for the light to be fully out.
            if (item.trans->gameObject()->name == "HalloWeen_7") {
                EXPECT_FLOAT_EQ(item.spriteLight->alpha(), 0);
            }
        }
}

TEST_F(LevelSetViewTest, TheGetRoleButtonShowsUntilTheRoleIsOwned) {
    Open(OpenType::First);
    screen->RefreshGetRole();
    EXPECT_TRUE(Shown(screen->mGO, "anchor_btn"));
    // The button follows ownership when RefreshGetRole runs, so it is called again after the role
    // is added.
    game::PropUtil::AddBall(112);
    screen->RefreshGetRole();
    EXPECT_FALSE(Shown(screen->mGO, "anchor_btn"));
}

TEST_F(LevelSetViewTest, ALevelTapMovesTheMenuAndPlayNowEntersOrDownloads) {
    Open(OpenType::First);
    screen->OnClickLevel(Item("Christmas_6"));
    // Christmas_6 is level 15. A tap only moves the menu: neither 88 nor 4 follows, as they do
    // when play enters a level.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"38", "1", "43:15"}));
    EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName, game::shared::LogoView::TabNames::LevelSet);

    recorder.seen.clear();
    LevelSetDataModule::SetState(53, State::Can_Enable);
    // The state was changed after the items were built; the refresh brings it to them before the
    // button is used.
    screen->RefreshLevelSetItem(Name::HalloWeen);
    auto play = Item("HalloWeen_0")->transform()->Find("can_unlock/play/btn_play_now");
    ASSERT_TRUE(play);
    screen->OnClickPlayNow(play->gameObject());
    EXPECT_EQ(sets->GetState(53, Name::HalloWeen), State::Enable);
    EXPECT_TRUE(LevelSetDataModule::AutoOpen);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1", "43:53", "88:1", "4"}));

    // A repository level whose data are absent: the download screen, and
    // one free play.
    auto holder = engine::GameObject::Create("materials");
    game::MaterialManager::m_materialManager = holder->AddComponent<game::MaterialManager>();
    recorder.seen.clear();
    screen->OnClickPlayNow(
        Item("HalloWeen_1")->transform()->Find("can_unlock/play/btn_play_now")->gameObject());
    EXPECT_EQ(windows, (std::vector<int>{1}));
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode("KEY_LEVEL_SET_FREE_ENTER_31", ""), "1");
    // The level is not entered here, so 88 and 4 are absent, and 38 is sent as for a plain tap.
    // The free play is stored under a key ending in the level number.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"38", "1", "43:31"}));
    const auto rows = test::MonetisationFixture::Rows();
    EXPECT_EQ(std::ranges::count(rows, "orvanta_games_unlock level=31&action=12"), 1);
    engine::Destroy(holder);
}

TEST_F(LevelSetViewTest, DiamondUnlocksBuyTheWaitingLevelOrTheRestOfTheSet) {
    Open(OpenType::First);
    // The locks change after opening and the items are not refreshed, so the click must go by the
    // current lock state.
    for (const auto& entry : sets->Set(Name::HalloWeen)) locks[entry.level] = Lock::UNLOCK;
    screen->OnClickUnlockOne();
    EXPECT_FALSE(game::BuyDiamondDataModule::m_pending) << "every HalloWeen level is open";

    game::PropUtil::Set_Diamond(100);
    locks[56] = Lock::UNLOCK;
    screen->OnClickChristmasUnlockAll();
    ASSERT_TRUE(game::BuyDiamondDataModule::m_pending) << "too few diamonds: kept for the diamond shop";
    EXPECT_EQ(game::BuyDiamondDataModule::m_pending->id, 13);
    // With 56 open its share of 12 drops out: 10 * 85 = 850, more than the 100 diamonds held.
    // Product 13 stands for the whole Christmas set.
    EXPECT_EQ(game::BuyDiamondDataModule::m_pending->price, 10 * (8 + 9 + 10 + 24 + 23 + 11));

    game::PropUtil::Set_Diamond(10000);
    // Full progress on 55 and 35 leaves 56 as the first level still to be finished, so the play
    // call goes there.
    for (int level : {55, 35}) Progress(level, 100);
    screen->OnClickChristmasUnlockAll();
    EXPECT_EQ(locks[82], Lock::UNLOCK) << "event 87 opened the set";
    EXPECT_EQ(test::MonetisationFixture::Rows().back(), "orvanta_games_gemuse prop=1&source=0");
    recorder.seen.clear();
    // The callback is checked first, because calling an empty one would throw and end the test
    // without a clear message.
    ASSERT_TRUE(game::BuyDiamondDataModule::PlayNowCall);
    game::BuyDiamondDataModule::PlayNowCall();
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"38", "1", "43:56", "88:1", "4", "88:1"}))
        << "the first Christmas level below full progress, then its speed mode";

    screen->PaySuccess(3);
    // The source is the level that the product opens, 31 for product 3; for the whole set it was
    // 0.
    EXPECT_EQ(test::MonetisationFixture::Rows().back(), "orvanta_games_gemuse prop=1&source=31");
}

TEST_F(LevelSetViewTest, TheSpeedEventAfterAPurchaseNamesTheUnlockedSpeedOfASpeedLevel) {
    game::shared::SpeedModeDataModule::SpeedLevels = {55};
    // The source answers Hard for whatever level is asked, so the 88:1 for level 30 shows that it
    // is not used for a level outside SpeedLevels.
    game::shared::SpeedModeDataModule::answers.UnlockSpeedStateSource = [](int) {
        return game::shared::SpeedModeDataModule::ESpeedMode::Hard;
    };
    LevelSetViewModule::SetSpeedMode(55);
    LevelSetViewModule::SetSpeedMode(30);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"88:2", "88:1"}));
}

}  // namespace catalogue_test
