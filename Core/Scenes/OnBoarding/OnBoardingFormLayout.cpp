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
                             const std::vector<double>& heights) {
    auto stack = std::make_shared<ui::StackView>(controls);
    stack->axis = ui::StackView::Axis::vertical;
    stack->spacing = onboardingFormSpacing;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    card.addSubview(stack);
    std::vector<ui::LayoutConstraintPtr> constraints;
    for (std::size_t i = 0; i < controls.size() && i < heights.size(); ++i)
        if (heights[i] > 0) constraints.push_back(controls[i]->heightAnchor().constraintEqualToConstant(heights[i]));
    auto fullWidth = stack->widthAnchor().constraint(card.widthAnchor(), -2 * onboardingFormMargin);
    fullWidth->priority = ui::LayoutPriority::defaultHigh;
    constraints.insert(constraints.end(), {
        stack->topAnchor().constraintEqualTo(card.topAnchor(), onboardingCardPadding),
        stack->centerXAnchor().constraintEqualTo(card.centerXAnchor()),
        stack->leadingAnchor().constraint(card.leadingAnchor(), onboardingFormMargin, ui::LayoutRelation::greaterThanOrEqual),
        stack->widthAnchor().constraintLessThanOrEqualToConstant(onboardingWidestForm),
        fullWidth,
        card.bottomAnchor().constraint(stack->bottomAnchor(), onboardingCardPadding, ui::LayoutRelation::greaterThanOrEqual),
    });
    ui::LayoutConstraint::activate(constraints);
}

void placeOnboardingForm(ui::ScrollView& scroll, ui::View& card, const std::vector<std::shared_ptr<ui::View>>& controls,
                         const std::vector<double>& heights, double backdropShare) {
    auto top = std::make_shared<ui::View>();
    top->translatesAutoresizingMaskIntoConstraints = false;
    scroll.addSubview(top);
    if (card.superview().get() != &scroll) scroll.addSubview(card.shared_from_this());
    card.translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*top, scroll, {}, layout::edges::top | layout::edges::leading),
        top->widthAnchor().constraintEqualTo(scroll.widthAnchor()),
        top->heightAnchor().constraint(scroll.heightAnchor(), 0, ui::LayoutRelation::equal, backdropShare),
        card.topAnchor().constraintEqualTo(top->bottomAnchor()),
        layout::edgesTo(card, scroll, {}, layout::edges::sides | layout::edges::bottom),
        card.widthAnchor().constraintEqualTo(scroll.widthAnchor()),
        card.heightAnchor().constraint(scroll.heightAnchor(), 0, ui::LayoutRelation::greaterThanOrEqual, 1 - backdropShare),
    });
    stackOnboardingControls(card, controls, heights);
}

} // namespace drovo
