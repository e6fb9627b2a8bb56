/*
 * Works out the brightest spoke from the time since the start, with no timer or stored step, and
 * searches a view tree for a spinner turning in sight.
 */
#include "Platform/UI/ActivityIndicatorView.hpp"

#include <cmath>

#include "Platform/Dispatch/Dispatch.hpp"

namespace ui {

void ActivityIndicatorView::startAnimating() {
    // A second start while turning keeps the first time, so the spokes don't jump.
    if (!animating_) startedAt_ = dispatch::Clock::uptime();
    animating_ = true;
    if (hidesWhenStopped) setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped) setHidden(true);
}

int ActivityIndicatorView::headSpoke() const {
    if (!animating_) return 0;
    const double turns = dispatch::Clock::uptime() - startedAt_;
    // After 1.3 seconds: floor(1.3 * 8) = 10, and 10 % 8 gives spoke 2.
    const auto step = static_cast<long long>(std::floor(std::max(0.0, turns) * spokes));
    return static_cast<int>(step % spokes);
}

bool spinnerTurnsWhereItShows(const View& view) {
    // A hidden or nearly clear view rules out its whole subtree.
    if (view.isHidden() || view.alpha() <= 0.01) return false;
    if (auto* spinner = dynamic_cast<const ActivityIndicatorView*>(&view); spinner && spinner->isAnimating()) return true;
    for (const auto& sub : view.subviews())
        if (spinnerTurnsWhereItShows(*sub)) return true;
    return false;
}

} // namespace ui
