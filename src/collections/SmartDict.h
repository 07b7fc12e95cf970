/*
 * Pairs keys with values by keeping two lists in step. Calls by key first turn the key into an
 * index through the key list, then use that index on the value list; calls by index check the
 * range of the list they touch and go straight to it. Adds, removals and clears change both lists
 * together, which is what keeps the pairs aligned. Failed lookups and writes pass through two
 * small text builders into one shared message function, while the plain by-index getters and
 * setters are thin wrappers over the Try forms.
 */
#pragma once
// A small dictionary of two parallel lists: the key at index i goes with the
// value at index i. Lookups by key scan in insertion order with the key
// type's own equality, so walking Keys and Values shows the order of adds.
// Duplicate keys are refused unless the dictionary allows them. Failures by
// key log warnings, failures by index log errors, all through Debuger, and a
// default is used; nothing throws.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "collections/Lists.h"
#include "framework/Debuger.h"

namespace game::ArrayUtils {

// Both lists are held by shared pointer and no copy operation is declared, so a copied SmartDict
// works on the same entries as its source: an add through one shows in the other. Only the
// duplicate flag is copied separately.
template <class KeyType, class ValueType>
class SmartDict {
public:
    // Only selects the wording of the failure texts; no lookup or write branches on it.
    enum class Operation : int32_t { Get = 0, Set = 1, Add = 2 };

    explicit SmartDict(bool allowDuplicateKeys_)
        : keys(std::make_shared<List<KeyType>>()),
          values(std::make_shared<List<ValueType>>()),
          allowDuplicateKeys(allowDuplicateKeys_) {}
    // The given lists are used as they are, shared with the caller.
    SmartDict(std::shared_ptr<List<KeyType>> startingKeys, std::shared_ptr<List<ValueType>> startingValues,
              bool allowDuplicateKeys_)
        : keys(std::move(startingKeys)),
          values(std::move(startingValues)),
          allowDuplicateKeys(allowDuplicateKeys_) {}

    // The key list alone gives the count, so lists handed to the constructor need equal lengths,
    // with matching entries at the same index.
    int32_t Length() const { return keys->Length(); }
    int32_t LastIndex() const { return keys->LastIndex(); }
    // The lists' storage itself: it can be longer than Length, or none.
    typename List<KeyType>::StorageHandle Keys() const { return keys->ToArray(); }
    typename List<ValueType>::StorageHandle Values() const { return values->ToArray(); }
    ValueType Last() { return values->Item(LastIndex()); }

    // --- by key ---
    // The warning texts are built only while the game's log is on: a missed
    // key in a per-frame lookup then costs nothing.
    ValueType operator[](const KeyType& key) { return Item(key); }
    // Returns by value, so assigning to the result does not change the stored entry; SetItem does
    // that. A default result can also be a stored default, and ContainsKey tells the two apart.
    ValueType Item(const KeyType& key) {
        int32_t index;
        if (keys->Contains(key, index)) return values->Item(index);
        if (Debuger::EnableLog) Debuger::LogWarning(KeyErrorString(key, Operation::Get, ValueType{}));
        return ValueType{};
    }
    // Never adds: a key that is not stored leaves both lists unchanged.
    void SetItem(const KeyType& key, const ValueType& value) {
        int32_t index;
        if (keys->Contains(key, index)) {
            values->SetItem(index, value);
            return;
        }
        if (Debuger::EnableLog) Debuger::LogWarning(KeyErrorString(key, Operation::Set, value));
    }

    // Returns the new pair's index, or the index of the stored key when the add is refused, so the
    // result alone does not tell which happened. With keys a and b stored and duplicates refused,
    // adding c returns 2, while adding a returns 0 and keeps a's old value.
    int32_t Add(const KeyType& key, const ValueType& value) {
        if (allowDuplicateKeys || keys->ContainsNot(key)) {
            keys->Add(key);
            values->Add(value);
            return LastIndex();
        }
        if (Debuger::EnableLog) Debuger::LogWarning(KeyErrorString(key, Operation::Add, value));
        return IndexOfKey(key);
    }
    // Unlike Add, a stored key is no failure here: its index comes back without a warning, its
    // value stays, and this holds even when duplicates are allowed.
    int32_t AddNew(const KeyType& key, const ValueType& value) {
        int32_t index;
        if (keys->Contains(key, index)) return index;
        return Add(key, value);
    }
    // Takes out one pair per call, so further duplicates of the key stay. A missing key is ignored
    // without a log.
    void Remove(const KeyType& key) {
        int32_t index;
        if (keys->Contains(key, index)) RemoveAt(index);
    }

    bool ContainsKey(const KeyType& key) const { return keys->Contains(key); }
    bool ContainsKey(const KeyType& key, int32_t& foundAtIndex) const {
        return keys->Contains(key, foundAtIndex);
    }
    bool ContainsNotKey(const KeyType& key) const { return !ContainsKey(key); }
    // When this answers false, foundAtIndex is where the key was found.
    bool ContainsNotKey(const KeyType& key, int32_t& foundAtIndex) const {
        return !ContainsKey(key, foundAtIndex);
    }
    bool ContainsValue(const ValueType& value) const { return values->Contains(value); }
    bool ContainsValue(const ValueType& value, int32_t& foundAtIndex) const {
        return values->Contains(value, foundAtIndex);
    }
    bool ContainsNotValue(const ValueType& value) const { return !ContainsValue(value); }
    bool ContainsNotValue(const ValueType& value, int32_t& foundAtIndex) const {
        return !ContainsValue(value, foundAtIndex);
    }
    int32_t IndexOfKey(const KeyType& key) const { return keys->IndexOf(key); }
    int32_t IndexOfValue(const ValueType& value) const { return values->IndexOf(value); }

    // --- by index ---
    bool TryGetKeyByIndex(int32_t index, KeyType& keyAtIndex) {
        if (keys->ContainsIndex(index)) {
            keyAtIndex = keys->Item(index);
            return true;
        }
        if (Debuger::EnableLog) Debuger::LogError(IndexErrorString(index, Operation::Get, ValueType{}));
        // Overwrites whatever the caller's variable held, so a failed call never leaves an older
        // key in it.
        keyAtIndex = KeyType{};
        return false;
    }
    // The value at the index stays and now belongs to the new key. The new key is not compared
    // with the others, even when duplicates are refused.
    bool TrySetKeyByIndex(int32_t index, const KeyType& replacementKey) {
        if (keys->ContainsIndex(index)) {
            keys->SetItem(index, replacementKey);
            return true;
        }
        if (Debuger::EnableLog) Debuger::LogError(IndexErrorString(index, Operation::Set, ValueType{}));
        return false;
    }
    // The range comes from the value list here, whereas ContainsIndex and RemoveAt ask the key
    // list; the two agree as long as the lists have equal length.
    bool TryGetValueByIndex(int32_t index, ValueType& valueAtIndex) {
        if (values->ContainsIndex(index)) {
            valueAtIndex = values->Item(index);
            return true;
        }
        if (Debuger::EnableLog) Debuger::LogError(IndexErrorString(index, Operation::Get, ValueType{}));
        valueAtIndex = ValueType{};
        return false;
    }
    bool TrySetValueByIndex(int32_t index, const ValueType& replacementValue) {
        if (values->ContainsIndex(index)) {
            values->SetItem(index, replacementValue);
            return true;
        }
        if (Debuger::EnableLog) Debuger::LogError(IndexErrorString(index, Operation::Set, replacementValue));
        return false;
    }
    // Drops the validity flag, so a default key from a bad index looks like a stored default key.
    KeyType GetKeyByIndex(int32_t index) {
        bool indexWasValid;
        return GetKeyByIndex(index, indexWasValid);
    }
    KeyType GetKeyByIndex(int32_t index, bool& indexWasValid) {
        KeyType key{};
        indexWasValid = TryGetKeyByIndex(index, key);
        return key;
    }
    ValueType GetValueByIndex(int32_t index) {
        bool indexWasValid;
        return GetValueByIndex(index, indexWasValid);
    }
    ValueType GetValueByIndex(int32_t index, bool& indexWasValid) {
        ValueType value{};
        indexWasValid = TryGetValueByIndex(index, value);
        return value;
    }
    void SetKeyByIndex(int32_t index, const KeyType& replacementKey) {
        TrySetKeyByIndex(index, replacementKey);
    }
    void SetKeyByIndex(int32_t index, const KeyType& replacementKey, bool& indexWasValid) {
        indexWasValid = TrySetKeyByIndex(index, replacementKey);
    }
    void SetValueByIndex(int32_t index, const ValueType& replacementValue) {
        TrySetValueByIndex(index, replacementValue);
    }
    void SetValueByIndex(int32_t index, const ValueType& replacementValue, bool& indexWasValid) {
        indexWasValid = TrySetValueByIndex(index, replacementValue);
    }
    // One check guards both removals, so a bad index changes neither list and logs nothing.
    // Removing from only one list would pair every later key with the wrong value.
    void RemoveAt(int32_t index) {
        if (!keys->ContainsIndex(index)) return;
        keys->RemoveAt(index);
        values->RemoveAt(index);
    }
    bool ContainsIndex(int32_t index) const { return keys->ContainsIndex(index); }
    bool ContainsNotIndex(int32_t index) const { return keys->ContainsNotIndex(index); }

    // --- whole dictionary ---
    void Clear() {
        // Lists passed in by the caller are emptied for the caller too.
        keys->Clear();
        values->Clear();
    }
    // The entry separator goes only between pairs: two pairs with ", " and "=" give the form
    // k0=v0, k1=v1. An empty dictionary gives "Null".
    std::string ToString(std::string_view entrySeperator, std::string_view keyToValueSeperator) {
        if (Length() == 0) return "Null";
        std::string text;
        for (int32_t i = 0; i < Length(); ++i) {
            if (i > 0) text += entrySeperator;
            text += ElementToString(keys->Item(i));
            text += keyToValueSeperator;
            text += ElementToString(values->Item(i));
        }
        return text;
    }

private:
    std::string KeyErrorString(const KeyType& key, Operation operation, const ValueType& value) {
        // The -1 only fills the index parameter; it is not printed when usingKey is true.
        return ErrorString(key, -1, true, operation, value);
    }
    std::string IndexErrorString(int32_t index, Operation operation, const ValueType& value) {
        // The default key is a filler that is not printed, but it requires a key type that can be
        // default constructed.
        return ErrorString(KeyType{}, index, false, operation, value);
    }
    // Joins an action, a kind and a key or index part. Getting index 5 from three pairs gives
    // "SMDT: attempt to get value from a SmartDict using the invalid index: 5 (outside of current
    // index range of 0 to 2)".
    std::string ErrorString(const KeyType& key, int32_t index, bool usingKey, Operation operation,
                            const ValueType& value) {
        std::string tried;
        std::string kind;
        std::string tail;
        switch (operation) {
            case Operation::Get:
                tried = "get value from";
                kind = "invalid";
                break;
            case Operation::Set:
                tried = "set value of '" + ElementToString(value) + "' for";
                kind = "invalid";
                tail = ".  Returning " + TypeName<ValueType>() + " value of " + ElementToString(ValueType{});
                break;
            case Operation::Add:
                tried = "add a new value of '" + ElementToString(value) + "' to";
                kind = "duplicate";
                break;
            // Reached only by a number cast to Operation that has no case; the text is still
            // returned, with its action and kind left blank.
            default: {
                std::string number = std::to_string(static_cast<int32_t>(operation));
                Debuger::LogError(
                    "SMDT: Internal logic error: recieved unhandled Operation case of " + number +
                    " - please extend the switch statement in SmartDict.ErrorString to include a " + number +
                    "-case");
                break;
            }
        }
        std::string keyPart = usingKey ? "key: '" + ElementToString(key) + "'"
                                       : "index: " + std::to_string(index) +
                                             " (outside of current index range of 0 to " +
                                             std::to_string(Length() - 1) + ")";
        return "SMDT: attempt to " + tried + " a SmartDict using the " + kind + " " + keyPart + tail;
    }

    // Neither pointer may be null, since the methods use them without a check.
    std::shared_ptr<List<KeyType>> keys;
    std::shared_ptr<List<ValueType>> values;
    // Consulted only by Add.
    bool allowDuplicateKeys;
};

}  // namespace game::ArrayUtils
