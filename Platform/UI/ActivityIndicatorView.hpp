#pragma once
// A spinner: animating or not; hidden when stopped if asked. It is drawn as
// the platform draws one: spokes round its centre in its colour (grey
// unless given), the brightest going round in steps, once a second on the
// dispatcher's clock while it animates (a stopped one that shows is still).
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
    void startAnimating();
    void stopAnimating();
    // The platform's sizes: 20 points square, 37 for the large style.
    Size intrinsicContentSize() const override { return style == Style::large ? Size{37, 37} : Size{20, 20}; }
    std::vector<std::string> stateFlags() const override {
        return animating_ ? std::vector<std::string>{"animating"} : std::vector<std::string>{};
    }

    static constexpr int spokes = 8;
    // The brightest spoke now (0 the one straight up, then clockwise).
    int headSpoke() const;

private:
    bool animating_ = false;
    double startedAt_ = 0;
};

// Whether a spinner animates where it shows in the tree (its picture then
// changes from one moment to the next).
UI_EXPORT bool spinnerTurnsWhereItShows(const View& root);

} // namespace ui
