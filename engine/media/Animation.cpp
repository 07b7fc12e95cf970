/*
 * Plays animation clips on scene objects, both for components with named states and for ones that
 * loop a single clip. A single frame hook steps the listed instances, Animation first and then
 * Animator, and passes the frame delta to the AnimationPlayer inside each. The player reports
 * curve values and events to a SceneTarget that lives for one call. Transform channels wait there
 * until EndPose writes them, while active, material and emit values take effect as they arrive.
 * The targets borrow their working lists from one shared pool, which has no lock, so all of this
 * must stay on one thread.
 */
#include "engine/media/Animation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/MediaComponents.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"

namespace engine {

namespace {

// Called from both constructors; the static flag keeps a second component from adding the hook
// again, which would advance the animations twice a frame. Animators step after Animations, so
// where both drive the same channel of an object, the Animator's value is written later.
void InstallStep() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameHooks::Add(FrameStage::Animation, "Animation", [] {
        Animation::StepAll();
        Animator::StepAll();
    });
}

// Writes poses to the objects under `root`. Transform channels are gathered
// per object and written once, so that setting x, y and z of a rotation does
// not go through three read-backs of Euler angles; the objects are written in
// the order of their handles' keys.
class SceneTarget : public AnimationTarget {
public:
    explicit SceneTarget(Behaviour& owner) : m_owner(owner), m_pending(Lists().Take()) {}
    // Returns the list without writing it: poses gathered but not yet passed through EndPose are
    // dropped.
    ~SceneTarget() override { Lists().GiveBack(m_pending); }
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    // Makes the kept lists before any frame needs them.
    static void MakeLists() { Lists(); }

    void Write(const std::string& path, const AnimatedProperty& property, float value) override {
        using Kind = AnimatedProperty::Kind;
        // An empty path means the owner itself. A path that finds no object skips the value
        // silently, so a clip may address children that this object lacks.
        Ref<Transform> target = path.empty() ? m_owner.transform() : m_owner.transform()->Find(path);
        if (!target) return;
        auto axis = static_cast<size_t>(property.axis);
        switch (property.kind) {
            case Kind::LocalPosition:
                PoseOf(target).position[axis] = value;
                break;
            case Kind::LocalEuler:
                PoseOf(target).euler[axis] = value;
                break;
            case Kind::LocalRotation:
                PoseOf(target).rotation[axis] = value;
                break;
            case Kind::LocalScale:
                PoseOf(target).scale[axis] = value;
                break;
            case Kind::Active:
                // Curve values are floats, so on and off are split at one half: 0.5 itself still
                // counts as off.
                target->gameObject()->SetActive(value > 0.5f);
                break;
            case Kind::MaterialFloat:
                if (auto renderer = target->GetComponent<Renderer>()) {
                    // The block is read before it is changed and set again, so that the other
                    // values in it survive.
                    MaterialPropertyBlock block;
                    renderer->GetPropertyBlock(block);
                    block.SetFloat(property.materialName, value);
                    renderer->SetPropertyBlock(block);
                }
                break;
            case Kind::Emit:
                // Applies to all the particle emitters on the object, not just the first one
                // found.
                target->gameObject()->ForEachComponent([value](Component* c) {
                    if (auto* emitter = detail::ComponentAs<ParticleEmitter>(c)) emitter->emit = value > 0.5f;
                });
                break;
        }
    }

    void Fire(const AnimationEvent& event) override {
        if (auto go = m_owner.gameObject()) go->SendMessage(event.functionName, event.stringParameter);
    }
    bool alive() const override { return m_owner.alive(); }

    void EndPose() override {
        for (auto& p : m_pending) {
            // The object may have gone since its channels were gathered, for instance destroyed by
            // an event; its pose is then skipped.
            Transform* t = p.transform.get();
            if (!t) continue;
            if (HasAny(p.position)) t->SetLocalPosition(Merge(t->localPosition(), p.position));
            if (HasAny(p.scale)) t->SetLocalScale(Merge(t->localScale(), p.scale));
            // Channels without a curve keep the object's present value: with a curve on w alone,
            // x, y and z are read back and written unchanged.
            if (HasAny(p.rotation)) {
                Quaternion q = t->localRotation();
                float parts[4] = {q.x, q.y, q.z, q.w};
                for (size_t i = 0; i < 4; ++i)
                    if (p.rotation[i]) parts[i] = *p.rotation[i];
                t->SetLocalRotation(Quaternion(parts[0], parts[1], parts[2], parts[3]));
            }
            // Euler angles come after the quaternion, so they win on an object that has both. Axes
            // without a curve are then read from the rotation just written.
            if (HasAny(p.euler)) t->SetLocalEulerAngles(Merge(t->localEulerAngles(), p.euler));
        }
        m_pending.clear();
    }

private:
    using Channels3 = std::array<std::optional<float>, 3>;
    // The channels gathered for one object. An empty optional means that no curve wrote it, which
    // differs from a written 0.
    struct PendingPose {
        std::uint64_t key = 0;
        Ref<Transform> transform;
        Channels3 position, euler, scale;
        std::array<std::optional<float>, 4> rotation;
    };
    template <class Channels>
    static bool HasAny(const Channels& c) {
        for (const auto& v : c)
            if (v) return true;
        return false;
    }
    static Vector3 Merge(Vector3 current, const Channels3& c) {
        for (size_t i = 0; i < 3; ++i)
            if (c[i]) current[static_cast<int>(i)] = *c[i];
        return current;
    }
    // Finds or makes the entry for an object, keeping the list sorted by key without duplicates.
    // With keys 3 and 9 present, key 5 lands on 9, differs, and is inserted between them; the next
    // channel for 5 finds that entry. An insertion can move the entries, so use the returned
    // reference before calling this again.
    PendingPose& PoseOf(const Ref<Transform>& t) {
        const std::uint64_t key = t.key();
        auto at = std::lower_bound(m_pending.begin(), m_pending.end(), key,
                                   [](const PendingPose& p, std::uint64_t k) { return p.key < k; });
        if (at == m_pending.end() || at->key != key)
            at = m_pending.insert(at, PendingPose{key, t, {}, {}, {}, {}});
        return *at;
    }

    // The lists of the poses being gathered, kept for the next targets: a
    // steady animation allocates nothing. A target made while another is
    // gathering (an event that samples another animation) takes its own.
    class PendingLists {
    public:
        std::vector<PendingPose> Take() {
            if (m_spare.empty()) return {};
            std::vector<PendingPose> list = std::move(m_spare.back());
            m_spare.pop_back();
            return list;
        }
        void GiveBack(std::vector<PendingPose>& list) {
            // Clearing releases the handles but keeps the capacity, which is what makes the list
            // worth reusing.
            list.clear();
            m_spare.push_back(std::move(list));
        }

        PendingLists() {
            // Room for a model's worth of poses from the start: the first
            // animation to play grows nothing inside its frame.
            constexpr size_t kFirstRoom = 64;
            m_spare.reserve(4);
            m_spare.emplace_back().reserve(kFirstRoom);
        }

    private:
        std::vector<std::vector<PendingPose>> m_spare;
    };
    static PendingLists& Lists() {
        // Never destroyed: animations may still step at exit.
        static auto* lists = new PendingLists;
        return *lists;
    }

    Behaviour& m_owner;
    std::vector<PendingPose> m_pending;
};

}  // namespace

// ---- Animation ----

Animation::Animation() {
    SceneTarget::MakeLists();
    // The list holds a plain pointer to this component, so the destructor has to take it out
    // again.
    InstanceList<Animation>::Add(this);
    InstallStep();
    RegisterMediaComponents();
}
Animation::~Animation() {
    InstanceList<Animation>::Remove(this);
}

// Turns the clip fields into player states, and runs before most calls so that clips assigned
// since the last one are picked up. A name already taken is left alone: the default clip goes
// first and wins over a later clip of the same name. The component's wrapMode is copied when a
// state is made, so changing it afterwards does not reach existing states.
void Animation::EnsureStates() {
    auto add = [&](const Asset<AnimationClip>& c) {
        if (!c || m_player.Find(c->name)) return;
        if (AnimationState* s = m_player.AddClip(c, c->name)) s->wrapMode = wrapMode;
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

bool Animation::Play() {
    EnsureStates();
    if (!clip) {
        Log::Warning("Animation.Play: no default clip", LogContext(std::string_view(gameObjectName())));
        return false;
    }
    return m_player.Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    EnsureStates();
    return m_player.Play(name);
}

bool Animation::CrossFade(std::string_view name, float) {
    return Play(name);
}
void Animation::Stop() {
    EnsureStates();
    m_player.Stop();
}
void Animation::Stop(std::string_view name) {
    EnsureStates();
    m_player.Stop(name);
}
void Animation::Rewind() {
    EnsureStates();
    m_player.Rewind();
}
void Animation::Rewind(std::string_view name) {
    EnsureStates();
    m_player.Rewind(name);
}

void Animation::Sample() {
    EnsureStates();
    SceneTarget target(*this);
    m_player.Sample(target);
}

void Animation::AddClip(Asset<AnimationClip> c, std::string name) {
    // The state goes by the given name, which may differ from the clip's own. The result is tested
    // because the player may return no state.
    if (AnimationState* s = m_player.AddClip(std::move(c), std::move(name))) s->wrapMode = wrapMode;
}

bool Animation::isPlaying() {
    EnsureStates();
    return m_player.isPlaying();
}
bool Animation::IsPlaying(std::string_view name) {
    EnsureStates();
    return m_player.IsPlaying(name);
}
AnimationState* Animation::operator[](std::string_view name) {
    EnsureStates();
    return m_player.Find(name);
}
std::span<AnimationState> Animation::states() {
    EnsureStates();
    return m_player.states();
}
int Animation::GetClipCount() {
    // Counts states, so clips added through AddClip are included and clips sharing a name count
    // once.
    return static_cast<int>(states().size());
}

void Animation::OnEnable() {
    // Runs on each enabling, not just the first. Testing the clip here avoids the warning that
    // Play gives without one.
    if (playAutomatically && clip) Play();
}

void Animation::Advance(float delta) {
    // States are not refreshed here: a clip assigned to the fields becomes a state at the next
    // call that needs one, not by the passing of frames.
    SceneTarget target(*this);
    m_player.Advance(delta, target);
}

void Animation::StepAll() {
    float delta = Time::delta();
    InstanceList<Animation>::ForEachListed([delta](Animation* a) {
        // A destroyed component can still be listed, so alive() is asked before anything else.
        if (a->alive() && a->isActiveAndEnabled()) a->Advance(delta);
    });
}

// ---- Animator ----

Animator::Animator() {
    InstanceList<Animator>::Add(this);
    InstallStep();
    RegisterMediaComponents();
}
Animator::~Animator() {
    InstanceList<Animator>::Remove(this);
}

// Without a usable first clip this returns early and leaves the player as it was. The state is
// looked up before it is added, so repeated restarts reuse it. Looping is forced whatever the
// clip's own wrap mode says, and the rewind after Play brings a state that was already running
// back to 0.
void Animator::Restart() {
    if (clips.empty() || !clips.front()) return;
    const auto& first = clips.front();
    AnimationState* s = m_player.Find(first->name);
    if (!s) s = m_player.AddClip(first, first->name);
    if (!s) return;
    s->wrapMode = WrapMode::Loop;
    m_player.Play(s->name);
    m_player.Rewind(s->name);
}

void Animator::OnEnable() {
    // An Animator that was disabled while playing carries on from where it stopped instead of
    // starting over.
    if (!m_player.isPlaying()) Restart();
}

void Animator::StepAll() {
    float delta = Time::delta();
    InstanceList<Animator>::ForEachListed([delta](Animator* a) {
        if (!a->alive() || !a->isActiveAndEnabled()) return;
        // Made after the checks, so skipped Animators borrow no list. It is given back when the
        // lambda ends, ready for the next Animator.
        SceneTarget target(*a);
        // Speed scales the time step: a delta of 0.02 at speed 1.5 advances the clip by 0.03, and
        // speed 0 holds it in place.
        a->m_player.Advance(delta * a->speed, target);
    });
}

}  // namespace engine
