#pragma once
// The identity of a layout bucket: a segment kind and a difficulty (the
// bucket's position in its layout file, 0 to 94).

#include <string>

#include "level/SegmentType.h"

namespace game {

struct SegmentID {
    SegmentType Type = SegmentType::Start;
    int Difficulty = 0;

    SegmentID() = default;
    SegmentID(SegmentType type, int difficulty) : Type(type), Difficulty(difficulty) {}

    int TypeAsInt() const { return static_cast<int>(Type); }
    std::string TypeAsString() const { return std::string(SegmentTypeName(Type)); }
    std::string DifficultyAsString() const { return std::to_string(Difficulty); }
    // "A" for 0 up to "Z" for 25, "MAX" above and "MIN" below.
    std::string DifficultyChar() const;
    // The type name and the difficulty letter: "LevelA", "EndC".
    std::string ToString() const { return TypeAsString() + DifficultyChar(); }

    bool operator==(const SegmentID&) const = default;
};

}  // namespace game
