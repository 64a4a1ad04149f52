/*
 * Gives a picture its size and id at creation, while its pixels may come later. For a PNG,
 * createWithFile reads just the header and getSurface decodes on demand; another file is decoded
 * at once and passed to createWithSurface. releasePixels puts a lazily loaded picture back in its
 * undecoded state by restoring pendingFile_. The destructor reports the id to TextureRegistry,
 * whose listeners may hold copies under it.
 */
#include "engine/media/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Renderer.h"
#include "engine/media/TextureRegistry.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Starts at 1 because id 0 marks a texture that was never initialised, for which the destructor
// sends no notice.
uint64_t nextTextureId = 1;

// The width and height a PNG's header gives, or false for another file.
bool readPngSize(const std::string& fullPath, int& width, int& height) {
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!file) return false;
    unsigned char header[24] = {};
    const size_t read = SDL_RWread(file, header, 1, sizeof header);
    SDL_RWclose(file);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file shorter than 24 bytes fails here as well and is left to the decoder.
    if (read != sizeof header || SDL_memcmp(header, kSignature, sizeof kSignature) != 0 ||
        SDL_memcmp(header + 12, "IHDR", 4) != 0) {
        return false;
    }
    // PNG stores its sizes with the high byte first: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    auto bigEndian = [&header](int at) {
        return (static_cast<uint32_t>(header[at]) << 24) | (static_cast<uint32_t>(header[at + 1]) << 16) |
               (static_cast<uint32_t>(header[at + 2]) << 8) | static_cast<uint32_t>(header[at + 3]);
    };
    const uint32_t w = bigEndian(16);
    const uint32_t h = bigEndian(20);
    // A size beyond any screen's goes to the decoder at once, which judges it.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

SDL_Surface* decode(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) Log::print("Texture: cannot decode %s: %s", fullPath.c_str(), IMG_GetError());
    return surface;
}

// Takes over the surface: one already in RGBA32 comes back as it is, any other is freed, even when
// the conversion fails and null is returned.
SDL_Surface* toRgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}
}  // namespace

Texture* Texture::createWithFile(const std::string& fullPath) {
    int width = 0;
    int height = 0;
    if (readPngSize(fullPath, width, height)) {
        return createAutoreleasedBy<Texture>(
            [&](Texture& texture) { return texture.initLazy(fullPath, width, height); });
    }
    SDL_Surface* surface = decode(fullPath);
    return surface ? createWithSurface(surface, fullPath) : nullptr;
}

bool Texture::initLazy(const std::string& fullPath, int width, int height) {
    pendingFile_ = fullPath;
    fromFile_ = true;
    width_ = width;
    height_ = height;
    name_ = fullPath;
    assignId();
    return true;
}

void Texture::assignId() { id_ = nextTextureId++; }

SDL_Surface* Texture::getSurface() const {
    if (surface_ || pendingFile_.empty()) return surface_;
    SDL_Surface* surface = toRgba(decode(pendingFile_));
    // Cleared before the result is checked, so a file that fails to decode is tried once and later
    // calls return null straight away.
    pendingFile_.clear();
    // Nodes may already be laid out by the header's size, so pixels of another size are dropped.
    if (surface && (surface->w != width_ || surface->h != height_)) {
        Log::print("Texture: %s decodes to another size than its header says", name_.c_str());
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    surface_ = surface;
    return surface_;
}

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    auto* texture = new Texture();
    if (texture->init(surface, name)) {
        texture->autorelease();
        return texture;
    }
    // toRgba has already freed the surface when init fails, so only the object is left to delete.
    delete texture;
    return nullptr;
}

bool Texture::init(SDL_Surface* surface, const std::string& name) {
    surface_ = toRgba(surface);
    if (!surface_) return false;
    width_ = surface_->w;
    height_ = surface_->h;
    name_ = name;
    assignId();
    return true;
}

Texture::~Texture() {
    if (id_ != 0) TextureRegistry::getInstance()->textureDestroyed(id_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::releasePixels() {
    // After a failed decode surface_ is null, so this returns and the bad file is not queued for
    // another attempt.
    if (!surface_ || !pendingFile_.empty() || !fromFile_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    pendingFile_ = name_;
}

int Texture::getPixelsWide() const { return width_; }

int Texture::getPixelsHigh() const { return height_; }

void Texture::drawOver(Renderer& renderer, const Size& size, const AffineTransform& world,
                       const Color3B& color, uint8_t opacity) {
    const Rect source(0, 0, static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
    renderer.drawTexture(this, source, size, world, Color4B(color.r, color.g, color.b, opacity));
}

}  // namespace engine
