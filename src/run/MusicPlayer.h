#pragma once
// The app's one music player, the component on the node "MusicPlayer" kept
// across scene loads (mInstance). Its load progress, which screens below the
// run read, is its shared half (state/MusicPlayer.h). So far the play flag
// and the calls of the run's start and pause are here: the developer test
// menu clears the flag and stops the music, or sets it again; playback does
// not consult it. The playback itself (tracks, the audio-source wrapper,
// pause and pitch) joins this class with the music of the run and of the
// menu, and Stop with it; until then no music plays, and the calls do
// nothing. The calls are virtual, so a test may stand in for the player.

#include <optional>

#include "engine/Behaviour.h"
#include "state/MusicPlayer.h"

namespace game {

class MusicPlayer : public engine::Behaviour, public shared::MusicPlayer {
public:
    // The one instance; none until the player is made.
    static inline engine::Ref<MusicPlayer> mInstance;
    static inline bool playFlag = true;

    void Stop() {}
    virtual void setVolume(float /*v*/) {}
    // The run's music: track trackNumber from SkipSecond (the start when
    // none).
    virtual void PlayScencGameMusic(int /*trackNumber*/, std::optional<float> /*SkipSecond*/) {}
    // Sets the position when the source has a clip; returns 0.
    virtual float SetCurrentTime(float /*time*/) { return 0; }
    // The playback time of the current clip in seconds, 0 without one.
    virtual float GetCurrentTime() { return 0; }
    virtual void Pause() {}
    virtual void Unpause() {}
    // The menu music of a level (the main menu passes 0 and true), the
    // preview of a repository level's track, and the mute switch.
    virtual void PlaySceneMenuMusic(int /*trackNumber*/, float /*SkipSecond*/, bool /*isGoheavy*/) {}
    virtual void PlaySceneTryMusic(int /*trackNumber*/, float /*SkipSecond*/) {}
    virtual void setMute(bool /*IsMute*/) {}
    // Whether the level's own track is at hand: always with the built-in
    // pictures. With the repository's it is the repository's track
    // "Pack/Music/Music" + number, which comes with the level downloads;
    // until they are built no such track is at hand.
    static bool ifAssetMusicExists(int trackNumber);
    // playFlag off, then the music stops.
    static void setStopFlag() {
        playFlag = false;
        if (mInstance) mInstance->Stop();
    }
    // playFlag on again; no playback starts.
    static void setRePlayFlag() { playFlag = true; }
};

}  // namespace game
