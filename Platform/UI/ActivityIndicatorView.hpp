#pragma once
// A spinner: animating or not; hidden when stopped if asked.
#include "Platform/UI/SizingValue.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT ActivityIndicatorView : public View {
public:
    enum class Style { medium, large };
    explicit ActivityIndicatorView(Style style = Style::medium) : style(this, style) { setHidden(true); }
    SizingValue<Style> style{this};
    std::optional<Color> color;
    bool hidesWhenStopped = true;
    bool isAnimating() const { return animating_; }
    void startAnimating() {
        animating_ = true;
        if (hidesWhenStopped) setHidden(false);
    }
    void stopAnimating() {
        animating_ = false;
        if (hidesWhenStopped) setHidden(true);
    }
    // The platform's sizes: 20 points square, 37 for the large style.
    Size intrinsicContentSize() const override { return style == Style::large ? Size{37, 37} : Size{20, 20}; }
    std::vector<std::string> stateFlags() const override {
        return animating_ ? std::vector<std::string>{"animating"} : std::vector<std::string>{};
    }

private:
    bool animating_ = false;
};

} // namespace ui
