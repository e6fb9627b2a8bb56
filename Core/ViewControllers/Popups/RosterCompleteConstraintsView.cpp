/*
 * Writes a group's count as text and colour into a label, and registers the builder that creates
 * that label.
 */
#include "Core/ViewControllers/Popups/RosterCompleteConstraintsView.hpp"

#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void RosterCompleteConstraintsView::configure(int playersNumber, std::optional<int> maxPlayers) {
    // The label is held weakly; without it the call does nothing.
    auto text = label.lock();
    if (!text) return;
    text->setText(std::to_string(playersNumber) + "/" + (maxPlayers ? std::to_string(*maxPlayers) : std::string("∞")));
    // The test is equality, not a minimum: 3/3 is grey, while both 2/3 and 4/3 are red. Without a
    // maximum the count is met whatever the number.
    const bool met = !maxPlayers || playersNumber == *maxPlayers;
    text->textColor = met ? ui::Color(102 / 255.0, 112 / 255.0, 128 / 255.0) : ui::Color(1, 107 / 255.0, 101 / 255.0);
}

void RosterCompleteConstraintsView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib("RosterCompleteConstraintsView", [](ui::NibOwner) {
        auto view = std::make_shared<RosterCompleteConstraintsView>(ui::fromNib, ui::Rect{0, 0, 50, 22});
        auto count = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 50, 22});
        count->accessibilityIdentifier = "RosterCompleteConstraintsView.label";
        count->font = latoFont(LatoFace::bold, 13);
        count->textAlignment = ui::TextAlignment::right;
        view->addSubview(count);
        // Adding the label to the view first gives it an owner, as this outlet does not hold it.
        view->label = count;
        return view;
    });
}

} // namespace drovo
