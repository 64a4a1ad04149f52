#pragma once

#include <map>
#include <string>

namespace plugins {

// Named analytics events with text parameters (Firebase Analytics).
class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;
    virtual void init() = 0;
    virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& params) = 0;
};

}  // namespace plugins
