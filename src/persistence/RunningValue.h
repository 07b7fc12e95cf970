/*
 * Wraps two persisted ints as one value whose average is worked out on demand and never stored.
 * The constructors all pass through ConfigureFloat, and every change goes through the two-argument
 * Append or Set, so sum and count move together. The getters hand on to one int or to GetAverage;
 * those with requiredLoading also report through that flag.
 */
#pragma once
// A persisted sum and count with their average: ints under K + "Sum" and
// K + "Count", each loading on first use and written at every change.

#include <limits>

#include "persistence/PersistantCollection.h"

namespace game {

class PersistantCollection::RunningValue : public Persistant::ClassTypePersistant {
public:
    static constexpr int32_t invalidValue = -1;
    static constexpr int32_t defaultStartingSum = 0;
    static constexpr int32_t defaultStartingCount = 0;
    static constexpr std::string_view defaultFormat = "0.0";
    // The suffixes are part of the stored keys, so changing one would leave values already saved
    // under the old key unread.
    static constexpr std::string_view sumSuffix = "Sum";
    static constexpr std::string_view countSuffix = "Count";

    // Leaves both ints without a key; ConfigureFloat has to run before the object is used.
    RunningValue() = default;
    // An empty variable name is replaced by the key in ConfigureFloat, and nullopt picks the
    // default starting values.
    explicit RunningValue(std::string_view key) { ConfigureFloat(key, {}, {}, std::nullopt, std::nullopt); }
    RunningValue(std::string_view key, int32_t startingSum_) {
        ConfigureFloat(key, {}, {}, startingSum_, std::nullopt);
    }
    RunningValue(std::string_view key, std::string_view variableName) {
        ConfigureFloat(key, variableName, {}, std::nullopt, std::nullopt);
    }
    RunningValue(std::string_view key, std::string_view variableName, int32_t startingSum_) {
        ConfigureFloat(key, variableName, {}, startingSum_, std::nullopt);
    }
    RunningValue(std::string_view key, std::string_view variableName, std::string_view ownerName) {
        ConfigureFloat(key, variableName, ownerName, std::nullopt, std::nullopt);
    }
    RunningValue(std::string_view key, std::string_view variableName, std::string_view ownerName,
                 int32_t startingSum_) {
        ConfigureFloat(key, variableName, ownerName, startingSum_, std::nullopt);
    }
    // Two ints in a row are the starting sum and then the starting count; a single int in the
    // other overloads is the sum.
    RunningValue(std::string_view key, int32_t startingSum_, int32_t startingCount_) {
        ConfigureFloat(key, {}, {}, startingSum_, startingCount_);
    }
    RunningValue(std::string_view key, std::string_view variableName, int32_t startingSum_,
                 int32_t startingCount_) {
        ConfigureFloat(key, variableName, {}, startingSum_, startingCount_);
    }
    RunningValue(std::string_view key, std::string_view variableName, std::string_view ownerName,
                 int32_t startingSum_, int32_t startingCount_) {
        ConfigureFloat(key, variableName, ownerName, startingSum_, startingCount_);
    }

    void ConfigureFloat(std::string_view key, std::string_view variableName, std::string_view ownerName,
                        std::optional<int32_t> startingSum_, std::optional<int32_t> startingCount_);

    // One entry: from a sum of 7 and a count of 1, Append(4) leads to 11 and 2, an average of 5.5.
    void Append(int32_t value) { Append(value, 1); }
    void Append(int32_t value, int32_t countForValue);
    void Set(int32_t newTotal, int32_t newCount);
    // Goes back to the configured starting values, which need not be zero: started with 10 and 2,
    // a cleared object averages 5 again. The values are written, not removed.
    void Clear() { Set(startingSum, startingCount); }

    int32_t GetSum() { return sum.Get(); }
    int32_t GetSum(bool& requiredLoading) { return sum.Get(requiredLoading); }
    float GetSumAsFloat() { return sum.ToFloat(); }
    float GetSumAsFloat(bool& requiredLoading) { return sum.ToFloat(requiredLoading); }
    std::string GetSumAsString() { return sum.ToString(); }
    std::string GetSumAsString(bool& requiredLoading) { return sum.ToString(requiredLoading); }
    int32_t GetCount() { return count.Get(); }
    int32_t GetCount(bool& requiredLoading) { return count.Get(requiredLoading); }
    float GetCountAsFloat() { return count.ToFloat(); }
    float GetCountAsFloat(bool& requiredLoading) { return count.ToFloat(requiredLoading); }
    std::string GetCountAsString() { return count.ToString(); }
    std::string GetCountAsString(bool& requiredLoading) { return count.ToString(requiredLoading); }

    // Sum / count; 0 when both are 0; the largest float, with a logged
    // error, for a sum without a count.
    float GetAverage() {
        // Needs no initial value, because the overload called next assigns it before any of its
        // returns.
        bool requiredLoading;
        return GetAverage(requiredLoading);
    }
    float GetAverage(bool& requiredLoading);
    // The average can be the largest float, far outside the int range, where a plain cast would be
    // undefined.
    int32_t GetAverageAsInt() { return engine::SaturateToInt(GetAverage()); }
    int32_t GetAverageAsInt(bool& requiredLoading) {
        return engine::SaturateToInt(GetAverage(requiredLoading));
    }
    std::string GetAverageAsString() { return GetAverageAsString(defaultFormat); }
    std::string GetAverageAsString(bool& requiredLoading) {
        return GetAverageAsString(requiredLoading, defaultFormat);
    }
    std::string GetAverageAsString(std::string_view format);
    std::string GetAverageAsString(bool& requiredLoading, std::string_view format);

protected:
    // The two ints do all storing.
    void WriteToPlayerPrefs() override {}
    bool ReadFromPlayerPrefs() override { return true; }

private:
    // Each int stores itself under its own key, so one change to this object makes two separate
    // writes.
    Persistant::Int sum;
    Persistant::Int count;
    int32_t startingSum = defaultStartingSum;
    int32_t startingCount = defaultStartingCount;
};

}  // namespace game
