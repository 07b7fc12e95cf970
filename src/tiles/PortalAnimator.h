#pragma once
// A portal animated in code rather than by clips: rings of parts under its
// "anim" node that rise and wave, static and trimming objects switched as
// flip-books, and number dials that turn to show a number. The game's
// portals use PortalAnim; this component acts only when an object template
// carries it and something calls its operations (it has no frame step of its
// own: UpdatePortal is one animation step).
//
// States: Waiting (a start portal before it opens) -> Activating -> Active
// (looping) -> Deactivating -> Waiting; Dialing turns the dials and goes on
// to Activating. An end portal is Active from its configuration.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene_helpers/FrameAnim.h"

namespace game {

class PortalAnimator : public engine::Behaviour {
public:
    static constexpr const char* portalPartName = "PortalGeo";
    static constexpr int PartsPerRing = 32;
    static constexpr float Depth = 1.0f;
    static constexpr int MinFps = 30;
    static constexpr int DialBase = 5;
    static constexpr float DialTime = 0.0f;
    static constexpr float DialSmoothPoint = 0.75f;
    static constexpr float PassiveAnimAmnt = 0.125f;
    static constexpr float PassiveAnimTime = 1.0f;
    static constexpr float ActivateAnimTime = 0.75f;
    static constexpr float ActivateSwitchPoint = 0.5f;
    static constexpr float ActiveAnimAmnt = 0.125f;
    static constexpr float ActiveAnimTime = 1.0f;
    static constexpr float SlowActiveAnimTime = 1.5f;
    static constexpr float PortalGroundOffset = 0.49f;
    static constexpr float EndingAnimOffset = 0.525f;
    static constexpr float StartingAnimOffset = 0.5f;
    static constexpr float PortalStartingScale = 0.75f;
    static constexpr float ActivateToSlowRatio = 0.5f;
    static constexpr float MaxDeltaTime = 1.0f / MinFps;

    enum class State : int { Waiting = 0, Dialing, Activating, Active, Deactivating };

    // One part of a ring: part 0 alone in ring 0, then rings of 32.
    struct PortalPart {
        // Height per ring, shared by every part (1 / the number of rings).
        static inline float DepthPerRing = 1.0f;

        engine::Ref<engine::Transform> Transform;
        int Number = 0;
        int Ring = 0;
        int RingPos = 0;
        float RingPercent = 0;
        float NumberAsFloat = 0;
        float RingAsFloat = 0;
        float RingPosAsFloat = 0;
        float RingOffset = 0;
        float startingHeight = 0;
        // The part's frames: its children named "state...".
        std::shared_ptr<FrameAnim::SequenceAuto> geo;

        PortalPart(const engine::Ref<engine::Transform>& part, int number, float ringsTotal);
        // The rising wave of the Active state (height h, times the factor
        // when one is given).
        void Height(bool endPortal, std::optional<float> factor, float cycle);
        void ActivationStep(float progress, float cycle);
        void DeactivationStep(float progress, float cycle);
        // "name: Number Ring RingPos RingPercent".
        std::string ToString() const;

    private:
        void SetHeight(float height);
        // The small wave below the ring's turn in the activation and
        // deactivation steps.
        float LowWave(float progress) const;
    };

    // One number dial, turning about its up axis in steps of 72 degrees.
    struct PortalDial {
        int Number = 0;
        int Base = DialBase;
        engine::Ref<engine::Transform> transform;
        float interval = 72.0f;
        float endingAngle = 0;
        float startingAngle = 0;
        bool animating = false;
        bool reversedAnim = false;

        // Sets the dial to show a number, from a start number when given
        // (else from half a turn away), turned at once to its start.
        void SetTo(int dialedNumber, std::optional<int> startingDialedNumber);
        // The dial's angle for a number, measured against a previous angle
        // when given (an angle more than 180 away is taken minus 360).
        float AngleOf(int number, std::optional<float> previousAngle = std::nullopt) const;
        void TurnTo(float angle);
        // Turns the dial by the progress of the dialling phase.
        void Update(float progress);
    };

    // Set on the object template.
    engine::Ref<engine::GameObject> PortalStaticActive;
    engine::Ref<engine::GameObject> PortalStaticPassive;
    engine::Ref<engine::GameObject> PortalAnimatedGroup;
    engine::Ref<engine::GameObject> PortalTrimmingInnerGroup;
    engine::Ref<engine::GameObject> PortalTrimmingOuterGroup;
    std::vector<engine::Ref<engine::GameObject>> PortalDials;

    State state = State::Waiting;
    engine::Ref<engine::Transform> AnimTransform;
    std::vector<PortalPart> portalParts;
    std::vector<PortalDial> portalDials;
    int portalNumber = 0;
    float animTimer = 0;
    float animTime = 0;
    bool isStartPortal = false;
    std::unique_ptr<FrameAnim::Sequence> portalStatic;
    FrameAnim::Frame portalActive;
    std::unique_ptr<FrameAnim::Sequence> portalTrimming;
    bool usingAnimParts = false;
    bool isInitialized = false;
    bool isEndPortal() const { return !isStartPortal; }

    void Initialize(bool endingPortal, bool isAnimated) { ConfigurePortal(endingPortal, isAnimated); }
    // Sets the portal up as a start portal (Waiting, frame 1) or an end
    // portal (Active, frame 0); the first call also finds its parts.
    void ConfigurePortal(bool endingPortal, bool isAnimated);
    // Opens a waiting portal.
    void TryActivate();
    // Opens the portal whatever its state.
    void Activate();
    void Deactivate();
    void DialTo(int dialedNumber) { StartDialing(dialedNumber, std::nullopt); }
    void DialTo(int dialedNumber, int startingDialedNumber) {
        StartDialing(dialedNumber, startingDialedNumber);
    }
    // Sets every dial, then dials at once on the next step.
    void StartDialing(int dialedNumber, std::optional<int> startingDialedNumber);
    // Toggles the frame shown between 0 and 1.
    void SwitchPortal();
    void ShowCurrentPortal();
    // One animation step, by the engine's smoothed frame time (at most
    // MaxDeltaTime).
    void UpdatePortal();

private:
    void FindParts();
    void StartPhase(State next, float length);
    static void Turn(const engine::Ref<engine::GameObject>& object, float yAngle);
};

}  // namespace game
