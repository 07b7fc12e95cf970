// The set-up of the classic obstacles: parts found by name and posed.

#include "SetupFixture.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "scene_helpers/TransformUtilsFind.h"

namespace test {
namespace {

// Checks how TileSetup::CreateAnimator readies a tile: it looks up parts by name or place under
// the tile's addition, stores them in the tile, and poses, hides or silences them. A test builds
// the addition's tree from paths, then either calls Dressed, fills in further tile fields and runs
// CreateAnimator itself, or lets SetUpTile do it all when no further fields matter. Values the
// set-up reads, such as direction, theme, quality or ground, must therefore be in place before
// that call. Results are read back from the tile and from the parts, which PartOf fetches by path.
class ClassicSetupTest : public SetupFixture {
protected:
    // A hidden part is not switched off but moved far away along x, so activeSelf() would not
    // reveal it.
    static bool IsHidden(const Ref& part) {
        return part->localPosition().x < game::TransformUtils::hideCheckDistance;
    }
};

TEST_F(ClassicSetupTest, ARollerRegistersWhetherItFacesRight) {
    struct Case {
        Direction direction;
        Tri configured;
        bool registered;
    };
    // The direction decides and the configured value is overwritten: Right turns false into true,
    // while Left and Top turn true into false. The special mark is dropped in either case.
    const Case cases[] = {{Direction::Right, Tri(false), true},
                          {Direction::Right, Tri(true, true), true},
                          {Direction::Left, Tri(true), false},
                          {Direction::Top, Tri(true, true), false}};
    for (const Case& c : cases) {
        // Empties the rows, so that this roller is entry 0 of row 0 below.
        TileAnimator::ResetForTests();
        auto addition = Addition({"anim", "altAnim"});
        Tile& roller = Dressed({0, 2, 2}, AnimType::Roller, addition);
        roller.direction = c.direction;
        roller.alternateAnim = c.configured;
        game::TileSetup::CreateAnimator(roller);
        EXPECT_EQ(roller.alternateAnim.IsTrue(), c.registered);
        EXPECT_FALSE(roller.alternateAnim.IsSpecialTrue());
        // The row entry must agree with the tile, so the flag has to be settled before the entry
        // is made.
        EXPECT_EQ(RowAt(0)[0].altAnim.IsTrue(), c.registered);
        EXPECT_EQ(roller.SliderTransform, PartOf(addition, "anim")->transform());
    }
}

TEST_F(ClassicSetupTest, APillarStandsItsPartsInARowOrLeavesTheGapOfASafePillar) {
    // Each call sets up the same index (0, 2, 2) after a reset, so a result has to be checked
    // before the next call.
    auto pillar = [&](Danger danger, std::optional<float> value) -> Tile& {
        TileAnimator::ResetForTests();
        auto addition = Addition({"anim", "part0", "part1", "part2", "part3"});
        Tile& tile = Dressed({0, 2, 2}, AnimType::Pillar, addition);
        tile.dangerType = danger;
        tile.animValue = value;
        game::TileSetup::CreateAnimator(tile);
        return tile;
    };
    // A plain pillar of value 3 uses three parts, at heights 0, -1 and -2, and hides the fourth.
    Tile& plain = pillar(Danger::Pillar, 3.0f);
    const auto& p = plain.AnimPartTransforms;
    ASSERT_EQ(p.size(), 4u);
    EXPECT_TRUE(IsHidden(p[3]));
    EXPECT_TRUE(At(p[0], 0, 0, -0.02f) && At(p[1], 0, -1, -0.02f) && At(p[2], 0, -2, -0.02f));

    // For value 2 the height -1 stays empty: part 0 stands above it at 0, part 3 below it at -2
    // and part 2 at -3, while part 1 is hidden.
    Tile& safe = pillar(Danger::PillarSafe, 2.0f);
    const auto& s = safe.AnimPartTransforms;
    EXPECT_TRUE(At(s[0], 0, 0, -0.02f));
    EXPECT_TRUE(IsHidden(s[1]));
    EXPECT_TRUE(At(s[3], 0, -2, -0.02f));
    EXPECT_TRUE(At(s[2], 0, -3, -0.02f));
    // Checked before the pillar without a value, which does log an error.
    EXPECT_EQ(log.Errors(), 0) << log.LastText();

    // Without a value the gap is set up as for 0 (none: every part one
    // lower), which is logged.
    Tile& bare = pillar(Danger::PillarSafeSlider, std::nullopt);
    const auto& b = bare.AnimPartTransforms;
    EXPECT_TRUE(At(b[0], 0, -1, -0.02f) && At(b[2], 0, -3, -0.02f));
    // Its z is 0 and not -0.02: unlike the others it was not placed in the row and keeps its
    // origin.
    EXPECT_TRUE(At(b[3], 0, 0, 0));
    EXPECT_EQ(log.Errors("TILE: ERROR: The safe pillar"), 1);
}

TEST_F(ClassicSetupTest, ATowerLiftsItsFirstPartsAndTiltsTheOthers) {
    auto addition = Addition();
    // Created from 16 down to 0, so that neither the order in the tree nor the order of the names
    // as text, where part10 comes before part2, gives the right numbering by chance.
    for (int i = 16; i >= 0; --i) tree.Add(addition->gameObject()->name + "/part" + std::to_string(i));
    Tile& tower = SetUpTile({0, 2, 2}, AnimType::Tower, addition);
    const auto& parts = tower.AnimPartTransforms;
    ASSERT_EQ(parts.size(), 17u);
    EXPECT_EQ(parts[0]->gameObject()->name, "part0");
    EXPECT_EQ(tower.AnimTransform, parts[0]);
    // Part 0 is the main part: the tail puts it back at its origin.
    EXPECT_TRUE(At(parts[0], 0, 0, 0));
    for (int i = 1; i <= 2; ++i) EXPECT_FLOAT_EQ(parts[i]->localPosition().y, 0.01f) << i;
    EXPECT_FLOAT_EQ(parts[3]->localPosition().y, 0.125f);
    for (int i = 4; i <= 16; ++i) {
        // Three groups of parts lean differently: 4 to 7, 8 to 11 and 12 to 16.
        const float tilt = i < 8 ? -35.0f : i < 12 ? -20.0f : -30.0f;
        EXPECT_TRUE(LocallyTurned(parts[i], 0, 0, tilt)) << i;
    }
    // The tilt belongs to the single parts; the addition that carries them stays upright.
    EXPECT_TRUE(Turned(addition, 0, 0, 0));
}

TEST_F(ClassicSetupTest, ATurretTurnsToItsSideAndPreparesItsLaser) {
    for (Direction direction : {Direction::Top, Direction::Right, Direction::Left}) {
        auto addition = Addition({"anim", "anim/laser", "anim/particles", "anim/turret_body"});
        auto anim = PartOf(addition, "anim")->transform();
        // A turn that is there beforehand tells two outcomes apart: Top leaves the 30 degrees
        // alone, while Right and Left replace the whole rotation instead of adding to it.
        anim->SetEulerAngles({0, 30, 0});
        auto renderer = PartOf(addition, "anim/laser")->AddComponent<engine::MeshRenderer>();
        auto emitter = PartOf(addition, "anim/particles")->AddComponent<engine::ParticleEmitter>();
        Tile& turret = Dressed({0, 2, 2}, AnimType::Turret, addition);
        turret.direction = direction;
        // Goes into the laser's z scale alone, stretching the beam to (1, 1, 7).
        turret.turret_laser_z_scale = 7;
        game::TileSetup::CreateAnimator(turret);
        const float turn = direction == Direction::Right  ? 90.0f
                           : direction == Direction::Left ? -90.0f
                                                          : 0.0f;
        EXPECT_TRUE(direction == Direction::Top ? Turned(anim, 0, 30, 0) : Turned(anim, 0, 0, turn));
        auto laser = PartOf(addition, "anim/laser")->transform();
        EXPECT_EQ(turret.AltAnimTransform, laser);
        EXPECT_EQ(laser->localScale(), engine::Vector3(1, 1, 7));
        EXPECT_TRUE(At(laser, 0, 0, -0.3f));
        // The beam stays in the tree with its renderer off, whereas the particles' whole object is
        // switched off.
        EXPECT_FALSE(renderer->enabled);
        EXPECT_EQ(turret.AnimParticleSystem, emitter);
        EXPECT_FALSE(emitter->gameObject()->activeSelf());
        EXPECT_TRUE(At(PartOf(addition, "anim/turret_body")->transform(), 0, -0.03f, 0.3f));
    }
}

TEST_F(ClassicSetupTest, LasersStartQuietAndSoftenTheirSoundInThemes41And42) {
    for (int theme : {40, 41, 42}) {
        UseTheme(theme);
        auto addition = Addition({"anim", "altAnim", "part0"});
        auto beam = PartOf(addition, "altAnim");
        auto emitter = beam->AddComponent<engine::ParticleEmitter>();
        auto animator = beam->AddComponent<engine::ParticleAnimator>();
        // The force here and part0's height below start away from zero, so that the set-up has to
        // clear them for the checks to pass.
        animator->rndForce = {1, 1, 1};
        PartOf(addition, "part0")->transform()->SetLocalPosition({0, 3, 0});
        Tile& laser = Dressed({0, 2, 2}, AnimType::Laser, addition);
        laser.AudioPlayer = tree.Add<engine::AudioSource>("Sound" + std::to_string(theme));
        game::TileSetup::CreateAnimator(laser);
        EXPECT_FALSE(emitter->emit);
        EXPECT_EQ(animator->rndForce, engine::Vector3(0, 0, 0));
        EXPECT_TRUE(At(laser.AnimPartTransforms[0], 0, 0, 0));
        // Theme 40 is the control: there the source keeps full volume.
        EXPECT_FLOAT_EQ(laser.AudioPlayer->volume, theme == 40 ? 1.0f : 0.3f) << theme;
    }
}

TEST_F(ClassicSetupTest, TheFloatersSecondShadowFollowsTheDeviceQuality) {
    using Quality = game::DeviceQualityChecker::Quality;
    for (Quality quality : {Quality::High, Quality::Low}) {
        // Has to come before the set-up, which decides then whether the second shadow is shown,
        // scaled to 0.46, or moved out of sight.
        game::DeviceQualityChecker::SetQuality(quality);
        auto addition = Addition({"anim", "shadow", "shadowAlt", "part0"});
        Tile& floater = SetUpTile({0, 2, 2}, AnimType::Floater, addition);
        const auto& second = floater.ShadowAltTransform;
        EXPECT_EQ(IsHidden(second), quality != Quality::High);
        if (quality == Quality::High) {
            EXPECT_EQ(second->localScale(), engine::Vector3(0.46f, 0.46f, 0.46f));
        }
        EXPECT_TRUE(LocallyTurned(floater.AnimPartTransforms[0], 70.45f, 0, 0));
    }
}

TEST_F(ClassicSetupTest, BlockRowsTakeTheClipAndParticlesOfTheirFirstNani) {
    auto addition = Addition({"nani0/part1", "nani0/Particle", "nani1/part1"});
    auto clip = PartOf(addition, "nani0/part1")->AddComponent<engine::Animation>();
    // A second clip as a decoy: the tile must take the one under nani0.
    PartOf(addition, "nani1/part1")->AddComponent<engine::Animation>();
    auto particles = PartOf(addition, "nani0/Particle")->AddComponent<engine::ParticleEmitter>();
    // The ground starts turned by 90 degrees, so that its return to 0 shows the set-up
    // straightened it.
    auto ground = tree.Add("Ground", {.euler = {0, 0, 90}})->transform();
    Tile& block = Dressed({0, 2, 2}, AnimType::TetrisDownOneLine03, addition);
    block.SetGeoTransform(ground);
    game::TileSetup::CreateAnimator(block);
    EXPECT_EQ(block.newAnimTrasFromAnimation, clip);
    EXPECT_EQ(block.TileParticle, particles);
    EXPECT_TRUE(Turned(ground, 0, 0, 0));

    // The counter-turned block turns its addition back against the ground.
    auto turned = Addition({"nani0/part1"});
    Tile& counter = Dressed({0, 3, 2}, AnimType::OneBlockInToOff, turned);
    counter.SetGeoTransform(tree.Add("Ground2", {.euler = {0, 0, 90}})->transform());
    game::TileSetup::CreateAnimator(counter);
    // The turn is local to the addition and equals the ground's 90 degrees with the opposite sign.
    EXPECT_TRUE(LocallyTurned(turned, 0, 0, -90));
}

TEST_F(ClassicSetupTest, ShintoGatesAndSwitchersFindTheirPartsByPlace) {
    auto gate = Addition({"anim0/part1/part2", "anim0/pillar"});
    Tile& shinto = SetUpTile({0, 2, 2}, AnimType::ShintoRise, gate);
    // The second part is nested in the first, so whatever moves part1 carries part2 along.
    EXPECT_EQ(shinto.AnimTransform, PartOf(gate, "anim0/part1")->transform());
    EXPECT_EQ(shinto.AltAnimTransform, PartOf(gate, "anim0/part1/part2")->transform());
    EXPECT_TRUE(Turned(PartOf(gate, "anim0/pillar")->transform(), 270, 0, 0));

    // The switcher's first "anim" lies three levels below the root.
    tree.Add("SwitcherRoot/Addition/b/anim");
    Tile& switcher = SetUpTile({0, 3, 2}, AnimType::Switcher, tree["SwitcherRoot/Addition"]->transform());
    EXPECT_EQ(switcher.AnimTransform, tree["SwitcherRoot/Addition/b/anim"]->transform());
    // The root is the addition's parent, not the addition that was handed in.
    EXPECT_EQ(switcher.RootTransform, tree["SwitcherRoot"]->transform());
}

TEST_F(ClassicSetupTest, TeslaTowersCollectTheirFourParts) {
    // The children of altAnim have arbitrary names because they are taken by their place: c, the
    // third, becomes part 3, after the tower as part 0.
    auto addition =
        Addition({"anim/tesla_tower", "anim/radio_pulse/glow", "altAnim/a", "altAnim/b", "altAnim/c"});
    auto glow = PartOf(addition, "anim/radio_pulse/glow")->AddComponent<engine::ParticleEmitter>();
    Tile& tesla = SetUpTile({0, 2, 2}, AnimType::Tesla, addition);
    ASSERT_EQ(tesla.AnimPartTransforms.size(), 4u);
    EXPECT_EQ(tesla.AnimPartTransforms[0], PartOf(addition, "anim/tesla_tower")->transform());
    EXPECT_EQ(tesla.AnimPartTransforms[3], PartOf(addition, "altAnim/c")->transform());
    // Part 2 is lowered half as far as the tower, 0.55 against 1.1.
    EXPECT_TRUE(At(tesla.AnimPartTransforms[0], 0, -1.1f, 0) &&
                At(tesla.AnimPartTransforms[2], 0, -0.55f, 0));
    EXPECT_EQ(tesla.AnimParticleSystem, glow);
    // The glow is found and stored, yet its object is switched off once the set-up is done.
    EXPECT_FALSE(glow->gameObject()->activeSelf());
}

}  // namespace
}  // namespace test
