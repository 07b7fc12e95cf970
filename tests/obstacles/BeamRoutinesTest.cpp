// The beam obstacles (track and flood lasers, the spotlight, the enemy
// beams) and those that fire or discharge: the radio tower, the turret, the
// tesla tower and the vertical cannon.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "ObstacleFixture.h"
#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "level/LevelDesigner.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::DangerType;
using game::TileAnimator;

// Adds to the obstacle fixture what the beam tests share: a laser with its beam, a camera group to
// aim at and a counter for the camera's post effect. Distances given to PassAt are rows ahead of
// the ball, negative once the obstacle is behind it.
class BeamRoutinesTest : public test::ObstacleFixture {
protected:
    // A laser at the far end of the board's one segment (row 9), so that its
    // strip reaches the segment's start.
    static constexpr int laserRow = 9;
    game::Tile& Laser(AnimType kind, int column = 2) {
        game::Tile& tile = Obstacle(IntTrio(0, laserRow, column), kind, 2);
        GiveBeam(tile);
        return tile;
    }
    // The camera group at a world position.
    TransformRef CameraGroupAt(Vector3 position) {
        TransformRef group = tree.Add("CameraGroup")->transform();
        group->SetPosition(position);
        // The routines find the group through this shared field, while the returned reference lets
        // a test move the group between passes.
        game::shared::CameraControl::mainCamGroup = group;
        return group;
    }
    static bool ShownEffect(const engine::Ref<engine::ParticleEmitter>& effect) {
        return effect->gameObject()->activeSelf();
    }
    // Reads the flag alone. The kind of danger is a separate field, which the tests compare where
    // it matters.
    static bool Deadly(IntTrio index) { return TileOf(index).IsDangerous; }
    int postEffects = 0;
    void CountPostEffects() {
        // The handler captures the fixture, so it must not be called after the test object is
        // gone.
        game::shared::CameraControl::ActivatePostEffectHandler = [this] { ++postEffects; };
    }
};

TEST_F(BeamRoutinesTest, ALaserWarmsUpFiresItsStripDrawsBackAndFinishesBehindTheBall) {
    InstallGrounds();
    CountPostEffects();
    // This empties row 7 of the laser's column before the shot. With the grounds installed the
    // strip has to fill the hole; the gap test further down fires without them.
    game::SmartBoard::TileBoard.SetItem(IntTrio(0, 7, 2), {});
    game::Tile& laser = Laser(AnimType::Laser);
    const TransformRef& body = laser.AnimTransform;
    const auto& parts = laser.AnimPartTransforms;
    engine::ParticleEmitter& beam = BeamEmitter(laser);
    PassAt(15.5f, laserRow);
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_FALSE(beam.emit);

    // Warm-up: the sound and the emission once; the body sways with a growing
    // amplitude (a crest at 5.5 rows), the parts and the emission grow.
    PassAt(15, laserRow);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_TRUE(beam.emit);
    PassAt(5.5f, laserRow);
    // The three warm-up numbers share one easing. The warm-up runs from 15 rows to 5, so at 5.5 it
    // is 95% done and 1 - cos(85.5 degrees) = 0.92154. That gives a sway of 0.075 * 0.92154 =
    // 0.069116, a part offset of 0.05 * 0.92154 = 0.046077 and an emission of 50 * 0.92154 =
    // 46.077.
    EXPECT_NEAR(body->localPosition().y, 0.069116f, 1e-4f);
    EXPECT_NEAR(parts[0]->localPosition().x, 0.046077f, 1e-4f);
    EXPECT_NEAR(beam.maxEmission, 46.077f, 1e-2f);
    EXPECT_NEAR(beam.minEmission, 46.077f, 1e-2f);
    PassAt(5, laserRow);
    EXPECT_EQ(Plays("altSound"), 0) << "5 rows is still the warm-up";

    // Firing.
    PassAt(4.75f, laserRow);
    EXPECT_EQ(Plays("altSound"), 1);
    EXPECT_TRUE(Switched(laser));
    // The warm-up emission ends with the shot; the force on the second transform's particle
    // animator takes over from here.
    EXPECT_FALSE(beam.emit);
    EXPECT_TRUE(Near(laser.AltAnimTransform->gameObject()->GetComponent<engine::ParticleAnimator>()->rndForce,
                     Vector3(100, 0, 100)));
    EXPECT_NEAR(Shake(), 0.69098f, 1e-4f);
    EXPECT_EQ(postEffects, 1);
    for (int row = 0; row <= laserRow; ++row) {
        game::Tile& cell = TileOf(IntTrio(0, row, 2));
        EXPECT_EQ(cell.dangerType, DangerType::Heat) << row;
        EXPECT_TRUE(cell.IsDangerous) << row;
        // The back index names the laser's own tile as the source of the heat. The (-1, -1, -1)
        // stands in for an absent index, so a cell without one fails the comparison.
        EXPECT_TRUE(cell.mBackIndex.value_or(IntTrio(-1, -1, -1)) == IntTrio(0, laserRow, 2)) << row;
        EXPECT_EQ(cell.hitMarginX.value_or(-1), 0.5f) << row;
    }
    EXPECT_EQ(groundsMade, 1) << "the gap became a deadly floor";
    // The strip is one column wide: the tile right beside the laser stays harmless.
    EXPECT_FALSE(Deadly(IntTrio(0, 9, 1)));
    EXPECT_NEAR(body->localPosition().z, 0.70711f, 1e-4f);
    // At 4.75 rows the body's reach is 0.70711, the sine of 45 degrees, and the parts follow it:
    // the turn is 90 * 0.70711 = 63.64 degrees, and the offset left over from the warm-up is 0.05
    // * (1 - 0.70711) = 0.014645.
    EXPECT_TRUE(Turned(parts[1]->localRotation(), Vector3(0, -63.64f, 0)));
    EXPECT_NEAR(parts[1]->localPosition().x, 0.014645f, 1e-4f);

    // Drawn back, the parts fully turned; behind the ball they turn back.
    PassAt(2.25f, laserRow);
    EXPECT_NEAR(body->localPosition().z, 0.5f, 1e-4f);
    EXPECT_TRUE(Turned(parts[0]->localRotation(), Vector3(0, -90, 0)));
    EXPECT_NEAR(parts[0]->localPosition().x, 0, 1e-6f);
    PassAt(-0.5f, laserRow);
    EXPECT_FALSE(Switched(laser)) << "switched back";
    // Half a row behind the ball 0.29289 of the quarter turn is left: 90 * 0.29289 = 26.36
    // degrees.
    EXPECT_TRUE(Turned(parts[0]->localRotation(), Vector3(0, -26.36f, 0)));
    EXPECT_NEAR(body->localPosition().z, 0, 1e-5f);
    PassAt(-1, laserRow);
    // The end lies strictly beyond one row behind: at -1 the entry is still there, at -1.1 it is
    // gone.
    EXPECT_TRUE(Registered(2));
    PassAt(-1.1f, laserRow);
    EXPECT_FALSE(Registered(2));
    // Checked again at the very end, because a sound restarted in a later pass would not show in
    // the counts taken earlier.
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_EQ(Plays("altSound"), 1);
}

TEST_F(BeamRoutinesTest, ALaserFirstMetNearerThanFiveNeverFiresButStillExtends) {
    game::Tile& laser = Laser(AnimType::LaserSlider);
    // The slider kind needs this transform once the laser part is over and the entry carries on as
    // a plain slider.
    laser.SliderTransform = PartOf(laser, "slider");
    PassAt(4.75f, laserRow);
    PassAt(3, laserRow);
    // The shot depends on the warm-up having begun. Here the first pass is already inside five
    // rows, so there is no sound, no shake and no heat on the strip.
    EXPECT_EQ(Plays("sound") + Plays("altSound"), 0);
    EXPECT_EQ(Shake(), 0);
    for (int row = 0; row <= laserRow; ++row) EXPECT_FALSE(Deadly(IntTrio(0, row, 2))) << row;
    // The reach of the body follows the distance alone, so it comes out even though nothing was
    // fired.
    EXPECT_GT(laser.AnimTransform->localPosition().z, 0);
    // Done behind the ball, a laser on a slider goes on sliding.
    PassAt(-1.1f, laserRow);
    ASSERT_TRUE(Registered(2));
    // The entry is not removed but changed in place from LaserSlider to Slider, so it keeps its
    // slot in the row.
    EXPECT_EQ(RowAt(0)[EntryOf(2)].animType, AnimType::Slider);
}

TEST_F(BeamRoutinesTest, OnTheSecondFloorTheStripIsTheFloorsOwnHeatAndNamesNoSource) {
    game::Tile& laser = Laser(AnimType::Laser);
    // The flag is set once the laser tile is dressed but before the first pass, and it decides
    // which kind of heat the strip gets.
    laser.IsSecondFloor = true;
    // This pass starts the warm-up; without it the one at 4.9 would fire nothing.
    PassAt(10, laserRow);
    PassAt(4.9f, laserRow);
    for (int row = 0; row <= laserRow; ++row) {
        game::Tile& cell = TileOf(IntTrio(0, row, 2));
        EXPECT_EQ(cell.dangerType, DangerType::SecondHeat) << row;
        EXPECT_FALSE(cell.mBackIndex) << row;
    }
}

TEST_F(BeamRoutinesTest, AGapUnderTheStripStaysAGapWithoutTheBuilder) {
    game::SmartBoard::TileBoard.SetItem(IntTrio(0, 4, 2), {});
    Laser(AnimType::Laser);
    PassAt(10, laserRow);
    PassAt(4.9f, laserRow);
    // A missing cell is passed over rather than ending the strip: rows 3 and 5 on either side of
    // it are both deadly, and nothing is logged as an error.
    EXPECT_FALSE(game::SmartBoard::TileBoard.Item(IntTrio(0, 4, 2)));
    EXPECT_TRUE(Deadly(IntTrio(0, 3, 2)));
    EXPECT_TRUE(Deadly(IntTrio(0, 5, 2)));
    EXPECT_EQ(log.Errors(), 0) << log.LastText();
}

TEST_F(BeamRoutinesTest, TheFloodLaserFiresTheSameWayAndStaysOpen) {
    game::Tile& flood = Laser(AnimType::FloodLaser);
    const auto& parts = flood.AnimPartTransforms;
    PassAt(10, laserRow);
    EXPECT_EQ(parts[0]->localPosition().x, 0) << "its parts stay in during the warm-up";
    PassAt(4.75f, laserRow);
    EXPECT_EQ(Plays("altSound"), 1);
    // The flood laser's parts turn about x and twice as far as the laser's: 180 * 0.70711 = 127.28
    // degrees at 4.75 rows.
    EXPECT_TRUE(Turned(parts[0]->localRotation(), Vector3(127.28f, 0, 0)));
    for (int row = 0; row <= laserRow; ++row) {
        game::Tile& cell = TileOf(IntTrio(0, row, 2));
        EXPECT_EQ(cell.dangerType, DangerType::Heat) << row;
        EXPECT_TRUE(cell.mBackIndex.value_or(IntTrio(-1, -1, -1)) == IntTrio(0, laserRow, 2)) << row;
    }
    // The laser has switched back half a row behind the ball. These three distances show that the
    // flood laser keeps its full turn and its switch, even five rows behind.
    for (float d : {2.0f, -1.0f, -5.0f}) {
        PassAt(d, laserRow);
        EXPECT_TRUE(Turned(parts[1]->localRotation(), Vector3(180, 0, 0))) << d;
        EXPECT_TRUE(Switched(flood)) << d;
    }
    EXPECT_TRUE(Registered(2)) << "a flood laser never finishes";
}

TEST_F(BeamRoutinesTest, TheLasersPanTheirSoundsToWhereTheyStandFromTheBall) {
    for (AnimType kind : {AnimType::Laser, AnimType::FloodLaser}) {
        // Both kinds are set up on the same cell, so the first one's entry has to go before the
        // second is added.
        TileAnimator::ResetForTests();
        game::Tile& laser = Laser(kind);
        // The ball stands 1.5 to the left of the laser, and 1.5 / 3 gives a pan of 0.5 to the
        // right. The pass at 20 rows shows that both players are panned before the warm-up begins
        // at 15.
        TileAnimator::BallPos.x = laser.AnimTransform->position().x - 1.5f;
        PassAt(20, laserRow);
        EXPECT_NEAR(laser.AudioPlayer->panStereo, 0.5f, 1e-5f);
        EXPECT_NEAR(laser.AltAudioPlayer->panStereo, 0.5f, 1e-5f);
    }
}

TEST_F(BeamRoutinesTest, TheSpotlightSwaysInTimeWhereverItsRowIsAndSwitchesItsAdditionOnce) {
    game::LevelDesigner::CurrentWorldData().BeatLength = 2;
    game::Tile& spot = Obstacle(IntTrio(0, 0, 2), AnimType::Spotlight);
    struct Step {
        float d;
        float sway;
    };
    // A full sway every 8 rows (four beats of 2 rows).
    const Step steps[] = {{20, 0}, {19, -21.213f}, {18, -30}, {15, 21.213f}, {14, 30}};
    for (const Step& s : steps) {
        PassAt(s.d);
        EXPECT_TRUE(Turned(spot.AnimTransform->localRotation(), Vector3(0, 0, s.sway)))
            << s.d << ": " << spot.AnimTransform->localEulerAngles().z;
        // The switch comes at exactly 15 rows and must still hold at 14, so a second toggle would
        // be noticed.
        EXPECT_EQ(Switched(spot), s.d <= 15) << s.d;
    }
    // A spotlight that fails stands still, silently, and stays.
    spot.AnimTransform = {};
    PassAt(12);
    // This failure is swallowed. A tesla tower that fails is logged under the same tag and loses
    // its entry.
    EXPECT_EQ(log.Errors("TLAN"), 0) << log.LastText();
    EXPECT_TRUE(Registered(2));
}

TEST_F(BeamRoutinesTest, TheEnemyBeamsShowTheirEffectOnlyInsideTheirWindow) {
    struct Case {
        AnimType kind;
        float ahead;
    };
    // The far limits 8, 10 and 10 are themselves outside the window, so the effect is still hidden
    // there and appears a tenth of a row nearer. At -1 it is hidden again, but the entry stays.
    for (const Case& c : {Case{AnimType::EnemyLaser, 8}, Case{AnimType::EnemyRedLaserH, 10},
                          Case{AnimType::EnemyGreenLaserH, 10}}) {
        TileAnimator::ResetForTests();
        game::Tile& tile = Obstacle(IntTrio(0, 0, 2), c.kind);
        const auto& effect = tile.AnimParticleSystem;
        PassAt(c.ahead);
        EXPECT_FALSE(ShownEffect(effect)) << c.ahead;
        PassAt(c.ahead - 0.1f);
        EXPECT_TRUE(ShownEffect(effect));
        EXPECT_TRUE(effect->emit);
        PassAt(-1);
        EXPECT_FALSE(ShownEffect(effect));
        EXPECT_TRUE(Registered(2));
    }
}

TEST_F(BeamRoutinesTest, TheAimingBeamTurnsTowardTheCameraGroupAboutItsOwnYAxis) {
    game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::EnemyRedLaserH);
    // The 10 and 20 degrees are there to be kept: aiming may replace the y angle alone.
    const TransformRef& beam = tile.AltAnimTransform;
    beam->SetPosition(Vector3());
    beam->SetLocalEulerAngles(Vector3(10, 0, 20));
    // Without the camera set up there is nothing to aim at.
    PassAt(5);
    EXPECT_TRUE(Turned(beam->localRotation(), Vector3(10, 0, 20)));
    // A missing camera group skips the aiming, not the rest of the routine, so the effect still
    // comes on.
    EXPECT_TRUE(ShownEffect(tile.AnimParticleSystem));
    TransformRef group = CameraGroupAt(Vector3(0, 3, 4));
    PassAt(5);
    // With the beam at the origin the group is 3 up and 4 along z. The angle is arctan(4 / 3) =
    // 53.13 degrees, less the half turn.
    EXPECT_TRUE(Turned(beam->localRotation(), Vector3(10, 53.13f - 180, 20)));
    // Straight above or below: no direction, -180.
    group->SetPosition(beam->position() + Vector3(5, 0, 0));
    PassAt(5);
    EXPECT_TRUE(Turned(beam->localRotation(), Vector3(10, -180, 20)));
    // A first pass outside the window before the group moves, so that the next one would betray
    // any late aiming.
    PassAt(11);
    group->SetPosition(Vector3(0, 3, 4));
    PassAt(12);
    EXPECT_TRUE(Turned(beam->localRotation(), Vector3(10, -180, 20)))
        << "outside its window it keeps its aim";
}

TEST_F(BeamRoutinesTest, ARadioTowerPulsesFromAfarAndSoundsAndFinishesWithinTenRows) {
    struct Case {
        float firstMet;
        bool pulses;
        int sounds;
    };
    // Met beyond 10 rows it pulses, then sounds within 10; met within 10 it
    // sounds at once; met 2 rows behind it puts the pulse away.
    for (const Case& c : {Case{12, true, 1}, Case{5, false, 1}, Case{-2, false, 0}}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        game::Tile& tower = Obstacle(IntTrio(0, 0, 2), AnimType::RadioTower);
        auto pulse = PartOf(tower, "pulse")->gameObject()->AddComponent<engine::ParticleEmitter>();
        // The pulse starts off and hidden, so the far case has to switch on both. The three live
        // particles are there for the last case, where a tower met behind the ball must also clear
        // them.
        pulse->emit = false;
        pulse->gameObject()->SetActive(false);
        pulse->Emit(3);
        ASSERT_EQ(pulse->particleCount(), 3);
        tower.TileParticle = pulse;
        PassAt(c.firstMet);
        EXPECT_EQ(ShownEffect(pulse), c.pulses) << c.firstMet;
        EXPECT_EQ(pulse->emit, c.pulses) << c.firstMet;
        // The far case needs a second pass, inside ten rows, before it sounds. The other two are
        // finished by their first pass.
        if (c.pulses) PassAt(9);
        EXPECT_EQ(Plays("sound"), c.sounds) << c.firstMet;
        EXPECT_FALSE(Registered(2)) << c.firstMet;
        if (c.firstMet < 0) {
            EXPECT_EQ(pulse->particleCount(), 0);
        }
    }
}

class TurretTest : public BeamRoutinesTest {
protected:
    // Holds the tile by reference, so it is good only as long as the tile itself is.
    struct Turret {
        game::Tile& tile;
        TransformRef body;
        engine::Ref<engine::MeshRenderer> laserRenderer;
    };
    Turret TurretOf(int tileValue) {
        game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::Turret, 1);
        tile.TypeVal = tileValue;
        const TransformRef& turret = tile.AnimPartTransforms[0];
        auto body = engine::GameObject::Create("turret_body", turret)->transform();
        auto laser = engine::GameObject::Create("laser", turret);
        auto renderer = laser->AddComponent<engine::MeshRenderer>();
        // Off at the start, so that firing has to enable it.
        renderer->enabled = false;
        tile.AltAnimTransform = laser->transform();
        // At the origin the camera group's offset is simply (0, 3, 4), which gives the angle
        // arctan(3 / 4) = 36.87 degrees.
        tile.AltAnimTransform->SetPosition(Vector3());
        // The body starts 0.3 out along z; the recoil brings it to 0.
        body->SetLocalPosition(Vector3(0, -0.03f, 0.3f));
        return {tile, body, renderer};
    }
};

TEST_F(TurretTest, TheTurretAimsAtTheCameraGroupByTheWayItFaces) {
    CameraGroupAt(Vector3(0, 3, 4));
    struct Case {
        int tileValue;
        float yaw;
        float scaleY;
    };
    // Right-facing values turn by 36.87 - 180; the others are mirrored.
    const Case cases[] = {
        {123, 36.87f - 180, 1}, {134, 36.87f - 180, 1}, {121, -36.87f, -1}, {129, -36.87f, -1}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Turret turret = TurretOf(c.tileValue);
        const TransformRef& beam = turret.tile.AltAnimTransform;
        // The 2 along z shows that mirroring sets the y scale and leaves the others as they were.
        beam->SetLocalScale(Vector3(1, 1, 2));
        // Thirty rows is far outside both the recoil and the firing, so the aim does not wait for
        // either.
        PassAt(30);
        EXPECT_TRUE(Turned(beam->localRotation(), Vector3(0, c.yaw, 0)))
            << c.tileValue << ": " << beam->localEulerAngles().y;
        EXPECT_TRUE(Near(beam->localScale(), Vector3(1, c.scaleY, 2))) << c.tileValue;
    }
}

TEST_F(TurretTest, TheTurretRecoilsThenFiresEachSoundPitchedByADrawOfTheSharedSource) {
    Turret turret = TurretOf(121);
    game::Tile& tile = turret.tile;
    // Each pitch is 0.95 plus an amount from the seeded source, taken in the order of the sounds.
    // One more draw between the two would change the second pitch.
    engine::Random::Seed(35);
    PassAt(9);
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_NEAR(turret.body->localPosition().z, 0.3f, 1e-6f) << "9 rows is outside the recoil";
    PassAt(8.9f);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_NEAR(tile.AudioPlayer->pitch, 0.95f + 0.045805493f, 1e-6f);
    PassAt(7);
    EXPECT_TRUE(Near(turret.body->localPosition(), Vector3(0, -0.03f, 0)));
    PassAt(5);
    EXPECT_EQ(Plays("altSound"), 0) << "5 rows is outside the firing";
    EXPECT_FALSE(ShownEffect(tile.AnimParticleSystem));
    // The body is pushed out of place so that the firing itself must put it back at z 0 and y
    // -0.03.
    turret.body->SetLocalPosition(Vector3(0, 0, 1));
    PassAt(4.9f);
    EXPECT_EQ(Plays("altSound"), 1);
    EXPECT_NEAR(tile.AltAudioPlayer->pitch, 0.95f + 0.044979510f, 1e-6f);
    EXPECT_TRUE(ShownEffect(tile.AnimParticleSystem));
    EXPECT_TRUE(tile.AnimParticleSystem->emit);
    EXPECT_TRUE(turret.laserRenderer->enabled);
    EXPECT_TRUE(Near(turret.body->localPosition(), Vector3(0, -0.03f, 0)));
    PassAt(4);
    EXPECT_TRUE(ShownEffect(tile.AnimParticleSystem));
    PassAt(-2.1f);
    EXPECT_FALSE(ShownEffect(tile.AnimParticleSystem));
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_EQ(Plays("altSound"), 1);
    EXPECT_TRUE(Registered(2)) << "a turret never finishes";
}

class TeslaTest : public BeamRoutinesTest {
protected:
    game::Tile& Tesla(int parts = 4) {
        game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::Tesla, parts);
        // Off at the start, so that emission seen later comes from the discharge.
        tile.AnimParticleSystem->emit = false;
        return tile;
    }
};

TEST_F(TeslaTest, TheTeslaRisesTelescopesOutWhileItDischargesAndFinishesBehindTheBall) {
    game::Tile& tesla = Tesla();
    const auto& parts = tesla.AnimPartTransforms;
    const auto& discharge = tesla.AnimParticleSystem;
    struct Step {
        float d;
        float body, low, middle, high;
        bool discharging;
        int altSounds;
    };
    // The steps run in order on one tower, so the sound counts add up. The body rises from 14 rows
    // to 8; halfway, at 11, it is at -1.1 * 0.70711 = -0.77782. The three sections then slide out
    // evenly from 8 rows to 6, so at 7 each has half its depth left, for example -0.9 / 2 = -0.45.
    const Step steps[] = {
        {15, -1.1f, -0.2f, -0.55f, -0.9f, false, 0},
        {14, -1.1f, -0.2f, -0.55f, -0.9f, false, 0},
        {11, -0.77782f, -0.2f, -0.55f, -0.9f, false, 1},
        {8, 0, -0.2f, -0.55f, -0.9f, false, 1},
        {7, 0, -0.1f, -0.275f, -0.45f, true, 2},
        {6, 0, 0, 0, 0, true, 2},
        {3, 0, 0, 0, 0, true, 2},
    };
    for (const Step& s : steps) {
        PassAt(s.d);
        EXPECT_NEAR(Height(parts[0]), s.body, 1e-4f) << s.d;
        EXPECT_NEAR(Height(parts[1]), s.low, 1e-4f) << s.d;
        EXPECT_NEAR(Height(parts[2]), s.middle, 1e-4f) << s.d;
        EXPECT_NEAR(Height(parts[3]), s.high, 1e-4f) << s.d;
        EXPECT_EQ(ShownEffect(discharge), s.discharging) << s.d;
        EXPECT_EQ(Plays("altSound"), s.altSounds) << s.d;
    }
    EXPECT_TRUE(discharge->emit);
    PassAt(-0.1f);
    EXPECT_FALSE(discharge->emit);
    EXPECT_FALSE(Registered(2));
}

TEST_F(TeslaTest, TheTeslaStandsUprightUnlessItsGrandparentIsTurnedOver) {
    game::Tile& tesla = Tesla();
    TransformRef grandparent = tree.Add("Grandparent")->transform();
    TransformRef parent = engine::GameObject::Create("Parent", grandparent)->transform();
    tesla.AdditionTransform()->SetParent(parent);
    // Any angles but zero will do: they must be overwritten for the tower to end upright in world
    // space.
    tesla.AdditionTransform()->SetLocalEulerAngles(Vector3(30, 40, 50));
    // A parent turned a quarter about z changes nothing.
    parent->SetLocalEulerAngles(Vector3(0, 0, 90));
    PassAt(15);
    EXPECT_TRUE(Turned(tesla.AdditionTransform()->rotation(), Vector3()));
    parent->SetLocalEulerAngles(Vector3());
    grandparent->SetEulerAngles(Vector3(0, 0, 180));
    // The same distance again: the stance is worked out anew in this pass, not kept from the first
    // one.
    PassAt(15);
    EXPECT_TRUE(Turned(tesla.AdditionTransform()->rotation(), Vector3(0, 270, 0)));
}

TEST_F(TeslaTest, ATeslaShortOfItsSectionsIsDropped) {
    // The tower moves a body and three sections, four parts in all. With three the routine fails,
    // which is logged once and costs the tile its entry.
    Tesla(3);
    PassAt(15);
    EXPECT_EQ(log.Errors("TLAN: ERROR: Animation of"), 1) << log.LastText();
    EXPECT_FALSE(Registered(2));
}

TEST_F(BeamRoutinesTest, VerticalCannonsOfOneRowStartOnTwoFramesAndArePutBackBehindTheBall) {
    Dressing dressing;
    dressing.clips = {"verticalCannon"};
    game::Tile& first = Obstacle(IntTrio(0, 0, 1), AnimType::EnemyVerticalCannon, dressing);
    game::Tile& second = Obstacle(IntTrio(0, 0, 3), AnimType::EnemyVerticalCannon, dressing);
    PassAt(20);
    EXPECT_FALSE(Shown(first.newAnimTrasFromAnimation));
    PassAt(19.9f);
    EXPECT_TRUE(Shown(first.newAnimTrasFromAnimation));
    EXPECT_FALSE(first.newAnimTrasFromAnimation->IsPlaying("verticalCannon"));
    PassAt(7.9f);
    EXPECT_TRUE(first.newAnimTrasFromAnimation->IsPlaying("verticalCannon"));
    // Both cannons are within range, but one pass starts a single clip in the row. The second
    // cannon gets its turn in the next pass.
    EXPECT_FALSE(second.newAnimTrasFromAnimation->IsPlaying("verticalCannon"));
    PassAt(7.8f);
    EXPECT_TRUE(second.newAnimTrasFromAnimation->IsPlaying("verticalCannon"));
    PassAt(-6);
    EXPECT_TRUE(Shown(first.newAnimTrasFromAnimation));
    PassAt(-8.1f);
    EXPECT_FALSE(Shown(first.newAnimTrasFromAnimation));
    EXPECT_FALSE(Shown(second.newAnimTrasFromAnimation));
    // Being put back does not end the obstacle; the entry outlives the hiding.
    EXPECT_TRUE(Registered(1));
}

}  // namespace
