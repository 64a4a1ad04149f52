/*
 * Gets a shared texture for a file name from TextureCache, sizes the node to it and leaves the
 * drawing to the texture itself. Creation succeeds only when both the node's own init and the
 * image load do.
 */
#include "engine/media/Sprite.h"

#include "engine/base/Renderer.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) { return createAutoreleased<Sprite>(file); }

bool Sprite::init(const std::string& file) { return Node::init() && setTexture(file); }

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    setTexture(texture, file);
    return true;
}

void Sprite::setTexture(Texture* texture, const std::string& file) {
    texture_ = texture;
    file_ = file;
    // A null texture is accepted: the node falls back to Size() and draw returns early.
    setContentSize(texture ? texture->getContentSize() : Size());
}

void Sprite::draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!renderer || !texture_) return;
    texture_->drawOver(*renderer, getContentSize(), world, color, opacity);
}

}  // namespace engine
