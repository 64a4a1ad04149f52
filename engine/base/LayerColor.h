#pragma once

#include "engine/base/Layer.h"

namespace engine {

// A layer drawn as one rectangle of a colour and opacity; by default it covers
// the visible area.
class LayerColor : public Layer {
public:
    [[nodiscard]] static LayerColor* create(const Color4B& color);
    [[nodiscard]] static LayerColor* create(const Color4B& color, float width, float height);
    [[nodiscard]] bool initWithColor(const Color4B& color);
    [[nodiscard]] bool initWithColor(const Color4B& color, float width, float height);
    [[nodiscard]] const char* getClassName() const override { return "LayerColor"; }
    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;
};

}  // namespace engine
