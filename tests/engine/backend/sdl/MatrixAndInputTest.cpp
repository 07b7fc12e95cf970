#include <gtest/gtest.h>

#include "engine/Quaternion.h"
#include "engine/backend/sdl/Matrix4.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlInput.h"

namespace engine::sdl {
namespace {

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(Matrix4Test, ProjectionsMapTheViewVolumeToClipSpace) {
    Matrix4 p = Matrix4::Perspective(90, 2, 1, 100);
    ExpectNear(p.MultiplyPoint({0, 0, 1}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, 100}), {0, 0, 1});
    ExpectNear(p.MultiplyPoint({20, 10, 10}), {1, 1, p.MultiplyPoint({0, 0, 10}).z});
    Matrix4 o = Matrix4::Orthographic(5, 2, -10, 10);
    ExpectNear(o.MultiplyPoint({10, -5, -10}), {1, -1, -1});
    ExpectNear(o.MultiplyPoint({0, 0, 10}), {0, 0, 1});
}

TEST(Matrix4Test, ViewAndModelFollowTheEngineConvention) {
    // A camera turned +90 about y looks along +x: a point ahead of it lies on its +z.
    Matrix4 view = Matrix4::View({1, 0, 0}, Quaternion::Euler(0, 90, 0));
    ExpectNear(view.MultiplyPoint3x4({6, 0, 0}), {0, 0, 5});
    ExpectNear(view.MultiplyPoint3x4({1, 2, 0}), {0, 2, 0});
    Matrix4 model = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    ExpectNear(model.MultiplyPoint3x4({1, 0, 0}), {1, 4, 3});
}

TEST(SdlInputTest, KeysMapToTheEngineCodes) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {{SDLK_ESCAPE, Key::Escape},
                 {SDLK_AC_BACK, Key::Escape},
                 {SDLK_a, Key::A},
                 {SDLK_z, Key::Z},
                 {SDLK_5, Key::Alpha5},
                 {SDLK_F11, Key::F11},
                 {SDLK_LEFT, Key::LeftArrow},
                 {SDLK_RETURN, Key::Return},
                 {SDLK_CAPSLOCK, Key::None}};
    for (const Case& c : cases) EXPECT_EQ(ToKey(c.sdl), c.key) << c.sdl;
    EXPECT_EQ(ToMouseButton(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(ToMouseButton(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(ToMouseButton(SDL_BUTTON_X1), -1);
}

TEST(SdlAudioDeviceTest, TopsTheQueueUpToTheLead) {
    EXPECT_EQ(FramesToMix(0, 2400), 2400);
    EXPECT_EQ(FramesToMix(1000, 2400), 1400);
    EXPECT_EQ(FramesToMix(5000, 2400), 0);
    EXPECT_EQ(FramesToMix(-3, 2400), 2400);
}

}  // namespace
}  // namespace engine::sdl
