// A bank's parameter file is shipped beside the bank, but an update or a
// damaged install can leave anything there: any bytes must give at most
// fifteen row counts or none.
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>

#include "engine/platform/Log.h"
#include "game/data/BankParams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    rapidjson::Document doc;
    if (!BankParams::parse(doc, reinterpret_cast<const char*>(data), size)) return 0;
    if (BankParams::counts(doc, 15).size() > 15) __builtin_trap();
    return 0;
}
