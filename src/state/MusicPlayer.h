#pragma once
// The shared half of the run's music player: the load progress of the
// level's track, which the level-entry overlay waits on. The player itself
// (run/) derives from this class and writes the progress as it loads.

namespace game::shared {

class MusicPlayer {
public:
    // 0 to 1; 1 once the level's track is loaded.
    static inline float mAssetsLoadProcess = 0;
};

}  // namespace game::shared
