/*
 * Steps named clip states through time and turns them into property writes and events. Advance
 * moves the enabled states, noting a pose for each and the events it passed, then lets Apply blend
 * and write the poses before the events fire. Sample takes the same path to Apply without moving
 * time or collecting events. Both work in lists borrowed through ScratchLease, so a call made from
 * inside a running step does not disturb the lists of the outer one.
 */
#include "engine/media/AnimationPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {

// Not limited to 0..1: a pingpong state stores its time over twice the clip's length, and a
// clamped one keeps counting past the end. A missing or zero-length clip gives 0.
float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::setNormalizedTime(float normalized) {
    time = normalized * length();
}

WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip && clip->wrapMode != WrapMode::Default ? clip->wrapMode : WrapMode::Once;
}

AnimationState* AnimationPlayer::AddClip(ClipHandle clip, std::string name) {
    if (!clip) {
        Log::Error("Animation.AddClip: no clip");
        return nullptr;
    }
    if (name.empty()) name = clip->name;
    // Replacing the clip leaves the state's time, weight, speed and enabled flag as they were, so
    // a playing state goes on with the new clip.
    if (auto* existing = Find(name)) {
        existing->clip = std::move(clip);
        return existing;
    }
    AnimationState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    m_states.push_back(std::move(state));
    // The step's lists take room for every state, curve and event now, so
    // that the steps that play the clips never grow them.
    std::size_t curves = 0, events = 0;
    for (const AnimationState& s : m_states)
        if (s.clip) {
            curves += s.clip->curves.size();
            events += s.clip->events.size();
        }
    m_scratch.poses.reserve(m_states.size());
    m_scratch.blends.reserve(curves);
    // Room for two occurrences of each event, since a pingpong cycle passes an event once on the
    // way out and once on the way back.
    m_scratch.events.items.reserve(2 * events);
    return &m_states.back();
}

AnimationState* AnimationPlayer::Find(std::string_view name) {
    for (auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState* AnimationPlayer::FindOrWarn(std::string_view name) {
    if (auto* s = Find(name)) return s;
    // The insert succeeds only the first time a name is missing, which keeps a call repeated every
    // frame from flooding the log.
    if (m_warned.insert(std::string(name)).second)
        Log::Warning("Animation: no clip named '" + std::string(name) + "'");
    return nullptr;
}

bool AnimationPlayer::Play(std::string_view name) {
    AnimationState* state = FindOrWarn(name);
    // An unknown name returns before the loop, so the other states keep playing.
    if (!state) return false;
    for (auto& s : m_states) {
        if (&s == state) continue;
        s.enabled = false;
        s.time = 0;
    }
    // A state already playing is not held again; if it were, calling Play every frame would keep
    // its time from ever moving.
    if (!state->enabled) {
        state->enabled = true;
        state->m_heldFrame = Time::frame();
    }
    return true;
}

void AnimationPlayer::Stop() {
    for (auto& s : m_states) {
        s.enabled = false;
        s.time = 0;
    }
}

void AnimationPlayer::Stop(std::string_view name) {
    if (auto* s = FindOrWarn(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void AnimationPlayer::Rewind(std::string_view name) {
    if (auto* s = FindOrWarn(name)) {
        // Only the time and the hold change: a stopped state stays stopped, and a playing one
        // shows its start for the rest of this frame.
        s->time = 0;
        s->m_heldFrame = Time::frame();
    }
}

void AnimationPlayer::Rewind() {
    for (auto& s : m_states) {
        s.time = 0;
        s.m_heldFrame = Time::frame();
    }
}

bool AnimationPlayer::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    for (const auto& s : m_states)
        if (s.name == name) return s.enabled;
    return false;
}

void AnimationPlayer::Occurrences::Add(float at, const AnimationEvent& event) {
    // The valid length is count, not items.size(): entries past it are left from earlier steps and
    // get overwritten before the list grows.
    if (count < items.size()) {
        // Assigned in place: the texts reuse their room.
        items[count].at = at;
        items[count].event = event;
    } else {
        items.push_back({at, event});
    }
    ++count;
}

// Lends the player's lists to one step, or, while they are lent, fresh ones.
class AnimationPlayer::ScratchLease {
public:
    // The first lease takes the player's lists and marks them as in use; one made while that mark
    // is set works in m_local instead.
    explicit ScratchLease(AnimationPlayer& player) : m_player(player), m_own(!player.m_scratchInUse) {
        if (m_own) m_player.m_scratchInUse = true;
        Scratch& s = lists();
        s.poses.clear();
        // Only the count is reset, because clearing the items would destroy the strings whose room
        // Add reuses.
        s.events.count = 0;
        s.blends.clear();
    }
    ~ScratchLease() {
        // A nested lease must leave the mark alone, as the outer step is still using the lists.
        if (m_own) m_player.m_scratchInUse = false;
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& lists() { return m_own ? m_player.m_scratch : m_local; }

private:
    AnimationPlayer& m_player;
    bool m_own;
    Scratch m_local;
};

namespace {

// Events whose times, repeated every `period` (forward legs) and mirrored
// into the second half for pingpong, fall in (t0, t1]; t0 itself counts when
// `includeStart`.
template <class Out>
void CollectEvents(const AnimationClip& clip, float t0, float t1, float period, bool pingPong,
                   bool includeStart, Out& out) {
    float len = clip.length;
    // Leaving out t0 and counting t1 makes an event on the border of two advances fire once: with
    // steps 0.9 to 1.0 and 1.0 to 1.1, an event at 1.0 belongs to the first.
    auto inRange = [&](float t) { return (t > t0 || (includeStart && t == t0)) && t <= t1; };
    if (period <= 0.0f) {
        for (const auto& e : clip.events)
            if (inRange(e.time)) out.Add(e.time, e);
        return;
    }
    // Times here are unwrapped. With a period of 1, a step from 0.8 to 2.6 passes an event at 0.5
    // twice, at 1.5 and 2.5.
    for (float base = 0.0f; base <= t1; base += period) {
        for (const auto& e : clip.events) {
            if (inRange(base + e.time)) out.Add(base + e.time, e);
            // The way back mirrors the event: with a length of 2, one at 0.5 comes again at 3.5.
            // An event at the far end is left out, as both legs meet there and it would fire
            // twice.
            if (pingPong && e.time < len && inRange(base + 2.0f * len - e.time))
                out.Add(base + 2.0f * len - e.time, e);
        }
    }
}

}  // namespace

void AnimationPlayer::Advance(float delta, AnimationTarget& target) {
    int frame = Time::frame();
    ScratchLease lease(*this);
    std::vector<Pose>& poses = lease.lists().poses;
    Occurrences& events = lease.lists().events;
    for (auto& s : m_states) {
        if (!s.enabled) continue;
        // A held state still gives a pose, so its properties are written in the frame it starts.
        // The entry of a state without a clip is dropped in Apply.
        if (s.m_heldFrame == frame || !s.clip) {
            poses.push_back({&s, s.time});
            continue;
        }
        const AnimationClip& clip = *s.clip;
        float len = clip.length;
        float t0 = s.time, t1 = t0 + delta * s.speed;
        // An event at 0 counts when a state sets out from 0, but not after a wrap that landed
        // there: with a length of 1, a step from 0.75 to 1.0 has already fired it as the start of
        // the next round.
        bool includeStart = t0 == 0.0f && !s.m_wrappedToZero;
        s.m_wrappedToZero = false;
        size_t firstEvent = events.count;
        switch (s.effectiveWrapMode()) {
            case WrapMode::Loop:
            case WrapMode::PingPong: {
                bool pingPong = s.effectiveWrapMode() == WrapMode::PingPong;
                float period = pingPong ? 2.0f * len : len;
                if (period <= 0.0f) {
                    s.time = 0;
                    poses.push_back({&s, 0});
                    break;
                }
                // Events are collected only when time moves forward; a frozen or reversed state
                // passes none.
                if (t1 > t0) CollectEvents(clip, t0, t1, period, pingPong, includeStart, events);
                s.time = Mathf::Repeat(t1, period);
                // The period is the same place as 0, and storing exactly 0 keeps the tests for a
                // start at zero reliable.
                if (s.time >= period) s.time = 0;
                s.m_wrappedToZero = s.time == 0.0f && t1 > t0;
                // The stored time covers both legs and is folded only for the pose: with a length
                // of 2, a stored 3 poses at 1.
                poses.push_back({&s, pingPong ? Mathf::PingPong(s.time, len) : s.time});
                break;
            }
            case WrapMode::ClampForever:
                // The window ends at the clip's length while the stored time runs on, so once past
                // the end it is empty and the last events do not repeat.
                if (t1 > t0) CollectEvents(clip, t0, Mathf::Min(t1, len), 0, false, includeStart, events);
                s.time = Mathf::Max(t1, 0.0f);
                poses.push_back({&s, Mathf::Min(s.time, len)});
                break;
            default:
                if (t1 > t0) CollectEvents(clip, t0, Mathf::Min(t1, len), 0, false, includeStart, events);
                // The pose carries its own time because the state is reset before Apply runs: with
                // a length of 1, a step from 0.9 to 1.1 poses at 1 and leaves the state disabled
                // at 0.
                if (t1 >= len || t1 < 0.0f) {
                    // The end: the last pose (the first when running backwards) stays.
                    poses.push_back({&s, t1 >= len ? len : 0.0f});
                    s.enabled = false;
                    s.time = 0;
                } else {
                    s.time = t1;
                    poses.push_back({&s, t1});
                }
                break;
        }
        // Taken after collecting, since Add may have moved the list. Only this state's entries are
        // sorted, because each state's times are on its own scale; events of equal time keep the
        // clip's order.
        const auto begin = events.items.begin();
        std::stable_sort(begin + static_cast<std::ptrdiff_t>(firstEvent),
                         begin + static_cast<std::ptrdiff_t>(events.count),
                         [](const Occurrence& a, const Occurrence& b) { return a.at < b.at; });
    }
    Apply(poses, lease.lists().blends, target);
    for (std::size_t i = 0; i < events.count; ++i) {
        // Asked before each event, as the handler of an earlier one may have ended the target.
        if (!target.alive()) return;
        target.Fire(events.items[i].event);
    }
}

void AnimationPlayer::Sample(AnimationTarget& target) {
    ScratchLease lease(*this);
    std::vector<Pose>& poses = lease.lists().poses;
    for (const auto& s : m_states) {
        if (!s.enabled || !s.clip) continue;
        float len = s.length();
        switch (s.effectiveWrapMode()) {
            case WrapMode::Loop:
                poses.push_back({&s, len > 0 ? Mathf::Repeat(s.time, len) : 0.0f});
                break;
            case WrapMode::PingPong:
                poses.push_back({&s, len > 0 ? Mathf::PingPong(s.time, len) : 0.0f});
                break;
            default:
                poses.push_back({&s, Mathf::Clamp(s.time, 0.0f, len)});
                break;
        }
    }
    Apply(poses, lease.lists().blends, target);
}

void AnimationPlayer::Apply(const std::vector<Pose>& poses, std::vector<Blend>& blends,
                            AnimationTarget& target) {
    // Properties driven by several states blend by weight, normalised over
    // the states that drive that property.
    for (const Pose& pose : poses) {
        float w = pose.state->weight;
        // Written so that a NaN weight is skipped along with zero and negative ones. Each blend
        // thus holds a sum of weights above 0, which the division below needs.
        if (!(w > 0.0f) || !pose.state->clip) continue;
        for (const auto& curve : pose.state->clip->curves) {
            auto it = std::find_if(blends.begin(), blends.end(), [&](const Blend& b) {
                return b.curve->path == curve.path && b.curve->property == curve.property;
            });
            // The entry points at the clip's own curve instead of copying its path, so that curve
            // has to stay in place until the writes are done.
            if (it == blends.end()) it = blends.insert(blends.end(), Blend{&curve});
            // With values 10 and 20 at weights 1 and 3, the sum is 70 over 4, so 17.5 is written.
            it->sum += curve.curve.Evaluate(pose.time) * w;
            it->weights += w;
        }
    }
    for (const Blend& b : blends) target.Write(b.curve->path, b.curve->property, b.sum / b.weights);
    target.EndPose();
}

}  // namespace engine
