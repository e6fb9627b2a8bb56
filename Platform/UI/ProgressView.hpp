/*
 * Keeps a bar's progress between 0 and 1, with optional tint colours.
 */
#pragma once
// A progress bar from 0 to 1.
#include <algorithm>

#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT ProgressView : public View {
public:
    using View::View;
    double progress() const { return progress_; }
    // The value is taken at once, whatever `animated` says; 1.4 becomes 1.
    void setProgress(double p, bool animated = false) {
        (void)animated;
        progress_ = std::clamp(p, 0.0, 1.0);
    }
    std::optional<Color> progressTintColor, trackTintColor;

private:
    double progress_ = 0;
};

} // namespace ui
