#pragma once

#include <cstdint>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/platform/Ref.h"

struct SDL_Surface;

namespace engine {

class Renderer;

// A decoded picture in memory (RGBA, 8 bits a channel). Renderers make their
// own GPU or software copies from it, keyed by getId(), which is never reused.
class Texture : public Ref {
public:
    // Decodes a PNG or JPEG file; nullptr (logged) when it cannot.
    [[nodiscard]] static Texture* createWithFile(const std::string& fullPath);
    // Takes ownership of the surface (converted to RGBA32 when needed).
    [[nodiscard]] static Texture* createWithSurface(SDL_Surface* surface, const std::string& name);
    ~Texture() override;
    [[nodiscard]] bool init(SDL_Surface* surface, const std::string& name);

    [[nodiscard]] SDL_Surface* getSurface() const { return surface_; }
    [[nodiscard]] int getPixelsWide() const;
    [[nodiscard]] int getPixelsHigh() const;
    [[nodiscard]] Size getContentSize() const {
        return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
    }
    [[nodiscard]] const std::string& getName() const { return name_; }
    [[nodiscard]] uint64_t getId() const { return id_; }
    // Draws the whole picture over a node's quad of `size`, tinted with the
    // node's displayed colour and opacity.
    void drawOver(Renderer& renderer, const Size& size, const AffineTransform& world, const Color3B& color,
                  uint8_t opacity);

private:
    SDL_Surface* surface_ = nullptr;
    std::string name_;
    uint64_t id_ = 0;
};

}  // namespace engine
