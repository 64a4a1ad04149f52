#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The script commands by name. The host registers its own; the plugin
// stand-ins and the application add theirs (a later registration of a name
// replaces the earlier one).
class ScriptCommands {
public:
    // Gets the rest of the line after the command (trimmed); returns "" when
    // the command succeeded, else the error text.
    using Handler = std::function<std::string(const std::string& argument)>;

    void add(const std::string& name, Handler handler);
    [[nodiscard]] bool has(const std::string& name) const;
    // "" on success; the handler's error, or one for a name not registered.
    [[nodiscard]] std::string run(const std::string& name, const std::string& argument) const;

    // Exactly `count` finite numbers separated by blanks, or nothing.
    static std::optional<std::vector<double>> numbers(const std::string& argument, size_t count);

private:
    std::map<std::string, Handler> handlers_;
};
