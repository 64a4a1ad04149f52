#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/base/Renderer.h"
#include "engine/base/Size.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws nodes through an SDL renderer (a window's accelerated or software
// renderer, or a software renderer on a surface). Every quad is two triangles
// given to SDL_RenderGeometry, so rotation, non-uniform scale and anchors all
// come from the world transform; tint and opacity are the vertex colour, with
// alpha blending. The design area (origin bottom left, y up) is stretched over
// the whole output (origin top left, y down), as the exact-fit view does.
// Each Texture is uploaded once and kept under its id until the Texture or
// this renderer is destroyed.
class SdlRenderer : public Renderer {
public:
    // `target` is not owned and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* target);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Maps `designArea` onto the target's current output size; call at the
    // start of every frame (the window may have been resized).
    void setDesignArea(const Size& designArea);
    void clear(const Color4B& color);

    void drawTexture(Texture* texture, const Rect& source, const Size& size, const AffineTransform& world,
                     const Color4B& tint) override;
    void fillRect(const Size& size, const AffineTransform& world, const Color4B& color) override;

    SDL_Renderer* getTarget() const { return target_; }
    size_t cachedTextureCount() const { return textures_.size(); }
    // "opengl", "software", ... as SDL names the backend.
    const char* backendName() const;
    bool isAccelerated() const;

private:
    SDL_Texture* uploaded(Texture* texture);
    void forget(uint64_t textureId);
    void placeCorners(const Size& size, const AffineTransform& world, SDL_Vertex* vertices) const;
    void drawQuad(SDL_Texture* texture, const SDL_Vertex* vertices);
    // On the software backend, draws a scaled upright quad as a filtered copy;
    // false (nothing drawn) for any other quad.
    bool drawScaledCopy(SDL_Texture* texture, const Rect& source, const SDL_Vertex* vertices,
                        const Color4B& tint);

    SDL_Renderer* target_;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float outputHeight_ = 0;
    int subscription_ = 0;
    bool software_ = false;
};

}  // namespace engine
