// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (this * o) applies o first, then this.
    AffineTransform operator*(const AffineTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // Zero when the map flattens the plane (a scale of 0): it has no inverse.
    float determinant() const { return a * d - b * c; }

    // The identity for a map without an inverse; hit tests check the
    // determinant first.
    AffineTransform inverse() const {
        float det = determinant();
        if (det == 0.0f) {
            return identity();
        }
        float inv = 1.0f / det;
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // The smallest axis-aligned rectangle holding the image of r.
    Rect applyToRect(const Rect& r) const;
};

} // namespace engine
