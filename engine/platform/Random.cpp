/*
 * Keeps one generator for the process and gives the C library's rand the same seed, so one value
 * fixes both sequences.
 */
#include "engine/platform/Random.h"

#include <cstdlib>

namespace engine {

std::mt19937& Random::getEngine() {
    static std::mt19937* engine = [] {
        std::random_device device;
        uint32_t seedValue = device();
        std::srand(seedValue);
        return new std::mt19937(seedValue);
    }();
    return *engine;
}

void Random::seed(uint32_t value) {
    getEngine().seed(value);
    std::srand(value);
}

int Random::random(int min, int max) {
    // The distribution requires min <= max; random(5, 2) therefore returns 5.
    if (max < min) return min;
    std::uniform_int_distribution<int> distribution(min, max);
    return distribution(getEngine());
}

}  // namespace engine
