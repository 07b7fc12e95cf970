#include "scene_helpers/LocalPlovinPlayShakeMono.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/TreeBuilder.h"

namespace {

// The angle about z in degrees, -180 to 180.
float Roll(const engine::Ref<engine::Transform>& transform) {
    float z = transform->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST(LocalPlovinPlayShakeMonoTest, SwingsThenRestsAndTheTwoSecondFrameLeavesTheRotation) {
    engine::test::TreeBuilder tree;
    auto button = engine::GameObject::Create("btn_play_now");
    auto shake = button->AddComponent<game::LocalPlovinPlayShakeMono>();
    constexpr float step = 0.125f;  // exact in binary, so 16 frames make 2 s
    float t = 0;
    for (int frame = 0; frame < 40; ++frame) {
        tree.Frame(step);
        t = shake->mShakeTime;
        const float roll = Roll(button->transform());
        if (frame % 16 == 15) {
            // The frame that reaches 2 s restarts the clock and keeps the
            // rest of the frame before.
            EXPECT_FLOAT_EQ(t, 0) << frame;
            EXPECT_NEAR(roll, 0, 1e-3) << frame;
        } else if (t < game::LocalPlovinPlayShakeMono::kSwingSeconds) {
            EXPECT_NEAR(roll, 5 * std::sin(40 * t), 1e-2) << frame;
        } else {
            EXPECT_NEAR(roll, 0, 1e-3) << frame;
        }
    }
}

}  // namespace
