#include "engine/media/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Renderer.h"
#include "engine/media/TextureRegistry.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
uint64_t nextTextureId = 1;
}

Texture* Texture::createWithFile(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) {
        Log::print("Texture: cannot decode %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    return createWithSurface(surface, fullPath);
}

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    auto* texture = new Texture();
    if (texture->init(surface, name)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

bool Texture::init(SDL_Surface* surface, const std::string& name) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) return false;
        surface = converted;
    }
    surface_ = surface;
    name_ = name;
    id_ = nextTextureId++;
    return true;
}

Texture::~Texture() {
    if (id_ != 0) TextureRegistry::getInstance()->textureDestroyed(id_);
    if (surface_) SDL_FreeSurface(surface_);
}

int Texture::getPixelsWide() const { return surface_ ? surface_->w : 0; }

int Texture::getPixelsHigh() const { return surface_ ? surface_->h : 0; }

void Texture::drawOver(Renderer& renderer, const Size& size, const AffineTransform& world,
                       const Color3B& color, uint8_t opacity) {
    const Rect source(0, 0, static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
    renderer.drawTexture(this, source, size, world, Color4B(color.r, color.g, color.b, opacity));
}

}  // namespace engine
