/*
 * Converts between one index per dimension and a single flat index, and works out the separators
 * for printing a grid. Initialize checks the extents and derives a base, or stride, for each
 * dimension; the conversions in both directions rest on those bases. CanGetIndex is the checked
 * way in, reporting bad input to the log, while ToIndex and ToIndices do bare arithmetic and leave
 * range checks to the caller. The separator functions compare the indices of neighbouring cells to
 * find where a row or a larger block ends.
 */
#include "collections/MultiIndexer.h"

#include <limits>

#include "framework/Debuger.h"

namespace game::ArrayUtils {

// Null and empty get words of their own so that the two can be told apart in a log line.
std::string IntArrayToString(const std::vector<int32_t>* array) {
    if (array == nullptr) return "NULL";
    if (array->empty()) return "EMPTY";
    std::string text;
    for (size_t i = 0; i < array->size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string((*array)[i]);
    }
    return text;
}

// Both ends are included: upTo 5 with startingAt 2 gives a count of 4 and the values 2, 3, 4, 5. A
// range that holds nothing gives nullopt, not an empty vector.
std::optional<std::vector<int32_t>> CountOutArray(int32_t upTo, int32_t startingAt) {
    int64_t count = static_cast<int64_t>(upTo) - startingAt + 1;
    if (count < 1) return std::nullopt;
    std::vector<int32_t> counted;
    counted.reserve(static_cast<size_t>(count));
    // The counter is 64-bit because a 32-bit one could not step past upTo when that is the largest
    // int32_t.
    for (int64_t value = startingAt; value <= upTo; ++value) counted.push_back(static_cast<int32_t>(value));
    return counted;
}

MultiIndexer::MultiIndexer(std::vector<int32_t> dimensions_) {
    Initialize(std::move(dimensions_));
}
MultiIndexer::MultiIndexer(MathUtils::IntPair dimensions_) {
    Initialize(dimensions_.ToArray());
}
MultiIndexer::MultiIndexer(MathUtils::IntTrio dimensions_) {
    Initialize(dimensions_.ToArray());
}

void MultiIndexer::Initialize(std::vector<int32_t> extents) {
    if (extents.empty()) {
        Debuger::LogError(
            "ARUT:  MTIN: Received zero indexes for configuring a multi-dimensional collection");
        return;
    }
    std::vector<int32_t> bases(extents.size());
    int64_t product = 1;
    for (size_t i = 0; i < extents.size(); ++i) {
        // The base is the product of the extents before this one. Extents 4, 3, 2 give bases 1, 4,
        // 12 and a size of 24.
        bases[i] = static_cast<int32_t>(product);
        product *= extents[i];
        // Checked on every round, so the product always fits the cast to a 32-bit base in the next
        // round and cannot overflow its 64 bits.
        if (extents[i] < 1 || product > std::numeric_limits<int32_t>::max()) {
            Debuger::LogError("ARUT:  MTIN: Received invalid extents " + IntArrayToString(extents) +
                              " for configuring a multi-dimensional collection");
            return;
        }
    }
    // The members are assigned only after every extent has passed, so rejected extents never leave
    // a half-configured indexer.
    dimension = static_cast<int32_t>(extents.size());
    dimensions = std::move(extents);
    dimensionBases = std::move(bases);
    size = static_cast<int32_t>(product);
}

// Callers must go by the returned bool: on failure singleIndex may hold -1 or the rejected value
// itself.
bool MultiIndexer::CanGetIndex(const std::vector<int32_t>& indices, int32_t& singleIndex) const {
    const int32_t count = static_cast<int32_t>(indices.size());
    // A lone index is taken as a flat index whatever the number of dimensions, so it is checked
    // against the whole size.
    if (count == 1) {
        singleIndex = indices[0];
        if (singleIndex >= 0 && singleIndex < size) return true;
        Debuger::LogError("ARUT: CTMC: Problem with received single index: " + std::to_string(singleIndex) +
                          ",\n  which is outside the range of this array (whose indexes are 0 to " +
                          std::to_string(size - 1) +
                          ")\n  dimensionBases: " + IntArrayToString(dimensionBases));
        return false;
    }
    if (count != dimension) {
        Debuger::LogError("ARUT: CTMC: Received " + std::to_string(count) + " indexes for a " +
                          std::to_string(dimension) + "-dimensional array");
        singleIndex = -1;
        return false;
    }
    singleIndex = ToIndex(indices);
    if (singleIndex < 0 || singleIndex >= size) {
        Debuger::LogError(
            "ARUT: CTMC: Problem converting indices: " + IntArrayToString(indices) + " indexes to a " +
            std::to_string(dimension) + "-dimensional index: " + std::to_string(singleIndex) +
            ",\n  which is outside the range of this array (whose indexes are 0 to " +
            std::to_string(size - 1) + ")\n  dimensionBases: " + IntArrayToString(dimensionBases));
        return false;
    }
    // Each index must also lie in its own dimension: a flat index that
    // happens to be in range would otherwise name another cell.
    for (int32_t d = 0; d < dimension; ++d) {
        // With extents 4 and 3, the indices 5, 0 give flat index 5, which is in range but belongs
        // to the cell 1, 1.
        if (indices[d] < 0 || indices[d] >= dimensions[d]) {
            Debuger::LogError("ARUT: CTMC: Problem with received indices: " + IntArrayToString(indices) +
                              ",\n  index " + std::to_string(indices[d]) +
                              " is outside the range of its dimension (whose indexes are 0 to " +
                              std::to_string(dimensions[d] - 1) + ")");
            singleIndex = -1;
            return false;
        }
    }
    return true;
}

// Sums in 64 bits and does not check ranges. Missing trailing indices count as 0 and surplus ones
// are ignored. With bases 1, 4, 12 the indices 1, 1, 1 give 17.
int32_t MultiIndexer::ToIndex(const std::vector<int32_t>& indices) const {
    int64_t single = 0;
    for (int32_t d = 0; d < dimension && d < static_cast<int32_t>(indices.size()); ++d)
        single += static_cast<int64_t>(indices[d]) * dimensionBases[d];
    return static_cast<int32_t>(single);
}

std::vector<int32_t> MultiIndexer::ToIndices(int32_t singleIndex) const {
    std::vector<int32_t> indices(static_cast<size_t>(dimension), 0);
    int32_t remaining = singleIndex;
    // Works from the largest base down, leaving the remainder to the smaller ones. With bases 1,
    // 4, 12, index 17 gives 1 with 5 left, then 1 with 1 left, then 1. Once nothing remains, the
    // lower indices keep their initial 0.
    for (int32_t d = dimension - 1; d >= 0 && remaining > 0; --d) {
        indices[d] = remaining / dimensionBases[d];
        remaining -= indices[d] * dimensionBases[d];
    }
    return indices;
}

// Counts the dimensions that fall back to 0 on the step from the previous cell. With extents 4, 3,
// 2, index 4 goes from 3, 0, 0 to 0, 1, 0 and gives 1; index 12 goes from 3, 2, 0 to 0, 0, 1 and
// gives 2. A dimension of extent 1 stays at 0 and never counts.
int32_t MultiIndexer::GetIndexResetsFor(int32_t singleIndex) const {
    // The first cell has no predecessor to compare with.
    if (singleIndex == 0) return 0;
    std::vector<int32_t> now = ToIndices(singleIndex);
    std::vector<int32_t> before = ToIndices(singleIndex - 1);
    int32_t resets = 0;
    for (int32_t d = 0; d < dimension; ++d)
        if (now[d] == 0 && before[d] != 0) ++resets;
    return resets;
}

std::string MultiIndexer::GetSeperatorFor(int32_t singleIndex) const {
    int32_t resets = GetIndexResetsFor(singleIndex);
    // One newline per reset: in that grid a new row starts on the next line, and a new layer at
    // index 12 follows a blank line.
    return resets == 0 ? ", " : std::string(static_cast<size_t>(resets), '\n');
}

}  // namespace game::ArrayUtils
