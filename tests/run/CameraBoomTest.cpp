// The camera's boom: the tilt that keeps the ball's place in the picture as
// the follow camera waits, eases and runs.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Transform.h"
#include "framework/QvTest.h"
#include "run/CameraBoom.h"
#include "run/CameraControl.h"
#include "run/GameManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::CameraControl;

constexpr float kRest = -14;

class CameraBoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::QvTest::ResetForTests();
        CameraControl::ResetForTests();
        tree.Add("Rig", {.position = Vector3(2.5f, 0, -4)});
        boom = tree.Add<game::CameraBoom>("Rig/Boom");
        boom->transform()->SetLocalPosition(Vector3(0, -2.5f, -2));
        boom->restTilt = kRest;
        boom->Awake();
    }
    void TearDown() override { CameraControl::ResetForTests(); }

    // The boom's tilt (degrees about x, -180..180) after a frame.
    float Tilt() {
        tree.Frames(1);
        const float x = boom->transform()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    // The sight line from the boom to the ball with the rig at a height and
    // a distance behind it, in degrees below the horizon.
    static float SightLine(float height, float distance) {
        return std::atan2(height - 0.5f + 2, distance + 2.5f) * 57.29578f;
    }

    engine::test::TreeBuilder tree;
    engine::Ref<game::CameraBoom> boom;
};

TEST_F(CameraBoomTest, TipsDownAsTheSightLineToTheBallSteepens) {
    const float height = game::GameManager::CameraPosZEnd;
    const float distance = game::GameManager::CameraPosYEnd;
    EXPECT_NEAR(Tilt(), kRest, 1e-3f) << "before the follow camera's first step";
    const struct {
        const char* pose;
        float height, distance;
    } cases[] = {
        {"running", height, distance},
        {"waiting for the first touch", height, 3},
        {"waiting at a portal start", 5, 3},
        {"half way through the opening ease", (5 + height) / 2, (3 + distance) / 2},
        {"running on a screen narrower than 9:16", 5.5f, 5.5f * 0.875f},
    };
    for (const auto& c : cases) {
        CameraControl::followPose = Vector2(c.height, c.distance);
        EXPECT_NEAR(Tilt(), kRest + SightLine(c.height, c.distance) - SightLine(height, distance), 1e-3f)
            << c.pose;
    }
    CameraControl::followPose = Vector2(5, 3);
    EXPECT_GT(Tilt(), kRest + 7) << "a portal start's wait tips the camera down by some 7 degrees";
}

}  // namespace
