/*
 * Shows roles as a horizontal row of square badges, each a coloured box with a short centred
 * label. `configure` empties the stack view and adds one badge per role; the stack's arranged
 * views are the sole record of what is shown, and both the intrinsic size and `badgeTexts` are
 * read back from them. The badge side of 22 is written in the constraints and in the size
 * calculation, so the two must change together.
 */
#include "Core/Scenes/Markets/Create/MarketsCreateWizardRoundsRolesView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

MarketsCreateWizardRoundsRolesView::MarketsCreateWizardRoundsRolesView(ui::Rect frame)
    : ui::View(frame), stackView(std::make_shared<ui::StackView>()) {
    accessibilityIdentifier = "MarketsCreateWizardRoundsRolesView";
    stackView->accessibilityIdentifier = "MarketsCreateWizardRoundsRolesView.stackView";
    stackView->axis = ui::StackView::Axis::horizontal;
    stackView->distribution = ui::StackView::Distribution::fill;
    stackView->spacing = 6;
    // The badges keep their size from the leading edge, centred on the box: a
    // box larger than they need leaves the rest empty, a narrower one lets them
    // run past its end rather than squeezing them.
    stackView->translatesAutoresizingMaskIntoConstraints = false;
    // The stack view joins this view before the constraints that tie the two together are
    // activated.
    addSubview(stackView);
    auto trailing = stackView->trailingAnchor().constraint(trailingAnchor(), 0, ui::LayoutRelation::lessThanOrEqual);
    trailing->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*stackView, *this, {}, layout::edges::leading | layout::edges::centerY),
        trailing,
    });
}

void MarketsCreateWizardRoundsRolesView::configure(const std::vector<MarketsPlayerRole>& roles) {
    // Loops over a copy, because removing a badge changes the list being walked.
    for (const auto& badge : std::vector<ui::ViewPtr>(stackView->arrangedSubviews())) {
        stackView->removeArrangedSubview(badge);
        badge->removeFromSuperview();
    }
    for (auto role : roles) addRoleBadge(role);
    // Needed for an empty `roles`: no badge is added then, so nothing else would announce that the
    // width has dropped to 0.
    invalidateIntrinsicContentSize();
}

ui::Size MarketsCreateWizardRoundsRolesView::intrinsicContentSize() const {
    const auto count = static_cast<double>(stackView->arrangedSubviews().size());
    // Without this case the formula would give a width of -6 for no badges. The height stays at
    // 22, so an empty row keeps its line.
    if (count == 0) return {0, 22};
    // Gaps lie only between badges: three badges take 3 * 22 + 2 * 6 = 78.
    return {count * 22 + (count - 1) * stackView->spacing, 22};
}

void MarketsCreateWizardRoundsRolesView::addRoleBadge(MarketsPlayerRole role) {
    auto badge = std::make_shared<RoundedView>(ui::Rect{0, 0, 22, 22});
    badge->translatesAutoresizingMaskIntoConstraints = false;
    badge->setBackgroundColor(color(role));
    layout::heightOf(*badge, 22)->setActive(true);
    layout::widthOf(*badge, 22)->setActive(true);
    auto label = std::make_shared<LabelSmall>(ui::Rect{});
    label->translatesAutoresizingMaskIntoConstraints = false;
    // White letters while they read on the role's fill, dark ones on the light fills.
    label->textColor = readableInk(color(role), assetColor("onPrimary"));
    label->setText(abbreviation(role));
    label->textAlignment = ui::TextAlignment::center;
    // A label too wide for the fixed badge shrinks, down to 80% of its font size, instead of
    // widening it.
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.8;
    layout::fill(label, *badge, {3, 0, 3, 0});
    stackView->addArrangedSubview(badge);
    invalidateIntrinsicContentSize();
}

// Looks only at the direct subviews of each badge. A label without text adds an empty string, so
// the later texts keep their positions.
std::vector<std::string> MarketsCreateWizardRoundsRolesView::badgeTexts() const {
    std::vector<std::string> texts;
    for (const auto& badge : stackView->arrangedSubviews())
        for (const auto& view : badge->subviews())
            if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) texts.push_back(label->text().value_or(""));
    return texts;
}

} // namespace drovo
