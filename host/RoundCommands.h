#pragma once

#include <string>

class ScriptCommands;

// The script line that answers the running round without knowing its
// question: "tap-answer right" taps the right answer's button, "tap-answer
// wrong" the first wrong one still shown. A fixture script written with it
// plays the same way whatever the question bank holds.
class RoundCommands {
public:
    static void registerInto(ScriptCommands& commands);

private:
    static std::string tapAnswer(const ScriptCommands& commands, const std::string& argument);
};
