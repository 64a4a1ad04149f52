/*
 * Runs an on/off switch from its own touch listener. create loads the on-picture, makes the
 * off-picture child and registers the listener; a touch accepted by onTouchBegan ends in
 * touchEvent, which flips isOn, shows or hides the child and then calls the owner's callback if
 * one is set.
 */
#include "game/ui/SwitchButton.h"

#include "engine/base/Director.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/Touch.h"
#include "engine/media/Texture.h"
#include "engine/platform/Log.h"

SwitchButton* SwitchButton::create(const char* onImage, const char* offImage) {
    return engine::createAutoreleasedBy<SwitchButton>([&](SwitchButton& button) {
        if (!onImage || !button.init(onImage)) return false;
        // The child must exist before loadTextures and onPressStateChangedToOn, which use
        // offSprite without a check.
        button.initRenderer();
        button.loadTextures(offImage);
        button.onPressStateChangedToOn();
        button.addEvents();
        return true;
    });
}

SwitchButton::~SwitchButton() = default;

void SwitchButton::initRenderer() {
    offSprite = engine::Sprite::create();
    addChild(offSprite, 1);
}

void SwitchButton::loadTextures(const char* offImage) {
    // A missing off-picture is logged but does not fail create; the switch then works with an
    // empty child.
    if (!offImage || !offSprite->setTexture(offImage)) {
        engine::Log::print("SwitchButton: no off picture %s", offImage ? offImage : "");
    }
    offSprite->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

void SwitchButton::onPressStateChangedToOn() {
    isOn = true;
    offSprite->setVisible(false);
}

void SwitchButton::onPressStateChangedToOff() {
    isOn = false;
    offSprite->setVisible(true);
}

void SwitchButton::touchEvent(engine::Touch*, const engine::Vec2&) {
    if (!isOn) {
        // State first, callback second: the callback already sees the new isOn.
        onPressStateChangedToOn();
        if (callbackOn) callbackOn();
    } else {
        onPressStateChangedToOff();
        if (callbackOff) callbackOff();
    }
}

void SwitchButton::addEvents() {
    listener = engine::EventListenerTouchOneByOne::create();
    // Once onTouchBegan returns true, listeners further back do not get this touch.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        touchEvent(touch, touch->getLocation());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener.get(), this);
}

bool SwitchButton::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 location = touch->getLocation();
    const engine::Rect box = getBoundingBox();
    // The bounding box is in the parent's coordinates and the touch in world ones, so the origin
    // is converted before the comparison.
    const engine::Vec2 origin = getParent() ? getParent()->convertToWorldSpace(box.origin) : box.origin;
    const engine::Rect world(origin.x, origin.y, box.size.width, box.size.height);
    engine::Log::print("aaaaaaaaa %f %f and %f %f %f %f", location.x, location.y, world.getMinX(),
                       world.getMinY(), world.getMaxX(), world.getMaxY());
    // The dispatcher offers touches to hidden nodes too; a switch nobody can
    // see must not change the sound.
    return isVisibleInTree() && world.containsPoint(location);
}
