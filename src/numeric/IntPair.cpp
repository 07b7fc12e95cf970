/*
 * Implements the conversions, vector comparisons and texts of the integer records, and the
 * insertion sort behind IntFloatSort. Float constructors of the pair and trio all pass through
 * Floored, while the comparisons go the other way and turn the ints into floats. IntFloatSort
 * fills a list of fixed capacity through Add, and its readers look only at the slots up to
 * m_lastIndex.
 */
#include "numeric/IntPair.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsRounding.h"
#include "numeric/MathUtilsTime.h"

namespace game::MathUtils {

namespace {
std::string OptionalText(const std::optional<int>& value) {
    return StringFromNullableInt(value, "NULL");
}
}  // namespace

IntPair::IntPair(float x_, float y_) : x(Floored(x_)), y(Floored(y_)) {}
IntPair::IntPair(engine::Vector2 vector) : IntPair(vector.x, vector.y) {}
IntPair::IntPair(engine::Vector3 vector) : IntPair(vector.x, vector.y) {}

// A float holds ints exactly only up to 16777216 in size, so larger components may come back
// rounded.
engine::Vector2 IntPair::ToVector() const {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Exact comparison without Floored: 3 does not equal 3.5. A pair built from a vector need not
// equal it either, as an x of -3.0 is stored as -4.
bool IntPair::Equals(engine::Vector2 vector) const {
    return static_cast<float>(x) == vector.x && static_cast<float>(y) == vector.y;
}

bool IntPair::Equals(IntPair pair, engine::Vector3 vector) {
    return pair.Equals(engine::Vector2(vector.x, vector.y));
}

std::string IntPair::ToString() const {
    return std::to_string(x) + ", " + std::to_string(y);
}

IntTrio::IntTrio(std::span<const int> xyz) {
    // The error does not stop construction; the checks below copy what is there, and the member
    // defaults supply the zeros.
    if (xyz.size() < 3)
        Debuger::LogError("MTUT: ERROR: IntTrio recieved an int array of length " +
                          std::to_string(xyz.size()) + " - expected at least 3, missing values set to 0");
    if (xyz.size() > 0) x = xyz[0];
    if (xyz.size() > 1) y = xyz[1];
    if (xyz.size() > 2) z = xyz[2];
}

IntTrio::IntTrio(float x_, float y_, float z_) : x(Floored(x_)), y(Floored(y_)), z(Floored(z_)) {}
IntTrio::IntTrio(engine::Vector3 vector) : IntTrio(vector.x, vector.y, vector.z) {}

engine::Vector3 IntTrio::ToVector() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

bool IntTrio::Equals(engine::Vector2 vector) const {
    return static_cast<float>(x) == vector.x && static_cast<float>(y) == vector.y;
}

bool IntTrio::Equals(engine::Vector3 vector) const {
    return static_cast<float>(x) == vector.x && static_cast<float>(y) == vector.y &&
           static_cast<float>(z) == vector.z;
}

std::string IntTrio::ToString() const {
    return std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z);
}

std::string IntPairNullable::ToString() const {
    // Only a record with no component at all gives this single word; otherwise each component is
    // written in its place, present or not.
    if (IsNull()) return "Null";
    return OptionalText(m_x) + ", " + OptionalText(m_y);
}

std::string NIntTrio::ToString() const {
    if (IsNull()) return "Null";
    return OptionalText(m_x) + ", " + OptionalText(m_y) + ", " + OptionalText(m_z);
}

std::string IntFloat::ToString() const {
    return std::to_string(intValue) + ", " + engine::text::FormatFloat(floatValue);
}

// A negative length becomes capacity 0 rather than turning into a huge size_t.
IntFloatSort::IntFloatSort(int length)
    : m_length(std::max(length, 0)), sortedArray(static_cast<size_t>(m_length)) {}

// The input may be in any order, since Add sorts it. Capacity equals the number of values, so the
// list is full afterwards and takes more only after Clear.
IntFloatSort::IntFloatSort(std::span<const float> orderedFloatValues)
    : IntFloatSort(static_cast<int>(orderedFloatValues.size())) {
    for (float value : orderedFloatValues) Add(value);
}

void IntFloatSort::Add(float nextFloat) {
    if (m_lastIndex + 1 >= m_length) {
        Debuger::LogError("MTUT: ERROR: IntFloatSort is full (length " + std::to_string(m_length) +
                          ") - ignoring the value " + engine::text::FormatFloat(nextFloat));
        return;
    }
    // The new slot index doubles as the insertion number. Adding 3, 1 and 2 stores (0, 3), (1, 1)
    // and (2, 2), which end up sorted as numbers 1, 2, 0.
    ++m_lastIndex;
    sortedArray[static_cast<size_t>(m_lastIndex)] = IntFloat(m_lastIndex, nextFloat);
    IsEmpty = false;
    // A full backward pass with a strict test: equal floats keep their order,
    // and a NaN never moves.
    for (int j = m_lastIndex; j >= 1; --j) {
        auto& before = sortedArray[static_cast<size_t>(j - 1)];
        auto& at = sortedArray[static_cast<size_t>(j)];
        if (before.floatValue > at.floatValue) std::swap(before, at);
    }
}

int IntFloatSort::operator[](int index) const {
    // An empty list has m_lastIndex -1, so every index is refused. Insertion numbers start at 0
    // and cannot clash with the -1.
    if (index < 0 || index > m_lastIndex) return -1;
    return sortedArray[static_cast<size_t>(index)].intValue;
}

std::vector<int> IntFloatSort::GetAsArray() const {
    std::vector<int> result;
    result.reserve(static_cast<size_t>(m_lastIndex + 1));
    for (int i = 0; i <= m_lastIndex; ++i) result.push_back(sortedArray[static_cast<size_t>(i)].intValue);
    return result;
}

// The old entries stay in their slots but are no longer read, and later Adds overwrite them.
// Insertion numbers start again from 0.
void IntFloatSort::Clear() {
    m_lastIndex = -1;
    IsEmpty = true;
}

std::string IntFloatSort::ToString(std::string_view elementSpacer) const {
    if (IsEmpty) return "Null";
    std::string text;
    for (int i = 0; i <= m_lastIndex; ++i) {
        // An element's own text already contains ", ", so the default spacer does not set elements
        // apart from their parts.
        if (i > 0) text += elementSpacer;
        text += sortedArray[static_cast<size_t>(i)].ToString();
    }
    return text;
}

}  // namespace game::MathUtils
