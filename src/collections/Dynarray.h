#pragma once
// A bounded list, a separate root of the collection library: its capacity is
// fixed when built, values are appended until it is full, a removal closes
// the gap, and it answers membership tests, a random pick and a copy of its
// entries that is shared until the next change. No hooks and no logs: every
// refusal is a false result.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/CollectionElement.h"
#include "numeric/Randomizer.h"

namespace game::ArrayUtils {

// Joins texts with ", ", skipping the separator while nothing is written yet.
inline std::string ConcatListed(const std::string& oldString, const std::string& newString) {
    return oldString.empty() ? newString : oldString + ", " + newString;
}

template <class T>
class Dynarray {
public:
    using Stored = std::shared_ptr<const std::vector<T>>;

    explicit Dynarray(int32_t maximumArrayLength) : MaxLength(maximumArrayLength) { Clear(); }
    explicit Dynarray(const std::vector<T>& startingValues)
        : Dynarray(static_cast<int32_t>(startingValues.size()), startingValues) {}
    // Values beyond the capacity are dropped.
    Dynarray(int32_t maximumLength, const std::vector<T>& startingValues) : MaxLength(maximumLength) {
        Clear();
        for (const T& value : startingValues) Add(value);
    }

    int32_t Length() const { return length; }
    bool IsEmpty() const { return isEmpty; }
    bool IsFull() const { return isFull; }
    bool IsNotEmpty() const { return !isEmpty; }
    bool IsNotFull() const { return !isFull; }

    void Clear() {
        values.clear();
        valuesNotInitialized = true;
        storedValues.reset();
        Reset();
    }
    // Keeps the storage for reuse.
    void Reset() {
        length = 0;
        isEmpty = true;
        isFull = false;
        storedValuesUpToDate = false;
    }

    // A capacity below 1 has no slot, so it refuses every add.
    bool Add(const T& newValue) {
        if (isFull || MaxLength < 1) return false;
        if (isEmpty) {
            if (valuesNotInitialized) {
                values.assign(static_cast<size_t>(MaxLength), T{});
                valuesNotInitialized = false;
            }
            isEmpty = false;
        }
        values[length] = newValue;
        ++length;
        if (length == MaxLength) isFull = true;
        storedValuesUpToDate = false;
        return true;
    }
    bool AddNew(const T& newValue) { return Contains(newValue) ? false : Add(newValue); }

    bool Remove(const T& valueToRemove) {
        int32_t foundAtIndex;
        if (!Contains(valueToRemove, foundAtIndex)) return false;
        for (int32_t i = foundAtIndex; i < length - 1; ++i) values[i] = values[i + 1];
        --length;
        isFull = false;
        if (length == 0) isEmpty = true;
        storedValuesUpToDate = false;
        return true;
    }

    bool Contains(const T& queryValue) const {
        int32_t foundAtIndex;
        return Contains(queryValue, foundAtIndex);
    }
    bool Contains(const T& queryValue, int32_t& foundAtIndex) const {
        foundAtIndex = (isEmpty) ? -1 : IndexOfEqual(values, length, queryValue);
        return foundAtIndex >= 0;
    }
    bool ContainsNot(const T& queryValue) const { return !Contains(queryValue); }
    bool ContainsNot(const T& queryValue, int32_t& foundAtIndex) const {
        return !Contains(queryValue, foundAtIndex);
    }

    // The same copy object until the entries change; none when empty.
    Stored GetStored() {
        if (storedValuesUpToDate) return storedValues;
        storedValues = isEmpty
                           ? nullptr
                           : std::make_shared<const std::vector<T>>(values.begin(), values.begin() + length);
        storedValuesUpToDate = true;
        return storedValues;
    }

    // One draw of the shared seeded source when not empty.
    bool CanGetRandom(T& randomValue) const {
        if (isEmpty) {
            randomValue = T{};
            return false;
        }
        randomValue = values[Randomizer::GetRandomIndex(length)];
        return true;
    }
    bool CannotGetRandom(T& randomValue) const { return !CanGetRandom(randomValue); }
    T GetRandom() const {
        T randomValue{};
        CanGetRandom(randomValue);
        return randomValue;
    }

    std::string ToString() const {
        if (isEmpty) return "Null";
        std::string text;
        for (int32_t i = 0; i < length; ++i)
            text = ConcatListed(text, ElementToString(static_cast<const T&>(values[i])));
        return text;
    }

    const int32_t MaxLength;

private:
    int32_t length = 0;
    bool isEmpty = true;
    bool isFull = false;
    std::vector<T> values;
    bool valuesNotInitialized = true;
    Stored storedValues;
    bool storedValuesUpToDate = false;
};

}  // namespace game::ArrayUtils
