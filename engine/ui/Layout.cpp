/*
 * Fills the node's box with one flat colour once setBackgroundColor has been called; until then
 * draw does nothing.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Renderer.h"

namespace engine {

Layout* Layout::create() { return createAutoreleased<Layout>(); }

void Layout::setBackgroundColor(const Color3B& color, uint8_t opacity) {
    hasBackground_ = true;
    background_ = color;
    backgroundOpacity_ = opacity;
}

void Layout::draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!renderer || !hasBackground_) return;
    // The node's colour and opacity scale the background, rounding down: a background opacity of
    // 128 at node opacity 128 gives 16384 / 255 = 64.
    Color4B fill(static_cast<uint8_t>(background_.r * color.r / 255),
                 static_cast<uint8_t>(background_.g * color.g / 255),
                 static_cast<uint8_t>(background_.b * color.b / 255),
                 static_cast<uint8_t>(backgroundOpacity_ * opacity / 255));
    renderer->fillRect(getContentSize(), world, fill);
}

}  // namespace engine
