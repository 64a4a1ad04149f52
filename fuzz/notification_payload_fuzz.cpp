// An opened push notification is outside input: any bytes must read as a
// payload or as nothing, and the question document it may carry must read as
// well-formed entries or nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "game/data/PushedQuestions.h"
#include "game/social/NotificationPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<NotificationPayload> payload = NotificationPayload::parse(text);
    if (!payload || !payload->quesArray) return 0;
    for (const PushedQuestions::Entry& entry : PushedQuestions::parse(*payload->quesArray)) {
        if (entry.trueAns < 1 || entry.trueAns > 4) __builtin_trap();
    }
    return 0;
}
