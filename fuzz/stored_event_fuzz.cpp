// The stored event record is read at every launch: whatever the store holds,
// even a value nested a million deep, it must load as a record or as nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/StoredEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Events event = StoredEvent::read(std::string(reinterpret_cast<const char*>(data), size));
    if (event.isShowing) __builtin_trap();
    return 0;
}
