#pragma once
// Scene objects that work as buttons. The hit tests cast the pointer's ray
// through the main camera and compare the transform each hit reports with
// the buttons' roots: a hit on a child of a root is not a hit on the button.
// Tests over several buttons cast one ray, walk its hits in the engine's
// order (not by distance) and stop at the first hit that is a button, so of
// two buttons on one ray the one the engine lists first wins.
//
// A Button takes its looks from the objects below its root named "state"
// plus a number (frame 0 normal, the last frame pressed), hides and shows by
// the displacement rule, and can slide between an on-screen and an
// off-screen coordinate of one axis. Buttons are shared: a dictionary of
// buttons holds them by shared reference, and a hit test hands out the same
// object.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/Lists.h"
#include "collections/SmartDict.h"
#include "engine/core/Transform.h"
#include "engine/media/Renderer.h"
#include "numeric/EnumTraits.h"
#include "numeric/Range.h"
#include "scene_helpers/FrameAnim.h"

namespace game::ButtonUtils {

enum class Name {
    Null = 0,
    Back = 1,
    BackAlt = 2,
    Rate = 3,
    Play = 4,
    Resume = 5,
    Pause = 6,
    GetLives = 7,
    Next = 8,
    Video = 9,
    VideoAlt = 10,
    Shop = 11,
    Settings = 12,
    Leaderboard = 13,
    Music = 14,
    Sound = 15,
    Record = 16,
    Alerts = 17,
    Restore = 18,
    Language = 19,
    Language0 = 20,
    Language1 = 21,
    Language2 = 22,
    Language3 = 23,
    Language4 = 24,
    Language5 = 25,
    Language6 = 26,
    Language7 = 27,
    Language8 = 28,
    Language9 = 29,
    Language10 = 30,
    Language11 = 31,
    Left = 32,
    Right = 33,
    OK = 34,
    Achievements = 35,
    GoogleController = 36,
    GoogleControllerActive = 37,
    HomePageAdmob = 38,
    Debug = 99,
};

class Button {
public:
    enum class Coord { X = 0, Y = 1, Z = 2 };

    Button(ButtonUtils::Name name, const engine::Ref<engine::Transform>& transform);
    // The null button: no root, no looks.
    explicit Button(bool nullButton);
    Button() : Button(true) {}

    ButtonUtils::Name Name() const { return m_name; }
    const engine::Ref<engine::Transform>& Transform() const { return m_transform; }
    bool IsNull() const { return m_isNull; }
    bool IsNotNull() const { return !m_isNull; }
    bool HasText() const { return m_hasText; }
    bool HasNotText() const { return !m_hasText; }
    bool HasRenderer() const { return m_hasRenderer; }
    bool HasNotRenderer() const { return !m_hasRenderer; }

    // Forgets the slide range.
    void Reset() { offscreenRangeSet = false; }

    void Press();
    void Depress();
    void SetPressedTo(bool pressed) { pressed ? Press() : Depress(); }
    // Whether the looks are shown on their last frame; an empty set of looks
    // is never pressed, nor is the null button.
    bool IsPressed();
    bool IsNotPressed() { return !IsPressed(); }

    void Hide();
    void Show();
    void ShowDepressed();
    void ShowPressed();
    bool IsShown() const { return m_isNull ? false : group.IsShown(); }
    bool IsHidden() const { return m_isNull ? false : group.IsHidden; }
    bool IsShownPressed();
    bool IsShownNotPressed();

    void SetX(float value);
    void SetY(float value);
    void SetZ(float value);
    void SetRelativeToCorner(float defaultAspectRatio);

    // The slide runs from the root's parent-relative coordinate now
    // (on-screen) to that plus the offset (off-screen).
    void SetOffscreenX(float offscreenX, bool moveOffscreen);
    void SetOffscreenY(float offscreenY, bool moveOffscreen);
    void SetOffscreenZ(float offscreenZ, bool moveOffscreen);
    // 0 on-screen, 1 off-screen, clamped.
    void SetPosition(float offscreenPercent);
    void SlideOffscreen(float offscreenPercent) { SetPosition(offscreenPercent); }
    void SlideOnscreen(float onscreenPercent) { SetPosition(1 - onscreenPercent); }
    void Onscreen() { SetPosition(0); }
    void Offscreen() { SetPosition(1); }

    void SetText(std::string_view textToDisplay);
    // The first text shows the on text, the second the off text; with fewer
    // texts only those present are set.
    void SetText(std::string_view onTextToDisplay, std::string_view offTextToDisplay);
    void SetTextColor(engine::Color textColor);

    const std::vector<engine::Ref<engine::TextMesh>>& textMeshs() const { return m_textMeshs; }

private:
    void SetOffscreen(Coord coord, float offset, bool moveOffscreen);
    float LocalCoord(Coord coord) const;
    void SetLocalCoord(Coord coord, float value);

    ButtonUtils::Name m_name = ButtonUtils::Name::Null;
    engine::Ref<engine::Transform> m_transform;
    bool m_isNull = true;
    bool m_hasText = false;
    bool m_hasRenderer = false;
    FrameAnim::SequenceAuto animator;
    FrameAnim::Frame group;
    MathUtils::Range offscreenRange{0, 0};
    Coord offscreenCoord = Coord::X;
    bool offscreenRangeSet = false;
    std::vector<engine::Ref<engine::TextMesh>> m_textMeshs;
    std::vector<engine::Ref<engine::Renderer>> renderers;
};

using ButtonRef = std::shared_ptr<Button>;
using Transforms = std::vector<engine::Ref<engine::Transform>>;
using TransformList = ArrayUtils::List<engine::Ref<engine::Transform>>;

namespace detail {
// Every hit of the pointer's ray, in the engine's order; none without a main
// camera.
std::vector<engine::Ref<engine::Transform>> PointerHits();
// The first hit that is one of `count` candidates read by `at`: its index,
// or -1 when none is hit.
template <class At>
int32_t FirstHit(int32_t count, At&& at) {
    if (count <= 0) return -1;
    for (const auto& hit : PointerHits())
        for (int32_t i = 0; i < count; ++i)
            if (hit && hit == at(i)) return i;
    return -1;
}
inline engine::Ref<engine::Transform> RootOf(const ButtonRef& button) {
    return button ? button->Transform() : engine::Ref<engine::Transform>{};
}
inline engine::Ref<engine::Transform> RootOf(const engine::Ref<engine::Transform>& transform) {
    return transform;
}
template <class K, class V>
int32_t FirstHit(const ArrayUtils::SmartDict<K, V>& buttons) {
    const auto values = buttons.Values();
    if (!values) return -1;
    return FirstHit(buttons.Length(), [&](int32_t i) { return RootOf((*values)[static_cast<size_t>(i)]); });
}
}  // namespace detail

// The nearest hit of the ray is on the button.
bool CheckButtonHit(const engine::Ref<engine::Transform>& buttonToCheck);
// Any hit along the ray is on the button.
bool ButtonWasHit(const engine::Ref<engine::Transform>& buttonToCheck);
// Both negate the any-hit test.
bool CheckButtonNotHit(const engine::Ref<engine::Transform>& buttonToCheck);
bool ButtonWasNotHit(const engine::Ref<engine::Transform>& buttonToCheck);

bool ButtonWasHit(const Transforms& buttonsToCheck, int32_t& indexOfHitButton);
bool ButtonWasHit(const Transforms& buttonsToCheck);
bool ButtonWasHit(const Transforms& buttonsToCheck, engine::Ref<engine::Transform>& buttonThatWasHit);
bool ButtonWasHit(TransformList& buttonsToCheck, int32_t& buttonThatWasHit);
bool ButtonWasHit(TransformList& buttonsToCheck);
bool ButtonWasHit(TransformList& buttonsToCheck, engine::Ref<engine::Transform>& buttonThatWasHit);

// Over a dictionary of buttons or of transforms, in its stored order. A miss
// gives the key type's default, -1, none, or a new null button.
template <class K, class V>
bool ButtonWasHit(ArrayUtils::SmartDict<K, V>& buttonsToCheck, K& buttonThatWasHit) {
    buttonThatWasHit = K{};
    const int32_t index = detail::FirstHit(buttonsToCheck);
    if (index < 0) return false;
    buttonThatWasHit = buttonsToCheck.GetKeyByIndex(index);
    return true;
}
template <class K, class V>
bool ButtonWasHit(ArrayUtils::SmartDict<K, V>& buttonsToCheck) {
    return detail::FirstHit(buttonsToCheck) >= 0;
}
template <class K>
bool ButtonWasHit(ArrayUtils::SmartDict<K, ButtonRef>& buttonsToCheck, ButtonRef& buttonThatWasHit) {
    const int32_t index = detail::FirstHit(buttonsToCheck);
    buttonThatWasHit = index < 0 ? std::make_shared<Button>(true) : buttonsToCheck.GetValueByIndex(index);
    return index >= 0;
}
template <class K, class V>
requires(!std::is_same_v<K, int32_t>) bool ButtonWasHit(ArrayUtils::SmartDict<K, V>& buttonsToCheck,
                                                        int32_t& buttonThatWasHit) {
    buttonThatWasHit = detail::FirstHit(buttonsToCheck);
    return buttonThatWasHit >= 0;
}
template <class K, class V>
bool ButtonWasHit(ArrayUtils::SmartDict<K, V>& buttonsToCheck,
                  engine::Ref<engine::Transform>& buttonThatWasHit) {
    const int32_t index = detail::FirstHit(buttonsToCheck);
    buttonThatWasHit =
        index < 0 ? engine::Ref<engine::Transform>{} : detail::RootOf(buttonsToCheck.GetValueByIndex(index));
    return index >= 0;
}

}  // namespace game::ButtonUtils

template <>
struct game::EnumTraits<game::ButtonUtils::Name> {
    using N = game::ButtonUtils::Name;
    static constexpr std::string_view Name = "Name";
    static constexpr game::EnumMember<N> Members[] = {
        {N::Null, "Null"},
        {N::Back, "Back"},
        {N::BackAlt, "BackAlt"},
        {N::Rate, "Rate"},
        {N::Play, "Play"},
        {N::Resume, "Resume"},
        {N::Pause, "Pause"},
        {N::GetLives, "GetLives"},
        {N::Next, "Next"},
        {N::Video, "Video"},
        {N::VideoAlt, "VideoAlt"},
        {N::Shop, "Shop"},
        {N::Settings, "Settings"},
        {N::Leaderboard, "Leaderboard"},
        {N::Music, "Music"},
        {N::Sound, "Sound"},
        {N::Record, "Record"},
        {N::Alerts, "Alerts"},
        {N::Restore, "Restore"},
        {N::Language, "Language"},
        {N::Language0, "Language0"},
        {N::Language1, "Language1"},
        {N::Language2, "Language2"},
        {N::Language3, "Language3"},
        {N::Language4, "Language4"},
        {N::Language5, "Language5"},
        {N::Language6, "Language6"},
        {N::Language7, "Language7"},
        {N::Language8, "Language8"},
        {N::Language9, "Language9"},
        {N::Language10, "Language10"},
        {N::Language11, "Language11"},
        {N::Left, "Left"},
        {N::Right, "Right"},
        {N::OK, "OK"},
        {N::Achievements, "Achievements"},
        {N::GoogleController, "GoogleController"},
        {N::GoogleControllerActive, "GoogleControllerActive"},
        {N::HomePageAdmob, "HomePageAdmob"},
        {N::Debug, "Debug"},
    };
};
