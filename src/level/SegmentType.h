#pragma once
// The kinds of segment; a kind's name is also the first part of its layout
// files' names ("Level12", "End12").

#include <string_view>

#include "numeric/EnumTraits.h"

namespace game {

enum class SegmentType { Start = 0, End = 1, Level = 2 };

template <>
struct EnumTraits<SegmentType> {
    static constexpr std::string_view Name = "SegmentType";
    static constexpr EnumMember<SegmentType> Members[] = {
        {SegmentType::Start, "Start"}, {SegmentType::End, "End"}, {SegmentType::Level, "Level"}};
};

constexpr std::string_view SegmentTypeName(SegmentType type) {
    switch (type) {
        case SegmentType::Start:
            return "Start";
        case SegmentType::End:
            return "End";
        case SegmentType::Level:
            return "Level";
    }
    return "";
}

}  // namespace game
