#pragma once
// A gradient layer as data: colours, stops and direction in unit coordinates.
#include <vector>

#include "Platform/UI/Layer.hpp"

namespace ui {

class UI_EXPORT GradientLayer : public Layer {
public:
    enum class Type { axial, radial, conic };
    std::vector<Color> colors;
    std::vector<double> locations;
    Point startPoint{0.5, 0};
    Point endPoint{0.5, 1};
    Type type = Type::axial;
};

} // namespace ui
