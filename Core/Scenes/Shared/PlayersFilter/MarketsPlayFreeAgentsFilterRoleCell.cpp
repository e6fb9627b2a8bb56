#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCell.hpp"

#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRoleCellViewModel.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

MarketsPlayFreeAgentsFilterRoleCell::MarketsPlayFreeAgentsFilterRoleCell() {
    // The box in the middle of the chip, its letter in the middle of the box.
    container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "MarketsPlayFreeAgentsFilterRoleCell.container";
    layout::center(container, *contentView());
    layout::fixSize(*container, 44, 32);
    label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = "MarketsPlayFreeAgentsFilterRoleCell.label";
    label->textAlignment = ui::TextAlignment::center;
    layout::fill(label, *container, {4, 4, 4, 4});
}

void MarketsPlayFreeAgentsFilterRoleCell::configure(const PlayersListFilterRoleCellViewModel& model) {
    // The chosen role's colour darkened just enough to read on its own pale fill.
    show(model.roleText, readableShade(model.roleTextColor, model.containerBackgroundColor), model.containerBackgroundColor,
         model.containerBorderColor, model.containerAlpha);
}

void MarketsPlayFreeAgentsFilterRoleCell::configure(const MarketsPlayFreeAgentsFilterRoleCellViewModel& model) {
    // As the players list's chips: the role's letter darkened just enough to read on its pale fill.
    show(model.text, readableShade(model.textColor, model.backgroundColor), model.backgroundColor, model.borderColor,
         model.containerAlpha);
}

void MarketsPlayFreeAgentsFilterRoleCell::show(const std::string& text, const ui::Color& textColor, const ui::Color& background,
                                               const ui::Color& border, double alpha) {
    container->setBackgroundColor(background);
    container->layer().borderColor = border;
    container->layer().borderWidth = 1;
    container->setAlpha(alpha);
    label->setText(text);
    label->textColor = textColor;
}

} // namespace drovo
