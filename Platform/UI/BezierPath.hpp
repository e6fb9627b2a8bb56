/*
 * Records each step of a path as one element, in the order of the calls. An element fills the
 * fields its kind uses and leaves the others at their defaults. Equality compares these records,
 * so a rectangle added whole differs from the same outline drawn with lines.
 */
#pragma once
// A path as data: the points, lines, arcs and rectangles the application
// describes (shape layers, shadow paths); nothing is rasterised.
#include <vector>

#include "Platform/UI/Geometry.hpp"

namespace ui {

struct PathElement {
    enum class Kind { move, line, arc, close, rect, roundedRect } kind = Kind::move;
    Point point;
    double radius = 0, startAngle = 0, endAngle = 0;
    bool clockwise = true;
    Rect rect;
    bool operator==(const PathElement&) const = default;
};

struct BezierPath {
    std::vector<PathElement> elements;
    void move(Point p) { add(PathElement::Kind::move).point = p; }
    void addLine(Point p) { add(PathElement::Kind::line).point = p; }
    // The angles are stored as given, neither normalised nor put in order.
    void addArc(Point centre, double radius, double start, double end, bool clockwise) {
        auto& e = add(PathElement::Kind::arc);
        e.point = centre;
        e.radius = radius;
        e.startAngle = start;
        e.endAngle = end;
        e.clockwise = clockwise;
    }
    void close() { add(PathElement::Kind::close); }
    static BezierPath rect(Rect r) {
        BezierPath p;
        p.add(PathElement::Kind::rect).rect = r;
        return p;
    }
    static BezierPath roundedRect(Rect r, double radius) {
        BezierPath p;
        auto& e = p.add(PathElement::Kind::roundedRect);
        e.rect = r;
        e.radius = radius;
        return p;
    }
    bool operator==(const BezierPath&) const = default;

private:
    // The reference points into the vector and may dangle after the next add, so callers fill the
    // element at once.
    PathElement& add(PathElement::Kind kind) {
        elements.emplace_back();
        elements.back().kind = kind;
        return elements.back();
    }
};

} // namespace ui
