#pragma once
// The app's one music player, the component on the node "MusicPlayer" kept
// across scene loads (mInstance). Its load progress, which screens below the
// run read, is its shared half (state/MusicPlayer.h). So far only the play
// flag is here: the developer test menu clears it and stops the music, or
// sets it again; playback does not consult it. The playback itself (tracks,
// the audio-source wrapper, pause and pitch) joins this class with the music
// of the run, and Stop with it; until then no music plays, so Stop has
// nothing to stop.

#include "engine/Behaviour.h"
#include "state/MusicPlayer.h"

namespace game {

class MusicPlayer : public engine::Behaviour, public shared::MusicPlayer {
public:
    // The one instance; none until the player is made.
    static inline engine::Ref<MusicPlayer> mInstance;
    static inline bool playFlag = true;

    void Stop() {}
    // playFlag off, then the music stops.
    static void setStopFlag() {
        playFlag = false;
        if (mInstance) mInstance->Stop();
    }
    // playFlag on again; no playback starts.
    static void setRePlayFlag() { playFlag = true; }
};

}  // namespace game
