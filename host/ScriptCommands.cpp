#include "host/ScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

void ScriptCommands::add(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

bool ScriptCommands::has(const std::string& name) const { return handlers_.count(name) != 0; }

std::string ScriptCommands::run(const std::string& name, const std::string& argument) const {
    auto found = handlers_.find(name);
    if (found == handlers_.end()) return "unknown command \"" + name + "\"";
    return found->second(argument);
}

std::optional<std::vector<double>> ScriptCommands::numbers(const std::string& argument, size_t count) {
    std::istringstream stream(argument);
    std::vector<double> values;
    std::string word;
    while (stream >> word) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
        values.push_back(value);
    }
    if (values.size() != count) return std::nullopt;
    return values;
}
