#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    [[nodiscard]] float getMinX() const { return origin.x; }
    [[nodiscard]] float getMinY() const { return origin.y; }
    [[nodiscard]] float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] float getMidX() const { return origin.x + size.width * 0.5f; }
    [[nodiscard]] float getMidY() const { return origin.y + size.height * 0.5f; }
    // Edges included, as a finger on the border still counts as inside.
    [[nodiscard]] bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
};

}  // namespace engine
