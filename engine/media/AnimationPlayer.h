#pragma once
// The playing states of a set of clips and the rules that step them: what the
// Animation component and the Animator run on, kept apart from scene objects
// so that the timing rules stand on their own. Poses and events go out
// through an AnimationTarget.
//
// Rules callers rely on:
// - Play(name) stops the other states; a state that is playing is not
//   rewound, one that is not continues from its time (0 after Stop or an end);
// - a state does not advance in the frame it was played or rewound;
// - a once state that reaches its end applies its last pose, stops and goes
//   back to time 0; loop wraps; pingpong reflects; clamp holds the last pose
//   and keeps playing; speed 0 freezes a state that still counts as playing;
// - events fire for times in (t0, t1] of an advance, in order, across wraps;
//   an event at 0 fires in the first advance from 0;
// - Sample applies the enabled states at their times: no advance, no events.

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AnimationClip.h"

namespace engine {

using ClipHandle = Asset<AnimationClip>;

struct AnimationState {
    std::string name;
    ClipHandle clip;
    float time = 0, speed = 1, weight = 1;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's own

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const;
    void setNormalizedTime(float normalized);
    WrapMode effectiveWrapMode() const;

private:
    friend class AnimationPlayer;
    int m_heldFrame = -1;          // played or rewound in this frame: no advance
    bool m_wrappedToZero = false;  // a loop landed exactly on 0: its 0 events have fired
};

// Receives the poses and events of the states.
class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    virtual void Write(const std::string& path, const AnimatedProperty& property, float value) = 0;
    // After the writes of one step or sample, before its events.
    virtual void EndPose() {}
    virtual void Fire(const AnimationEvent& event) = 0;
    // False once the target is gone: the remaining events are dropped.
    virtual bool alive() const { return true; }
};

class AnimationPlayer {
public:
    // Adds a state for the clip under the name (the clip's name when empty);
    // a name already present takes the new clip. Pointers to states stay
    // valid until the next AddClip.
    AnimationState* AddClip(ClipHandle clip, std::string name = {});
    AnimationState* Find(std::string_view name);
    std::span<AnimationState> states() { return m_states; }

    // False and one warning per unknown name.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    void Rewind();
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The animation step: advances every enabled state by delta x speed,
    // applies the poses, then fires the events passed.
    void Advance(float delta, AnimationTarget& target);
    void Sample(AnimationTarget& target);

private:
    struct Pose {
        const AnimationState* state;
        float time;
    };
    struct Occurrence {
        float at;              // unwrapped time of the occurrence
        AnimationEvent event;  // a copy: a handler may replace the clip
    };
    // The events of an advance, in the first `count` places: the places
    // after them keep their texts' room for the next advance.
    struct Occurrences {
        std::vector<Occurrence> items;
        std::size_t count = 0;
        void Add(float at, const AnimationEvent& event);
    };
    struct Blend {
        const AnimationClip::Curve* curve;
        float sum = 0, weights = 0;
    };
    // The lists a step works in, kept from one step to the next so that a
    // steady animation allocates nothing. A step that starts while another
    // of the same player runs (a pose or event that samples it again) takes
    // lists of its own.
    struct Scratch {
        std::vector<Pose> poses;
        Occurrences events;
        std::vector<Blend> blends;
    };
    class ScratchLease;
    void Apply(const std::vector<Pose>& poses, std::vector<Blend>& blends, AnimationTarget& target);
    AnimationState* FindOrWarn(std::string_view name);

    std::vector<AnimationState> m_states;
    std::set<std::string, std::less<>> m_warned;
    Scratch m_scratch;
    bool m_scratchInUse = false;
};

}  // namespace engine
