#pragma once
// A shape layer as data: its path is kept as the list of points and arcs the
// application describes; nothing is rasterised.
#include <string>
#include <vector>

#include "Platform/UI/Layer.hpp"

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
    void move(Point p) { elements.push_back({PathElement::Kind::move, p}); }
    void addLine(Point p) { elements.push_back({PathElement::Kind::line, p}); }
    void addArc(Point centre, double radius, double start, double end, bool clockwise) {
        elements.push_back({PathElement::Kind::arc, centre, radius, start, end, clockwise});
    }
    void close() { elements.push_back({PathElement::Kind::close}); }
    static BezierPath rect(Rect r) {
        BezierPath p;
        p.elements.push_back({PathElement::Kind::rect, {}, 0, 0, 0, true, r});
        return p;
    }
    static BezierPath roundedRect(Rect r, double radius) {
        BezierPath p;
        p.elements.push_back({PathElement::Kind::roundedRect, {}, radius, 0, 0, true, r});
        return p;
    }
    bool operator==(const BezierPath&) const = default;
};

class UI_EXPORT ShapeLayer : public Layer {
public:
    BezierPath path;
    std::optional<Color> fillColor;
    std::optional<Color> strokeColor;
    double lineWidth = 1;
    std::vector<double> lineDashPattern;
    double strokeStart = 0, strokeEnd = 1;
};

} // namespace ui
