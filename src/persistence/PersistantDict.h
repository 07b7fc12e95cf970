#pragma once
// The persisted dictionary: keys and values in two persisted lists paired by
// position (K + "Keys" and K + "Values"). Appending to a present key writes
// only the value list; a new key writes the key list, then the value list.

#include "persistence/PersistantCollection.h"

namespace game {

template <class KeyType, class ValueType>
class PersistantCollection::ClassTypePersistantDict : public Persistant::ClassTypePersistant {
public:
    static constexpr std::string_view keysSuffix = "Keys";
    static constexpr std::string_view valuesSuffix = "Values";
    static constexpr std::string_view stringFormat = "{0}:{1}";

    void ConfigureDict(std::string_view key, std::string_view variableName, std::string_view ownerName,
                       bool autoSort_, const ValueType& defaultValue_, const ValueType& oneValue_) {
        if (variableName.empty()) variableName = key;
        ConfigurePersistant(key, variableName, ownerName);
        const std::string name(variableName);
        CreateKeysAndValues(playerPrefsKey + std::string(keysSuffix), name + "'s Keys",
                            playerPrefsKey + std::string(valuesSuffix), name + "'s Values");
        defaultValue = defaultValue_;
        oneValue = oneValue_;
        autoSort = autoSort_;
    }

    int32_t Length() {
        const auto& keys = GetStoredKeys();
        return keys ? static_cast<int32_t>(keys->size()) : 0;
    }

    ValueType operator[](const KeyType& key) { return Get(key); }

    void Set(const KeyType& key, const ValueType& newValue) {
        int32_t index;
        if (!ContainsStoredKey(key, index)) {
            AddKeyValueAndSort(key, newValue);
        } else if (!IsValueEqualTo(ValueAt(index), newValue)) {
            SetStoredValue(index, newValue);
        }
    }

    // A key already present is logged and left as it is.
    void Add(const KeyType& newKey, const ValueType& newValue) {
        if (CannotAdd(newKey, newValue))
            Debuger::LogError("PSID: ERROR: Attempted to add duplicate key of " + PlainValueText(newKey) +
                              " to Persistant.IntDict " + Name + "\nCurrent values are: " + ToString());
    }
    bool CanAdd(const KeyType& newKey, const ValueType& newValue) {
        if (ContainsStoredKey(newKey)) return false;
        AddKeyValueAndSort(newKey, newValue);
        return true;
    }
    bool CannotAdd(const KeyType& newKey, const ValueType& newValue) { return !CanAdd(newKey, newValue); }

    ValueType Append(const KeyType& key) { return Append(key, oneValue); }
    // A missing key is added with the amount as its value.
    ValueType Append(const KeyType& key, const ValueType& appendAmmount) {
        int32_t index;
        if (ContainsStoredKey(key, index)) return AppendStoredValue(index, appendAmmount);
        AddKeyValueAndSort(key, appendAmmount);
        return appendAmmount;
    }

    void SortKeys() { SortKeys(true); }
    // Pairs move together; each list is written only when its order changed.
    void SortKeys(bool sortAscending) {
        if (sorted || Length() < 2) return;
        std::vector<KeyType> keys = *GetStoredKeys();
        std::vector<ValueType> values = *GetStoredValues();
        const size_t n = keys.size();
        for (size_t pass = 0; pass + 1 < n; ++pass)
            for (size_t i = 0; i + 1 < n; ++i)
                if (IsKeyLesserThan(keys[i], keys[i + 1]) != sortAscending) {
                    std::swap(keys[i], keys[i + 1]);
                    std::swap(values[i], values[i + 1]);
                }
        sorted = true;
        SetStoredKeys(keys);
        SetStoredValues(values);
    }

    void Clear() { ClearStored(); }

    const std::optional<std::vector<KeyType>>& GetKeys() { return GetStoredKeys(); }
    const std::optional<std::vector<ValueType>>& GetValues() { return GetStoredValues(); }

    // The default value, with requiredLoading false, for a missing key.
    ValueType Get(const KeyType& key) {
        bool found;
        return Get(key, found);
    }
    ValueType Get(const KeyType& key, bool& requiredLoading) {
        int32_t index;
        requiredLoading = ContainsStoredKey(key, index);
        return requiredLoading ? ValueAt(index) : defaultValue;
    }
    KeyType GetKeyByIndex(int32_t index) {
        if (!IsValidIndex(index)) return IndexError<KeyType>(index);
        return (*GetStoredKeys())[static_cast<size_t>(index)];
    }
    ValueType GetValueByIndex(int32_t index) {
        if (!IsValidIndex(index)) return IndexError<ValueType>(index);
        return ValueAt(index);
    }

    bool Contains(const KeyType& key) { return ContainsStoredKey(key); }
    bool Contains(const KeyType& key, int32_t& foundAtIndex) { return ContainsStoredKey(key, foundAtIndex); }
    bool ContainsValue(const ValueType& value) { return ContainsStoredValue(value); }
    bool ContainsValue(const ValueType& value, int32_t& foundAtIndex) {
        return ContainsStoredValue(value, foundAtIndex);
    }
    bool ContainsNot(const KeyType& key) { return !Contains(key); }
    bool ContainsNot(const KeyType& key, int32_t& foundAtIndex) { return !Contains(key, foundAtIndex); }
    bool ContainsNotValue(const ValueType& value) { return !ContainsValue(value); }
    bool ContainsNotValue(const ValueType& value, int32_t& foundAtIndex) {
        return !ContainsValue(value, foundAtIndex);
    }

    bool IsEmpty() { return Length() == 0; }
    bool IsNotEmpty() { return !IsEmpty(); }

    std::string GetAsString() { return ConvertToString(std::nullopt); }
    std::string GetAsString(int32_t index) { return ConvertToString(index); }
    std::string ToString() { return ConvertToString(std::nullopt); }
    std::string ToString(int32_t index) { return ConvertToString(index); }

    void AddKeyValueAndSort(const KeyType& newKey, const ValueType& newValue) {
        AddKeyValue(newKey, newValue);
        sorted = false;
        if (autoSort) SortKeys();
    }

    bool IsValidIndex(int32_t queryIndex) { return queryIndex >= 0 && queryIndex < Length(); }

    std::string ConvertToString(std::optional<int32_t> valueIndex) {
        if (valueIndex) return IsValidIndex(*valueIndex) ? KeyValueAsString(*valueIndex) : "Invalid";
        const int32_t n = Length();
        if (n == 0) return "Empty";
        std::string text = KeyValueAsString(0);
        for (int32_t i = 1; i < n; ++i) text += ", " + KeyValueAsString(i);
        return text;
    }
    std::string KeyValueAsString(int32_t preVerifiedIndex) {
        return PlainValueText((*GetStoredKeys())[static_cast<size_t>(preVerifiedIndex)]) + ":" +
               PlainValueText(ValueAt(preVerifiedIndex));
    }

protected:
    virtual void CreateKeysAndValues(const std::string& keysPlayerPrefsKey,
                                     const std::string& keysVariableName,
                                     const std::string& valuesPlayerPrefsKey,
                                     const std::string& valuesVariableName) = 0;
    virtual const std::optional<std::vector<KeyType>>& GetStoredKeys() = 0;
    virtual const std::optional<std::vector<ValueType>>& GetStoredValues() = 0;
    virtual void SetStoredKeys(const std::vector<KeyType>& newKeys) = 0;
    virtual void SetStoredValues(const std::vector<ValueType>& newValues) = 0;
    virtual void SetStoredValue(int32_t index, const ValueType& newValue) = 0;
    virtual ValueType AppendStoredValue(int32_t index, const ValueType& appendAmmount) = 0;
    bool ContainsStoredKey(const KeyType& queryKey) {
        int32_t foundAtIndex;
        return ContainsStoredKey(queryKey, foundAtIndex);
    }
    virtual bool ContainsStoredKey(const KeyType& queryKey, int32_t& foundAtIndex) = 0;
    bool ContainsStoredValue(const ValueType& queryValue) {
        int32_t foundAtIndex;
        return ContainsStoredValue(queryValue, foundAtIndex);
    }
    virtual bool ContainsStoredValue(const ValueType& queryValue, int32_t& foundAtIndex) = 0;
    virtual void AddKeyValue(const KeyType& newKey, const ValueType& newValue) = 0;
    virtual void ClearStored() = 0;
    virtual bool IsKeyLesserThan(const KeyType& queryKey, const KeyType& comparissonKey) const = 0;
    virtual bool IsValueEqualTo(const ValueType& queryValue, const ValueType& comparissonValue) const = 0;

    // The dictionary keeps no entry of its own: its lists do all storing.
    void WriteToPlayerPrefs() override {}
    bool ReadFromPlayerPrefs() override { return false; }

    bool autoSort = false;
    bool sorted = false;
    ValueType defaultValue{};
    ValueType oneValue{};

private:
    ValueType ValueAt(int32_t index) { return (*GetStoredValues())[static_cast<size_t>(index)]; }
    template <class T>
    T IndexError(int32_t index) {
        Debuger::LogError("PSID: ERROR: Index " + std::to_string(index) + " is outside Persistant.IntDict " +
                          Name);
        return T{};
    }
};

// Int keys to int values. The two lists are named by their store keys only.
// Lists of different stored lengths (edited data) are cut to the shorter on
// first use, with a logged error, so every key has its value.
class PersistantCollection::IntDict : public ClassTypePersistantDict<int32_t, int32_t> {
public:
    static constexpr int32_t defaultDefaultValue = 0;
    static constexpr int32_t oneValue = 1;

    IntDict() = default;
    explicit IntDict(std::string_view key, std::string_view variableName = {},
                     std::string_view ownerName = {}) {
        ConfigureDict(key, variableName, ownerName, false, defaultDefaultValue, oneValue);
    }
    template <std::same_as<bool> B>
    IntDict(std::string_view key, B autoSort_) {
        ConfigureDict(key, {}, {}, autoSort_, defaultDefaultValue, oneValue);
    }
    template <std::same_as<bool> B>
    IntDict(std::string_view key, std::string_view variableName, B autoSort_) {
        ConfigureDict(key, variableName, {}, autoSort_, defaultDefaultValue, oneValue);
    }
    template <std::same_as<bool> B>
    IntDict(std::string_view key, std::string_view variableName, std::string_view ownerName, B autoSort_) {
        ConfigureDict(key, variableName, ownerName, autoSort_, defaultDefaultValue, oneValue);
    }
    IntDict(std::string_view key, int32_t defaultValue_) {
        ConfigureDict(key, {}, {}, false, defaultValue_, oneValue);
    }
    IntDict(std::string_view key, std::string_view variableName, int32_t defaultValue_) {
        ConfigureDict(key, variableName, {}, false, defaultValue_, oneValue);
    }
    IntDict(std::string_view key, std::string_view variableName, std::string_view ownerName,
            int32_t defaultValue_) {
        ConfigureDict(key, variableName, ownerName, false, defaultValue_, oneValue);
    }
    template <std::same_as<bool> B>
    IntDict(std::string_view key, B autoSort_, int32_t defaultValue_) {
        ConfigureDict(key, {}, {}, autoSort_, defaultValue_, oneValue);
    }
    template <std::same_as<bool> B>
    IntDict(std::string_view key, std::string_view variableName, B autoSort_, int32_t defaultValue_) {
        ConfigureDict(key, variableName, {}, autoSort_, defaultValue_, oneValue);
    }
    template <std::same_as<bool> B>
    IntDict(std::string_view key, std::string_view variableName, std::string_view ownerName, B autoSort_,
            int32_t defaultValue_) {
        ConfigureDict(key, variableName, ownerName, autoSort_, defaultValue_, oneValue);
    }

protected:
    void CreateKeysAndValues(const std::string& keysPlayerPrefsKey, const std::string& keysVariableName,
                             const std::string& valuesPlayerPrefsKey,
                             const std::string& valuesVariableName) override;
    const std::optional<std::vector<int32_t>>& GetStoredKeys() override;
    const std::optional<std::vector<int32_t>>& GetStoredValues() override;
    void SetStoredKeys(const std::vector<int32_t>& newKeys) override;
    void SetStoredValues(const std::vector<int32_t>& newValues) override;
    void SetStoredValue(int32_t index, const int32_t& newValue) override;
    int32_t AppendStoredValue(int32_t index, const int32_t& appendAmmount) override;
    using ClassTypePersistantDict::ContainsStoredKey;
    using ClassTypePersistantDict::ContainsStoredValue;
    bool ContainsStoredKey(const int32_t& queryKey, int32_t& foundAtIndex) override;
    bool ContainsStoredValue(const int32_t& queryValue, int32_t& foundAtIndex) override;
    void AddKeyValue(const int32_t& newKey, const int32_t& newValue) override;
    void ClearStored() override;
    bool IsKeyLesserThan(const int32_t& queryKey, const int32_t& comparissonKey) const override {
        return queryKey < comparissonKey;
    }
    bool IsValueEqualTo(const int32_t& queryValue, const int32_t& comparissonValue) const override {
        return queryValue == comparissonValue;
    }

private:
    void PairLists();

    // Unconfigured until ConfigureDict names them: in memory only.
    std::unique_ptr<IntList> keys = std::make_unique<IntList>();
    std::unique_ptr<IntList> values = std::make_unique<IntList>();
    bool listsPaired = false;
};

}  // namespace game
