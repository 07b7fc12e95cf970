/*
 * Keeps a cursor inside its bounds: relative moves go through WrappedStep, with ShiftIndex
 * reporting success and ShiftedIndex reporting the position. The Append, Descend and Get forms
 * only choose direction and return style. Construction, Set and Reset place the cursor directly
 * and do not consult m_isValid.
 */
#include "numeric/Index.h"

#include <cstdint>

#include "framework/Debuger.h"
#include "numeric/MathUtilsIndexing.h"

namespace game::MathUtils {

Index::Index(int arrayLength) : Index(0, arrayLength - 1, 0) {}
Index::Index(int arrayLength, int startAt) : Index(0, arrayLength - 1, startAt) {}
Index::Index(int minIndex, int maxIndex, int startAt) {
    InitializeIndex(minIndex, maxIndex, startAt);
}

void Index::InitializeIndex(int min, int max, int startAt) {
    // The bounds must be in place before the position, since Indexed reads them through Min and
    // Max.
    Initialize(min, max, true);
    startingValue = startAt;
    // An array of length 1 arrives as max 0 and an empty one as max -1, so neither is valid.
    m_isValid = max >= 1 && min >= 0 && max >= min;
    m_value = HasWithin(startAt) ? startAt : Indexed(startAt);
}

std::string Index::ToString() const {
    return std::to_string(m_value);
}

int Index::Indexed(int value) const {
    return MathUtils::Indexed(value, Min(), Max());
}

// Callers check m_isValid first, because a zero length would make the % divide by zero. In 0..4,
// stepping 1 from 4 gives raw 5, remainder 0, position 0.
int Index::WrappedStep(int64_t by) const {
    int64_t raw = m_value + by;
    int64_t lower = Min(), length = static_cast<int64_t>(Max()) - Min() + 1;
    int64_t r = (raw - lower) % length;
    // The remainder keeps the sign of its left side: from 0 in 0..4 a step of -1 leaves -1, raised
    // here to 4.
    if (r < 0) r += length;
    return static_cast<int>(lower + r);
}

bool Index::ShiftIndex(int64_t by) {
    if (!m_isValid) return false;
    m_value = WrappedStep(by);
    return true;
}

int Index::ShiftedIndex(int64_t by) {
    // A valid index starts at 0 or above, so -1 cannot be mistaken for a position.
    if (!m_isValid) return -1;
    m_value = WrappedStep(by);
    return m_value;
}

bool Index::Append() {
    return ShiftIndex(1);
}
bool Index::Append(int by) {
    return ShiftIndex(by);
}
bool Index::Descend() {
    return ShiftIndex(-1);
}
bool Index::Descend(int by) {
    // Widened before negating, as the lowest int has no positive int counterpart.
    return ShiftIndex(-static_cast<int64_t>(by));
}
// The Get forms move the cursor too: calling one twice steps twice.
int Index::GetAppended() {
    return ShiftedIndex(1);
}
int Index::GetAppended(int by) {
    return ShiftedIndex(by);
}
int Index::GetNext() {
    return ShiftedIndex(1);
}
int Index::GetDescended() {
    return ShiftedIndex(-1);
}
int Index::GetDescended(int by) {
    return ShiftedIndex(-static_cast<int64_t>(by));
}
int Index::GetPrevious() {
    return ShiftedIndex(-1);
}

bool Index::Set(int to) {
    if (HasWithin(to)) {
        m_value = to;
        return true;
    }
    m_value = Indexed(to);
    return false;
}

bool Index::Set(const Index& other) {
    // Takes over only the other's position, not its bounds or validity.
    return Set(other.Value());
}

bool Index::Set(std::optional<int> to) {
    if (!to) {
        Debuger::LogError("MTUT: ERROR: Index.Set recieved a missing value - keeping the position " +
                          std::to_string(m_value));
        return false;
    }
    return Set(*to);
}

void Index::Reset() {
    // startingValue is stored as it was given, so it is tested and wrapped again here.
    m_value = HasWithin(startingValue) ? startingValue : Indexed(startingValue);
}

}  // namespace game::MathUtils
