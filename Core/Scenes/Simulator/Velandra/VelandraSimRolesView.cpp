/*
 * Draws a player's roles as a fixed row of coloured badges. The constructor creates the badges and
 * labels once, in two vectors that share an index, and either configure overload then refills them
 * from raw roles or from a prepared model. Both visit every badge and hide the unused ones, so
 * nothing from an earlier player remains.
 */
#include "Core/Scenes/Simulator/Velandra/VelandraSimRolesView.hpp"

#include "Core/Scenes/Shared/Players/RolesViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

VelandraSimRolesView::VelandraSimRolesView(ui::Rect frame) : ui::View(frame) {
    for (int i = 0; i < badgeCount; ++i) {
        // Badges are 28 wide at steps of 30: the first ends at 28 and the second starts at 30, a
        // gap of 2.
        auto badge = std::make_shared<RoundedView>(ui::Rect{i * 30.0, 0, 28, frame.size.height});
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 28, frame.size.height});
        // The role's code centred in its badge, small enough for the longest ("Por").
        label->textAlignment = ui::TextAlignment::center;
        label->font = ui::Font::boldSystem(10);
        label->adjustsFontSizeToFitWidth = true;
        // Text may shrink from 10 to 7 points.
        label->minimumScaleFactor = 0.7;
        badge->addSubview(label);
        addSubview(badge);
        labelContainers.push_back(badge);
        labels.push_back(label);
    }
    // Has to follow the loop, because it names the badges and labels already stored.
    setIdentifier(typeName);
}

// The text "roles" gives "roles.badge0" and "roles.label0" for the first pair.
void VelandraSimRolesView::setIdentifier(ui::Identifier::Set identifier) {
    accessibilityIdentifier = identifier;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labelContainers[i]->accessibilityIdentifier =
            ui::Identifier::Set(identifier.text + ".badge" + std::to_string(i), identifier.where);
        labels[i]->accessibilityIdentifier =
            ui::Identifier::Set(identifier.text + ".label" + std::to_string(i), identifier.where);
    }
}

void VelandraSimRolesView::configure(const std::vector<PlayerRole>& roles) {
    // The loop runs over badges, so roles beyond the last badge are not shown.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i >= roles.size()) {
            labelContainers[i]->setHidden(true);
            continue;
        }
        labelContainers[i]->setHidden(false);
        labels[i]->setText(toRaw(roles[i]));
        labels[i]->accessibilityLabel = displayName(roles[i]).value_or("");
        labelContainers[i]->setBackgroundColor(color(roles[i]));
        labels[i]->textColor = readableInk(color(roles[i]));
    }
}

void VelandraSimRolesView::configure(const RolesViewModel& model) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Availability alone decides whether a badge shows; the other lists may be shorter and
        // fall back to empty text, no accessibility label or a clear fill.
        if (i >= model.availability.size() || !model.availability[i]) {
            labelContainers[i]->setHidden(true);
            continue;
        }
        labelContainers[i]->setHidden(false);
        labels[i]->setText(i < model.descriptions.size() ? model.descriptions[i] : "");
        labels[i]->accessibilityLabel =
            i < model.accessibleDescriptions.size() ? std::optional<std::string>(model.accessibleDescriptions[i]) : std::nullopt;
        const ui::Color fill = i < model.colors.size() ? model.colors[i] : ui::Color::clear();
        labelContainers[i]->setBackgroundColor(fill);
        // The ink is derived from the same fill as the badge, so change both together.
        labels[i]->textColor = readableInk(fill);
    }
}

} // namespace drovo
