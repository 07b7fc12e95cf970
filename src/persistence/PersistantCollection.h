#pragma once
// Collections kept in the key-value store under one store key K each, built on
// the persisted value protocol: they load on first use and write themselves
// back on every change.
//
//   list:          K = element count, K[0], K[1], ... the elements
//   dictionary:    two int lists under K + "Keys" and K + "Values", paired by
//                  position; nothing under K
//   running value: ints under K + "Sum" and K + "Count"; nothing under K
//
// A list rewrites all its element entries and then its length on every
// change; entries past the length that a longer list left behind stay, and
// the length entry decides what is read back.
//
// The smart collections whose slots mirror store entries (List, Array,
// Buffer) are nested here too and defined in PersistantSmartCollections.h.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "persistence/Persistant.h"

namespace game {

class PersistantCollection {
public:
    template <class Type>
    class ClassTypePersistantList;
    class IntList;
    template <class KeyType, class ValueType>
    class ClassTypePersistantDict;
    class IntDict;
    class RunningValue;

    template <class Type>
    class List;
    template <class Type>
    class Array;
    template <class Type>
    class Buffer;
};

template <class Type>
class PersistantCollection::ClassTypePersistantList : public Persistant::ClassTypePersistant {
public:
    // A stored length beyond this is corrupt data: it is logged and only this
    // many elements are read, so a damaged entry can never exhaust memory.
    static constexpr int32_t maxStoredLength = 100000;

    void ConfigureList(std::string_view key, std::string_view variableName, std::string_view ownerName,
                       bool autoSort_, std::optional<int32_t> maxLength_) {
        ConfigurePersistant(key, variableName, ownerName);
        autoSort = autoSort_;
        maxLength = maxLength_;
        if (autoSort && maxLength)
            Debuger::LogError(
                "PSPL: ERROR: Attempt to create an auto-sorted Persistant List WITH a maximum size - these "
                "two "
                "functions are incompatible.  Check logic that allowed the creation of this invalid "
                "listtype");
    }

    // The element count as last loaded or set; reads nothing.
    int32_t Length() const { return length; }

    Type operator[](int32_t index) { return Get(index); }

    void Set(const std::vector<Type>& newValues) { Set(newValues, false); }
    void Set(const std::vector<Type>& newValues, bool forceSet) {
        TryLoadValue();
        if (!forceSet && IsArrayEqualTo(newValues)) return;
        localValues = newValues;
        length = static_cast<int32_t>(newValues.size());
        SortAndSave();
    }
    void Set(int32_t index, const Type& newValue) { CanSet(index, newValue); }
    // False only for an index outside the list (counted from the end when
    // negative); an unchanged element is not written.
    bool CanSet(int32_t index, const Type& newValue) {
        TryLoadValue();
        if (!IsValidIndexRef(index)) return false;
        if (IsValueNotEqualTo(newValue, index)) {
            (*localValues)[static_cast<size_t>(index)] = newValue;
            SortAndSave();
        }
        return true;
    }
    bool CannotSet(int32_t index, const Type& newValue) { return !CanSet(index, newValue); }

    Type Append(int32_t index) { return Append(index, GetOneValue()); }
    Type Append(int32_t index, const Type& appendAmmount) {
        Type appendedValue{};
        CanAppend(index, appendAmmount, appendedValue);
        return appendedValue;
    }
    bool CanAppend(int32_t index) { return CanAppend(index, GetOneValue()); }
    bool CanAppend(int32_t index, const Type& appendAmmount) {
        Type discarded{};
        return CanAppend(index, appendAmmount, discarded);
    }
    bool CanAppend(int32_t index, Type& appendedValue) {
        return CanAppend(index, GetOneValue(), appendedValue);
    }
    bool CanAppend(int32_t index, const Type& appendAmmount, Type& appendedValue) {
        TryLoadValue();
        if (IsValidIndexRef(index)) {
            appendedValue = AppendAndGetValue(index, appendAmmount);
            SortAndSave();
            return true;
        }
        Debuger::Log("!4: " + std::to_string(index));
        appendedValue = GetInvalidValue();
        return false;
    }
    bool CannotAppend(int32_t index) { return !CanAppend(index); }
    bool CannotAppend(int32_t index, const Type& appendAmmount) { return !CanAppend(index, appendAmmount); }
    bool CannotAppend(int32_t index, Type& appendedValue) { return !CanAppend(index, appendedValue); }
    bool CannotAppend(int32_t index, const Type& appendAmmount, Type& appendedValue) {
        return !CanAppend(index, appendAmmount, appendedValue);
    }

    // Appends; with a maximum length the oldest elements beyond it go.
    void Add(const Type& newValue) {
        TryLoadValue();
        if (!localValues) {
            Set(std::vector<Type>{newValue});
            return;
        }
        int32_t n = length + 1, drop = 0;
        if (maxLength && n > *maxLength) {
            drop = n - *maxLength;
            n = *maxLength;
        }
        std::vector<Type> newValues(localValues->begin() + drop, localValues->begin() + drop + (n - 1));
        newValues.push_back(newValue);
        Set(newValues);
    }
    void AddNew(const Type& newValue) { CanAddNew(newValue); }
    bool CanAddNew(const Type& newValue) {
        if (Contains(newValue)) return false;
        Add(newValue);
        return true;
    }
    bool CannotAddNew(const Type& newValue) { return !CanAddNew(newValue); }

    void Sort() { Sort(true); }
    // Exchange sort in place, then written. Descending swaps equal neighbours
    // too, as it always has.
    void Sort(bool sortAscending) {
        TryLoadValue();
        if (sorted || !localValues || length < 2) return;
        for (int32_t pass = 0; pass < length - 1; ++pass)
            for (int32_t i = 0; i < length - 1; ++i)
                if (IsSmallerThanNext(i) != sortAscending)
                    std::swap((*localValues)[static_cast<size_t>(i)],
                              (*localValues)[static_cast<size_t>(i + 1)]);
        sorted = true;
        SaveValue();
    }

    // Deletes the element entries and the length entry; the list is empty
    // (no array) afterwards.
    void Clear() {
        TryLoadValue();
        if (!localValues) return;
        for (int32_t i = 0; i < length; ++i) PlayerPrefences::DeleteKey(GetPlayerPrefsEntryNameFor(i));
        localValues.reset();
        length = 0;
        sorted = false;
        PlayerPrefences::DeleteKey(playerPrefsKey);
    }

    // The list's own array; none when the list is empty. requiredLoading is
    // true when the list was already in memory.
    const std::optional<std::vector<Type>>& Get() {
        TryLoadValue();
        return localValues;
    }
    const std::optional<std::vector<Type>>& Get(bool& requiredLoading) {
        requiredLoading = TryLoadValue();
        return localValues;
    }
    // Element by index (negative counts from the end); the invalid value for
    // an index outside the list, with requiredLoading false.
    Type Get(int32_t index) {
        bool found;
        return Get(index, found);
    }
    Type Get(int32_t index, bool& requiredLoading) {
        TryLoadValue();
        if (IsValidIndexRef(index)) {
            requiredLoading = true;
            return (*localValues)[static_cast<size_t>(index)];
        }
        requiredLoading = false;
        return GetInvalidValue();
    }
    Type GetLast() { return Get(-1); }
    Type GetLast(bool& requiredLoading) { return Get(-1, requiredLoading); }

    Type GetSum() {
        TryLoadValue();
        Type sum = GetZeroValue();
        for (int32_t i = 0; localValues && i < length; ++i) sum = GetSummed(sum, i);
        return sum;
    }
    float GetAverage() {
        TryLoadValue();
        if (!localValues || length == 0) return 0.0f;
        float total = 0.0f;
        for (int32_t i = 0; i < length; ++i) total += GetAsFloat(i);
        return total / static_cast<float>(length);
    }
    int32_t GetAverageAsInt() { return engine::SaturateToInt(GetAverage()); }

    bool Contains(const Type& queryValue) {
        int32_t foundAtIndex;
        return Contains(queryValue, foundAtIndex);
    }
    bool Contains(const Type& queryValue, int32_t& foundAtIndex) {
        TryLoadValue();
        foundAtIndex = -1;
        for (int32_t i = 0; localValues && i < length; ++i)
            if (IsValueEqualTo(queryValue, i)) {
                foundAtIndex = i;
                return true;
            }
        return false;
    }
    bool ContainsNot(const Type& queryValue) { return !Contains(queryValue); }
    bool ContainsNot(const Type& queryValue, int32_t& foundAtIndex) {
        return !Contains(queryValue, foundAtIndex);
    }
    // Whether the value was there; when it was not, it is added.
    bool ContainsNew(const Type& queryValue) {
        int32_t foundAtIndex;
        return ContainsNew(queryValue, foundAtIndex);
    }
    bool ContainsNew(const Type& queryValue, int32_t& foundAtIndex) {
        if (Contains(queryValue, foundAtIndex)) return true;
        Add(queryValue);
        return false;
    }
    bool ContainsNotNew(const Type& queryValue) { return !ContainsNew(queryValue); }
    bool ContainsNotNew(const Type& queryValue, int32_t& foundAtIndex) {
        return !ContainsNew(queryValue, foundAtIndex);
    }

    bool IsEmpty() {
        TryLoadValue();
        return !localValues;
    }
    bool IsNotEmpty() { return !IsEmpty(); }

    std::string GetAsString() { return ConvertToString(std::nullopt); }
    std::string GetAsString(int32_t valueIndex) { return ConvertToString(valueIndex); }
    std::string ToString() { return ConvertToString(std::nullopt); }
    std::string ToString(int32_t valueIndex) { return ConvertToString(valueIndex); }

    void SortAndSave() {
        sorted = false;
        if (autoSort) Sort();
        SaveValue();
    }

    // Negative indices count from the end and are replaced in queryIndex
    // (when the list has elements); false for an empty list.
    bool IsValidIndexRef(int32_t& queryIndex) const {
        if (!localValues) return false;
        if (queryIndex < 0) queryIndex += length;
        return IsValidIndex(queryIndex);
    }
    bool IsValidIndex(int32_t queryIndex) const {
        return queryIndex >= 0 && queryIndex < length && localValues &&
               queryIndex < static_cast<int32_t>(localValues->size());
    }

    std::string GetPlayerPrefsEntryNameFor(int32_t index) const {
        return playerPrefsKey + "[" + std::to_string(index) + "]";
    }
    // The same name written into a buffer the list keeps: saving a list
    // (as the run does on every segment passed) builds no new texts. It
    // holds until the next call.
    const std::string& EntryNameFor(int32_t index) const {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
        entryName.assign(playerPrefsKey);
        entryName += '[';
        entryName.append(digits, end);
        entryName += ']';
        return entryName;
    }

    std::string ConvertToString(std::optional<int32_t> valueIndex) {
        TryLoadValue();
        if (!localValues) return "Null";
        if (valueIndex) return IsValidIndex(*valueIndex) ? ValueToString(*valueIndex, {}) : "Invalid";
        if (length == 0) return "Empty";
        std::string text = ValueToString(0, {});
        for (int32_t i = 1; i < length; ++i) text += ", " + ValueToString(i, {});
        return text;
    }

    bool IsArrayEqualTo(const std::vector<Type>& queryValues) const {
        if (static_cast<int32_t>(queryValues.size()) != length) return false;
        for (int32_t i = 0; i < length; ++i)
            if (IsValueNotEqualTo(queryValues[static_cast<size_t>(i)], i)) return false;
        return true;
    }
    bool IsArrayNotEqualTo(const std::vector<Type>& queryValues) const {
        return !IsArrayEqualTo(queryValues);
    }
    bool IsValueNotEqualTo(const Type& queryValue, int32_t index) const {
        return !IsValueEqualTo(queryValue, index);
    }
    bool IsSmallerThanNext(int32_t index) const { return !IsGreaterThanNext(index); }

protected:
    virtual Type GetOneValue() const = 0;
    virtual Type GetZeroValue() const = 0;
    virtual Type GetInvalidValue() const = 0;
    virtual Type GetSummed(const Type& firstValue, int32_t indexOfSecondValue) const = 0;
    virtual Type AppendAndGetValue(int32_t index, const Type& appendAmmount) = 0;
    virtual float GetAsFloat(int32_t index) const = 0;
    virtual bool IsValueEqualTo(const Type& queryValue, int32_t index) const = 0;
    virtual bool IsGreaterThanNext(int32_t index) const = 0;
    virtual void WriteValueToPlayerPrefs(const std::string& playerPrefsValueName, int32_t index) = 0;
    virtual void ReadValueFromPlayerPrefs(const std::string& playerPrefsValueName, int32_t index) = 0;
    virtual std::string ValueToString(int32_t index, std::string_view format) const = 0;

    void WriteToPlayerPrefs() override {
        if (!localValues) return;
        for (int32_t i = 0; i < length; ++i) WriteValueToPlayerPrefs(EntryNameFor(i), i);
        PlayerPrefences::SetInt(playerPrefsKey, length);
    }
    bool ReadFromPlayerPrefs() override {
        if (!PlayerPrefences::HasKey(playerPrefsKey)) return false;
        length = PlayerPrefences::GetInt(playerPrefsKey);
        if (length <= 0) {
            if (length < 0)
                Debuger::LogError("PSPL: ERROR: " + Name + " has a stored length of " +
                                  std::to_string(length) + " under " + playerPrefsKey + "; it loads empty");
            length = 0;
            return true;
        }
        if (length > maxStoredLength) {
            Debuger::LogError("PSPL: ERROR: " + Name + " has a stored length of " + std::to_string(length) +
                              " under " + playerPrefsKey + "; only the first " +
                              std::to_string(maxStoredLength) + " elements are read");
            length = maxStoredLength;
        }
        if (!localValues || static_cast<int32_t>(localValues->size()) != length)
            localValues.emplace(static_cast<size_t>(length));
        for (int32_t i = 0; i < length; ++i) ReadValueFromPlayerPrefs(EntryNameFor(i), i);
        return true;
    }

    Type& Element(int32_t index) { return (*localValues)[static_cast<size_t>(index)]; }
    const Type& Element(int32_t index) const { return (*localValues)[static_cast<size_t>(index)]; }

    std::optional<std::vector<Type>> localValues;
    bool autoSort = false;
    bool sorted = false;
    std::optional<int32_t> maxLength;

private:
    int32_t length = 0;
    mutable std::string entryName;  // EntryNameFor's buffer
};

// A persisted list of ints; a missing element entry reads as 0.
class PersistantCollection::IntList : public ClassTypePersistantList<int32_t> {
public:
    static constexpr int32_t oneValue = 1;
    static constexpr int32_t zeroValue = 0;
    static constexpr int32_t invalidValue = -1;

    IntList() = default;
    explicit IntList(std::string_view key, std::string_view variableName = {},
                     std::string_view ownerName = {}) {
        ConfigureList(key, variableName, ownerName, false, std::nullopt);
    }
    template <std::same_as<bool> B>
    IntList(std::string_view key, B autoSort_) {
        ConfigureList(key, {}, {}, autoSort_, std::nullopt);
    }
    template <std::same_as<bool> B>
    IntList(std::string_view key, std::string_view variableName, B autoSort_) {
        ConfigureList(key, variableName, {}, autoSort_, std::nullopt);
    }
    template <std::same_as<bool> B>
    IntList(std::string_view key, std::string_view variableName, std::string_view ownerName, B autoSort_) {
        ConfigureList(key, variableName, ownerName, autoSort_, std::nullopt);
    }
    IntList(std::string_view key, int32_t maxLength_) { ConfigureList(key, {}, {}, false, maxLength_); }
    IntList(std::string_view key, std::string_view variableName, int32_t maxLength_) {
        ConfigureList(key, variableName, {}, false, maxLength_);
    }
    IntList(std::string_view key, std::string_view variableName, std::string_view ownerName,
            int32_t maxLength_) {
        ConfigureList(key, variableName, ownerName, false, maxLength_);
    }

protected:
    int32_t GetOneValue() const override { return oneValue; }
    int32_t GetZeroValue() const override { return zeroValue; }
    int32_t GetInvalidValue() const override { return invalidValue; }
    int32_t GetSummed(const int32_t& firstValue, int32_t indexOfSecondValue) const override;
    int32_t AppendAndGetValue(int32_t index, const int32_t& appendAmmount) override;
    float GetAsFloat(int32_t index) const override { return static_cast<float>(Element(index)); }
    bool IsValueEqualTo(const int32_t& queryValue, int32_t index) const override {
        return queryValue == Element(index);
    }
    bool IsGreaterThanNext(int32_t index) const override { return Element(index) > Element(index + 1); }
    void WriteValueToPlayerPrefs(const std::string& playerPrefsValueName, int32_t index) override;
    void ReadValueFromPlayerPrefs(const std::string& playerPrefsValueName, int32_t index) override;
    std::string ValueToString(int32_t index, std::string_view format) const override;
};

}  // namespace game
