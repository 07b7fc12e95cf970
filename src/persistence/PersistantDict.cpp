/*
 * Keeps an int dictionary as two parallel lists, where a key and its value share a position.
 * Access to the stored data first goes through PairLists, which loads both lists and evens out
 * their lengths once; the lists then do the work and save their own changes. CreateKeysAndValues
 * has to run before that, since both pointers are dereferenced.
 */
#include "persistence/PersistantDict.h"

#include <algorithm>

namespace game {

void PersistantCollection::IntDict::CreateKeysAndValues(const std::string& keysPlayerPrefsKey,
                                                        const std::string&,
                                                        const std::string& valuesPlayerPrefsKey,
                                                        const std::string&) {
    // Neither list sorts itself or has a maximum length; either would move elements in one list
    // without the other and break the pairing.
    keys = std::make_unique<IntList>(keysPlayerPrefsKey);
    values = std::make_unique<IntList>(valuesPlayerPrefsKey);
}

void PersistantCollection::IntDict::PairLists() {
    if (listsPaired) return;
    listsPaired = true;
    const auto& storedKeys = keys->Get();
    const auto& storedValues = values->Get();
    const size_t keyCount = storedKeys ? storedKeys->size() : 0;
    const size_t valueCount = storedValues ? storedValues->size() : 0;
    if (keyCount == valueCount) return;
    Debuger::LogError("PSID: ERROR: Persistant.IntDict " + Name + " has " + std::to_string(keyCount) +
                      " stored keys but " + std::to_string(valueCount) + " stored values; both are cut to " +
                      std::to_string(std::min(keyCount, valueCount)));
    // With keys 1, 2, 3 and values 10, 20, keys is the longer list and is cut to 1, 2.
    IntList& longer = keyCount > valueCount ? *keys : *values;
    const size_t shorter = std::min(keyCount, valueCount);
    // Clear leaves no array, so the list counts as empty; setting a zero-length vector would leave
    // IsEmpty false.
    if (shorter == 0) {
        longer.Clear();
    } else {
        const auto& all = *longer.Get();
        longer.Set(std::vector<int32_t>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shorter)));
    }
}

const std::optional<std::vector<int32_t>>& PersistantCollection::IntDict::GetStoredKeys() {
    PairLists();
    return keys->Get();
}

const std::optional<std::vector<int32_t>>& PersistantCollection::IntDict::GetStoredValues() {
    PairLists();
    return values->Get();
}

void PersistantCollection::IntDict::SetStoredKeys(const std::vector<int32_t>& newKeys) {
    PairLists();
    keys->Set(newKeys);
}

void PersistantCollection::IntDict::SetStoredValues(const std::vector<int32_t>& newValues) {
    PairLists();
    values->Set(newValues);
}

void PersistantCollection::IntDict::SetStoredValue(int32_t index, const int32_t& newValue) {
    PairLists();
    values->Set(index, newValue);
}

int32_t PersistantCollection::IntDict::AppendStoredValue(int32_t index, const int32_t& appendAmmount) {
    PairLists();
    // An index outside the list changes nothing and returns -1, which a real total can also equal.
    return values->Append(index, appendAmmount);
}

bool PersistantCollection::IntDict::ContainsStoredKey(const int32_t& queryKey, int32_t& foundAtIndex) {
    PairLists();
    return keys->Contains(queryKey, foundAtIndex);
}

bool PersistantCollection::IntDict::ContainsStoredValue(const int32_t& queryValue, int32_t& foundAtIndex) {
    PairLists();
    return values->Contains(queryValue, foundAtIndex);
}

// Does not look for an existing key: adding key 5 twice stores two pairs, and ContainsStoredKey
// finds the first.
void PersistantCollection::IntDict::AddKeyValue(const int32_t& newKey, const int32_t& newValue) {
    PairLists();
    keys->Add(newKey);
    values->Add(newValue);
}

void PersistantCollection::IntDict::ClearStored() {
    PairLists();
    keys->Clear();
    values->Clear();
}

}  // namespace game
