// What the run's camera shows from its rest pose, as the game scene's
// template builds it: the road far ahead, the sky above it at the top of a
// portrait screen, and the ball low on the screen and small.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "level/LevelDesigner.h"
#include "run/CameraBoom.h"
#include "run/CameraControl.h"
#include "run/GameManager.h"
#include "state/CameraControlShared.h"
#include "themes/MaterialManager.h"

namespace {

using engine::Vector3;

class GameSceneViewTest : public ::testing::Test {
protected:
    void SetUp() override { game::GameManager::ResetForTests(); }
    void TearDown() override {
        engine::Screen::Reset();
        game::GameManager::ResetForTests();
        game::CameraControl::ResetForTests();
    }
    engine::test::TreeBuilder tree;

    // The camera of a fresh game scene in its rest pose, its rig where the
    // follow camera puts it for a ball at row 0 on the track's middle: at
    // the usual height and distance, or at others.
    engine::Ref<engine::Camera> RestingCamera(float height = game::GameManager::CameraPosZEnd,
                                              float distance = game::GameManager::CameraPosYEnd) {
        const auto scene = engine::Resources::Load<engine::Template>("Prefab/Game/GameScene");
        EXPECT_TRUE(scene);
        if (!scene) return {};
        const auto root = engine::Instantiate(scene, tree.Add("Parked", {.active = false})->transform());
        const auto camera = root->GetComponent<game::GameManager>()->m_mainCamera;
        camera->transform()->SetLocalEulerAngles(game::shared::CameraControl::normalEuler);
        camera->transform()->SetLocalPosition({0, 0, 0});
        camera->transform()->parent()->parent()->SetPosition({2.5f, -distance, -height});
        return camera;
    }
};

TEST_F(GameSceneViewTest, TheRoadAheadTheSkyAndASmallBallLowOnTheScreen) {
    const Vector3 ball{2.5f, 0, -0.4f};
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{540, 960}, Case{1280, 720}}) {
        engine::Screen::SetResolution(c.width, c.height, false);
        const auto camera = RestingCamera();
        ASSERT_TRUE(camera);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const Vector3 seen = camera->WorldToViewportPoint(ball);
        EXPECT_LT(seen.y, 1 / 3.0f) << size << ": the ball in the lower third";
        EXPECT_GT(seen.y, 0.05f) << size;
        const float width = camera->WorldToViewportPoint(ball + Vector3(0.4f, 0, 0)).x -
                            camera->WorldToViewportPoint(ball - Vector3(0.4f, 0, 0)).x;
        EXPECT_LT(width, 0.2f) << size << ": no wider than a fifth";
        // 30 rows ahead is more than the fog lets show of any world.
        for (const float x : {0.0f, 2.5f, 5.0f}) {
            const Vector3 road = camera->WorldToViewportPoint({x, 30, 0});
            EXPECT_GT(road.z, 0) << size;
            EXPECT_GT(road.y, 0) << size;
            EXPECT_LT(road.y, 1) << size << ": the road 30 rows ahead is on the screen";
        }
        // z grows downward: the top edge of the view looks above the horizon.
        EXPECT_LT(camera->ViewportPointToRay({0.5f, 1}).direction.z, -0.03f) << size << ": sky at the top";
    }
}

}  // namespace

namespace {

// On a screen narrower than 9:16 the follow camera rises (up to 5.5 over the
// track, and in the second view mode stands farther back with it): the ball
// stays whole on the screen at the highest rise of a 432x960 window.
TEST_F(GameSceneViewTest, TheBallStaysWholeOnANarrowScreenAtTheHighestRise) {
    const Vector3 ball{2.5f, 0, -0.4f};
    const float highest = 5.5f;
    engine::Screen::SetResolution(432, 960, false);
    for (const float distance :
         {game::GameManager::CameraPosYEnd, highest * 0.25f * game::GameManager::CameraPosYEnd}) {
        SCOPED_TRACE(distance);
        const auto camera = RestingCamera(highest, distance);
        ASSERT_TRUE(camera);
        // The ball's lowest point, seen from above and behind: its near side.
        const float bottom = camera->WorldToViewportPoint(ball + Vector3(0, -0.4f, 0.4f)).y;
        EXPECT_GT(bottom, 0.02f) << "the ball's bottom edge on the screen";
        EXPECT_LT(camera->WorldToViewportPoint(ball).y, 0.5f) << "and low on it";
    }
}

// How far the player sees ahead at 540x960: the road until the fog of the
// world's first colour set takes it (or the screen's top edge cuts it), in
// seconds at the world's mean speed.
TEST_F(GameSceneViewTest, ThePlayerSeesTwoAndAHalfSecondsOfRoadAhead) {
    engine::Screen::SetResolution(540, 960, false);
    const auto camera = RestingCamera();
    ASSERT_TRUE(camera);
    const Vector3 eye = camera->transform()->position();
    for (const int world : {1, 25, 88}) {
        const auto& colours =
            game::MaterialManager::ColorSetAt(game::LevelDesigner::GetStartingThemeIndexFor(world - 1));
        float rows = 0;
        for (;; rows += 0.05f) {
            const Vector3 road{2.5f, rows, 0};
            if ((road - eye).magnitude() >= static_cast<float>(colours.FogEnd())) break;
            if (camera->WorldToViewportPoint(road).y >= 1) break;
        }
        auto& data = game::LevelDesigner::worldData()[static_cast<size_t>(world - 1)];
        const float meanSpeed = static_cast<float>(data.Length) / data.TimeOf(data.Length);
        data.Reset();
        const float seconds = rows / meanSpeed;
        std::printf("world %d: %.1f rows of road ahead, %.2f s at %.2f rows/s\n", world, rows, seconds,
                    meanSpeed);
        EXPECT_GE(seconds, 2.5f) << "world " << world;
    }
}

}  // namespace

namespace {

// Before the first touch of a world that opens through a portal the follow
// camera waits a unit higher and half a unit nearer: the boom tips the
// camera down, so that the portal the ball comes from (row 2, on the
// ground) stands whole in the lower part of the screen, not at its edge.
TEST_F(GameSceneViewTest, AtAPortalStartThePortalStandsWholeLowOnTheScreen) {
    const Vector3 portal{2.5f, 2, 0};
    for (const auto& size : {std::pair{540, 960}, std::pair{432, 960}, std::pair{1280, 720}}) {
        engine::Screen::SetResolution(size.first, size.second, false);
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        const auto camera = RestingCamera(5, 3 - portal.y);
        ASSERT_TRUE(camera);
        const auto boom = camera->transform()->parent()->GetComponent<game::CameraBoom>();
        ASSERT_TRUE(boom);
        game::CameraControl::followPose = engine::Vector2(5, 3);
        boom->Awake();
        boom->LateUpdate();
        // The portal's near and far rims.
        EXPECT_GT(camera->WorldToViewportPoint(portal - Vector3(0, 0.5f, 0)).y, 0.05f);
        EXPECT_LT(camera->WorldToViewportPoint(portal + Vector3(0, 0.5f, 0)).y, 1 / 3.0f);
    }
}

// The run's camera draws neither the counters (the HUD camera's) nor the
// screens (the UI root's, which stand near the world's origin).
TEST_F(GameSceneViewTest, TheRunsCameraLeavesTheCountersAndTheScreensToTheirCameras) {
    const auto camera = RestingCamera();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->SeesLayer(engine::LayerByName("UI")));
    EXPECT_TRUE(camera->SeesLayer(0));
}

}  // namespace
