#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The time of day in milliseconds since the epoch, for what must count real
// time (time spent in the background). Game time never reads it. Tests give
// it a clock of their own.
class WallClock {
public:
    using Source = std::function<int64_t()>;

    static int64_t nowMilliseconds();
    // Replaces the system clock; an empty source brings it back.
    static void setSource(Source source);
};

}  // namespace engine
