#pragma once
// A level and its sub-level (-1: none): the payload of the level entries
// (event 4, CC_REFRESH_COMEONWORLD; 77 and 99).

namespace game {

struct LevelIDData {
    int levelId = 0;
    int smallLevelId = -1;

    LevelIDData() = default;
    LevelIDData(int level, int smallLevel) : levelId(level), smallLevelId(smallLevel) {}
    bool operator==(const LevelIDData&) const = default;
};

}  // namespace game
