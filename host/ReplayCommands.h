#pragma once

#include <string>

class ScriptCommands;

// The script lines a recording replays the promotion server's answers with:
// "hold-answers" keeps every answer back from the game, "answer N" hands over
// the answer to the N-th request sent, once it has arrived.
class ReplayCommands {
public:
    static void registerInto(ScriptCommands& commands);

private:
    static std::string holdAnswers(const std::string& argument);
    static std::string answer(const std::string& argument);
};
