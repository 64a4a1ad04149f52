/*
 * Builds the phone-a-friend dialog and fills its answer line when a friend is touched. init takes
 * the frame from LifelineDialog, then hangs the label and the friend buttons on the background
 * picture. show opens the dialog and stores the right answer; a later touch runs showAns, which
 * draws an answer number and turns it into text.
 */
#include "game/round/DialogCall.h"

#include "engine/media/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/round/MainGame.h"
#include "game/ui/KeepAspect.h"
#include "game/ui/Theme.h"

using engine::Button;

DialogCall* DialogCall::create() { return engine::createAutoreleased<DialogCall>(); }

bool DialogCall::init() {
    // The label and the buttons become children of background, which initDialog creates, so this
    // has to succeed first.
    if (!initDialog(Theme::path("res/PopupCallfamilyBg.png"))) return false;
    answerLabel = engine::Label::createWithSystemFont("", "", 30);
    answerLabel->setPosition(340, 70);
    background->addChild(answerLabel);
    addFriend("res/audience1.png", 170, 299);
    addFriend("res/audience4.png", 342, 229);
    addFriend("res/audience2.png", 512, 299);
    return true;
}

void DialogCall::addFriend(const char* image, float x, float y) {
    Button* friendButton = Button::create(image);
    friendButton->setPosition(x, y);
    KeepAspect::apply(friendButton);
    // Only a release on the button counts, so a press dragged off it asks nobody.
    friendButton->addTouchEventListener([this](engine::Ref*, Button::TouchEventType type) {
        if (type == Button::TouchEventType::ENDED) showAns();
    });
    background->addChild(friendButton);
}

void DialogCall::show(int answer) {
    open();
    trueAnswer = answer;
}

void DialogCall::showAns() { answerLabel->setString(answerText(drawNamedAnswer())); }

int DialogCall::drawNamedAnswer() const {
    if (engine::Random::random(1, 10) <= 9) return trueAnswer;
    // The one time in ten the friend is wrong, the answer stays among those a
    // 50:50 left standing.
    if (mainGame && mainGame->is5050Active) return mainGame->otherAnswer5050;
    // Draws again until the number differs from the right one: with trueAnswer 2, draws of 2, 2
    // and 4 give 4.
    int answer = trueAnswer;
    while (answer == trueAnswer) answer = engine::Random::random(1, 4);
    return answer;
}

std::string DialogCall::answerText(int answer) {
    static const char* const texts[] = {"Answer is ... A", "Answer is ... B", "Answer is ... C",
                                        "Answer is ... D"};
    return answer >= 1 && answer <= 4 ? texts[answer - 1] : "";
}
