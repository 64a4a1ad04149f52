// The event description comes from the network: any bytes must read as an
// event or as nothing, its numbers converted without overflow.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/promo/EventAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const EventAnswer answer = EventAnswer::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!answer.parsed && (answer.id || answer.package)) __builtin_trap();
    return 0;
}
