/*
 * Configures, changes and averages a stored sum and count. ConfigureFloat gives both ints their
 * keys and starting values, Append and Set change the two together, and GetAverage reads both back
 * and divides.
 */
#include "persistence/RunningValue.h"

#include "numeric/NumberText.h"

namespace game {

void PersistantCollection::RunningValue::ConfigureFloat(std::string_view key, std::string_view variableName,
                                                        std::string_view ownerName,
                                                        std::optional<int32_t> startingSum_,
                                                        std::optional<int32_t> startingCount_) {
    if (variableName.empty()) variableName = key;
    ConfigurePersistant(key, variableName, ownerName);
    // Kept in the members as well as passed to the ints, because Clear goes back to them later.
    startingSum = startingSum_.value_or(defaultStartingSum);
    startingCount = startingCount_.value_or(defaultStartingCount);
    const std::string name(variableName);
    sum = Persistant::Int(playerPrefsKey + std::string(sumSuffix), name + "'s Sum", ownerName, startingSum);
    count = Persistant::Int(playerPrefsKey + std::string(countSuffix), name + "'s Count", ownerName,
                            startingCount);
}

// The value is not multiplied by countForValue: Append(30, 3) stands for three entries that total
// 30, so from 0 and 0 the average becomes 10.
void PersistantCollection::RunningValue::Append(int32_t value, int32_t countForValue) {
    sum.Append(value);
    count.Append(countForValue);
}

void PersistantCollection::RunningValue::Set(int32_t newTotal, int32_t newCount) {
    sum.Set(newTotal);
    count.Set(newCount);
}

float PersistantCollection::RunningValue::GetAverage(bool& requiredLoading) {
    bool sumWasLoaded = false, countWasLoaded = false;
    const int32_t total = sum.Get(sumWasLoaded);
    const int32_t n = count.Get(countWasLoaded);
    requiredLoading = n != 0 || sumWasLoaded || countWasLoaded;
    // Both are cast first, since int division would drop the fraction: 11 over 2 must give 5.5,
    // not 5.
    if (n != 0) return static_cast<float>(total) / static_cast<float>(n);
    // Reached with a count of 0 only, for example after Set(5, 0); dividing there would give
    // infinity.
    if (total != 0) {
        Debuger::LogError(
            "PSRV: ERROR: Error in Persistant.RunningValue.GetAverage - somehow count had a value of 0, "
            "while sum "
            "had a value of " +
            std::to_string(total) +
            ".  Recheck logic to see how this could have happened.  Returning max-float-value average");
        return std::numeric_limits<float>::max();
    }
    return 0.0f;
}

std::string PersistantCollection::RunningValue::GetAverageAsString(std::string_view format) {
    return NumberText::FormatPattern(GetAverage(), format);
}

std::string PersistantCollection::RunningValue::GetAverageAsString(bool& requiredLoading,
                                                                   std::string_view format) {
    return NumberText::FormatPattern(GetAverage(requiredLoading), format);
}

}  // namespace game
