#pragma once
// A view's layer as data: what a person would see of its corners, border,
// shadow and stacking. Sublayers (shape and gradient layers) are kept in order.
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;

// Which corners a corner radius rounds (flags).
enum CornerMask : unsigned {
    minXMinYCorner = 1, // top left
    maxXMinYCorner = 2, // top right
    minXMaxYCorner = 4, // bottom left
    maxXMaxYCorner = 8, // bottom right
    allCorners = 15,
};

class UI_EXPORT Layer {
public:
    Layer() = default;
    virtual ~Layer();

    double cornerRadius = 0;
    unsigned maskedCorners = allCorners;
    bool masksToBounds = false;
    double borderWidth = 0;
    std::optional<Color> borderColor;
    std::optional<Color> shadowColor;
    double shadowOpacity = 0;
    Size shadowOffset{0, -3};
    double shadowRadius = 3;
    double zPosition = 0;
    Rect frame;

    void addSublayer(std::shared_ptr<Layer> layer);
    void insertSublayer(std::shared_ptr<Layer> layer, std::size_t index);
    void removeFromSuperlayer();
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    Layer* superlayer() const { return superlayer_; }

    // Ends the running animations of the owning view (completions get false).
    void removeAllAnimations();

private:
    friend class View;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    Layer* superlayer_ = nullptr;
    View* owner_ = nullptr;
};

} // namespace ui
