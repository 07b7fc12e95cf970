#pragma once
// The seeded random source of the track. Segment construction, tile set-up,
// scenery and the weighted random lists draw through it, so a world plays the
// same way on every run: the generator is seeded with 35 at the first draw of
// the process and again at every run start (SeedRandom).
//
// Every operation reads a fixed number of values from the engine's shared
// generator, in a fixed order (given with each member). Other readers of the
// same generator advance the same sequence, so changing a count or an order
// changes every run that follows.

#include <cstddef>
#include <optional>
#include <ranges>
#include <string>

#include "engine/core/Vector.h"
#include "framework/Debuger.h"
#include "numeric/EnumUtils.h"

namespace game {

class Randomizer {
public:
    // Choosers with a memory, drawing through this source (RandomChoosers.h).
    class RandomNext;
    class RandomIndex;
    class RandomIndexConfirmed;
    class RandomNextConfirmed;
    class RandomRoller;

    // The generator the draws read: the engine's shared one unless a test
    // scripts another.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void Seed(int seed) = 0;
        virtual float Value() = 0;  // uniform in [0, 1]
    };
    // nullptr restores the engine's generator.
    static void SetSource(Source* source);
    // Forgets the first-draw seeding and the GetRandomOne counter, as in a
    // fresh process.
    static void ResetForTests();

    // One draw; seeds with 35 first when nothing has seeded yet.
    static float GetSeededRandomValue();
    static float GetRandom();                              // r
    static float GetRandom(float maximum);                 // r * maximum
    static float GetRandom(float minimum, float maximum);  // r * maximum + (1 - r) * minimum
    static float GetRandomSigned();                        // r + r - 1
    static float GetRandomSigned(float maximum);           // x + x - maximum, x = r * maximum
    // Two draws: the magnitude, then the sign.
    static float GetRandomSigned(float minimum, float maximum);
    static float GetRandomSign();  // +1 when FlipACoin, else -1
    static float GetRandomIntSign();
    static bool FlipACoin();  // r <= 0.5
    static bool RollAgainst(float probabilityValue);

    // trunc((max + 0.4) * r + min * (1 - r)): the top value comes up with the
    // share 0.4 of the others. Truncation toward zero shifts the weights of
    // ranges reaching below zero.
    static int GetRandomInt(int min, int max);
    static int GetRandomInt(int max);
    // trunc(r * max + (1 - r) * min), no spacer: max only for r exactly 1.
    static int GetRandomInt(float min, float max);
    static int GetRandomInt(float max);
    static int GetRandomIndex(int arrayLength, int minIndex);  // GetRandomInt(minIndex, arrayLength - 1)
    static int GetRandomIndex(int arrayLength);

    // One draw even when the array is empty (the count keeps the sequence);
    // a drawn index outside the array logs and gives the default element.
    template <std::ranges::random_access_range Array>
    static auto GetRandomEntry(const Array& array, int minIndex = 0) {
        int length = static_cast<int>(std::ranges::size(array));
        return EntryAt(array, GetRandomIndex(length, minIndex), "GetRandomEntry");
    }
    // An empty array gives the default element without a draw.
    template <std::ranges::random_access_range Array>
    static auto RandomEntry(const Array& array) {
        int length = static_cast<int>(std::ranges::size(array));
        if (length == 0) return std::ranges::range_value_t<Array>{};
        return EntryAt(array, GetRandomInt(0, length - 1), "RandomEntry");
    }
    // Picks among the entries 0..maxIndex (or all when maxIndex is past the end).
    template <std::ranges::random_access_range Array>
    static auto RandomEntry(const Array& array, int maxIndex) {
        int length = static_cast<int>(std::ranges::size(array));
        if (length == 0) return std::ranges::range_value_t<Array>{};
        return EntryAt(array, GetRandomInt(0, maxIndex < length ? maxIndex : length - 1), "RandomEntry");
    }

    static int GetRandomEnumAsInt(int minEnumValue, int maxEnumValue);
    template <DescribedEnum T>
    static T GetRandomEnum(int minEnumValue, int maxEnumValue) {
        int drawn = GetRandomInt(minEnumValue, maxEnumValue);
        if (EnumUtils::CannotParseToEnum<T>(drawn)) {
            std::string name(EnumTraits<T>::Name);
            Debuger::LogError("MTUT: ERROR: Unable to convert random integer " + std::to_string(drawn) +
                              " to a " + name + " enum - returning default " + name + " of " +
                              EnumUtils::ToString(static_cast<T>(0), false) + " instead");
            return static_cast<T>(0);
        }
        return static_cast<T>(drawn);
    }

    // Three draws: x, then y, then z.
    static engine::Vector3 GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                                            float maxZ);
    static engine::Vector3 GetRandomVector3(engine::Vector3 min, engine::Vector3 max);
    static engine::Vector3 GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives);
    static engine::Vector3 GetRandomVector3(float maxX, float maxY, float maxZ);

    static float GetRandomWeight(float deviation, float center);
    // No draw: trails the weight by the margin up to the fold point, then
    // falls back to 0 as the weight goes on to 1.
    static float GetMinimumAppetite(float foldpoint, float margin, float weight);
    static float GetRandomAppetite(float foldpoint, float margin, float weight);
    static float GetRandomSignedAppetite(float foldpoint, float margin, float weight);
    // No draw: weight / targetWeight up to the target, then falling,
    // unclamped, to 0 at targetWeight + forgiveness and below.
    static float GetTrustReward(float weight, float targetWeight, float forgiveness);
    static float GetTrustReward(float weight, float targetWeight);

    // -1, +1, -1, ... from the start of the process; no draw, and seeding
    // does not restart it.
    static int GetRandomOne();
    static void SeedRandom(int seed);

private:
    template <class Array>
    static std::ranges::range_value_t<Array> EntryAt(const Array& array, int index, const char* operation) {
        int length = static_cast<int>(std::ranges::size(array));
        if (index < 0 || index >= length) {
            Debuger::LogError(std::string("MTUT: ERROR: ") + operation + " drew the index " +
                              std::to_string(index) + " outside an array of length " +
                              std::to_string(length) + " - returning the default value instead");
            return std::ranges::range_value_t<Array>{};
        }
        return array[static_cast<size_t>(index)];
    }

    static constexpr float randIntSpacer = 0.4f;
    static std::optional<int> randomSeed;
    static bool haveSeededRandomizer;
    static unsigned count;
};

}  // namespace game
