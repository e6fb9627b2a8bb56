#include "Core/Scenes/CreateLeague/CreateLeagueFormLayout.hpp"

#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void createLeagueFixedHeight(const std::shared_ptr<ui::View>& view, double height) {
    view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
}

std::shared_ptr<ui::View> createLeagueEdgeToEdge(const std::shared_ptr<ui::View>& list, double height, std::shared_ptr<ui::View> holder) {
    if (!holder) {
        holder = std::make_shared<ui::View>();
        holder->addSubview(list);
        ui::LayoutConstraint::activate({list->topAnchor().constraintEqualTo(holder->topAnchor()),
                                        list->bottomAnchor().constraintEqualTo(holder->bottomAnchor())});
    }
    ui::LayoutConstraint::activate({
        list->leadingAnchor().constraintEqualTo(holder->leadingAnchor(), -16),
        list->trailingAnchor().constraintEqualTo(holder->trailingAnchor(), 16),
        holder->heightAnchor().constraintEqualToConstant(height),
    });
    return holder;
}

} // namespace drovo
