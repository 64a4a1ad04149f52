/*
 * Builds the shared frame of the lifeline dialogs and switches it between shown and hidden.
 * initDialog creates the picture, the close button and a touch listener that is not yet
 * registered; open registers it and close takes it away, so a hidden dialog stays built and can be
 * opened again.
 */
#include "game/round/LifelineDialog.h"

#include "engine/base/Director.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/Theme.h"

using engine::Button;
using engine::Director;

bool LifelineDialog::initDialog(const std::string& backgroundFile) {
    if (!initWithColor(engine::Color4B(0, 0, 0, 170))) return false;
    const engine::Vec2 o = Director::getInstance()->getVisibleOrigin();
    const engine::Size size = Director::getInstance()->getVisibleSize();
    background = engine::Sprite::create(backgroundFile);
    if (!background) {
        engine::Log::print("LifelineDialog: no background picture %s", backgroundFile.c_str());
        // Subclasses add their children to background without a check, so it must never be null
        // after a successful init.
        background = engine::Sprite::create();
    }
    background->setPosition(o.x + size.width / 2, o.y + size.height / 2);
    addChild(background, 0);
    btnClose = Button::create(Theme::path("res/framebutton.png"), Theme::path("res/framebutton_click.png"));
    btnClose->setTitleText("OKIE");
    btnClose->setScale(3);
    btnClose->setPosition(o.x + size.width / 2, o.y + size.height / 2 - 400);
    btnClose->addTouchEventListener([this](engine::Ref*, Button::TouchEventType type) {
        if (type == Button::TouchEventType::ENDED) close();
    });
    addChild(btnClose);
    // The RefPtr keeps the listener alive while it is unregistered, which lets open register the
    // same object again.
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onBoardTouchBegan(touch, event);
    };
    return true;
}

// Returning true claims the touch; together with setSwallowTouches it keeps the touch from
// reaching the nodes underneath.
bool LifelineDialog::onBoardTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Visibility alone is not enough: the dialog counts as shown only while its listener is registered
// too.
bool LifelineDialog::isShown() const { return isVisible() && touchListener && touchListener->isRegistered(); }

void LifelineDialog::open() {
    setVisible(true);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(),
                                                                                          this);
}

void LifelineDialog::close() {
    setVisible(false);
    Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
}
