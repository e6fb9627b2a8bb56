/*
 * Shows roles as a row of round labels that the first configure builds and later calls reuse. The
 * view hierarchy owns the labels while roleLabels holds them weakly, so a label that has been
 * destroyed is built again at the next call. Every configure writes or clears all three, so a
 * reused row keeps no badge of the previous player.
 */
#include "Core/Scenes/Shared/Players/SetLineupPlayerRolesView.hpp"

#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"

namespace drovo {

SetLineupPlayerRolesView::SetLineupPlayerRolesView(ui::Rect frame) : ui::View(frame) {}

void SetLineupPlayerRolesView::configure(const std::vector<PlayerRole>& roles) {
    for (std::size_t index = 0; index < roleLabels.size(); ++index) {
        auto label = roleLabels[index].lock();
        if (!label) {
            // Built on first use: a view adopts subviews only once it is owned.
            label = std::make_shared<ui::Label>(ui::Rect{index * 22.0, 0, 20, 20});
            label->accessibilityIdentifier = "SetLineupPlayerRolesView.role" + std::to_string(index);
            label->textAlignment = ui::TextAlignment::center;
            label->font = ui::Font::named("Lato-Black", 9).value_or(ui::Font::system(9, ui::FontWeight::black));
            label->adjustsFontSizeToFitWidth = true;
            label->minimumScaleFactor = 0.7;
            // Half the 20-point side gives a circle, and masksToBounds clips the fill to it.
            label->layer().cornerRadius = 10;
            label->layer().masksToBounds = true;
            addSubview(label);
            roleLabels[index] = label;
        }
        if (index < roles.size()) {
            label->setText(toRaw(roles[index]));
            label->setBackgroundColor(color(roles[index]));
            // White letters, dark ones on a fill too light to carry white.
            label->textColor = readableInk(color(roles[index]));
            // A role without a display name is read out by its code.
            label->accessibilityLabel = displayName(roles[index]).value_or(toRaw(roles[index]));
        } else {
            label->setText(std::string());
            label->setBackgroundColor(ui::Color::clear());
            label->accessibilityLabel = std::nullopt;
        }
    }
}

} // namespace drovo
