/*
 * Supplies the shared random draws (floats, signs, ints, indexes, vectors and weights) together
 * with a few curve calculations that draw nothing. Every draw goes through one function that seeds
 * on first use and then reads a replaceable source. The source pointer, the seeded flag and the
 * alternation counter are static, so all callers share one sequence.
 */
#include "numeric/Randomizer.h"

#include <chrono>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "numeric/MathUtilsPercent.h"

namespace game {

namespace {
class EngineSource : public Randomizer::Source {
public:
    void Seed(int seed) override { engine::Random::Seed(seed); }
    float Value() override { return engine::Random::value(); }
};

EngineSource engineSource;
Randomizer::Source* source = &engineSource;

// The seed the run manager reseeds with at every run start.
constexpr int kRunRandomSeed = 35;
}  // namespace

// With an empty optional the first draw would seed from the clock, and runs would no longer
// repeat.
std::optional<int> Randomizer::randomSeed = kRunRandomSeed;
bool Randomizer::haveSeededRandomizer = false;
unsigned Randomizer::count = 0;

// The pointer does not own its target, so a replacement must outlive its use here.
void Randomizer::SetSource(Source* replacement) {
    source = replacement ? replacement : &engineSource;
}

// Keeps the current source; the next draw seeds it again.
void Randomizer::ResetForTests() {
    haveSeededRandomizer = false;
    count = 0;
}

float Randomizer::GetSeededRandomValue() {
    if (!haveSeededRandomizer) {
        int seed = randomSeed ? *randomSeed
                              : static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count());
        source->Seed(seed);
        haveSeededRandomizer = true;
    }
    return source->Value();
}

float Randomizer::GetRandom() {
    return GetSeededRandomValue();
}
float Randomizer::GetRandom(float maximum) {
    return GetSeededRandomValue() * maximum;
}
float Randomizer::GetRandom(float minimum, float maximum) {
    float r = GetSeededRandomValue();
    return r * maximum + (1.0f - r) * minimum;
}

float Randomizer::GetRandomSigned() {
    float r = GetSeededRandomValue();
    return r + r - 1.0f;
}

float Randomizer::GetRandomSigned(float maximum) {
    float x = GetSeededRandomValue() * maximum;
    return x + x - maximum;
}

float Randomizer::GetRandomSigned(float minimum, float maximum) {
    // Drawn in its own statement: inside one product the order of the two draws would be
    // unspecified.
    float magnitude = GetRandom(minimum, maximum);
    return magnitude * GetRandomSign();
}

float Randomizer::GetRandomSign() {
    return FlipACoin() ? 1.0f : -1.0f;
}
float Randomizer::GetRandomIntSign() {
    return GetRandomSign();
}
bool Randomizer::FlipACoin() {
    return GetSeededRandomValue() <= 0.5f;
}
// The comparison is inclusive, so 1 succeeds on every draw and 0 only on a draw of exactly 0.
bool Randomizer::RollAgainst(float probabilityValue) {
    return GetSeededRandomValue() <= probabilityValue;
}

int Randomizer::GetRandomInt(int min, int max) {
    float r = GetSeededRandomValue();
    // For 0 to 3, x spans 0 to 3.4, so 3 comes up for about 12% of draws and 0, 1 and 2 for about
    // 29% each. For -2 to 2, the result 0 covers everything between -1 and 1.
    float x = (static_cast<float>(max) + randIntSpacer) * r + static_cast<float>(min) * (1.0f - r);
    return engine::SaturateToInt(x);
}

int Randomizer::GetRandomInt(int max) {
    return GetRandomInt(0, max);
}

int Randomizer::GetRandomInt(float min, float max) {
    float r = GetSeededRandomValue();
    return engine::SaturateToInt(r * max + (1.0f - r) * min);
}

int Randomizer::GetRandomInt(float max) {
    return GetRandomInt(0.0f, max);
}
int Randomizer::GetRandomIndex(int arrayLength, int minIndex) {
    // For length 0 and minIndex 0 this computes -0.6 * r, which truncates to index 0;
    // GetRandomEntry's bounds check then catches it.
    return GetRandomInt(minIndex, arrayLength - 1);
}
int Randomizer::GetRandomIndex(int arrayLength) {
    return GetRandomIndex(arrayLength, 0);
}
int Randomizer::GetRandomEnumAsInt(int minEnumValue, int maxEnumValue) {
    return GetRandomInt(minEnumValue, maxEnumValue);
}

engine::Vector3 Randomizer::GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                                             float maxZ) {
    float x = GetRandom(minX, maxX);
    float y = GetRandom(minY, maxY);
    float z = GetRandom(minZ, maxZ);
    return {x, y, z};
}

engine::Vector3 Randomizer::GetRandomVector3(engine::Vector3 min, engine::Vector3 max) {
    return GetRandomVector3(min.x, max.x, min.y, max.y, min.z, max.z);
}

engine::Vector3 Randomizer::GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives) {
    // Both branches take three draws, so the flag does not change how far the sequence advances.
    if (includeNegatives) return GetRandomVector3(-maxX, maxX, -maxY, maxY, -maxZ, maxZ);
    return GetRandomVector3(0.0f, maxX, 0.0f, maxY, 0.0f, maxZ);
}

engine::Vector3 Randomizer::GetRandomVector3(float maxX, float maxY, float maxZ) {
    return GetRandomVector3(maxX, maxY, maxZ, false);
}

float Randomizer::GetRandomWeight(float deviation, float center) {
    return GetRandom(center - deviation, center + deviation);
}

// With foldpoint 0.6 and margin 0.2, a weight of 0.5 gives 0.3 and a weight of 0.1 gives 0. Past
// the fold, 0.8 is halfway to 1 and gives 0.4 * 0.5 = 0.2.
float Randomizer::GetMinimumAppetite(float foldpoint, float margin, float weight) {
    if (weight < foldpoint) return weight >= margin ? weight - margin : 0.0f;
    return (foldpoint - margin) * MathUtils::ToPercent(weight, foldpoint, 1.0f, true);
}

float Randomizer::GetRandomAppetite(float foldpoint, float margin, float weight) {
    return GetRandom(GetMinimumAppetite(foldpoint, margin, weight), weight);
}

float Randomizer::GetRandomSignedAppetite(float foldpoint, float margin, float weight) {
    float magnitude = GetRandomAppetite(foldpoint, margin, weight);
    return magnitude * GetRandomSign();
}

// With target 0.5 and forgiveness 0.2, a weight of 0.25 gives 0.5, 0.6 gives 0.5 on the way down,
// and 0.8 gives -0.5.
float Randomizer::GetTrustReward(float weight, float targetWeight, float forgiveness) {
    if (weight <= targetWeight) return weight / targetWeight;
    return MathUtils::ThroughPercent(weight, targetWeight, targetWeight + forgiveness, 1.0f, 0.0f);
}

float Randomizer::GetTrustReward(float weight, float targetWeight) {
    return GetTrustReward(weight, targetWeight, 0.2f);
}

int Randomizer::GetRandomOne() {
    // Incremented first, so the first call sees an odd count and returns -1. Unsigned wraparound
    // goes from odd to 0 and keeps the alternation.
    ++count;
    return (count & 1u) ? -1 : 1;
}

void Randomizer::SeedRandom(int seed) {
    source->Seed(seed);
    // Without this the next draw would seed again and discard the seed given here.
    haveSeededRandomizer = true;
}

}  // namespace game
