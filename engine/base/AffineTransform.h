#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// x' = a*x + c*y + tx;  y' = b*x + d*y + ty  (a column-vector 2D affine map).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }

    [[nodiscard]] Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ other: applies `other` first, then this.
    [[nodiscard]] AffineTransform concat(const AffineTransform& other) const;
    [[nodiscard]] AffineTransform inverse() const;
    // Bounding box of the transformed rectangle.
    [[nodiscard]] Rect applyToRect(const Rect& rect) const;
};

}  // namespace engine
