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

    // Set all at once by InstallRun() (run/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Sets the playing track's pitch (1 is the normal pitch). The player sets
        // it once it is made; without a player there is no track to pitch.
        std::function<void(float pitch)> SetPitchHandler;
    };
    static inline Answers answers;
    static void setPitch(float pitch) {
        if (answers.SetPitchHandler) answers.SetPitchHandler(pitch);
    }
};

}  // namespace game::shared
