/*
 * Draws the left part of an image in proportion to a percentage. loadTexture sets the node to the
 * image's full size, and setPercent changes only the share that draw shows, so the content size
 * does not follow the progress.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/base/Renderer.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"

namespace engine {

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    return createAutoreleased<LoadingBar>(file, percent);
}

bool LoadingBar::init(const std::string& file, float percent) {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    loadTexture(file);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& file) {
    file_ = file;
    texture_ = TextureCache::getInstance()->addImage(file);
    setContentSize(texture_ ? texture_->getContentSize() : Size());
}

void LoadingBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void LoadingBar::draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
                      const Color3B& color) {
    if (!renderer || !texture_ || percent_ <= 0) return;
    const float fraction = percent_ / 100.0f;
    // Source and target shrink by the same fraction, so the image is cut, not squeezed: at 25
    // percent a texture 200 pixels wide gives its first 50.
    Rect source(0, 0, texture_->getPixelsWide() * fraction, static_cast<float>(texture_->getPixelsHigh()));
    Size size(getContentSize().width * fraction, getContentSize().height);
    renderer->drawTexture(texture_.get(), source, size, world, Color4B(color.r, color.g, color.b, opacity));
}

}  // namespace engine
