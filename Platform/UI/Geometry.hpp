/*
 * Plain values compared exactly, member by member, with no tolerance for rounding. Rect computes
 * its edges from origin and size, and AffineTransform composes by matrix product.
 */
#pragma once
// Plain geometry values of the toolkit: points, sizes, rectangles, insets and
// affine transforms, in points.
#include <cmath>
#include <string>

#include "UIExport.hpp"

namespace ui {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct EdgeInsets {
    double top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    constexpr Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
    Rect(Point o, Size s) : origin(o), size(s) {}

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    // The far edges are excluded, so of two rectangles side by side only one claims a point on the
    // shared edge: 0 to 10 contains 0 but not 10.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    // Insets of 10 at top and bottom and 20 at the sides turn (0, 0, 100, 50) into (20, 10, 60,
    // 30). Nothing is clamped, so larger insets give a negative size, which contains no point.
    Rect insetBy(EdgeInsets i) const {
        return {origin.x + i.left, origin.y + i.top, size.width - i.left - i.right, size.height - i.top - i.bottom};
    }
    bool operator==(const Rect&) const = default;
};

// A point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform rotation(double radians) {
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    }
    bool isIdentity() const { return *this == AffineTransform{}; }
    // this followed by other.
    AffineTransform concatenating(const AffineTransform& o) const {
        // Order matters: scale by 2 then translate by 10 gives tx = 10, the reverse gives 10 * 2 =
        // 20.
        return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    bool operator==(const AffineTransform&) const = default;
};

UI_EXPORT std::string toString(const Rect& r);

} // namespace ui
