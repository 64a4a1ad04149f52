/*
 * Builds a modal board and switches its touch blocking on and off. initRenderer must come first,
 * because the label, the buttons and the listener all hang on what it makes. The text buttons then
 * store their callbacks in the dialog and look them up when tapped. show and hide pair visibility
 * with listener registration, so one dialog can be opened and closed many times.
 */
#include "game/ui/Dialog.h"

#include "engine/base/Director.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/Theme.h"

using engine::Button;

namespace {
// Space kept between a text button's title and its frame's gold edge.
constexpr float kTitleMargin = 20;
}  // namespace

Dialog* Dialog::create(const char* boardFile) { return build<Dialog>(boardFile, false); }

bool Dialog::initDimmedLayer() { return initWithColor(engine::Color4B(0, 0, 0, 170)); }

void Dialog::initRenderer(const char* boardFile) {
    contentLabel = engine::Label::createWithSystemFont("", "", 40);
    contentLabel->setMaxLineWidth(400);
    contentLabel->setLineSpacing(15);
    // Between the board's top edge and its buttons.
    contentLabel->setFitBox(400, 300, 26);
    board = engine::Sprite::create(boardFile ? boardFile : "");
    if (!board) {
        // Without its picture the board is an empty node, so the labels and
        // buttons still have a parent to sit on.
        engine::Log::print("Dialog: no board picture %s", boardFile ? boardFile : "");
        board = engine::Sprite::create();
    }
    board->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    const engine::Size boardSize = board->getContentSize();
    // Measured down from the top edge: on a board 700 high the label sits at y 500.
    contentLabel->setPosition(boardSize.width * 0.5f, boardSize.height - 200);
    board->addChild(contentLabel);
    addChild(board);
    // Created once and kept by reference, so it outlives each removal from the dispatcher and show
    // can register it again.
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onBoardTouchBegan(touch, event);
    };
}

// Claiming the touch, together with swallowing, is what keeps it from reaching the nodes below.
bool Dialog::onBoardTouchBegan(engine::Touch*, engine::Event*) { return true; }

void Dialog::setContentText(const std::string& text) { contentLabel->setString(text); }

// The flag second selects the callback member that is read at tap time, not a function fixed here.
// Storing a new callback therefore changes what an existing button does.
Button* Dialog::makeTextButton(const char* text, float scale, float y, int fontSize, bool second) {
    Button* button =
        Button::create(Theme::path("res/framebutton.png"), Theme::path("res/framebutton_click.png"));
    button->setScale(scale);
    button->setTitleFontSize(static_cast<float>(fontSize));
    button->setTitleText(text ? text : "");
    // Inside the frame's gold edge, with a margin on each side.
    const engine::Size frame = button->getContentSize();
    // The title loses the margin on both sides but only one margin of height: a 300 by 90 frame
    // leaves 260 by 70.
    button->getTitleLabel()->setFitBox(frame.width - 2 * kTitleMargin, frame.height - kTitleMargin, 18);
    button->setPosition(board->getContentSize().width * 0.5f, y);
    button->addTouchEventListener([this, second](engine::Ref*, Button::TouchEventType type) {
        if (type != Button::TouchEventType::ENDED) return;
        // The callback may take the dialog out of the scene.
        engine::RefPtr<Dialog> keepAlive(this);
        // A copy is run, so the function stays intact even if the callback stores another one in
        // the member.
        std::function<void()> callback = second ? callbackTwo : callbackOne;
        if (callback) callback();
        // Comes after the callback, so an auto-hiding dialog is still shown while its action runs.
        if (autoHide) hide();
    });
    board->addChild(button);
    return button;
}

void Dialog::createBtnOneRenderer(const char* text, const std::function<void()>& callback, float scale,
                                  float y, int fontSize) {
    callbackOne = callback;
    btnOne = makeTextButton(text, scale, y, fontSize, false);
}

void Dialog::createBtnTwoRenderer(const char* text, const std::function<void()>& callback, float scale,
                                  float y, int fontSize) {
    callbackTwo = callback;
    btnTwo = makeTextButton(text, scale, y, fontSize, true);
    const float width = board->getContentSize().width;
    // Button one was centred when it was made and moves aside only here, so it has to exist before
    // button two. On a board 500 wide they end up at x 150 and 350.
    if (btnOne) btnOne->setPosition(width * 0.3f, y);
    btnTwo->setPosition(width * 0.7f, y);
}

void Dialog::createBtnX() {
    btnX = Button::create("res/BtnCloserankNormal.png");
    btnX->setScale(0.5f);
    btnX->setPosition(board->getContentSize().width - 20, board->getContentSize().height - 10);
    btnX->addTouchEventListener([this](engine::Ref*, Button::TouchEventType type) {
        if (type != Button::TouchEventType::ENDED) return;
        engine::RefPtr<Dialog> keepAlive(this);
        hide();
    });
    board->addChild(btnX);
}

void Dialog::show() {
    setVisible(true);
    // Scene-graph priority ties the listener to this node's place in the drawing order, so the
    // dialog's own buttons, drawn above it, get the touch first.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener.get(), this);
}

void Dialog::hide() {
    setVisible(false);
    // Without this the invisible layer would go on swallowing touches.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
}

// Visibility alone is not enough: a dialog counts as shown only while its listener is also
// registered and blocking touches.
bool Dialog::isShown() const { return isVisible() && touchListener->isRegistered(); }
