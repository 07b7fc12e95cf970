// The collection activity's data, gift boxes, gauge and countdown, and the
// two fragment pop-ups.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "outcome/CollectDataManager.h"
#include "persistence/EncodeConfig.h"
#include "screens/rewards/FragPopUps.h"
#include "screens/rewards/Install.h"
#include "screens/rewards/PresentGiftDataModule.h"
#include "screens/rewards/PresentGiftMono.h"
#include "screens/rewards/PresentGiftViewModule.h"
#include "state/PreRunScreens.h"
#include "tests/services/monetisation/MonetisationFixture.h"

namespace gifts_test {
namespace {

using game::EncodeConfig;
using game::PropUtil;
using Key = EncodeConfig::Key;
using Gift = game::ReceiveCollectionRewardViewModule::EGiftType;
using Time = game::PresentGiftMono::EPGTime;

// The collect table, the last gain and the stored flags live in singletons and statics shared by
// the data module and the screens. The tests set them first, then open a view or send an event,
// and read back labels, balances and logged rows.
class GiftsTest : public test::MonetisationFixture {
protected:
    void SetUp() override {
        MonetisationFixture::SetUp();
        // The base rows are fetched and extended before being put, so the table holds both the
        // fixture's texts and these. The formats keep their {0} so that a test can see which text
        // was chosen and what was filled in.
        auto texts = TextRows();
        const std::pair<int, const char*> formats[] = {
            {277, "ended"}, {279, "{0} days"}, {280, "left {0}"}, {281, "login {0}"}, {310, "got {0}"}};
        for (const auto& [id, text] : formats) texts.push_back(Text(id, text));
        for (int id : {164, 262, 271, 272, 273, 274, 275, 276, 283})
            texts.push_back(Text(id, "t" + std::to_string(id)));
        PutRows(texts);
        auto items = ItemRows();
        items.push_back(ItemRow(4, "prop_key"));
        items.push_back(ItemRow(5, "prop_fuhuo"));
        items.push_back(ItemRow(106, "prop_snowball"));
        items.push_back(ItemRow(1014, "prop_role_frag"));
        PutRows(items);
        // Cleared here as well as in TearDown, so a test begins without a collect table or a gain
        // left by an earlier one.
        Collect().m_scriptable.reset();
        game::shared::PresentGiftDataModule::mAddNum = 0;
        // These screens are only reached from the ones under test, so receivers under their names
        // suffice to tell whether they were opened.
        for (const char* name : {"RoleFragCollectViewModule", "SpringSaleViewModule", "LoginViewModule"})
            Register(name);
        views.RegisterViewModule(confirm);
        views.RegisterViewModule(gifts);
        views.RegisterViewModule(fragPopup);
        views.RegisterViewModule(firstCollect);
        game::InstallScreensRewards();
    }
    void TearDown() override {
        Collect().m_scriptable.reset();
        game::shared::PresentGiftDataModule::mAddNum = 0;
        MonetisationFixture::TearDown();
    }
    static game::Language_languagetable Text(int id, const std::string& text) {
        game::Language_languagetable row;
        row.id = id;
        row.chinesesimplified = text;
        return row;
    }
    static game::CollectDataManager& Collect() { return game::CollectDataManager::GetInstance(); }
    // The manager can only add, so the difference to the wanted count is added: going from 50 to
    // 199 adds 149, and a lower target adds a negative number. 35 is the number under which the
    // fragments are counted.
    static void SetFragments(int n) {
        Collect().AddCollectPropNumber(35, n - Collect().CollectPropNumber(35));
    }
    // Searches by name below the UI root and gives an empty reference when nothing is found, which
    // the helpers below test for.
    engine::Ref<engine::GameObject> Find(std::string_view name) const {
        auto objects = game::ViewTools::CollectAllGameObjects(uiRoot->gameObject());
        auto found = objects.find(name);
        return found == objects.end() ? engine::Ref<engine::GameObject>() : found->second;
    }
    std::string Label(std::string_view name) const {
        auto object = Find(name);
        auto label = object ? object->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
        return label ? label->text() : "<none>";
    }
    // The whole chain of parents counts here, so an object inside a hidden container is not shown
    // even if its own switch is on.
    bool Shown(std::string_view name) const {
        auto object = Find(name);
        return object && object->activeInHierarchy();
    }
    // The click goes straight to the object's listener, with no hit test. ASSERT_TRUE leaves just
    // this helper, so after a missing object the test itself carries on.
    void Tap(std::string_view name) const {
        auto object = Find(name);
        ASSERT_TRUE(object) << name;
        ui::Listener::Get(object)->OnClick();
    }
    bool Opened(const std::string& name) const { return views.IsOpened(name); }

    std::shared_ptr<game::ReceiveCollectionRewardViewModule> confirm =
        std::make_shared<game::ReceiveCollectionRewardViewModule>();
    std::shared_ptr<game::PresentGiftViewModule> gifts = std::make_shared<game::PresentGiftViewModule>();
    std::shared_ptr<game::FragPopupViewModule> fragPopup = std::make_shared<game::FragPopupViewModule>();
    std::shared_ptr<game::FirstCollectFragUI> firstCollect = std::make_shared<game::FirstCollectFragUI>();
};

TEST_F(GiftsTest, ConstructionResetsTheActivityWhenItsNumberChangesOrIsEmpty) {
    struct Case {
        const char* stored;
        const char* number;  // nullptr: no collectible table
        bool reset;
    };
    // The stored number is compared with the table's. Equal numbers keep the activity's state; a
    // changed number, an empty stored one or a missing table resets it.
    const Case cases[] = {{"7", "7", false}, {"6", "7", true}, {"", "7", true}, {"7", nullptr, true}};
    for (const Case& c : cases) {
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, c.stored);
        EncodeConfig::SetConfigUnecode(Key::KEY_RECEIVE_LOW_REWARD, "1");
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "1");
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "2026-06-08 12:00:00");
        Collect().m_scriptable.reset();
        if (c.number) Collect().m_scriptable = game::Collect::CollectDataTable{{}, c.number};
        // The comparison runs in the constructor, so the stored values and the table must be set
        // before this line.
        game::PresentGiftDataModule module;
        EXPECT_EQ(game::PresentGiftDataModule::HaveLowGift(), !c.reset)
            << c.stored << " " << (c.number ? c.number : "-");
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, ""), c.reset ? "0" : "1");
        // The default "x" differs from an empty string, so this passes on a reset only if the key
        // was really stored as empty.
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "x").empty(), c.reset);
        // Whether or not it resets, the module ends by storing the table's number: "6" becomes
        // "7", and without a table the flag becomes empty. The next construction with the same
        // table then finds them equal.
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, "x"),
                  c.number ? c.number : "");
    }
}

TEST_F(GiftsTest, CollectEventKeepsTheLastLevelsCountAndReportsOnlyAGain) {
    game::PresentGiftDataModule module;
    SetFragments(12);
    module.HandleEvent(game::EventObject(game::LocalMessageType::CC_COLLECT_DATA, 3));
    EXPECT_EQ(game::shared::PresentGiftDataModule::mAddNum, 3);
    // The logged item is the total held, 12, not the gain of 3.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"orvanta_games_activity entrance=10&item=12&button=0"}));
    module.HandleEvent(game::EventObject(game::LocalMessageType::CC_COLLECT_DATA, 0));
    // A zero event replaces the last gain instead of adding to it, yet writes no row, so the count
    // of rows stays at one.
    EXPECT_EQ(game::shared::PresentGiftDataModule::mAddNum, 0);
    EXPECT_EQ(Rows().size(), 1u);
    // With no collect table set, neither activity check holds, but the fragments held can still be
    // read.
    EXPECT_FALSE(game::shared::PresentGiftDataModule::IsInActivity());
    EXPECT_FALSE(game::shared::PresentGiftDataModule::CanActive());
    EXPECT_EQ(game::shared::PresentGiftDataModule::GetFragNum(), 12);
}

TEST_F(GiftsTest, GaugeFillAndCountdownText) {
    // At zero there is no fill value at all, so a caller has to test the result before using it.
    EXPECT_FALSE(game::PresentGiftMono::FillFor(0));
    EXPECT_FLOAT_EQ(*game::PresentGiftMono::FillFor(1), 0.0745f);
    // The fill is 0.07 plus 0.0045 per fragment, which gives 0.9655 at 199. At 200 the formula
    // would give 0.97, but from there on the gauge is simply full.
    EXPECT_FLOAT_EQ(*game::PresentGiftMono::FillFor(199), 0.07f + 0.0045f * 199);
    EXPECT_FLOAT_EQ(*game::PresentGiftMono::FillFor(200), 1);
    EXPECT_FLOAT_EQ(*game::PresentGiftMono::FillFor(250), 1);

    using game::TimeSpan;
    const auto hours = [](int h) { return TimeSpan::FromHours(h); };
    // Above 72 hours the text counts days, rounded up: 80 hours are 3.33 days and read as 4.
    EXPECT_EQ(game::PresentGiftMono::CountdownText(hours(80), Time::activityui), "4 days");
    EXPECT_EQ(game::PresentGiftMono::CountdownText(hours(80), Time::login), "login 4");
    // Exactly 72 hours already uses the clock form. Its hours are the total, not the rest after
    // whole days, and the parts are not padded with zeros. The login form shows the bare clock
    // without the "left" text.
    EXPECT_EQ(game::PresentGiftMono::CountdownText(hours(72), Time::activityui), "left 72:0:0");
    EXPECT_EQ(game::PresentGiftMono::CountdownText(hours(50) + TimeSpan::FromSeconds(65), Time::login),
              "50:1:5");
    EXPECT_EQ(game::PresentGiftMono::CountdownText(-TimeSpan::FromSeconds(1), Time::activityui), "ended");
}

TEST_F(GiftsTest, BoxesLightByTheFragmentsHeld) {
    struct Case {
        int fragments;
        bool low, medium, high;
    };
    // 49 and 50 stand on either side of the low box's limit, 199 and 200 on either side of the
    // high one's; the medium box is already lit at 199.
    for (const Case& c : {Case{49, false, false, false}, Case{50, true, false, false},
                          Case{199, true, true, false}, Case{200, true, true, true}}) {
        SetFragments(c.fragments);
        views.OpenView("PresentGiftViewModule");
        EXPECT_EQ(Shown("sprite_low_light"), c.low) << c.fragments;
        EXPECT_EQ(Shown("sprite_medium_light"), c.medium) << c.fragments;
        EXPECT_EQ(Shown("sprite_high_light"), c.high) << c.fragments;
        EXPECT_EQ(Label("label_total_num"), "x" + std::to_string(c.fragments));
        // Closed in each round so that the next opening builds the lights and the total from the
        // new count.
        views.CloseView("PresentGiftViewModule");
    }
}

TEST_F(GiftsTest, HighBoxGivesTheRoleOnceOrItemsWhenTheRoleIsOwned) {
    SetFragments(250);
    views.OpenView("PresentGiftViewModule");
    Tap("sprite_high_gift");
    // The role comes as ball 106. While it is not yet owned it is the whole gift, so no keys are
    // added.
    EXPECT_TRUE(PropUtil::HasBall(106));
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    EXPECT_EQ(confirm->type, Gift::high);
    EXPECT_TRUE(Opened("ReceiveCollectionRewardViewModule"));
    EXPECT_TRUE(Shown("highreward"));
    EXPECT_TRUE(game::PresentGiftDataModule::HaveHighGift());
    EXPECT_EQ(Label("label_subtitle"), "ended");
    EXPECT_EQ(Rows().back(), "orvanta_games_activity entrance=0&item=0&button=5");
    Tap("sprite_high_gift");  // opened: no second grant
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    // Closes the confirmation along with the gift screen, so the second half starts from a new
    // opening.
    views.CloseAllView();

    // Clearing the received flag makes the box available again while ball 106 stays owned, which
    // leads to the other gift: 3 keys, 12 shields and 16 from Get_Fuhuo.
    EncodeConfig::SetConfigUnecode(Key::KEY_RECEIVE_HIGH_REWARD, "0");
    // The shields are compared with the balance read before the tap, whereas the keys were just
    // seen to be zero and can be checked as a total.
    const int shields = PropUtil::Get_Shield();
    views.OpenView("PresentGiftViewModule");
    Tap("sprite_high_gift");
    EXPECT_EQ(confirm->type, Gift::high_with_ball);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 3);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 12);
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 16);
}

TEST_F(GiftsTest, OpenedBoxStaysOpenedOnTheNextOpening) {
    // 60 passes the low box's limit of 50 but not the medium one's, so a single setup offers both
    // a box to open and one out of reach.
    SetFragments(60);
    views.OpenView("PresentGiftViewModule");
    Tap("sprite_low_gift");
    EXPECT_EQ(confirm->type, Gift::low);
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 4);
    views.CloseAllView();
    views.OpenView("PresentGiftViewModule");
    // The received flag outweighs the count: 60 fragments would light the box, but once opened it
    // stays dark and shows its open sprite.
    EXPECT_FALSE(Shown("sprite_low_light"));
    EXPECT_EQ(Find("sprite_low_gift")->GetComponent<ui::Sprite>()->spriteName, "pg_low_gift_open");
    // Tapped, the opened box and one not reached yet say so in a toast.
    for (const char* box : {"sprite_low_gift", "sprite_medium_gift"}) {
        // Closing the toast first makes the check depend on this tap and not on the toast of the
        // one before.
        views.CloseView("ToastViewModule");
        Tap(box);
        EXPECT_TRUE(Opened("ToastViewModule")) << box;
    }
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 4) << "no second grant";
}

// The bar's end follows the percent: 0.4 at 55, 0.7 from 70 to 99, 1 at 100. The start is found by
// walking back through the payment, and the cases fit steps worth 4, 6 and 10. At 100 percent, 10
// covers the last step and starts at 0.7, 16 the last two from 0.4, and 20 all three from 0. An
// amount matching no such run, such as 4 at 100 percent, starts at 0.
TEST_F(GiftsTest, FragmentPopupBarStartsByTheLastRunAndThePayment) {
    using Bar = game::FragPopupMono;
    struct Case {
        int percent, paid;
        float start, end;
    };
    for (const Case& c :
         {Case{100, 10, 0.7f, 1}, Case{100, 16, 0.4f, 1}, Case{100, 20, 0, 1}, Case{100, 4, 0, 1},
          Case{85, 6, 0.4f, 0.7f}, Case{70, 10, 0, 0.7f}, Case{99, 3, 0, 0.7f}, Case{55, 4, 0, 0.4f}}) {
        const auto bar = Bar::BarFor(c.percent, c.paid);
        EXPECT_FLOAT_EQ(bar.start, c.start) << c.percent << " " << c.paid;
        EXPECT_FLOAT_EQ(bar.end, c.end) << c.percent << " " << c.paid;
    }
}

TEST_F(GiftsTest, FragmentPopupKeepsEvent69AndLeadsToTheRolesUnlessTheSpringSaleIsOpen) {
    // Sent before the pop-up is opened: the module takes the event while closed, and the title is
    // filled from the kept number on opening.
    test::EventLog::Bus().DispatchEvent(
        game::EventObject(game::LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, 6));
    EXPECT_EQ(fragPopup->mFragAddNum, 6);  // kept while closed
    views.OpenView("FragPopUpViewModule");
    EXPECT_EQ(Label("label_title"), "got 6");
    EXPECT_EQ(Label("btn_text"), "t262");

    // With the sale open the button just closes the pop-up, so the player stays with the sale and
    // is not led on to the roles.
    views.OpenView("SpringSaleViewModule");
    Tap("sprite_btn");
    EXPECT_FALSE(Opened("FragPopUpViewModule"));
    EXPECT_FALSE(Opened("RoleFragCollectViewModule"));

    views.CloseView("SpringSaleViewModule");
    test::EventLog::Bus().DispatchEvent(
        game::EventObject(game::LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, 0));
    // A zero replaces the 6 kept before, so an old gain does not linger.
    EXPECT_EQ(fragPopup->mFragAddNum, 0);
    // Created just before the tap that matters, so the single event counted below can come only
    // from the second pop-up.
    test::EventLog events({game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE});
    views.OpenView("FragPopUpViewModule");
    Tap("sprite_btn");
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_TRUE(Opened("RoleFragCollectViewModule"));
}

TEST_F(GiftsTest, FirstCollectionPopupLeadsToTheGiftScreenInItsResultForm) {
    // The pop-up takes its number from the last gain, so this must be set before the view opens.
    game::shared::PresentGiftDataModule::mAddNum = 3;
    views.OpenView("FirstCollectFragUI");
    EXPECT_EQ(Label("label_num"), "x 3");
    EXPECT_EQ(Label("ButtonNameLabel"), "t275");
    Tap("KnowButton");
    EXPECT_FALSE(Opened("FirstCollectFragUI"));
    EXPECT_TRUE(Opened("PresentGiftViewModule"));
    // The button closes the pop-up before the gift screen is checked, and the form to open in is
    // handed over through a static, not through the call that opens the view.
    EXPECT_EQ(game::shared::PresentGiftViewModule::type,
              game::shared::PresentGiftViewModule::EOpenType::Result);
    EXPECT_EQ(Rows().back(), "orvanta_games_activity entrance=2&item=0&button=0");
}

}  // namespace
}  // namespace gifts_test
