#pragma once
// The obstacles of stacks, gates, towers, pillars, beams and turrets over the
// routines' one-segment board: a dressed tile (clip part, particles, sounds)
// with its "anim" and "altAnim" parts, a list of parts and a two-frame
// addition switch, registered under its kind. The camera group, the
// tile-logic test switch, the ball's own position and the builder's ground
// tiles are back at their start around every test.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RoutineFixture.h"
#include "engine/media/ParticleSystem.h"
#include "framework/QvLogic.h"
#include "scene_helpers/FrameAnim.h"
#include "state/BallShared.h"
#include "state/CameraControlShared.h"
#include "state/LevelConstructorShared.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace test {

class ObstacleFixture : public RoutineFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        RoutineFixture::SetUp();
        ResetSeams();
    }
    void TearDown() override {
        ResetSeams();
        RoutineFixture::TearDown();
    }

    struct Dressing {
        int parts = 0;
        Tri alternate = Tri(false);
        std::optional<float> offset;
        Direction direction = Direction::Top;
        std::vector<std::string_view> clips = {"Take 001"};
    };
    // The tile at `index` dressed, with its parts, registered under `kind`.
    game::Tile& Obstacle(IntTrio index, AnimType kind, const Dressing& dressing) {
        Parts dressed = Dress(index, {});
        for (std::string_view name : dressing.clips) {
            auto clip = engine::MakeAsset<engine::AnimationClip>();
            clip->name = std::string(name);
            clip->length = 1;
            if (!dressed.clip->clip) dressed.clip->clip = clip;
            dressed.clip->AddClip(clip, std::string(name));
        }
        game::Tile& tile = TileOf(index);
        tile.AnimTransform = PartOf(tile, "anim");
        tile.AltAnimTransform = PartOf(tile, "altAnim");
        tile.ShadowTransform = PartOf(tile, "shadow");
        tile.AnimPartTransforms.clear();
        for (int i = 0; i < dressing.parts; ++i) tile.AnimPartTransforms.push_back(PartOf(tile, "part"));
        // The addition's frames: two states, the first shown.
        // (Found while the addition is shown, as the display finds them.)
        engine::GameObject::Create("state0", tile.AdditionTransform());
        engine::GameObject::Create("state1", tile.AdditionTransform());
        tile.AdditionTransform()->gameObject()->SetActive(true);
        tile.tileAdditionSwitch = std::make_unique<game::FrameAnim::SequenceAuto>(tile.AdditionTransform());
        tile.AdditionTransform()->gameObject()->SetActive(false);
        tile.IsAdditionSwitchable = true;
        tile.alternateAnim = dressing.alternate;
        tile.direction = dressing.direction;
        TileAnimator::Add(index, kind, dressing.alternate, dressing.direction, dressing.offset);
        return tile;
    }
    game::Tile& Obstacle(IntTrio index, AnimType kind, int parts = 0) {
        Dressing dressing;
        dressing.parts = parts;
        return Obstacle(index, kind, dressing);
    }

    // A beam part "altAnim" as the lasers have it: an emitter and an animator.
    static void GiveBeam(game::Tile& tile) {
        tile.AltAnimTransform->gameObject()->AddComponent<engine::ParticleEmitter>()->emit = false;
        tile.AltAnimTransform->gameObject()->AddComponent<engine::ParticleAnimator>();
    }
    static engine::ParticleEmitter& BeamEmitter(const game::Tile& tile) {
        return *tile.AltAnimTransform->gameObject()->GetComponent<engine::ParticleEmitter>();
    }

    // The builder's plain ground tiles, made on a tree of the test's own and
    // counted.
    int groundsMade = 0;
    void InstallGrounds() {
        game::shared::LevelConstructor::answers.CreateFakeGroundTileSource = [this](IntTrio,
                                                                                    IntTrio newTileIndex) {
            ++groundsMade;
            auto ground = tree.Add<game::Tile>("FakeGround" + std::to_string(groundsMade));
            ground->IsInUse = true;
            ground->Index = newTileIndex;
            return engine::Ref<game::shared::Tile>(ground);
        };
    }

    static bool Switched(game::Tile& tile) { return tile.IsAdditionSwitched(); }
    static float Height(const TransformRef& part) { return part->localPosition().y; }
    static bool Registered(int column) {
        return TileAnimator::animatedRows.Length() > 0 && EntryOf(column) >= 0;
    }
    // The strength the camera was last asked to shake with.
    static float Shake() { return game::shared::CameraControl::shakePercent; }
    static void Calm() { game::shared::CameraControl::shakePercent = 0; }

private:
    static void ResetSeams() {
        game::shared::CameraControl::mainCamGroup = {};
        game::QvLogic::TEST_TILE_LOGIC = false;
        game::shared::Ball::Position = Vector3();
    }
};

}  // namespace test
