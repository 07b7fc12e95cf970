#pragma once
// Clip animation on scene objects. Animation holds named states of its
// clips and follows the AnimationPlayer rules; in the frame's animation step
// every active, enabled Animation (creation order) advances by the frame
// delta, writes its poses to the objects its curves address (a path from
// this object, inactive children included) and sends its clip events as
// messages to this object. Animator plays its first clip on a loop.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/media/AnimationPlayer.h"

namespace engine {

class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    Asset<AnimationClip> clip;                // the default clip
    std::vector<Asset<AnimationClip>> clips;  // further clips, as states by their names
    bool playAutomatically = false;
    WrapMode wrapMode = WrapMode::Default;  // for states without their own

    bool Play();
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    void Sample();
    void AddClip(Asset<AnimationClip> clip, std::string name);
    bool isPlaying();
    bool IsPlaying(std::string_view name);
    AnimationState* operator[](std::string_view name);
    std::span<AnimationState> states();
    int GetClipCount();

    void OnEnable() override;
    // The animation step of the frame loop.
    static void StepAll();

private:
    void EnsureStates();
    void Advance(float delta);
    AnimationPlayer m_player;
};

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    std::vector<Asset<AnimationClip>> clips;
    float speed = 1;
    // Replays the first clip from 0, looping.
    void Restart();
    bool isPlaying() { return m_player.isPlaying(); }

    void OnEnable() override;
    static void StepAll();

private:
    AnimationPlayer m_player;
};

}  // namespace engine
