#include "engine/media/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "engine/base/View.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureRegistry.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Color vertexColor(const Color4B& color) { return SDL_Color{color.r, color.g, color.b, color.a}; }

bool same(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// The quad as an upright, unflipped rectangle of the output, or nothing when
// it is turned, slanted or mirrored.
std::optional<SDL_FRect> uprightRect(const SDL_Vertex* v) {
    const bool upright = same(v[0].position.y, v[1].position.y) && same(v[1].position.x, v[2].position.x) &&
                         same(v[2].position.y, v[3].position.y) && same(v[3].position.x, v[0].position.x);
    if (!upright || v[1].position.x <= v[0].position.x || v[0].position.y <= v[3].position.y)
        return std::nullopt;
    return SDL_FRect{v[3].position.x, v[3].position.y, v[1].position.x - v[0].position.x,
                     v[0].position.y - v[3].position.y};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target) : target_(target) {
    subscription_ = TextureRegistry::getInstance()->subscribe([this](uint64_t id) { forget(id); });
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    software_ = !isAccelerated();
    setDesignArea(kDesignSize);
}

SdlRenderer::~SdlRenderer() {
    TextureRegistry::getInstance()->unsubscribe(subscription_);
    for (auto& entry : textures_) SDL_DestroyTexture(entry.second);
}

void SdlRenderer::setDesignArea(const Size& designArea) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    scaleX_ = designArea.width > 0 ? width / designArea.width : 1;
    scaleY_ = designArea.height > 0 ? height / designArea.height : 1;
    outputHeight_ = static_cast<float>(height);
}

void SdlRenderer::clear(const Color4B& color) {
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(target_);
}

const char* SdlRenderer::backendName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(target_, &info) == 0 ? info.name : "unknown";
}

bool SdlRenderer::isAccelerated() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

SDL_Texture* SdlRenderer::uploaded(Texture* texture) {
    auto found = textures_.find(texture->getId());
    if (found != textures_.end()) return found->second;
    // A picture that did not decode has said so already; it draws nothing.
    SDL_Surface* pixels = texture->getSurface();
    if (!pixels) return nullptr;
    SDL_Texture* copy = SDL_CreateTextureFromSurface(target_, pixels);
    if (!copy) {
        Log::print("SdlRenderer: cannot upload %s: %s", texture->getName().c_str(), SDL_GetError());
        return nullptr;
    }
    // The renderer's copy is what gets drawn from now on.
    texture->releasePixels();
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    textures_[texture->getId()] = copy;
    return copy;
}

void SdlRenderer::forget(uint64_t textureId) {
    auto found = textures_.find(textureId);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

// Corners in the order (0,0), (w,0), (w,h), (0,h) of the node's own space.
void SdlRenderer::placeCorners(const Size& size, const AffineTransform& world, SDL_Vertex* vertices) const {
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height),
                             Vec2(0, size.height)};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(corners[i]);
        vertices[i].position = SDL_FPoint{p.x * scaleX_, outputHeight_ - p.y * scaleY_};
    }
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const SDL_Vertex* vertices) {
    // SDL's software renderer turns two triangles that form an upright
    // rectangle into a plain copy, which cannot show a texture turned by a
    // quarter (its first edge upright): such quads go one triangle at a time.
    const bool quarterTurned = std::fabs(vertices[0].position.x - vertices[1].position.x) < 1e-3f;
    const bool split = texture && software_ && quarterTurned;
    int failed = 0;
    if (split) {
        failed |= SDL_RenderGeometry(target_, texture, vertices, 4, kQuadIndices, 3);
        failed |= SDL_RenderGeometry(target_, texture, vertices, 4, kQuadIndices + 3, 3);
    } else {
        failed = SDL_RenderGeometry(target_, texture, vertices, 4, kQuadIndices, 6);
    }
    if (failed != 0) Log::print("SdlRenderer: drawing failed: %s", SDL_GetError());
}

void SdlRenderer::drawTexture(Texture* texture, const Rect& source, const Size& size,
                              const AffineTransform& world, const Color4B& tint) {
    if (!texture || tint.a == 0 || texture->getPixelsWide() == 0 || texture->getPixelsHigh() == 0) return;
    SDL_Texture* copy = uploaded(texture);
    if (!copy) return;
    // The source rectangle counts rows from the top; the quad's top edge
    // (y = size.height) shows the source's first row.
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    const float u0 = source.origin.x / w;
    const float u1 = (source.origin.x + source.size.width) / w;
    const float vTop = source.origin.y / h;
    const float vBottom = (source.origin.y + source.size.height) / h;
    SDL_Vertex vertices[4];
    placeCorners(size, world, vertices);
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].color = vertexColor(tint);
        vertices[i].tex_coord = uv[i];
    }
    if (software_ && drawScaledCopy(copy, source, vertices, tint)) return;
    drawQuad(copy, vertices);
}

bool SdlRenderer::drawScaledCopy(SDL_Texture* texture, const Rect& source, const SDL_Vertex* vertices,
                                 const Color4B& tint) {
    // SDL's software triangles sample the nearest texel; its scaled copy of
    // an upright rectangle filters. A copy at 1:1 keeps the triangles' bits.
    const std::optional<SDL_FRect> target = uprightRect(vertices);
    if (!target || (same(target->w, source.size.width) && same(target->h, source.size.height))) return false;
    const SDL_Rect from{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                        static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const int failed = SDL_RenderCopyF(target_, texture, &from, &*target);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (failed != 0) Log::print("SdlRenderer: drawing failed: %s", SDL_GetError());
    return true;
}

void SdlRenderer::fillRect(const Size& size, const AffineTransform& world, const Color4B& color) {
    if (color.a == 0) return;
    SDL_Vertex vertices[4];
    placeCorners(size, world, vertices);
    for (SDL_Vertex& vertex : vertices) {
        vertex.color = vertexColor(color);
        vertex.tex_coord = SDL_FPoint{0, 0};
    }
    drawQuad(nullptr, vertices);
}

}  // namespace engine
