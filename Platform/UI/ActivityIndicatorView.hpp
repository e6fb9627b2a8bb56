#pragma once
// A spinner: animating or not; hidden when stopped if asked.
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT ActivityIndicatorView : public View {
public:
    enum class Style { medium, large };
    explicit ActivityIndicatorView(Style style = Style::medium) : style(style) { setHidden(true); }
    Style style;
    std::optional<Color> color;
    bool hidesWhenStopped = true;
    bool isAnimating() const { return animating_; }
    void startAnimating() { animating_ = true; if (hidesWhenStopped) setHidden(false); }
    void stopAnimating() { animating_ = false; if (hidesWhenStopped) setHidden(true); }
    std::vector<std::string> stateFlags() const override { return animating_ ? std::vector<std::string>{"animating"} : std::vector<std::string>{}; }

private:
    bool animating_ = false;
};

} // namespace ui
