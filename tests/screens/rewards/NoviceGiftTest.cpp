// The novice gift: the counting rule by spacing, which resumes count, the
// picture by the last death and the protection handed to the HUD.

#include <gtest/gtest.h>

#include "run/GameManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/NoviceGiftDataModule.h"
#include "screens/rewards/NoviceGiftViewModule.h"
#include "state/PreRunScreens.h"
#include "tests/screens/rewards/RewardsFixture.h"
#include "tests/support/EventLog.h"

namespace {

using game::NoviceGiftDataModule;
using game::NoviceGiftViewModule;
using Archiving = game::EArchivingType;

// The archiving type, the small number and the last death are statics and outlive a test. SetUp
// puts the first two where a resume counts, and TearDown puts all three back before the base class
// takes down the rest.
class NoviceGiftTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        data = AddModule<NoviceGiftDataModule>();
        screen = AddScreen<NoviceGiftViewModule>();
        game::shared::GameManager::archivingType = Archiving::ArchivingPoint;
        game::shared::GameManager::WorldSmallNum = -1;
    }
    void TearDown() override {
        game::shared::GameManager::archivingType = Archiving::None;
        game::shared::GameManager::WorldSmallNum = -1;
        game::GameManager::m_LastDeathState.reset();
        RewardsFixture::TearDown();
    }
    // The resumes (1-based) at which the gift opened, of `count`.
    std::vector<int> GiftsOf(int count) {
        std::vector<int> gifts;
        for (int i = 1; i <= count; ++i) {
            // The call is static, but the count it advances is the registered module's: a later
            // test reads it back through data->deadtime.
            game::shared::NoviceGiftDataModule::CheckViewShow();
            if (IsOpen(game::ViewsName::NoviceGiftViewModule)) {
                gifts.push_back(i);
                // Left open, the screen would be found again on the next pass and later resumes
                // would be listed as gifts too.
                views.CloseView(game::ViewsName::NoviceGiftViewModule);
            }
        }
        return gifts;
    }

    std::shared_ptr<NoviceGiftDataModule> data;
    std::shared_ptr<NoviceGiftViewModule> screen;
};

// A negative spacing counts by its size, with the truncating remainder.
TEST_F(NoviceGiftTest, TheSpacingDecidesWhichResumesBringIt) {
    struct Case {
        const char* remote;
        std::vector<int> gifts;
    } cases[] = {
        {"5", {6, 11}}, {"1", {}},          {"2", {3, 5, 7, 9, 11}},
        {"0", {1}},     {"often", {6, 11}}, {"-5", {1, 6, 11}},
    };
    for (const Case& c : cases) {
        Remote("key_noviceprop_show", c.remote);
        // Starts the count from zero again; otherwise the twelve resumes of one case would shift
        // the numbers of the next.
        game::shared::NoviceGiftDataModule::InitDeadTime();
        // With 5 the gift comes one past a multiple of the spacing, at 6 and 11, yet not at 1;
        // with -5 resume 1 brings it as well. A spacing of 1 never leaves a remainder, so nothing
        // opens. 0 opens at the first resume alone, and text that is no number works like 5.
        EXPECT_EQ(GiftsOf(12), c.gifts) << c.remote;
    }
}

// Counting and opening are separate. On the hard level and on level 77, which the fixture maps to
// card 0, the count still goes to 6 but the screen stays shut. A small number of 2 or a resume in
// place leaves the count at 0.
TEST_F(NoviceGiftTest, OnlyABigEasyLevelsCheckpointResumesCount) {
    struct Case {
        const char* what;
        int level, small;
        Archiving kind;
        int counted;
    } cases[] = {
        {"easy level", kEasyLevel, -1, Archiving::ArchivingPoint, 6},
        {"hard level", kHardLevel, -1, Archiving::ArchivingPoint, 6},
        {"no card", 77, -1, Archiving::ArchivingPoint, 6},
        {"short level", kEasyLevel, 2, Archiving::ArchivingPoint, 0},
        {"in place", kEasyLevel, -1, Archiving::InSitu, 0},
    };
    for (const Case& c : cases) {
        game::shared::GameManager::SetWorldNum(c.level);
        game::shared::GameManager::WorldSmallNum = c.small;
        game::shared::GameManager::archivingType = c.kind;
        data->InitDeadTime();
        const auto gifts = GiftsOf(6);
        EXPECT_EQ(data->deadtime, c.counted) << c.what;
        // The count is part of the condition because the last two cases also run on the easy level
        // and must bring no gift.
        EXPECT_EQ(gifts.size(), c.level == kEasyLevel && c.counted ? 1u : 0u) << c.what;
    }
}

TEST_F(NoviceGiftTest, TheLastDeathPicksThePictureAndTheProtection) {
    using Death = game::BallBase::DeathType;
    struct Case {
        Death death;
        bool levitate;
        int item;
        const char* closeRow;
    } cases[] = {
        {Death::FALLING, true, 16, "minilevel=0&level=30&bonus=3&action=2"},
        {Death::COLLIDE, false, 3, "minilevel=0&level=30&bonus=2&action=2"},
    };
    for (const Case& c : cases) {
        // Has to be set before the screen opens, since the picture is checked straight after
        // OpenView.
        game::GameManager::m_LastDeathState = c.death;
        test::EventLog events({game::LocalMessageType::CC_USE_PROP_NOVICE_DEAD});
        views.OpenView(game::ViewsName::NoviceGiftViewModule);
        ASSERT_TRUE(screen->mSpriteLevitate);
        EXPECT_EQ(screen->mSpriteLevitate->activeSelf(), c.levitate);
        EXPECT_EQ(screen->mSpriteDun->activeSelf(), !c.levitate);
        const int shields = Shields();
        screen->OnClickContinue(screen->mButton);
        EXPECT_FALSE(IsOpen(game::ViewsName::NoviceGiftViewModule));
        // The log is new in each case, so exactly one event is expected, with the item as its
        // value: 16 after a fall, 3 after a collision.
        EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{test::EventLog::Entry(
                                     game::LocalMessageType::CC_USE_PROP_NOVICE_DEAD, c.item)}));
        EXPECT_EQ(Shields(), shields) << "nothing goes into the inventory";
        const auto rows = RowsOf("orvanta_games_bunus");
        ASSERT_GE(rows.size(), 2u);
        // Rows pile up over the cases, so the check looks at the last two: this case's opening and
        // its closing.
        EXPECT_EQ(rows[rows.size() - 2], "minilevel=0&level=30&bonus=1&action=1");
        EXPECT_EQ(rows.back(), c.closeRow);
    }
}

}  // namespace
