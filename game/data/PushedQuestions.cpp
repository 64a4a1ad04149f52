/*
 * Turns pushed JSON text into question entries: the document and its "arr" array are checked
 * first, then each element goes through readEntry on its own, so one bad element costs only
 * itself.
 */
#include "game/data/PushedQuestions.h"

#include <rapidjson/document.h>

#include "engine/platform/Log.h"

namespace {
// Fills entry while it checks, so on false it may already hold some texts; parse gives each
// element a fresh Entry and drops it in that case. ["Q", "a", "b", "c", "d", 3] passes, the same
// with 5 at the end does not.
bool readEntry(const rapidjson::Value& element, PushedQuestions::Entry& entry) {
    if (!element.IsArray() || element.Size() != 6) return false;
    for (rapidjson::SizeType i = 0; i < 5; ++i) {
        if (!element[i].IsString()) return false;
        entry.texts[i] = element[i].GetString();
    }
    if (!element[5].IsInt()) return false;
    entry.trueAns = element[5].GetInt();
    return entry.trueAns >= 1 && entry.trueAns <= 4;
}
}  // namespace

std::vector<PushedQuestions::Entry> PushedQuestions::parse(const std::string& json) {
    std::vector<Entry> entries;
    rapidjson::Document doc;
    // Iterative: a deeply nested document cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        engine::Log::print("pushed questions skipped: not a JSON object");
        return entries;
    }
    auto arr = doc.FindMember("arr");
    if (arr == doc.MemberEnd() || !arr->value.IsArray()) {
        engine::Log::print("pushed questions skipped: no \"arr\" array");
        return entries;
    }
    for (rapidjson::SizeType n = 0; n < arr->value.Size(); ++n) {
        Entry entry;
        if (readEntry(arr->value[n], entry)) {
            entries.push_back(std::move(entry));
        } else {
            engine::Log::print("pushed question %d skipped: not six values of the expected types",
                               static_cast<int>(n));
        }
    }
    return entries;
}
