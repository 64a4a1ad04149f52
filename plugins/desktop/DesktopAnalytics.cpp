/*
 * Turns an event into one call record, the name first and then a key=value argument per parameter;
 * the log gets only the name and parameter count.
 */
#include "plugins/desktop/DesktopAnalytics.h"

#include "engine/platform/Log.h"

namespace plugins {

void DesktopAnalytics::logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    std::vector<std::string> args{name};
    for (const auto& [key, value] : params) args.push_back(key + "=" + value);
    record("logEvent", args);
    engine::Log::print("Analytics: event %s (%zu parameters)", name.c_str(), params.size());
}

}  // namespace plugins
