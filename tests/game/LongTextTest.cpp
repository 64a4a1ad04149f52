// Texts from outside the shipped banks (pushed or served questions, their
// answers, messages) of any length stay inside their boxes on the round's
// screen, clear of the lifelines and the clock; shipped lengths keep their size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/DataGameManager.h"
#include "game/data/Question.h"
#include "game/round/MainGame.h"
#include "game/ui/Dialog.h"
#include "tests/support/RoundFixture.h"

namespace {

// Maps the node's content rectangle, (0, 0) to its size, through its whole chain of parents, so
// that a label inside a button and a node elsewhere on the screen can be compared in the same
// coordinates.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
}

// Touching edges still count as inside: a label that fills its box exactly passes.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

std::string text(const engine::Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") " +
           std::to_string(r.size.width) + " x " + std::to_string(r.size.height);
}

const char* const kLongQuestion =
    "Which of these rivers, flowing for more than six thousand kilometres through the rainforests of South "
    "America before reaching the Atlantic Ocean, carries the most water of any river on Earth?";
const char* const kLongAnswer = "The Amazon River of South America, and of Brazil";
const char* const kShippedQuestion = "Which planet is known as the Red Planet?";

class LongTextTest : public testsupport::RoundFixture {
protected:
    // Puts these texts on the board, as a question's arrival does.
    void showQuestion(const std::string& question, const std::string& answerA) {
        round->btnQuestion->setTitleText(question);
        round->btnAnsA->setTitleText(answerA);
    }

    // What the label must keep clear of on the round's screen.
    std::vector<const engine::Node*> obstacles() const {
        // An entry may be null; the loop that checks the boxes skips it.
        return {round->btn5050,       round->btnCall, round->btnAudience,
                round->btnAskFriends, round->btnStop, round->clockFrame};
    }
};

TEST_F(LongTextTest, LongTextsStayInsideTheirBoxesClearOfTheLifelinesAndTheClock) {
    // `shrinks` tells whether at least one label checked in the row must be drawn below its full
    // font size. When it is false, none may be.
    struct Case {
        const char* name;
        std::string question, answerA, message;
        bool shrinks;
    };
    // Two copies of the 188-character question and one space: 188 + 1 + 188 = 377 characters.
    const std::string longMessage = std::string(kLongQuestion) + " " + kLongQuestion;
    // The shipped row runs straight after the long opening question, so it also proves that labels
    // which had shrunk go back to 34 and 32.
    const Case cases[] = {
        {"a shipped question and answer", kShippedQuestion, "Mars", "", false},
        {"a 188-character question", kLongQuestion, "Mars", "", true},
        {"a 48-character answer", kShippedQuestion, kLongAnswer, "", true},
        {"a 377-character message", kShippedQuestion, "Mars", longMessage, true},
    };
    const engine::Rect screen(0, 0, 720, 1280);
    // The first question arrives from its slot; the later texts replace it.
    DataGameManager::getInstance()->getQuestion(1)->loadData(kLongQuestion, kLongAnswer, "Nile", "Yangtze",
                                                             "Mississippi");
    // The slot for question 1 has to be filled before this call. The assertion below confirms that
    // the round took its text from there.
    startQuestion();
    ASSERT_EQ(round->btnQuestion->getTitleLabel()->getString(), kLongQuestion);
    EXPECT_LT(round->btnQuestion->getTitleLabel()->getDrawnFontSize(), 34);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showQuestion(c.question, c.answerA);
        // One label to check: `holder` is the box it must stay in, `clear` the nodes it must not
        // cover, and `size` the font size it has when nothing shrinks it.
        struct Shown {
            engine::Label* label;
            const engine::Node* holder;
            std::vector<const engine::Node*> clear;
            float size;
        };
        std::vector<Shown> shown = {
            {round->btnQuestion->getTitleLabel(), round->btnQuestion, obstacles(), 34},
            {round->btnAnsA->getTitleLabel(), round->btnAnsA, obstacles(), 32},
        };
        // Only the answer's entry, the last in `shown`, gets these sprites. Its text must keep
        // clear of them as well as of the lifelines and the clock.
        for (engine::Node* child : round->btnAnsA->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child)) shown.back().clear.push_back(child);  // the letter
        }
        // A message row replaces the whole list: the dialog's text is measured against its own
        // board and two buttons, and the question and answer behind it are not checked.
        if (!c.message.empty()) {
            round->resultDialog->setContentText(c.message);
            round->resultDialog->show();
            shown = {{round->resultDialog->getContentLabel(),
                      round->resultDialog->getBoard(),
                      {round->resultDialog->getBtnOne(), round->resultDialog->getBtnTwo()},
                      40}};
        }
        bool anyShrunk = false;
        for (const Shown& s : shown) {
            const engine::Rect box = worldBox(s.label);
            EXPECT_TRUE(inside(box, screen)) << text(box);
            EXPECT_TRUE(inside(box, worldBox(s.holder))) << text(box) << " in " << text(worldBox(s.holder));
            for (const engine::Node* other : s.clear) {
                if (!other) continue;
                EXPECT_FALSE(overlap(box, worldBox(other))) << text(box) << " on " << text(worldBox(other));
            }
            // One shrunken label is enough. In the long-answer row the question can stay at 34
            // while the answer drops below 32, and the flag still becomes true.
            anyShrunk = anyShrunk || s.label->getDrawnFontSize() < s.size;
        }
        EXPECT_EQ(anyShrunk, c.shrinks);
        // Runs for each row, including those that never showed the dialog, so the next row starts
        // with the board uncovered.
        round->resultDialog->hide();
    }
}

}  // namespace
