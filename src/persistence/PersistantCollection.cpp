/*
 * Supplies the int-specific steps that the list template calls while it loads, saves, sums and
 * prints its elements. The template loads the list and bounds the index before it gets here,
 * because Element indexes the array unchecked; saving after a change is also left to it.
 */
#include "persistence/PersistantCollection.h"

namespace game {

int32_t PersistantCollection::IntList::GetSummed(const int32_t& firstValue,
                                                 int32_t indexOfSecondValue) const {
    // 32-bit wrap-around, as the stored counters always had.
    return static_cast<int32_t>(static_cast<uint32_t>(firstValue) +
                                static_cast<uint32_t>(Element(indexOfSecondValue)));
}

int32_t PersistantCollection::IntList::AppendAndGetValue(int32_t index, const int32_t& appendAmmount) {
    // Adding as unsigned makes overflow wrap instead of being undefined: 2147483647 plus 1 is
    // stored as -2147483648.
    Element(index) =
        static_cast<int32_t>(static_cast<uint32_t>(Element(index)) + static_cast<uint32_t>(appendAmmount));
    return Element(index);
}

void PersistantCollection::IntList::WriteValueToPlayerPrefs(const std::string& playerPrefsValueName,
                                                            int32_t index) {
    PlayerPrefences::SetInt(playerPrefsValueName, Element(index));
}

void PersistantCollection::IntList::ReadValueFromPlayerPrefs(const std::string& playerPrefsValueName,
                                                             int32_t index) {
    Element(index) = PlayerPrefences::GetInt(playerPrefsValueName);
}

std::string PersistantCollection::IntList::ValueToString(int32_t index, std::string_view) const {
    return std::to_string(Element(index));
}

}  // namespace game
