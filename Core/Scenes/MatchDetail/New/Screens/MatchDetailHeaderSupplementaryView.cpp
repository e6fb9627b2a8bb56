/*
 * Fills a reusable view with one gradient, made in the constructor and resized on every layout
 * pass.
 */
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailHeaderSupplementaryView.hpp"

#include "Core/View/Components/Shapes/GradientView.hpp"

namespace drovo {

MatchDetailHeaderSupplementaryView::MatchDetailHeaderSupplementaryView(ui::Rect frame) : ui::CollectionReusableView(frame) {
    // The two points are fractions of the view: x stays at 0.5 while y runs from 0 to 1, hence
    // straight down.
    gradient_ = std::make_shared<GradientView>(
        frame,
        std::vector<ui::Color>{ui::Color(71 / 255.0, 200 / 255.0, 1, 1), ui::Color(75 / 255.0, 12 / 255.0, 209 / 255.0, 1)},
        ui::Point{0.5, 0}, ui::Point{0.5, 1});
    gradient_->accessibilityIdentifier = std::string(typeName) + ".gradient";
    addSubview(gradient_);
    gradient = gradient_;
}

void MatchDetailHeaderSupplementaryView::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    if (gradient_) gradient_->setFrame(bounds());
}

} // namespace drovo
