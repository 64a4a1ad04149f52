#pragma once

#include "engine/base/Layer.h"

namespace engine {

// A layer drawn as one rectangle of a colour and opacity; by default it covers
// the visible area.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* getClassName() const override { return "LayerColor"; }
    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;
};

}  // namespace engine
