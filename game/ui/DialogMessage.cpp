#include "game/ui/DialogMessage.h"

#include "engine/base/Director.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "game/data/DataGameManager.h"

using engine::Button;

DialogMessage* DialogMessage::create(const char* frameFile) { return build<DialogMessage>(frameFile, true); }

void DialogMessage::createBtnX() {
    btnX = Button::create("res/promoly/xClose.png");
    btnX->setPosition(board->getContentSize().width - 20, board->getContentSize().height - 10);
    btnX->addTouchEventListener([this](engine::Ref*, Button::TouchEventType type) {
        if (type != Button::TouchEventType::ENDED) return;
        engine::RefPtr<Dialog> keepAlive(this);
        hide();
    });
    board->addChild(btnX, 1);
}

void DialogMessage::hide() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
    removeFromParent();
    if (Events* event = DataGameManager::getInstance()->currentEvent.get()) event->isShowing = false;
}
