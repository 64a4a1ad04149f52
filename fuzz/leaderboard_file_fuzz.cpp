// The desktop leaderboard file lives in the data folder, where anything may
// overwrite it: any bytes must read as a set of integer scores or nothing.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/Log.h"
#include "plugins/desktop/LeaderboardStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    std::map<std::string, long> best;
    const bool parsed =
        plugins::LeaderboardStore::parse(std::string(reinterpret_cast<const char*>(data), size), best);
    if (!parsed && !best.empty()) __builtin_trap();
    return 0;
}
