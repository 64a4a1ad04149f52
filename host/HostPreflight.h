#pragma once

#include <string>

struct HostOptions;

// Checks, before anything starts, that the folders and the script the command
// line names can be used, so that a mistyped path stops the host with a clear
// message instead of a blank round.
class HostPreflight {
public:
    // "" when the host can start; otherwise what is wrong and what to do.
    static std::string refusal(const HostOptions& options);

private:
    static std::string checkAssets(const std::string& folder);
    static std::string checkData(const std::string& folder);
    static std::string checkScript(const std::string& file);
};
