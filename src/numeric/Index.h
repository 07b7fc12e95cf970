#pragma once
// A wrapping cursor over consecutive positions (a RangeInt in index mode
// whose bounds are the first and the last position): the track pools' ring
// cursors, the layout buckets' segment cursor, the scenery's block cursors.
//
// Stepping past either end wraps around. An index over fewer than two
// positions, or with a negative first position, is not valid and never
// steps; Set and Reset work on any index.

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>

#include "numeric/Range.h"

namespace game::MathUtils {

class Index : public RangeInt {
public:
    explicit Index(int arrayLength);
    Index(int arrayLength, int startAt);
    Index(int minIndex, int maxIndex, int startAt);
    // Over the positions of an array; its elements are not used.
    template <std::ranges::sized_range Array>
    explicit Index(const Array& array, int startAt = 0)
        : Index(0, static_cast<int>(std::ranges::size(array)) - 1, startAt) {}

    int Value() const { return m_value; }
    bool IsValid() const { return m_isValid; }
    bool IsntValid() const { return !m_isValid; }

    std::string ToString() const override;
    using RangeInt::Indexed;
    int Indexed(int value) const override;

    bool Append();
    bool Append(int by);
    bool Descend();
    bool Descend(int by);
    // The new position, or -1 (and no move) when not valid.
    int GetAppended();
    int GetAppended(int by);
    int GetNext();
    int GetDescended();
    int GetDescended(int by);
    int GetPrevious();

    // A position outside the bounds is wrapped in and reported false.
    bool Set(int to);
    bool Set(const Index& other);
    // A missing value logs and leaves the position.
    bool Set(std::optional<int> to);
    void Reset();

private:
    void InitializeIndex(int min, int max, int startAt);
    // Steps are taken in 64 bits so that no `by` overflows before the wrap.
    bool ShiftIndex(int64_t by);
    int ShiftedIndex(int64_t by);
    int WrappedStep(int64_t by) const;

    int m_value = 0;
    bool m_isValid = false;
    int startingValue = 0;
};

}  // namespace game::MathUtils
