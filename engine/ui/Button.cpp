/*
 * Turns touches on one node into began, moved, ended and cancelled reports and draws the image
 * that fits its state. The touch listener set up in init runs hitTest, updates the highlight and
 * then calls report, which passes the event to the callback; draw reads the same flags through
 * shownImage. Loading the normal image sets the content size, which is also the touch area and the
 * box the title is centred in. The title label is made by the first title setter.
 */
#include "engine/ui/Button.h"

#include "engine/base/Director.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/Renderer.h"
#include "engine/base/Touch.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"
#include "engine/ui/Label.h"

namespace engine {

Button* Button::create() { return create("", "", ""); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return createAutoreleased<Button>(normal, pressed, disabled);
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    loadTextures(normal, pressed, disabled);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!hitTest(touch->getLocation())) return false;
        highlighted_ = true;
        report(TouchEventType::BEGAN);
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        highlighted_ = hitTest(touch->getLocation());
        report(TouchEventType::MOVED);
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        // A button hidden or disabled during the touch fails hitTest here, so its release reports
        // CANCELED even with the finger inside.
        const bool inside = hitTest(touch->getLocation());
        highlighted_ = false;
        report(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        highlighted_ = false;
        report(TouchEventType::CANCELED);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                          this);
    return true;
}

void Button::report(TouchEventType type) {
    if (!callback_) return;
    // Called through a local copy, because a handler that replaces callback_ would otherwise
    // destroy the function while it runs.
    TouchCallback callback = callback_;
    callback(this, type);
}

bool Button::hitTest(const Vec2& worldPoint) const {
    if (!enabled_ || !isVisibleInTree()) return false;
    const Size& size = getContentSize();
    // In node space the box runs from 0 to the content size, whatever the node's rotation or
    // scale. Edges count: with a size of 100 by 40, (100, 40) hits and (100.5, 40) misses.
    Vec2 local = convertToNodeSpace(worldPoint);
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void Button::loadImage(Image& image, const std::string& file) {
    image.file = file;
    image.texture = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& file) {
    loadImage(normal_, file);
    // Without a texture the size becomes Size(), so a size set by hand must come after this call.
    setContentSize(normal_.texture ? normal_.texture->getContentSize() : Size());
}

void Button::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (title_) title_->setPosition(size.width / 2, size.height / 2);
}

void Button::loadTexturePressed(const std::string& file) { loadImage(pressed_, file); }

void Button::loadTextureDisabled(const std::string& file) { loadImage(disabled_, file); }

void Button::ensureTitle() {
    if (title_) return;
    // The 12 here matches what getTitleFontSize returns before a title exists; the getters do not
    // create one.
    title_ = Label::createWithSystemFont("", "", 12);
    title_->setAlignment(TextHAlignment::CENTER);
    title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(title_, 1);
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    title_->setString(text);
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : ""; }

void Button::setTitleFontName(const std::string& fontFile) {
    ensureTitle();
    title_->setFontFile(fontFile);
}

void Button::setTitleFontSize(float size) {
    ensureTitle();
    title_->setFontSize(size);
}

float Button::getTitleFontSize() const { return title_ ? title_->getFontSize() : 12; }

void Button::setTitleColor(const Color3B& color) {
    ensureTitle();
    title_->setColor(color);
}

Color3B Button::getTitleColor() const { return title_ ? title_->getColor() : Color3B::white(); }

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Cleared here so that enabling the button again does not show the pressed image from an
    // earlier touch.
    if (!enabled) highlighted_ = false;
}

void Button::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }

const Button::Image& Button::shownImage() const {
    // Either flag being off outranks the highlight, so a button that is not bright takes touches
    // without showing the pressed image. A missing disabled or pressed texture falls back to the
    // normal image.
    if (!enabled_ || !bright_) return disabled_.texture ? disabled_ : normal_;
    if (highlighted_ && pressed_.texture) return pressed_;
    return normal_;
}

void Button::draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    const Image& image = shownImage();
    if (!renderer || !image.texture) return;
    Texture* texture = image.texture.get();
    texture->drawOver(*renderer, getContentSize(), world, color, opacity);
}

std::string Button::describeImage() const { return shownImage().file; }

}  // namespace engine
