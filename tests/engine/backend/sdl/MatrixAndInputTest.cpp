/*
 * Checks the SDL backend's matrices, input translation and audio queue arithmetic without opening
 * a window. The input tests build SDL events by hand, pass them to SdlInput::Feed and then call
 * InputFeed::Gather, which makes them readable through the static Input queries. Gather has to
 * stand between feeding and reading, since it also starts a new frame and drops the text of the
 * last one. The remaining tests compare plain function results with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/backend/sdl/Matrix4.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Quaternion.h"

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
    // A 90 degree vertical view is 10 high from the axis at depth 10, and aspect 2 makes it 20
    // wide, so this point is the top right corner. Depth is not linear in perspective, so the
    // wanted z is taken from the axis point at the same depth.
    ExpectNear(p.MultiplyPoint({20, 10, 10}), {1, 1, p.MultiplyPoint({0, 0, 10}).z});
    Matrix4 o = Matrix4::Orthographic(5, 2, -10, 10);
    // Half height 5 times aspect 2 gives half width 10, so this is the bottom right corner of the
    // near plane.
    ExpectNear(o.MultiplyPoint({10, -5, -10}), {1, -1, -1});
    ExpectNear(o.MultiplyPoint({0, 0, 10}), {0, 0, 1});
}

TEST(Matrix4Test, ViewAndModelFollowTheEngineConvention) {
    // A camera turned +90 about y looks along +x: a point ahead of it lies on its +z.
    Matrix4 view = Matrix4::View({1, 0, 0}, Quaternion::Euler(0, 90, 0));
    ExpectNear(view.MultiplyPoint3x4({6, 0, 0}), {0, 0, 5});
    ExpectNear(view.MultiplyPoint3x4({1, 2, 0}), {0, 2, 0});
    Matrix4 model = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (1,0,0) becomes (2,0,0), then (0,2,0),
    // then (1,4,3).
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

TEST(SdlInputTest, MouseAndFingersArriveInPixelsFromTheBottomLeft) {
    test::TreeBuilder tree;
    SdlInput input;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    // A high-density window: one point is two pixels of a 200 x 400 drawable.
    EXPECT_TRUE(input.Feed(down, 200, 400, 2));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    // Finger positions are fractions of the window, so the density plays no part: 0.5 * 200 = 100
    // and (1 - 0.25) * 400 = 300.
    EXPECT_TRUE(input.Feed(finger, 200, 400, 2));
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(input.Feed(other, 200, 400, 2));
    InputFeed::Gather();

    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The mouse comes in points from the top: (10, 20) doubles to (20, 40), and 400 - 40 = 360
    // from the bottom.
    EXPECT_EQ(Input::mousePosition(), Vector2(20, 360));
    ASSERT_EQ(Input::touchCount(), 2);
    // The mouse is touch 0; the finger takes the next free id.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 360));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(100, 300));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST(SdlInputTest, TypingArrivesAsTheFramesText) {
    test::TreeBuilder tree;
    SdlInput input;
    auto key = [&](SDL_Keycode sym, uint16_t mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        input.Feed(e, 100, 100);
    };
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "名字ab", sizeof(typed.text.text));
    EXPECT_TRUE(input.Feed(typed, 100, 100));
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE, KMOD_NONE, true);  // held: it repeats
    key(SDLK_a);                           // a key alone types nothing: text input does
    key(SDLK_RETURN);
    InputFeed::Gather();
    // Backspace and Return add control characters in the order they were pressed, and a repeat
    // counts like a press.
    EXPECT_EQ(Input::inputString(), "名字ab\b\b\n");
    EXPECT_TRUE(Input::GetKeyDown(Key::Backspace));
    InputFeed::Gather();
    EXPECT_EQ(Input::inputString(), "");
    // A paste types the clipboard on one line.
    EXPECT_EQ(PastedText("ab\r\ncd\tE"), "abcdE");
    EXPECT_EQ(PastedText(nullptr), "");
}

TEST(SdlAudioDeviceTest, TopsTheQueueUpToTheLead) {
    EXPECT_EQ(FramesToMix(0, 2400), 2400);
    EXPECT_EQ(FramesToMix(1000, 2400), 1400);
    EXPECT_EQ(FramesToMix(5000, 2400), 0);
    // A negative queue length counts as empty; plain subtraction would ask for 2403 frames.
    EXPECT_EQ(FramesToMix(-3, 2400), 2400);
}

}  // namespace
}  // namespace engine::sdl
