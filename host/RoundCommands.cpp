/*
 * Finds the button to press in the running round and presses it through the "tap" command, so the
 * touch takes the same route as a scripted tap. Each failure on the way comes back as error text.
 */
#include "host/RoundCommands.h"

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/ui/Button.h"
#include "game/round/MainGame.h"
#include "host/EngineCommands.h"
#include "host/ScriptCommands.h"

namespace {
// The round is the running scene's main layer, tagged 0.
const MainGame* runningRound() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<const MainGame*>(scene->getChildByTag(0)) : nullptr;
}

// The button of the right answer, or of the first wrong one still shown.
const engine::Button* answerButton(const MainGame& round, bool right) {
    for (int n = 1; n <= 4; ++n) {
        // n counts from 1 as trueAnswer does, the array from 0. With trueAnswer 3, right gives
        // index 2, and wrong gives index 0, or index 1 once the first button is hidden.
        const engine::Button* button = round.answerButtons[static_cast<size_t>(n - 1)];
        if (button && button->isVisibleInTree() && (n == round.trueAnswer) == right) return button;
    }
    return nullptr;
}
}  // namespace

void RoundCommands::registerInto(ScriptCommands& commands) {
    // The handler keeps a reference to the very object that stores it, so commands must stay in
    // place while it can run.
    commands.add("tap-answer", [&commands](const std::string& a) { return tapAnswer(commands, a); });
}

std::string RoundCommands::tapAnswer(const ScriptCommands& commands, const std::string& argument) {
    if (argument != "right" && argument != "wrong")
        return "tap-answer: expected right or wrong, got \"" + argument + "\"";
    const MainGame* round = runningRound();
    if (!round) return "tap-answer: no round is running";
    const engine::Button* button = answerButton(*round, argument == "right");
    if (!button) return "tap-answer: no " + argument + " answer is shown";
    return commands.run("tap", EngineCommands::centreOf(*button));
}
