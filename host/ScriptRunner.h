#pragma once

#include <string>

class Host;
class ScriptCommands;

// Runs a script line by line through the registered commands. A line that
// fails or is not understood stops the run: its line number and the reason go
// to stderr and the exit status is 2. Otherwise (also after quit, a closed
// window or --exit-after) the status is 0.
class ScriptRunner {
public:
    ScriptRunner(const ScriptCommands& commands, Host& host) : commands_(commands), host_(host) {}

    int runFile(const std::string& path);
    // `name` is what error lines call the script.
    int runText(const std::string& text, const std::string& name);

    static constexpr int kFailed = 2;

private:
    // "" when the line ran (or was blank), else the error.
    std::string runLine(const std::string& line);

    const ScriptCommands& commands_;
    Host& host_;
};
