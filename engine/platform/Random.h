#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The shared 32-bit Mersenne Twister. Seeded from the random device at start
// (the C library's generator too); the host's --seed and tests seed it.
class Random {
public:
    static std::mt19937& getEngine();
    static void seed(uint32_t value);
    // Uniform over min..max, both included.
    static int random(int min, int max);
};

}  // namespace engine
