/*
 * Checks the table of clip settings on its own, then the link from the dispatch table into it, and
 * last the cannon and the fog, which have no row there. The first tests look up kinds and compare
 * constants without any board. The later ones register tiles and run passes, because their sounds,
 * smoke and shake come in stages that depend on the distance and on what was recorded before.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClipPlayerFixture.h"
#include "numeric/EnumUtils.h"
#include "obstacles/AnimDispatch.h"
#include "obstacles/ClipSettings.h"
#include "state/CameraControlShared.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::AnimDispatch;
using game::ClipPlayer;
using game::ClipSetting;
namespace ClipSettings = game::ClipSettings;
using game::TileAnimator;

std::string NameOf(AnimType kind) {
    return game::EnumUtils::ToString(kind, false);
}

TEST(ClipSettingsTest, RowsCarryTheirPlayersConstants) {
    struct Case {
        AnimType kind;
        ClipPlayer player;
        std::string_view clip;
        // For AnimatorPlay these are the distances where the part is shown, where its window ends,
        // where the clip starts and where the part is put back. EnemyBee with 13, -5, 7 and -10 is
        // shown below 13 rows, starts below 7 and is put back beyond -10.
        float dis1, dis2, dis3, dis4;
        bool sound;
        AnimType reset;
    };
    const AnimType neutral = AnimType::TeslaSlider;
    // The reset kind that makes AnimatorPlay hide a part without returning it to local zero.
    const AnimType cannon = AnimType::EnemyLv32Cannon;
    const Case cases[] = {
        {AnimType::EnemyBee, ClipPlayer::AnimatorPlay, "bee", 13, -5, 7, -10, false, neutral},
        {AnimType::EnemyGamePad, ClipPlayer::AnimatorPlay, "gamepad", 20, -13, 13, -5, true, neutral},
        {AnimType::EnemyLv20Roller, ClipPlayer::AnimatorPlay, "anim1", 20, -3, 9.5f, -15, false, neutral},
        {AnimType::EnemyLv25MoveDici, ClipPlayer::AnimatorPlay, "anim1", 18, -3, 13.5f, -20, false, neutral},
        {AnimType::BeanLv28BasketballStandsCenter, ClipPlayer::AnimatorPlay, "", 18, -3, 10, -15, false,
         neutral},
        {AnimType::EnemyLv32Door, ClipPlayer::AnimatorPlay, "anim1", 18, -3, 10, -15, true, cannon},
        {AnimType::EnemyLv32Cannon, ClipPlayer::AnimatorPlayShakeCamerastatic, "anim1", 18, -3, 7, -15, true,
         cannon},
        {AnimType::BeanLv48Fly, ClipPlayer::AnimatorPlay2, "anim1", 18, -3, 20, -15, false, neutral},
        {AnimType::EnemyLv44Scoreboard05, ClipPlayer::AnimatorPlay, "anim5", 18, -3, 6, -15, false, neutral},
        {AnimType::Bean_603_Level50_PipeIn, ClipPlayer::AnimatorPlayParticle2, "anim1", 18, -3, 0, -5, false,
         neutral},
        {AnimType::Enemy_790_Level67_dikuai, ClipPlayer::AnimatorPlayCreatResetByDikuai, "Take 001", 18, -3,
         6, -15, false, neutral},
        {AnimType::Enemy_977_Level81, ClipPlayer::AnimatorPlayCreatReset, "Take 001", 18, -3, 11, -15, true,
         neutral},
        {AnimType::Enemy_837_Level71_sanjiaoxing, ClipPlayer::AnimatorPlay3, "837_Level71_sanjiao", 18, -3,
         10, -15, false, neutral},
        {AnimType::Enemy_997_Level83_4, ClipPlayer::AnimatorPlay, "Take 004", 18, -3, 8, -15, false, neutral},
        {AnimType::Enemy_1110_Level93_TEST, ClipPlayer::AnimatorPlay, "qvtestani", 18, -3, 10, -15, true,
         neutral},
        {AnimType::EnemyLv28Wall2, ClipPlayer::NotPlayAnimation, "", 18, -3, 0, -15, false, neutral},
        {AnimType::BeanBack6Tile, ClipPlayer::NoAnimation, "", 18, -5, 0, -5, false, neutral},
        {AnimType::Enemy_1071_Level89, ClipPlayer::NoAnimationForMirror, "", 0, -15, 0, -30, false, neutral},
        {AnimType::ParticlesLv44Lihua, ClipPlayer::AnimatorPlayParticle, "", 0, 0, 0, 0, false, neutral},
    };
    for (const Case& c : cases) {
        const ClipSetting* s = ClipSettings::Find(c.kind);
        // Fatal, since Find gives null for a kind without a row and the pointer is read in the
        // lines below.
        ASSERT_NE(s, nullptr) << NameOf(c.kind);
        EXPECT_EQ(s->player, c.player) << NameOf(c.kind);
        EXPECT_EQ(s->animName, c.clip) << NameOf(c.kind);
        EXPECT_EQ(s->dis1, c.dis1) << NameOf(c.kind);
        EXPECT_EQ(s->dis2, c.dis2) << NameOf(c.kind);
        EXPECT_EQ(s->dis3, c.dis3) << NameOf(c.kind);
        EXPECT_EQ(s->dis4, c.dis4) << NameOf(c.kind);
        EXPECT_EQ(s->sound, c.sound) << NameOf(c.kind);
        EXPECT_EQ(s->resetKind, c.reset) << NameOf(c.kind);
    }
    // The cannon, the fog and the routine players' kinds have no row.
    for (AnimType kind : {AnimType::Enemy_782_Level65_dapao, AnimType::Enemy_940_Level77_dawu,
                          AnimType::AT_Mechanism_1112_Level93_TEST, AnimType::Riser})
        EXPECT_EQ(ClipSettings::Find(kind), nullptr) << NameOf(kind);
}

TEST(ClipSettingsTest, SomeKindsStartAtAnotherDistanceInOneWorld) {
    struct Case {
        AnimType kind;
        int world;
        float dis3;
    };
    // Most kinds appear with a world that has its own distance or with one that falls back to the
    // usual value: Enemy_1078_Level91 gives 7 in world 92 and 10 in world 91. EnemyBee keeps its 7
    // in world 76, where another kind has an exception.
    const Case cases[] = {
        {AnimType::Enemy_771_Level63_hezi, 63, 10},    {AnimType::Enemy_771_Level63_hezi, 62, 8},
        {AnimType::Enemy_807_Level69_mofang, 70, 8},   {AnimType::Enemy_807_Level69_mofang, 69, 10},
        {AnimType::Enemy_809_Level69_banyuanL, 70, 9}, {AnimType::Enemy_810_Level69_banyuanR, 71, 10},
        {AnimType::Enemy_877_Level73_diban_R, 79, 6},  {AnimType::Enemy_877_Level73_diban_R, 73, 11},
        {AnimType::Enemy_885_Level75_Ldown0, 76, 6},   {AnimType::Enemy_896_Level75_Rup2, 75, 3},
        {AnimType::Enemy_1076_Level91, 92, 8},         {AnimType::Enemy_1078_Level91, 92, 7},
        {AnimType::Enemy_1078_Level91, 91, 10},        {AnimType::EnemyBee, 76, 7},
    };
    for (const Case& c : cases) {
        const ClipSetting* s = ClipSettings::Find(c.kind);
        ASSERT_NE(s, nullptr) << NameOf(c.kind);
        EXPECT_EQ(s->StartDistance(c.world), c.dis3) << NameOf(c.kind) << " in world " << c.world;
    }
}

TEST(ClipSettingsTest, EveryRowIsDispatchedToItsOwnSetting) {
    const AnimDispatch& table = AnimDispatch::Table();
    auto rows = ClipSettings::All();
    // The dispatch entry holds the position of the row in the table, so inserting or moving rows
    // must keep both in step. A kind listed twice would fail here too, as its one action can't
    // point to two rows.
    for (size_t i = 0; i < rows.size(); ++i) {
        const AnimDispatch::Action& action = table.ActionOf(rows[i].animType);
        EXPECT_EQ(action.routine, &ClipSettings::Play) << NameOf(rows[i].animType);
        EXPECT_EQ(action.setting, static_cast<int32_t>(i)) << NameOf(rows[i].animType);
    }
}

class ClipDispatchTest : public test::ClipPlayerFixture {};

TEST_F(ClipDispatchTest, ASettingOutsideTheTableFailsAndItsEntryIsDropped) {
    AnimDispatch table;
    // The size of the table is one past its last valid index, the nearest value that must be
    // refused.
    table.SetRoutine(AnimType::Riser, &ClipSettings::Play, static_cast<int32_t>(ClipSettings::All().size()));
    // The table is passed by address, so it has to stay alive for as long as passes use it.
    AnimDispatch::UseTableForTests(&table);
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Riser);
    PassAt(5);
    // The failure costs the tile its registration and logs one error; the pass itself goes on.
    EXPECT_TRUE(TileAnimator::Row(0).IsEmpty());
    EXPECT_EQ(log.Errors("no clip setting"), 1);
}

// The cannon and the fog: their clip player's pass, then their stages.
class CannonAndFogTest : public test::ClipPlayerFixture {
protected:
    // Kept by the fixture so that a test can still look at the effect after taking it away from
    // the manager.
    engine::Ref<engine::ParticleSystem> smoke;

    void SetUp() override {
        // The base comes first, because the objects below are added to the tree it provides.
        ClipPlayerFixture::SetUp();
        auto manager = tree.Add<game::shared::GameManager>("GameManager");
        smoke = tree.Add<engine::ParticleSystem>("GameManager/smoke");
        // Off at the start, so that Smoking can only become true through a shot.
        smoke->gameObject()->SetActive(false);
        manager->mDapaoWuTx = smoke;
        // The current run is reached through this static pointer, so it must be set before a
        // cannon or fog is due to fire.
        game::shared::GameManager::thisScript = manager;
    }
    // Needs both conditions: an effect that is switched on but not playing does not count.
    bool Smoking() const { return smoke->gameObject()->activeSelf() && smoke->isPlaying(); }
};

TEST_F(CannonAndFogTest, TheCannonSoundsAtTenRowsAndFiresOnceAtFive) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Enemy_782_Level65_dapao);
    // Registered 7 rows ahead: its clip starts and it sounds at once.
    PassAt(7);
    EXPECT_TRUE(parts.clip->IsPlaying("Take 001"));
    EXPECT_EQ(Plays("sound"), 1);
    // The record count follows the stages: 1 once the clip has started, 2 once the shot has been
    // fired.
    EXPECT_EQ(TileAnimator::Row(0)[0].GetRecordCount(), 1);
    // Half a row short of the shot, so neither its sound nor its smoke may be there yet. The limit
    // itself is inclusive: at exactly 5 the cannon fires.
    PassAt(5.5f);
    EXPECT_EQ(Plays("altSound"), 0);
    EXPECT_FALSE(Smoking());
    PassAt(5);
    EXPECT_EQ(Plays("altSound"), 1);
    // Straight to the camera, at full strength.
    EXPECT_FLOAT_EQ(game::shared::CameraControl::shakePercent, 0.3f);
    EXPECT_TRUE(Smoking());
    // Further passes within the firing range. Both sounds must stay at one, because each stage is
    // recorded for the tile and not repeated.
    for (float d : {4.0f, 0.0f, -5.0f}) PassAt(d);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_EQ(Plays("altSound"), 1);
    EXPECT_EQ(TileAnimator::Row(0)[0].GetRecordCount(), 2);
}

TEST_F(CannonAndFogTest, ACannonFirstMetWithinFiveRowsSoundsAndFiresInOneFrame) {
    Dress(IntTrio(0, 0, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Enemy_782_Level65_dapao);
    // 3 rows is within the limits of both stages, and the second does not wait for another pass
    // after the first.
    PassAt(3);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_EQ(Plays("altSound"), 1);
    EXPECT_TRUE(Smoking());
}

TEST_F(CannonAndFogTest, TheFogShowsItsAdditionAndSmokesAtFiveRowsWithoutASound) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Enemy_940_Level77_dawu);
    PassAt(12);
    EXPECT_TRUE(parts.addition->gameObject()->activeSelf());
    // The first stage is recorded by now, while the smoke still waits for 5 rows, as it does with
    // the cannon.
    PassAt(10);
    EXPECT_EQ(TileAnimator::Row(0)[0].GetRecordCount(), 1);
    EXPECT_FALSE(Smoking());
    PassAt(4.5f);
    EXPECT_TRUE(Smoking());
    // Counts can't be negative, so a sum of zero means that neither sound was played.
    EXPECT_EQ(Plays("sound") + Plays("altSound"), 0);
    EXPECT_EQ(game::shared::CameraControl::shakePercent, 0);
}

TEST_F(CannonAndFogTest, WithoutTheRunsSmokeTheShotStillFires) {
    Dress(IntTrio(0, 0, 2));
    // Two cannons, as each fires once per registration and the two situations below need a shot of
    // their own.
    Dress(IntTrio(0, 9, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Enemy_782_Level65_dapao);
    TileAnimator::Add(IntTrio(0, 9, 2), AnimType::Enemy_782_Level65_dapao);
    // A scene without the effect says so; no run at all shows nothing.
    game::shared::GameManager::thisScript->mDapaoWuTx = {};
    // The manager is there but its effect is empty: that is reported once, and the shot goes on.
    PassAt(4);
    EXPECT_EQ(log.Errors("no smoke effect (mDapaoWuTx)"), 1);
    game::shared::GameManager::thisScript = {};
    PassAt(4, 9);
    // One shot for each cannon, the second with no manager at all.
    EXPECT_EQ(Plays("altSound"), 2);
    // Both entries stay registered, so a lack of smoke is not treated like a missing part, which
    // would drop the tile.
    EXPECT_EQ(TileAnimator::Row(0).Length(), 1);
    EXPECT_EQ(TileAnimator::Row(1).Length(), 1);
}

}  // namespace
