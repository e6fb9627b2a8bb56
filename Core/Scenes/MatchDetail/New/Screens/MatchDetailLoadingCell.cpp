/*
 * Shows a spinner on a white card, built the same way by both constructors through setUp. The
 * spinner has centre constraints and also gets its frame directly in layoutSubviews, so the two
 * must agree on spinnerOffset.
 */
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailLoadingCell.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

MatchDetailLoadingCell::MatchDetailLoadingCell(ui::Rect frame) : ui::CollectionViewCell(frame) { setUp(); }
MatchDetailLoadingCell::MatchDetailLoadingCell(ui::FromNib nib, ui::Rect frame) : ui::CollectionViewCell(nib, frame) { setUp(); }

void MatchDetailLoadingCell::setUp() {
    setBackgroundColor(ui::Color::white());
    activityIndicatorView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::large);
    activityIndicatorView->accessibilityIdentifier = std::string(typeName) + ".activityIndicatorView";
    activityIndicatorView->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(activityIndicatorView);
    layout::centerX(activityIndicatorView, *this);
    layout::centerY(activityIndicatorView, *this, spinnerOffset);
    activityIndicatorView->startAnimating();
    layer().cornerRadius = 10;
    layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    // Gives the spinner a frame at once, without waiting for a layout pass. Called during
    // construction, this runs this class's version even for a derived cell.
    layoutSubviews();
}

void MatchDetailLoadingCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    if (!activityIndicatorView) return;
    const auto size = bounds().size;
    // The origin is the wanted centre less half the side. A cell of 320 by 800 gives x = 160 -
    // 18.5 = 141.5 and y = 400 - 180 - 18.5 = 201.5.
    activityIndicatorView->setFrame(
        {size.width / 2 - spinnerSide / 2, size.height / 2 + spinnerOffset - spinnerSide / 2, spinnerSide, spinnerSide});
}

} // namespace drovo
