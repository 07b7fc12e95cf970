/*
 * Runs a portal through waiting, dialing, activating, active and deactivating, drawn either by
 * many moving parts or by two turning static models. ConfigurePortal has to run first: it looks up
 * the parts, builds the frame sequences and sets the first state. The calls that start a phase
 * only set the state and its timer; UpdatePortal then counts animTimer down, turns it into a
 * progress from 0 to 1 and passes that to the dials, parts or models. Activating leads on to
 * active, and deactivating back to waiting.
 */
#include "tiles/PortalAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "numeric/MathUtilsPercent.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsFind.h"

ENGINE_COMPONENT(game::PortalAnimator, "PortalAnimator") {
    type.Field("PortalStaticActive", &game::PortalAnimator::PortalStaticActive);
    type.Field("PortalStaticPassive", &game::PortalAnimator::PortalStaticPassive);
    type.Field("PortalAnimatedGroup", &game::PortalAnimator::PortalAnimatedGroup);
    type.Field("PortalTrimmingInnerGroup", &game::PortalAnimator::PortalTrimmingInnerGroup);
    type.Field("PortalTrimmingOuterGroup", &game::PortalAnimator::PortalTrimmingOuterGroup);
    type.Field("PortalDials", &game::PortalAnimator::PortalDials);
}

namespace game {

namespace {

constexpr const char* kAnimNode = "anim";
constexpr float kLowWaveAmount = 0.1f;

// Works on a copy, so x and z come back as they were and the caller's vector is unchanged.
engine::Vector3 WithY(engine::Vector3 v, float y) {
    v.y = y;
    return v;
}

}  // namespace

// ---- parts ----

PortalAnimator::PortalPart::PortalPart(const engine::Ref<engine::Transform>& part, int number,
                                       float ringsTotal)
    : Transform(part), Number(number) {
    // Rings count from 1 and places within a ring from 0. If PartsPerRing were 10, number 11 would
    // be ring 2, place 0. Number 0 belongs to no computed ring and keeps the default values.
    if (number > 0) {
        Ring = (number - 1) / PartsPerRing + 1;
        RingPos = (number - 1) % PartsPerRing;
    }
    NumberAsFloat = static_cast<float>(Number);
    RingAsFloat = static_cast<float>(Ring);
    RingPosAsFloat = static_cast<float>(RingPos);
    // Places end at PartsPerRing - 1, so dividing by that gives the last part of a ring exactly 1.
    RingPercent = RingPosAsFloat / static_cast<float>(PartsPerRing - 1);
    // The ring's share of all rings, which decides when it turns: ring 1 of 4 has 0.25 and ring 4
    // has 1.
    RingOffset = RingAsFloat / ringsTotal;
    // With four rings DepthPerRing is 0.25, so ring 1 rests at -0.75 and ring 4 at 0.
    startingHeight = RingAsFloat * DepthPerRing - 1.0f;
    geo = std::make_shared<FrameAnim::SequenceAuto>(part);
    SetHeight(0);
}

void PortalAnimator::PortalPart::SetHeight(float height) {
    if (Transform) Transform->SetLocalPosition(WithY(Transform->localPosition(), height));
}

void PortalAnimator::PortalPart::Height(bool endPortal, std::optional<float> factor, float cycle) {
    float height;
    // At an end portal the wave depends on the place within the ring too, so it travels around it.
    // Otherwise only the ring counts, and its parts rise and fall together.
    if (endPortal) {
        height = startingHeight + ActiveAnimAmnt *
                                      FloatAnim::Wave01(2.0f * (RingPercent + cycle + RingOffset)) *
                                      FloatAnim::Smooth(RingOffset, false, true);
    } else {
        height = PassiveAnimAmnt * FloatAnim::Wave01(RingOffset + cycle);
    }
    // The factor scales the whole height, resting height included; without one the height is used
    // in full.
    if (factor) height *= *factor;
    SetHeight(height);
}

// Rescales the stretch of progress before ActivateSwitchPoint and weights it by RingOffset, so
// rings further out run further along the wave.
float PortalAnimator::PortalPart::LowWave(float progress) const {
    return kLowWaveAmount *
           FloatAnim::Wave01(MathUtils::ToPercent01(progress, 0, ActivateSwitchPoint) * RingOffset);
}

void PortalAnimator::PortalPart::ActivationStep(float progress, float cycle) {
    // Only the stretch after ActivateSwitchPoint turns parts over. With four rings and `turned` at
    // 0.6, rings 1 and 2 (0.25 and 0.5) are past it while rings 3 and 4 still make the low wave.
    const float turned = MathUtils::ToPercent01(progress, ActivateSwitchPoint, 1);
    if (turned <= RingOffset) {
        SetHeight(LowWave(progress));
        return;
    }
    Height(false, turned, cycle);
    // The frame changes only while the last one is showing, so a part flips once and not on each
    // update.
    if (geo && geo->isLast()) geo->ShowFirst();
}

void PortalAnimator::PortalPart::DeactivationStep(float progress, float cycle) {
    // The caller passes a progress that falls from 1 to 0, so the rings with the largest
    // RingOffset switch first. At 0.6, rings 3 and 4 have gone over and rings 1 and 2 have not.
    const float turned = MathUtils::ToPercent01(progress, ActivateSwitchPoint, 1);
    if (turned > RingOffset) {
        SetHeight(LowWave(progress));
        return;
    }
    Height(false, turned, cycle);
    if (geo && geo->isFirst()) geo->ShowLast();
}

std::string PortalAnimator::PortalPart::ToString() const {
    const std::string name = Transform ? Transform->gameObject()->name : std::string();
    return name + ": " + std::to_string(Number) + " " + std::to_string(Ring) + " " + std::to_string(RingPos) +
           " " + engine::text::FormatFloat(RingPercent);
}

// ---- dials ----

float PortalAnimator::PortalDial::AngleOf(int number, std::optional<float> previousAngle) const {
    if (Number > 0) {
        const int divisor = Number * Base;
        number = divisor != 0 ? static_cast<int>(std::floor(static_cast<double>(number) / divisor)) : number;
    }
    int digit;
    // A base of 0 would make the remainder undefined, so the number itself is used. Any number
    // leaves 0 when divided by -1, and writing that out avoids the overflow of the lowest int.
    if (Base == 0)
        digit = number;
    else if (Base == -1)
        digit = 0;
    else
        digit = number % Base;
    float angle = static_cast<float>(digit) * interval;
    if (previousAngle && std::fabs(angle - *previousAngle) > 180.0f) angle -= 360.0f;
    return angle;
}

void PortalAnimator::PortalDial::TurnTo(float angle) {
    if (transform) transform->SetLocalEulerAngles(engine::Vector3(0, -angle, 0));
}

void PortalAnimator::PortalDial::SetTo(int dialedNumber, std::optional<int> startingDialedNumber) {
    if (startingDialedNumber) {
        startingAngle = AngleOf(*startingDialedNumber);
        endingAngle = AngleOf(dialedNumber, startingAngle);
    } else {
        endingAngle = AngleOf(dialedNumber);
        // Without a starting number the dial begins half a turn away from its goal. Even dials
        // start below it and odd ones above, so neighbours turn in opposite directions.
        startingAngle = endingAngle + (Number % 2 == 0 ? -180.0f : 180.0f);
    }
    TurnTo(startingAngle);
    // A dial already at its goal is left alone by Update.
    animating = startingAngle != endingAngle;
    reversedAnim = startingDialedNumber && *startingDialedNumber < dialedNumber;
}

void PortalAnimator::PortalDial::Update(float progress) {
    if (!animating) return;
    // The last step sets the exact ending angle and ends the animation, so later calls do nothing.
    if (progress >= 1) {
        animating = false;
        TurnTo(endingAngle);
        return;
    }
    TurnTo(startingAngle + (endingAngle - startingAngle) * FloatAnim::Smooth(progress, true, true));
}

// ---- the portal ----

void PortalAnimator::FindParts() {
    // Cleared first, so an early return leaves no parts from an earlier search.
    portalParts.clear();
    if (!AnimTransform) return;
    const auto found = TransformUtils::UnsortedSearch(portalPartName, AnimTransform);
    if (!found) return;
    std::vector<engine::Ref<engine::Transform>> parts;
    for (const auto& part : *found)
        if (part && part != AnimTransform) parts.push_back(part);
    // Fewer parts than one ring still make one ring, not a division by none.
    const float ringsTotal = static_cast<float>(std::max(1, static_cast<int>(parts.size()) / PartsPerRing));
    // The PortalPart constructor reads this shared value for its resting height, so it has to be
    // set before the parts are made.
    PortalPart::DepthPerRing = 1.0f / ringsTotal;
    portalParts.reserve(parts.size());
    for (size_t n = 0; n < parts.size(); ++n)
        portalParts.emplace_back(parts[n], static_cast<int>(n), ringsTotal);
}

void PortalAnimator::ConfigurePortal(bool endingPortal, bool isAnimated) {
    isStartPortal = !endingPortal;
    usingAnimParts = isAnimated;
    if (endingPortal) {
        // An end portal is running from the start. The timer begins at a full length of 1, which
        // also keeps the division by animTime in UpdatePortal defined.
        animTimer = animTime = 1.0f;
        portalNumber = 0;
        state = State::Active;
    } else {
        portalNumber = 1;
        state = State::Waiting;
    }

    // Lookup and building happen once; later calls only reset the pose. The parts are searched for
    // only if this first call is animated, so later calls should pass the same isAnimated.
    if (!isInitialized) {
        AnimTransform = TransformUtils::FindChild(transform(), kAnimNode);
        // If the lookup yields the portal's own transform it counts as not found; otherwise the
        // poses below would move the whole portal.
        if (AnimTransform == transform()) AnimTransform = {};
        // The order matters: portalNumber picks the frame, 0 for the active model and 1 for the
        // passive one, and ShowFirst and ShowLast rely on the same order.
        portalStatic = std::make_unique<FrameAnim::Sequence>(
            std::vector<engine::Ref<engine::GameObject>>{PortalStaticActive, PortalStaticPassive});
        portalActive = FrameAnim::Frame(PortalAnimatedGroup);
        portalTrimming = std::make_unique<FrameAnim::Sequence>(
            std::vector<engine::Ref<engine::GameObject>>{PortalTrimmingOuterGroup, PortalTrimmingInnerGroup});
        if (isAnimated) {
            FindParts();
            portalStatic->Hide();
        } else {
            portalActive.Hide();
        }
        portalDials.clear();
        for (size_t i = 0; i < PortalDials.size(); ++i) {
            PortalDial dial;
            // The number is the slot's index, so an empty slot does not renumber the dials after
            // it.
            dial.Number = static_cast<int>(i);
            dial.transform = PortalDials[i] ? PortalDials[i]->transform() : engine::Ref<engine::Transform>();
            portalDials.push_back(dial);
        }
        isInitialized = true;
    } else if (isAnimated) {
        for (auto& part : portalParts)
            if (part.Transform) part.Transform->SetLocalPosition(WithY(part.Transform->localPosition(), 0));
    }

    if (isStartPortal) {
        portalTrimming->Hide();
        if (AnimTransform) {
            AnimTransform->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
            AnimTransform->SetLocalPosition(engine::Vector3(0, -PortalGroundOffset, 0));
            AnimTransform->SetLocalScale(engine::Vector3(1, 1, 1) * PortalStartingScale);
        }
    } else {
        portalTrimming->Show(0);
        if (AnimTransform) {
            AnimTransform->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
            AnimTransform->SetLocalPosition(engine::Vector3(0, 0, 0));
            AnimTransform->SetLocalScale(engine::Vector3(1, 1, 1));
        }
    }
    Turn(PortalStaticPassive, 0);
    Turn(PortalStaticActive, 0);
    ShowCurrentPortal();
}

void PortalAnimator::Turn(const engine::Ref<engine::GameObject>& object, float yAngle) {
    if (object) object->transform()->SetLocalEulerAngles(engine::Vector3(0, yAngle, 0));
}

void PortalAnimator::StartPhase(State next, float length) {
    state = next;
    // Equal timer and length mean progress 0.
    animTimer = animTime = length;
}

// Starts a waiting portal only, whereas Activate restarts the phase from any state.
void PortalAnimator::TryActivate() {
    if (state == State::Waiting) Activate();
}

void PortalAnimator::Activate() {
    StartPhase(State::Activating, ActivateAnimTime);
}

void PortalAnimator::Deactivate() {
    StartPhase(State::Deactivating, ActivateAnimTime);
    // The deactivating phase turns the passive model, so that one has to be visible. Animated
    // parts change their frames one by one in DeactivationStep.
    if (!usingAnimParts && portalStatic) portalStatic->ShowLast();
}

void PortalAnimator::StartDialing(int dialedNumber, std::optional<int> startingDialedNumber) {
    // Each dial receives the whole number and picks its own digit: with base 10, 47 shows 7 on
    // dial 0 and 4 on dial 1.
    for (auto& dial : portalDials) dial.SetTo(dialedNumber, startingDialedNumber);
    StartPhase(State::Dialing, DialTime);
}

void PortalAnimator::SwitchPortal() {
    const bool wasOne = portalNumber == 1;
    portalNumber = wasOne ? 0 : 1;
    // Frame 0 runs with the ActiveAnimTime cycle and frame 1 with the SlowActiveAnimTime one; the
    // state stays as it was.
    animTimer = animTime = wasOne ? ActiveAnimTime : SlowActiveAnimTime;
    ShowCurrentPortal();
}

void PortalAnimator::ShowCurrentPortal() {
    if (!usingAnimParts) {
        if (portalStatic) portalStatic->Show(portalNumber);
        return;
    }
    for (auto& part : portalParts)
        if (part.geo) part.geo->Show(portalNumber);
}

void PortalAnimator::UpdatePortal() {
    if (state == State::Waiting) return;
    // The step is capped, so a long frame cannot skip a large piece of the animation.
    const float dt = std::min(engine::Time::smoothDelta(), MaxDeltaTime);
    animTimer -= dt;
    float progress;
    bool phaseEnded = false;
    if (state == State::Active) {
        // Adding the length keeps the overshoot: with a length of 1, a timer at -0.02 becomes 0.98
        // and progress 0.02, so the loop does not stutter.
        if (animTimer <= 0) animTimer += animTime;
        progress = 1.0f - animTimer / animTime;
    } else if (animTimer <= 0) {
        animTimer = 0;
        // Exactly 1, so the final step of a phase lands on its end pose before the state changes.
        progress = 1;
        phaseEnded = true;
    } else {
        progress = 1.0f - animTimer / animTime;
    }
    const bool withParts = usingAnimParts;

    switch (state) {
        case State::Waiting:
            break;
        case State::Dialing:
            for (auto& dial : portalDials) dial.Update(progress);
            if (phaseEnded) StartPhase(State::Activating, ActivateAnimTime);
            break;
        case State::Activating:
            if (withParts) {
                for (auto& part : portalParts) part.ActivationStep(progress, progress * ActivateToSlowRatio);
            } else {
                Turn(PortalStaticPassive, 360.0f * FloatAnim::PowerSmooth(progress, true, false, 3));
            }
            if (phaseEnded) {
                animTime = SlowActiveAnimTime;
                state = State::Active;
                if (!withParts && portalStatic) portalStatic->ShowFirst();
                // The slow cycle starts as if it had been running since activation began. With
                // lengths of 4 and 1 the timer is 3, which is progress 0.25.
                animTimer = SlowActiveAnimTime - ActivateAnimTime;
            }
            break;
        case State::Active:
            if (withParts) {
                for (auto& part : portalParts) part.Height(isEndPortal(), std::nullopt, progress);
            } else {
                Turn(PortalStaticActive, 360.0f * progress);
            }
            break;
        case State::Deactivating: {
            // Deactivating runs the activation's progress backwards, from 1 down to 0.
            const float remaining = 1.0f - progress;
            if (withParts) {
                for (auto& part : portalParts)
                    part.DeactivationStep(remaining, remaining * ActivateToSlowRatio);
            } else {
                Turn(PortalStaticPassive, 360.0f * FloatAnim::PowerSmooth(remaining, true, false, 3));
            }
            if (phaseEnded) {
                state = State::Waiting;
                animTime = SlowActiveAnimTime;
                animTimer = SlowActiveAnimTime - ActivateAnimTime;
            }
            break;
        }
    }
}

}  // namespace game
