/*
 * Forwards each call to one function-local generator that starts from seed 0, so its callers
 * advance a single sequence.
 */
#include "engine/core/Random.h"

namespace engine::Random {

Rng& Shared() {
    static Rng shared(0);
    return shared;
}

void Seed(int seed) {
    Shared().Seed(seed);
}
float value() {
    return Shared().value();
}
float Range(float min, float max) {
    return Shared().Range(min, max);
}
int Range(int min, int max) {
    return Shared().Range(min, max);
}

}  // namespace engine::Random
