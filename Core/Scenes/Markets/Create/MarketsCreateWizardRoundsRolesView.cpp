#include "Core/Scenes/Markets/Create/MarketsCreateWizardRoundsRolesView.hpp"

#include "Core/View/Components/LabelSmall.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

MarketsCreateWizardRoundsRolesView::MarketsCreateWizardRoundsRolesView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardRoundsRolesView";
    stackView = std::make_shared<ui::StackView>();
    stackView->setFrame(bounds());
    stackView->accessibilityIdentifier = "MarketsCreateWizardRoundsRolesView.stackView";
    addSubview(stackView);
}

void MarketsCreateWizardRoundsRolesView::configure(const std::vector<MarketsPlayerRole>& roles) {
    for (const auto& badge : std::vector<ui::ViewPtr>(stackView->arrangedSubviews())) {
        stackView->removeArrangedSubview(badge);
        badge->removeFromSuperview();
    }
    for (std::size_t i = 0; i < roles.size(); ++i) {
        auto badge = std::make_shared<LabelSmall>(ui::Rect{28.0 * static_cast<double>(i), 0, 24, 24});
        badge->setText(abbreviation(roles[i]));
        badge->setBackgroundColor(color(roles[i]));
        badge->layer().cornerRadius = 12;
        badge->textAlignment = ui::TextAlignment::center;
        stackView->addArrangedSubview(badge);
    }
}

std::vector<std::string> MarketsCreateWizardRoundsRolesView::badgeTexts() const {
    std::vector<std::string> texts;
    for (const auto& view : stackView->arrangedSubviews())
        if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) texts.push_back(label->text().value_or(""));
    return texts;
}

} // namespace drovo
