#pragma once
// The layout the onboarding forms share: over the backdrop, a white card that
// starts about a third of the way down the scroll view and reaches at least
// its bottom; the controls stack in the card, as wide as the card less its
// margins, up to a readable width on a large screen.
#include <memory>
#include <source_location>
#include <vector>

namespace ui {
class ScrollView;
class View;
} // namespace ui

namespace drovo {

// `heights`: each control's height, in the order of `controls` (0: its own);
// `backdropShare`: the share of the screen's height above the card.
void placeOnboardingForm(ui::ScrollView& scroll, ui::View& card, const std::vector<std::shared_ptr<ui::View>>& controls,
                         const std::vector<double>& heights, double backdropShare = 0.355,
                         std::source_location where = std::source_location::current());

// The card's part alone: the controls stacked in `card`, 32 points from its
// top, in the readable column; the card is at least as tall as they need.
void stackOnboardingControls(ui::View& card, const std::vector<std::shared_ptr<ui::View>>& controls,
                             const std::vector<double>& heights, std::source_location where = std::source_location::current());

} // namespace drovo
