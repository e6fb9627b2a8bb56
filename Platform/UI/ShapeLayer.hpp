#pragma once
// A shape layer as data: its path, fill and stroke.
#include <vector>

#include "Platform/UI/BezierPath.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LineCap.hpp"

namespace ui {

class UI_EXPORT ShapeLayer : public Layer {
public:
    BezierPath path;
    std::optional<Color> fillColor;
    // Even-odd: a shape drawn inside another one cuts a hole in it.
    bool fillsEvenOdd = false;
    std::optional<Color> strokeColor;
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    std::vector<double> lineDashPattern;
    double strokeStart = 0, strokeEnd = 1;
};

} // namespace ui
