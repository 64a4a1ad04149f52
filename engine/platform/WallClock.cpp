/*
 * Gives the time in milliseconds from a replaceable function, or from the system clock while that
 * function is empty.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {
// Never deleted, so it stays usable during static destruction.
WallClock::Source& source() {
    static WallClock::Source* s_source = new WallClock::Source();
    return *s_source;
}
}  // namespace

int64_t WallClock::nowMilliseconds() {
    if (source()) return source()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::setSource(Source replacement) { source() = std::move(replacement); }

}  // namespace engine
