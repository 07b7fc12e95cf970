/*
 * Keeps the latest values in windows of fixed length and answers questions about them, and also
 * holds running extremes and a stepping value. The float and int buffers share the counters and
 * flags of ClasstypeBuffers, while each owns its array. An Add goes through Store, and the
 * counters move only when Store reports that the window was not yet full. Reads check for an empty
 * buffer first and then look at the readable slots. The running and stepped types work
 * independently of the buffers.
 */
#include "numeric/Buffer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "numeric/NumberText.h"

namespace game::MathUtils {

// Resets the counters and flags but not the array, whose old values simply stop being readable.
void ClasstypeBuffers::Clear() {
    m_totalStored = 0;
    NextFreeIndex = 0;
    m_isEmpty = true;
    isFilled = false;
    hasMultipleValues = false;
}

// Callers must size their array by the returned length, not by the one they passed: 0 or less
// becomes 1. That minimum keeps array[0] and array.back() valid.
int ClasstypeBuffers::InitializeBuffer(int length, bool clearCurrentValues) {
    if (length < 1) {
        Debuger::LogError("MTUT: CTBF: ERROR: attempt to create a buffer of length " +
                          std::to_string(length) + " - overriding to length of 1");
        length = 1;
    }
    m_lengthMax = length;
    if (clearCurrentValues) Clear();
    return length;
}

// The free index can exceed the array after a change to a shorter length that kept the counters.
// Index 5 with an array of 3 gives 3 readable slots.
int ClasstypeBuffers::ReadableSlots(size_t arraySize) const {
    return NextFreeIndex < static_cast<int>(arraySize) ? NextFreeIndex : static_cast<int>(arraySize);
}

void ClasstypeBuffers::AppendTotalsAndFlags() {
    ++m_totalStored;
    ++NextFreeIndex;
    // In a buffer of length 3, the third stored value sets this flag, and from then on Store
    // shifts instead of filling.
    if (NextFreeIndex >= m_lengthMax) isFilled = true;
    m_isEmpty = false;
    if (m_totalStored >= 2) hasMultipleValues = true;
}

namespace {
// Shifts a full window left and puts the value last, or stores it in the next
// free slot; a slot beyond a shrunk array loses the value (logged).
template <class T>
bool Store(std::vector<T>& array, bool isFilled, int nextFreeIndex, T value, const char* tag) {
    if (isFilled) {
        // A full window of 1, 2, 3 that receives 4 becomes 2, 3, 4. The cost grows with the
        // length, and false tells the caller to leave the counters as they are.
        for (size_t i = 0; i + 1 < array.size(); ++i) array[i] = array[i + 1];
        array.back() = value;
        return false;
    }
    if (nextFreeIndex < static_cast<int>(array.size())) {
        array[static_cast<size_t>(nextFreeIndex)] = value;
    } else {
        std::string valueText;
        if constexpr (std::is_same_v<T, float>)
            valueText = engine::text::FormatFloat(value);
        else
            valueText = std::to_string(value);
        Debuger::LogError(std::string("MTUT: ") + tag + ": ERROR: attempt to add value " + valueText +
                          " to index " + std::to_string(nextFreeIndex) + " of array of length " +
                          std::to_string(array.size()));
    }
    // A lost value returns true as well. The counters then advance, the free index is at or past
    // the length, and the buffer is marked filled, so later values are shifted in.
    return true;
}

// Minimum, maximum, smallest and largest magnitude over the first `count`
// slots; ties keep the earlier slot.
template <class T>
T Pick(const std::vector<T>& array, int count, int goal) {
    // Needs at least one slot. The case numbers must match the values of Operation, which the
    // callers cast to int. For -5, 2, -1 the four goals give -5, 2, -1 and -5.
    T chosen = array[0];
    for (int i = 1; i < count; ++i) {
        T slot = array[static_cast<size_t>(i)];
        switch (goal) {
            case 0:
                if (slot < chosen) chosen = slot;
                break;
            case 1:
                if (slot > chosen) chosen = slot;
                break;
            case 2:
                // Comparing as double lets the lowest int have a magnitude, which would overflow
                // as an int.
                if (std::fabs(static_cast<double>(slot)) < std::fabs(static_cast<double>(chosen)))
                    chosen = slot;
                break;
            case 3:
                if (std::fabs(static_cast<double>(slot)) > std::fabs(static_cast<double>(chosen)))
                    chosen = slot;
                break;
            default:
                return array[0];
        }
    }
    return chosen;
}
}  // namespace

Buffer::Buffer(int length) {
    array.assign(static_cast<size_t>(InitializeBuffer(length, true)), 0.0f);
}

void Buffer::SetNew(int newLength, bool clearCurrentValues) {
    array.assign(static_cast<size_t>(InitializeBuffer(newLength, clearCurrentValues)), 0.0f);
}

void Buffer::Add(float valueToAdd) {
    if (Store(array, isFilled, NextFreeIndex, valueToAdd, "FLBF")) AppendTotalsAndFlags();
}

int Buffer::StoredSlots() const {
    return ReadableSlots(array.size());
}

float Buffer::Get(Operation goal) const {
    // An empty buffer answers -1, which a caller cannot tell from a stored -1 without asking
    // IsEmpty.
    if (IsEmpty()) return -1.0f;
    if (!hasMultipleValues) return array[0];
    int count = StoredSlots();
    // The average needs a sum over the slots, so it is worked out below instead of in Pick: 2, 4
    // and 9 give 15 / 3 = 5.
    if (goal != Operation::Average) return Pick(array, count, static_cast<int>(goal));
    float sum = array[0];
    for (int i = 1; i < count; ++i) sum += array[static_cast<size_t>(i)];
    return sum / static_cast<float>(TotalStored());
}

// The value is stored first, so it takes part in the result; in a full buffer the oldest value has
// already dropped out.
float Buffer::AddAndGetAverage(float valueToAdd) {
    Add(valueToAdd);
    return GetAverage();
}
float Buffer::AddAndGetMinimum(float valueToAdd) {
    Add(valueToAdd);
    return GetMinimum();
}
float Buffer::AddAndGetMaximum(float valueToAdd) {
    Add(valueToAdd);
    return GetMaximum();
}
float Buffer::AddAndGetSmallest(float valueToAdd) {
    Add(valueToAdd);
    return GetSmallest();
}
float Buffer::AddAndGetLargest(float valueToAdd) {
    Add(valueToAdd);
    return GetLargest();
}

float Buffer::GetLast() const {
    if (IsEmpty()) return -1.0f;
    int count = StoredSlots();
    // The newest value sits in the highest readable slot, both while the window fills and after it
    // shifts.
    return count > 0 ? array[static_cast<size_t>(count - 1)] : -1.0f;
}

bool Buffer::Contains(int queryValue) const {
    if (IsEmpty()) return false;
    // The comparison is exact: 2 finds 2.0 but not 2.1.
    float query = static_cast<float>(queryValue);
    for (int i = 0; i < StoredSlots(); ++i)
        if (array[static_cast<size_t>(i)] == query) return true;
    return false;
}

std::string Buffer::ToString() const {
    if (IsEmpty()) return "Buffer: [empty]";
    std::string text = "Buffer: [" + NumberText::FormatPattern(array[0], "0.00");
    // Runs over the whole array, so slots not yet filled are printed too. Only the first value
    // gets the two-decimal pattern.
    for (size_t i = 1; i < array.size(); ++i) text += ", " + engine::text::FormatFloat(array[i]);
    return text + "]";
}

BufferInt::BufferInt(int length) {
    array.assign(static_cast<size_t>(InitializeBuffer(length, true)), 0);
}

void BufferInt::SetNewLength(int newLength, bool clearCurrentValues) {
    array.assign(static_cast<size_t>(InitializeBuffer(newLength, clearCurrentValues)), 0);
}

void BufferInt::Add(int valueToAdd) {
    if (Store(array, isFilled, NextFreeIndex, valueToAdd, "INBF")) AppendTotalsAndFlags();
}

int BufferInt::StoredSlots() const {
    return ReadableSlots(array.size());
}

int BufferInt::Get(Operation goal) const {
    if (IsEmpty()) return -1;
    if (!hasMultipleValues) return array[0];
    return Pick(array, StoredSlots(), static_cast<int>(goal));
}

float BufferInt::GetAverage() const {
    if (IsEmpty()) return -1.0f;
    if (!hasMultipleValues) return static_cast<float>(array[0]);
    // Summing in 64 bits avoids signed overflow before the deliberate wrap. Two values of
    // 2000000000 sum to 4000000000, which wraps to -294967296 and averages -147483648.
    int64_t sum = 0;
    for (int i = 0; i < StoredSlots(); ++i) sum += array[static_cast<size_t>(i)];
    // The sum is an int sum: it wraps as 32-bit arithmetic does.
    return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(sum))) /
           static_cast<float>(TotalStored());
}

float BufferInt::AddAndGetAverage(int valueToAdd) {
    Add(valueToAdd);
    return GetAverage();
}
int BufferInt::AddAndGetMinimum(int valueToAdd) {
    Add(valueToAdd);
    return GetMinimum();
}
int BufferInt::AddAndGetMaximum(int valueToAdd) {
    Add(valueToAdd);
    return GetMaximum();
}
int BufferInt::AddAndGetSmallest(int valueToAdd) {
    Add(valueToAdd);
    return GetSmallest();
}
int BufferInt::AddAndGetLargest(int valueToAdd) {
    Add(valueToAdd);
    return GetLargest();
}

int BufferInt::GetLast() const {
    if (IsEmpty()) return -1;
    int count = StoredSlots();
    return count > 0 ? array[static_cast<size_t>(count - 1)] : -1;
}

bool BufferInt::Contains(int queryValue) const {
    if (IsEmpty()) return false;
    for (int i = 0; i < StoredSlots(); ++i)
        if (array[static_cast<size_t>(i)] == queryValue) return true;
    return false;
}

std::string BufferInt::ToString() const {
    if (IsEmpty()) return "IntBuffer: [empty]";
    std::string text = "IntBuffer: [";
    for (size_t i = 0; i < array.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(array[i]);
    return text + "]";
}

// Returns true when the value becomes the new result. The first value is taken whatever m_result
// holds, and a tie does not count as better. In minimum mode 5, 7, 3 return true, false, true.
bool RunningFloat::CheckAgainst(float checkValue) {
    bool beats = minMode ? checkValue < m_result : checkValue > m_result;
    if (!firstValue && !beats) return false;
    m_result = checkValue;
    firstValue = false;
    return true;
}

// Follows the same rules as RunningFloat, compared as ints.
bool RunningInt::CheckAgainst(int checkValue) {
    bool beats = minMode ? checkValue < m_result : checkValue > m_result;
    if (!firstValue && !beats) return false;
    m_result = checkValue;
    firstValue = false;
    return true;
}

SteppedFloat::SteppedFloat(float stepSize, float minValue, float maxValue)
    : SteppedFloat(stepSize, minValue, maxValue, false) {}

SteppedFloat::SteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax)
    : value(minValue), range(minValue, maxValue), step(stepSize), rebound(reboundOffMax) {
    // A step longer than the whole range, in either direction, is first brought down through the
    // range; one exactly as long is kept.
    if (range.Distance() < std::fabs(stepSize)) step = range.Indexed(stepSize);
}

// Steps before it returns, so the first call gives minValue + step and not minValue: from 0 with
// step 0.25 it gives 0.25.
float SteppedFloat::GetNext() {
    value += step;
    if (!range.ContainsNot(value)) return value;
    if (rebound) {
        value = range.Rebounded(value);
        // Turning the step round makes later calls run the other way. This happens at whichever
        // end the value leaves, not just at the maximum.
        step = -step;
    } else {
        value = range.Indexed(value);
        if (range.DoesNotBorder(value)) value -= step;
    }
    return value;
}

}  // namespace game::MathUtils
