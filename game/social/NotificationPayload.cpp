/*
 * Turns a notification's JSON text into two optional strings. parse() walks down from the root one
 * member at a time and gives up at the first required level that is absent, while the two texts at
 * the bottom may each be missing.
 */
#include "game/social/NotificationPayload.h"

#include <rapidjson/document.h>

namespace {
// The member `name` of `object` when `object` is an object that has it.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    // FindMember may only be called on an object, so other types are treated as lacking the
    // member.
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::optional<std::string> text(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsString()) return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}
}  // namespace

std::optional<NotificationPayload> NotificationPayload::parse(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (doc.HasParseError()) return std::nullopt;
    const rapidjson::Value* notification = member(doc, "notification");
    const rapidjson::Value* payload = notification ? member(*notification, "payload") : nullptr;
    if (!payload || !member(*payload, "title")) return std::nullopt;
    const rapidjson::Value* data = member(*payload, "additionalData");
    if (!data || !data->IsObject()) return std::nullopt;
    NotificationPayload result;
    result.quesArray = text(*data, "quesArray");
    result.link = text(*data, "link");
    // The result owns copies of the texts, as the values found above belong to doc and die with
    // it.
    return result;
}
