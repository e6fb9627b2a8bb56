#pragma once
// A view's layer as data: what a person would see of its corners, border,
// shadow and stacking. Sublayers (shape and gradient layers) are kept in order.
// Transitions added under a key are kept as data until the animations end.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/BezierPath.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;

// A layer transition (the platform's transition animation) as data.
struct LayerTransition {
    static constexpr const char* fade = "fade";
    static constexpr const char* easeInEaseOut = "easeInEaseOut";
    std::string type = fade;
    std::string timingFunction = easeInEaseOut;
    double duration = 0.25; // seconds
    bool operator==(const LayerTransition&) const = default;
};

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
    // None: the shadow follows the layer's content.
    std::optional<BezierPath> shadowPath;
    double zPosition = 0;
    Rect frame;

    void addSublayer(std::shared_ptr<Layer> layer);
    void insertSublayer(std::shared_ptr<Layer> layer, std::size_t index);
    void removeFromSuperlayer();
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    Layer* superlayer() const { return superlayer_; }

    // A transition of the layer's next content change, under a key (replacing
    // one of the same key).
    void addTransition(LayerTransition transition, const std::string& key);
    const LayerTransition* transition(const std::string& key) const;
    std::vector<std::string> animationKeys() const;

    // Ends the running animations of the owning view (completions get false)
    // and drops the transitions.
    void removeAllAnimations();

private:
    friend class View;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    std::map<std::string, LayerTransition> transitions_;
    Layer* superlayer_ = nullptr;
    View* owner_ = nullptr;
};

} // namespace ui
