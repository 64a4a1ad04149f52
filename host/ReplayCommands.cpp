/*
 * Checks the arguments of the two replay commands and passes them on to the shared HTTP client.
 * hold-answers has to run before the first answer line, which is otherwise refused.
 */
#include "host/ReplayCommands.h"

#include <chrono>
#include <cstdlib>

#include "engine/platform/HttpClient.h"
#include "host/EngineCommands.h"
#include "host/ScriptCommands.h"

using engine::HttpClient;

void ReplayCommands::registerInto(ScriptCommands& commands) {
    commands.add("hold-answers", &ReplayCommands::holdAnswers);
    commands.add("answer", &ReplayCommands::answer);
}

std::string ReplayCommands::holdAnswers(const std::string& argument) {
    if (!argument.empty()) return "hold-answers takes no argument, got \"" + argument + "\"";
    HttpClient::getInstance()->holdAnswers();
    return "";
}

std::string ReplayCommands::answer(const std::string& argument) {
    char* end = nullptr;
    const unsigned long long number = std::strtoull(argument.c_str(), &end, 10);
    // strtoull would accept "-1" and wrap it to a huge number, hence the test for the sign. In
    // "12x" the end pointer stops at the x, so that is refused as well, and 0 is no request
    // because counting starts at 1.
    if (argument.empty() || argument[0] == '-' || *end != '\0' || number == 0)
        return "answer: expected the number of a request (1 for the first sent), got \"" + argument + "\"";
    HttpClient* client = HttpClient::getInstance();
    if (!client->isHoldingAnswers()) return "answer: answers are not held; put hold-answers first";
    switch (client->releaseAnswer(number, EngineCommands::kNetworkLimit)) {
        case HttpClient::Release::Released:
            return "";
        case HttpClient::Release::NotSent:
            // Naming the count shows how far the replay got: "answer 5" after three requests
            // reports that only 3 were sent.
            return "answer " + argument + ": only " + std::to_string(client->getSentCount()) +
                   " requests were sent (does the replay run as the recorded game did?)";
        case HttpClient::Release::TimedOut:
            return "answer " + argument + ": no answer after " +
                   std::to_string(EngineCommands::kNetworkLimit.count()) + " s";
    }
    return "";
}
