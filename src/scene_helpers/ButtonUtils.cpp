/*
 * Finds which button lies under the pointer and controls how a single button looks, where it sits
 * and what it says. The ButtonWasHit forms hand their candidates to detail::FirstHit, which
 * compares them with the transforms from PointerHits; CheckButtonHit instead casts for one hit
 * only. A Button works through two parts: animator picks the normal or pressed look, and group
 * shows or hides the whole root. Sliding needs a range from SetOffscreen before SetPosition can
 * move anything. Calls on a null button leave the scene alone.
 */
#include "scene_helpers/ButtonUtils.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/media/Camera.h"
#include "engine/media/Physics.h"
#include "framework/Debuger.h"
#include "numeric/EnumUtils.h"
#include "scene_helpers/TransformUtilsLook.h"
#include "scene_helpers/TransformUtilsPosition.h"

namespace game::ButtonUtils {

using engine::Ref;
using engine::Transform;

// ---- hit tests ----
namespace {
// False without a main camera, and the ray is then left as it was; callers treat that as no hit.
bool PointerRay(engine::Ray& ray) {
    const auto camera = engine::Camera::main();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    return true;
}
}  // namespace

std::vector<Ref<Transform>> detail::PointerHits() {
    std::vector<Ref<Transform>> hits;
    engine::Ray ray;
    if (!PointerRay(ray)) return hits;
    for (const auto& hit : engine::Physics::RaycastAll(ray)) hits.push_back(hit.transform);
    return hits;
}

bool CheckButtonHit(const Ref<Transform>& buttonToCheck) {
    engine::Ray ray;
    engine::RaycastHit hit;
    // The null test comes first so that an empty button cannot equal a hit that carries no
    // transform. Only the hit Raycast reports counts here, so a button behind another collider
    // fails this test though ButtonWasHit can still find it.
    if (!buttonToCheck || !PointerRay(ray) || !engine::Physics::Raycast(ray, hit)) return false;
    return hit.transform == buttonToCheck;
}

// A list of one candidate, so index 0 means a hit. FirstHit skips null hits, so a null button is
// never hit and both negated tests give true for it.
bool ButtonWasHit(const Ref<Transform>& buttonToCheck) {
    return detail::FirstHit(1, [&](int32_t) { return buttonToCheck; }) == 0;
}
bool CheckButtonNotHit(const Ref<Transform>& buttonToCheck) {
    return !ButtonWasHit(buttonToCheck);
}
bool ButtonWasNotHit(const Ref<Transform>& buttonToCheck) {
    return !ButtonWasHit(buttonToCheck);
}

// An empty list gives -1 without a ray being cast.
bool ButtonWasHit(const Transforms& buttonsToCheck, int32_t& indexOfHitButton) {
    indexOfHitButton = detail::FirstHit(static_cast<int32_t>(buttonsToCheck.size()),
                                        [&](int32_t i) { return buttonsToCheck[static_cast<size_t>(i)]; });
    return indexOfHitButton >= 0;
}
bool ButtonWasHit(const Transforms& buttonsToCheck) {
    int32_t index;
    return ButtonWasHit(buttonsToCheck, index);
}
bool ButtonWasHit(const Transforms& buttonsToCheck, Ref<Transform>& buttonThatWasHit) {
    int32_t index;
    const bool hit = ButtonWasHit(buttonsToCheck, index);
    // A miss clears the output, so a caller's earlier button does not linger there.
    buttonThatWasHit = hit ? buttonsToCheck[static_cast<size_t>(index)] : Ref<Transform>{};
    return hit;
}

bool ButtonWasHit(TransformList& buttonsToCheck, int32_t& buttonThatWasHit) {
    buttonThatWasHit =
        detail::FirstHit(buttonsToCheck.Length(), [&](int32_t i) { return buttonsToCheck.Item(i); });
    return buttonThatWasHit >= 0;
}
bool ButtonWasHit(TransformList& buttonsToCheck) {
    int32_t index;
    return ButtonWasHit(buttonsToCheck, index);
}
bool ButtonWasHit(TransformList& buttonsToCheck, Ref<Transform>& buttonThatWasHit) {
    int32_t index;
    const bool hit = ButtonWasHit(buttonsToCheck, index);
    buttonThatWasHit = hit ? buttonsToCheck.Item(index) : Ref<Transform>{};
    return hit;
}

// ---- Button ----
Button::Button(ButtonUtils::Name name, const Ref<engine::Transform>& transform)
    : m_name(name),
      m_transform(transform),
      m_isNull(!transform),
      animator(transform, FrameAnim::SequenceAuto::defaultSwitchNameStart) {
    // The members set below keep their defaults for a null root, and the other methods test
    // m_isNull before using them. The texts and renderers are gathered once, here, so ones added
    // under the root later are not seen.
    if (m_isNull) return;
    group = FrameAnim::Frame(false, TransformUtils::Subject(transform));
    m_textMeshs = transform->gameObject()->GetComponentsInChildren<engine::TextMesh>();
    renderers = transform->gameObject()->GetComponentsInChildren<engine::Renderer>();
    m_hasText = !m_textMeshs.empty();
    m_hasRenderer = !renderers.empty();
}

// The argument only selects this constructor; its value is ignored, and the member defaults
// already describe a null button.
Button::Button(bool /*nullButton*/) : animator(Ref<engine::Transform>{}) {}

void Button::Press() {
    if (!m_isNull) animator.ShowLast();
}
void Button::Depress() {
    if (!m_isNull) animator.ShowFirst();
}
bool Button::IsPressed() {
    return !m_isNull && animator.IsShown() && animator.isLast();
}

void Button::Hide() {
    if (!m_isNull) group.Hide();
}
void Button::Show() {
    if (!m_isNull) group.Show();
}
void Button::ShowDepressed() {
    if (m_isNull) return;
    // Press and Depress act on the looks alone, so the group has to be shown separately.
    group.Show();
    Depress();
}
void Button::ShowPressed() {
    if (m_isNull) return;
    group.Show();
    Press();
}
bool Button::IsShownPressed() {
    return !m_isNull && group.IsShown() && IsPressed();
}
// Not the opposite of IsShownPressed: a hidden or null button gives false for both.
bool Button::IsShownNotPressed() {
    return !m_isNull && group.IsShown() && IsNotPressed();
}

void Button::SetX(float value) {
    if (!m_isNull) TransformUtils::SetX(m_transform, value, false);
}
void Button::SetY(float value) {
    if (!m_isNull) TransformUtils::SetY(m_transform, value, false);
}
void Button::SetZ(float value) {
    if (!m_isNull) TransformUtils::SetZ(m_transform, value, false);
}
void Button::SetRelativeToCorner(float defaultAspectRatio) {
    if (!m_isNull) TransformUtils::SetRelativeToCorner(m_transform, defaultAspectRatio);
}

// Has no null test of its own; callers must make sure that there is a root.
float Button::LocalCoord(Coord coord) const {
    const auto p = m_transform->localPosition();
    return coord == Coord::X ? p.x : coord == Coord::Y ? p.y : p.z;
}
// The flag true goes with LocalCoord, which reads localPosition, so the slide reads and writes the
// same coordinate. SetX, SetY and SetZ pass false.
void Button::SetLocalCoord(Coord coord, float value) {
    if (coord == Coord::X)
        TransformUtils::SetX(m_transform, value, true);
    else if (coord == Coord::Y)
        TransformUtils::SetY(m_transform, value, true);
    else
        TransformUtils::SetZ(m_transform, value, true);
}

void Button::SetOffscreen(Coord coord, float offset, bool moveOffscreen) {
    if (m_isNull) return;
    // The on-screen end is wherever the root is now, so call this while the button rests in place.
    // From x 2 with offset 10 the range is 2 to 12; a repeat after moving off-screen would make it
    // 12 to 22. There is one range and one axis, so a call for another axis replaces the earlier
    // slide.
    const float onscreen = LocalCoord(coord);
    offscreenRange.Set(onscreen, onscreen + offset);
    offscreenCoord = coord;
    offscreenRangeSet = true;
    if (moveOffscreen) SetLocalCoord(coord, offscreenRange.Max());
}
void Button::SetOffscreenX(float offscreenX, bool moveOffscreen) {
    SetOffscreen(Coord::X, offscreenX, moveOffscreen);
}
void Button::SetOffscreenY(float offscreenY, bool moveOffscreen) {
    SetOffscreen(Coord::Y, offscreenY, moveOffscreen);
}
void Button::SetOffscreenZ(float offscreenZ, bool moveOffscreen) {
    SetOffscreen(Coord::Z, offscreenZ, moveOffscreen);
}

void Button::SetPosition(float offscreenPercent) {
    // A null button ends here too, because SetOffscreen never sets its range: the call logs an
    // error and moves nothing.
    if (!offscreenRangeSet) {
        Debuger::LogError(
            "BTUT: ERROR: Attempt to move button " + EnumUtils::ToString(m_name, false) +
            " on/off screen before any offscreenRange was set.  Please first call SetOffscreenX, "
            "SetOffscreenY or SetOffscreenZ to set an offscreenRange");
        return;
    }
    // A range is only ever set on a button with a root.
    SetLocalCoord(offscreenCoord, offscreenRange.FromPercent01(std::clamp(offscreenPercent, 0.0f, 1.0f)));
}

void Button::SetText(std::string_view textToDisplay) {
    for (const auto& text : m_textMeshs)
        if (text) text->text = std::string(textToDisplay);
}
void Button::SetText(std::string_view onTextToDisplay, std::string_view offTextToDisplay) {
    // The size is tested before each index, so a button with one text gets only the on text. A
    // third or later text keeps what it had.
    if (m_textMeshs.size() > 0 && m_textMeshs[0]) m_textMeshs[0]->text = std::string(onTextToDisplay);
    if (m_textMeshs.size() > 1 && m_textMeshs[1]) m_textMeshs[1]->text = std::string(offTextToDisplay);
}
// Colours every text found at construction, not just the on and off pair.
void Button::SetTextColor(engine::Color textColor) {
    for (const auto& text : m_textMeshs)
        if (text) text->color = textColor;
}

}  // namespace game::ButtonUtils
