// Pushed-question documents come from push notifications and from links they
// carry: any bytes must parse to a list of well-formed entries or nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "game/data/PushedQuestions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const PushedQuestions::Entry& entry : PushedQuestions::parse(text)) {
        if (entry.trueAns < 1 || entry.trueAns > 4) __builtin_trap();
    }
    return 0;
}
