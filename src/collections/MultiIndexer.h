#pragma once
// The mixed-radix index of the multi-dimensional collections: one index per
// dimension to one flat index and back, the first index varying fastest, plus
// the separators that lay out a grid's text (", " inside a row, one line break
// per dimension that starts again at 0). Also the two integer-array helpers of
// the collection library.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numeric/IntPair.h"

namespace game::ArrayUtils {

// "NULL" for none, "EMPTY" for no entries, else the values joined by ", ".
std::string IntArrayToString(const std::vector<int32_t>* array);
inline std::string IntArrayToString(const std::vector<int32_t>& array) {
    return IntArrayToString(&array);
}
// The integers from startingAt to upTo inclusive; none when that is no value.
std::optional<std::vector<int32_t>> CountOutArray(int32_t upTo, int32_t startingAt);

class MultiIndexer {
public:
    // No extents, an extent below 1 or a cell count past the int range is
    // logged and gives the one-cell indexer.
    explicit MultiIndexer(std::vector<int32_t> dimensions);
    explicit MultiIndexer(MathUtils::IntPair dimensions);
    explicit MultiIndexer(MathUtils::IntTrio dimensions);

    int32_t Dimension() const { return dimension; }
    const std::vector<int32_t>& Dimensions() const { return dimensions; }
    int32_t Size() const { return size; }

    // One entry is taken as a flat index already; otherwise there must be one
    // index per dimension, each inside its extent. Logs what is wrong.
    bool CanGetIndex(const std::vector<int32_t>& indices, int32_t& singleIndex) const;
    // Unchecked: the flat index of the first Dimension() entries.
    int32_t ToIndex(const std::vector<int32_t>& indices) const;
    // One index per dimension; a negative index gives zeros, one past the
    // grid leaves the excess in the last entry.
    std::vector<int32_t> ToIndices(int32_t singleIndex) const;
    // How many dimensions wrap to 0 on the step from singleIndex - 1.
    int32_t GetIndexResetsFor(int32_t singleIndex) const;
    std::string GetSeperatorFor(int32_t singleIndex) const;

    // Every cell's text in flat order, each after its separator.
    template <class CellText>
    std::string GridToString(CellText cellText) const {
        std::string text = cellText(0);
        for (int32_t i = 1; i < size; ++i) text += GetSeperatorFor(i) + cellText(i);
        return text;
    }

private:
    void Initialize(std::vector<int32_t> extents);

    int32_t dimension = 1;
    std::vector<int32_t> dimensions{1};
    int32_t size = 1;
    std::vector<int32_t> dimensionBases{1};
};

}  // namespace game::ArrayUtils
