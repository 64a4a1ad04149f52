#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

class Texture;

// What nodes draw with. Every call draws a quad from (0, 0) to `size` in the
// node's own space, mapped to the target by `world` (design units, y up).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws the `source` rectangle of the texture (in texture pixels, origin top
    // left) stretched over the quad, tinted by `tint` (alpha = opacity).
    virtual void drawTexture(Texture* texture, const Rect& source, const Size& size,
                             const AffineTransform& world, const Color4B& tint) = 0;
    virtual void fillRect(const Size& size, const AffineTransform& world, const Color4B& color) = 0;
};

}  // namespace engine
