#pragma once
// One small level of a world: a stretch of the world's layout and music
// played on its own, with its own finish, gem count and pass record.

namespace game {

struct SmallLevelData {
    int SmallLevelNum = 0;
    float StartMusicTime = 0.0f;  // seconds into the world's music
    int LevelLength = 0;          // rows
    int MaxDiam = 0;              // gems counted at most
    int Version = 0;              // carried by the stored pass flag and records

    SmallLevelData() = default;
    SmallLevelData(int smallLevelNum, float startMusicTime, int levelLength, int maxDiam, int version)
        : SmallLevelNum(smallLevelNum),
          StartMusicTime(startMusicTime),
          LevelLength(levelLength),
          MaxDiam(maxDiam),
          Version(version) {}

    bool operator==(const SmallLevelData&) const = default;
};

}  // namespace game
