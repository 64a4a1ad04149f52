#pragma once

#include "engine/base/Node.h"

namespace engine {

// A plain container widget with a content size and an optional solid
// background colour. Children are placed in its own coordinates.
class Layout : public Node {
public:
    [[nodiscard]] static Layout* create();
    [[nodiscard]] const char* getClassName() const override { return "Layout"; }

    // Draws a background of this colour and opacity behind the children.
    void setBackgroundColor(const Color3B& color, uint8_t opacity);
    void clearBackgroundColor() { hasBackground_ = false; }
    [[nodiscard]] bool hasBackgroundColor() const { return hasBackground_; }

    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;

private:
    bool hasBackground_ = false;
    Color3B background_;
    uint8_t backgroundOpacity_ = 255;
};

}  // namespace engine
