// The configuration answer comes from the network: any bytes must read as an
// answer (keys of the wrong type absent) without a crash, however deep they nest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/promo/ConfigAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ConfigAnswer answer = ConfigAnswer::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!answer.hasConfig && (answer.event != 0 || answer.showAd != 0 || answer.isReview)) __builtin_trap();
    return 0;
}
