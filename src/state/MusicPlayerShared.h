#pragma once
// The shared half of the run's music player: the load progress of the
// level's track, which the level-entry overlay waits on. The player itself
// (run/) derives from this class and writes the progress as it loads.

#include <functional>

namespace game::shared {

class MusicPlayer {
public:
    // 0 to 1; 1 once the level's track is loaded.
    static inline float mAssetsLoadProcess = 0;

    // Sets the playing track's pitch (1 is the normal pitch). The player sets
    // it once it is made; without a player there is no track to pitch.
    static inline std::function<void(float pitch)> SetPitchHandler;
    static void setPitch(float pitch) {
        if (SetPitchHandler) SetPitchHandler(pitch);
    }
};

}  // namespace game::shared
