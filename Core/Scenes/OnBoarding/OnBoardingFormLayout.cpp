/*
 * Lays out an onboarding form inside a scroll view: a strip left free for the backdrop, and under
 * it a card with the controls in one centred column. placeOnboardingForm() sets up the strip and
 * the card, then leaves the card's content to stackOnboardingControls().
 */
#include "Core/Scenes/OnBoarding/OnBoardingFormLayout.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
constexpr double onboardingFormMargin = 16, onboardingCardPadding = 32, onboardingFormSpacing = 24, onboardingWidestForm = 560;
} // namespace

void stackOnboardingControls(ui::View& card, const std::vector<std::shared_ptr<ui::View>>& controls,
                             const std::vector<double>& heights, std::source_location where) {
    auto stack = layout::column(onboardingFormSpacing, controls);
    layout::adopt(stack, card);
    // Heights pair with controls by position. An entry of 0 or less, or a list that ends early,
    // leaves the control its own height: with three controls and {48, 0}, only the first is fixed.
    for (std::size_t i = 0; i < controls.size() && i < heights.size(); ++i)
        if (heights[i] > 0) layout::fixSize(*controls[i], -1, heights[i], layout::required, where);
    // Gives way to the widest-form limit: a card 390 wide gets a column of 358, one 1024 wide a
    // centred column of 560.
    auto fullWidth = layout::widthAs(*stack, card, -2 * onboardingFormMargin, where);
    fullWidth->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*stack, card, {onboardingCardPadding, 0, 0, 0}, layout::edges::top | layout::edges::centerX, where),
        layout::atLeast(stack->leadingAnchor(), card.leadingAnchor(), onboardingFormMargin, where),
        layout::atMost(stack->widthAnchor(), onboardingWidestForm, where),
        fullWidth,
        layout::atLeast(card.bottomAnchor(), stack->bottomAnchor(), onboardingCardPadding, where),
    });
}

void placeOnboardingForm(ui::ScrollView& scroll, ui::View& card, const std::vector<std::shared_ptr<ui::View>>& controls,
                         const std::vector<double>& heights, double backdropShare, std::source_location where) {
    // An empty view that only reserves height. With a share of 0.3 and a scroll view 800 high it
    // takes 240 and the card at least 560, so together they fill the screen; longer content makes
    // the card grow and the form scroll. The share has to lie between 0 and 1.
    auto top = std::make_shared<ui::View>();
    top->translatesAutoresizingMaskIntoConstraints = false;
    scroll.addSubview(top);
    // A card already in the scroll view is not added again. Otherwise shared_from_this() requires
    // that a shared pointer owns the card.
    if (card.superview().get() != &scroll) scroll.addSubview(card.shared_from_this());
    card.translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*top, scroll, {}, layout::edges::top | layout::edges::leading, where),
        layout::widthAs(*top, scroll, 0, where),
        layout::scaled(top->heightAnchor(), scroll.heightAnchor(), backdropShare, 0),
        layout::below(card, *top, 0, where),
        layout::edgesTo(card, scroll, {}, layout::edges::sides | layout::edges::bottom, where),
        layout::widthAs(card, scroll, 0, where),
        layout::scaled(card.heightAnchor(), scroll.heightAnchor(), 1 - backdropShare, 0, ui::LayoutRelation::greaterThanOrEqual,
                       where),
    });
    stackOnboardingControls(card, controls, heights, where);
}

} // namespace drovo
