/*
 * Makes a sprite tappable through a touch listener of its own. addEvents registers the listener,
 * and onTouchBegan then tests each new touch against the sprite's box and runs the stored
 * callback. The listener's lambda holds a bare this pointer, so the destructor has to unregister
 * it.
 */
#include "game/ui/Banner.h"

#include "engine/base/Director.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/Touch.h"
#include "engine/media/Texture.h"

Banner* Banner::create(const std::string& file) { return engine::createAutoreleased<Banner>(file); }

Banner::~Banner() {
    if (touchListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
}

void Banner::addEvents(const std::function<void()>& value) {
    callback = value;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // A repeated call swaps the listener as well as the callback, so one tap does not run the
    // action twice.
    if (touchListener) dispatcher->removeEventListener(touchListener.get());
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch->getLocation());
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
}

bool Banner::onTouchBegan(const engine::Vec2& location) {
    engine::Rect box = getBoundingBox();
    // The box comes in the parent's coordinates and the touch in world coordinates, so the origin
    // is converted before they are compared.
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    if (!box.containsPoint(location)) return false;
    // The callback may close the dialog that holds the banner.
    engine::RefPtr<Banner> keepAlive(this);
    engine::RefPtr<engine::EventListenerTouchOneByOne> keepListener(touchListener);
    std::function<void()> run = callback;
    if (run) run();
    return true;
}
