#include "game/data/BankParams.h"

#include "engine/platform/Log.h"

using engine::Log;

bool BankParams::parse(rapidjson::Document& doc, const char* bytes, size_t length) {
    doc.Parse<rapidjson::kParseIterativeFlag>(bytes, length);
    return !doc.HasParseError();
}

std::vector<int> BankParams::counts(const rapidjson::Document& doc, size_t limit) {
    std::vector<int> result;
    if (!doc.IsArray()) {
        Log::print("bank parameters are not an array; no row counts read");
        return result;
    }
    Log::print("size datagamemanager %d", static_cast<int>(doc.Size()));
    for (rapidjson::SizeType k = 0; k < doc.Size() && k < limit; ++k) {
        const bool isInt = doc[k].IsInt();
        const int value = isInt ? doc[k].GetInt() : 0;
        if (!isInt) Log::print("bank parameter %d is not an integer; it counts 0", static_cast<int>(k));
        result.push_back(value);
        Log::print("level %d has %d", static_cast<int>(k), value);
    }
    return result;
}
