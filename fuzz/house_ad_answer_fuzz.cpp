// The house-ad answer comes from the network; its "id" names a file in the
// writable folder, so the name made from it must stay a plain file name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/promo/HouseAdAnswer.h"
#include "game/promo/PictureName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const HouseAdAnswer answer = HouseAdAnswer::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!answer.id) return 0;
    const std::string name = PictureName::of(*answer.id);
    if (name.empty() || name.size() > 100) __builtin_trap();
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        if (!plain) __builtin_trap();
    }
    return 0;
}
