#pragma once

#include <memory>

#include "engine/media/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

class Image;

// An RGBA surface of its own with SDL's software renderer on it: where
// screenshots and render textures are drawn. The output is the same bits on
// every run.
class SoftwareCanvas {
public:
    // nullptr (logged) for a size that is not positive or cannot be allocated.
    static std::unique_ptr<SoftwareCanvas> create(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SdlRenderer& getRenderer() { return *renderer_; }
    [[nodiscard]] int getWidth() const;
    [[nodiscard]] int getHeight() const;
    // Finishes the drawing queued so far and copies the pixels (autoreleased;
    // nullptr when the copy fails).
    Image* toImage();
    // Finishes the drawing and writes the pixels as `path` (PNG or JPEG, by
    // extension) straight from the canvas; false with the reason, as Image does.
    [[nodiscard]] bool save(const std::string& path, bool withAlpha, std::string* reason = nullptr);

private:
    SoftwareCanvas(SDL_Surface* surface, SDL_Renderer* sdl);

    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
