#include "engine/media/SoftwareCanvas.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/media/Image.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Far beyond any screen; keeps a mistyped size from allocating gigabytes.
constexpr int kMaxSide = 16384;
}  // namespace

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::print("SoftwareCanvas: bad size %d x %d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        Log::print("SoftwareCanvas: cannot make a %d x %d canvas: %s", width, height, SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    return std::unique_ptr<SoftwareCanvas>(new SoftwareCanvas(surface, sdl));
}

SoftwareCanvas::SoftwareCanvas(SDL_Surface* surface, SDL_Renderer* sdl)
    : surface_(surface), sdl_(sdl), renderer_(new SdlRenderer(sdl)) {
    renderer_->setDesignArea(Size(static_cast<float>(surface->w), static_cast<float>(surface->h)));
}

SoftwareCanvas::~SoftwareCanvas() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

int SoftwareCanvas::getWidth() const { return surface_->w; }

int SoftwareCanvas::getHeight() const { return surface_->h; }

Image* SoftwareCanvas::toImage() {
    SDL_RenderFlush(sdl_);
    const size_t rowBytes = static_cast<size_t>(surface_->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * surface_->h);
    for (int row = 0; row < surface_->h; ++row) {
        const auto at = static_cast<size_t>(row);
        std::memcpy(&pixels[at * rowBytes],
                    static_cast<const uint8_t*>(surface_->pixels) + at * static_cast<size_t>(surface_->pitch),
                    rowBytes);
    }
    return Image::createWithPixels(surface_->w, surface_->h, pixels);
}

bool SoftwareCanvas::save(const std::string& path, bool withAlpha, std::string* reason) {
    SDL_RenderFlush(sdl_);
    return Image::savePixels(static_cast<const uint8_t*>(surface_->pixels), surface_->w, surface_->h,
                             surface_->pitch, path, withAlpha, reason);
}

}  // namespace engine
