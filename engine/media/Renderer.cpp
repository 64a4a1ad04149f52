#include "engine/media/Renderer.h"

#include "engine/media/Texture.h"

namespace engine {

void Renderer::drawWholeTexture(Texture* texture, const Size& size, const AffineTransform& world,
                                const Color3B& color, uint8_t opacity) {
    const Rect source(0, 0, static_cast<float>(texture->getPixelsWide()),
                      static_cast<float>(texture->getPixelsHigh()));
    drawTexture(texture, source, size, world, Color4B(color.r, color.g, color.b, opacity));
}

}  // namespace engine
