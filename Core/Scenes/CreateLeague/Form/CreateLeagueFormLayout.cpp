/*
 * Constraint helpers for the creation forms: one fixes a view's height, the other lets a list run
 * past the sides of its holder.
 */
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormLayout.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void createLeagueFixedHeight(const std::shared_ptr<ui::View>& view, double height, std::source_location where) {
    layout::activate({layout::heightOf(*view, height, layout::required, where)});
}

std::shared_ptr<ui::View> createLeagueEdgeToEdge(const std::shared_ptr<ui::View>& list, double height,
                                                 std::shared_ptr<ui::View> holder, std::source_location where) {
    // A holder passed in must already contain the list and pin its top and bottom; only a new one
    // gets that here.
    if (!holder) {
        holder = std::make_shared<ui::View>();
        holder->addSubview(list);
        layout::activate({
            layout::edgesTo(*list, *holder, {}, layout::edges::top | layout::edges::bottom, where),
        });
    }
    // The negative insets push the list 16 points out on both sides, so in a 300-point holder it
    // is 332 wide.
    layout::activate({
        layout::edgesTo(*list, *holder, {0, -16, 0, -16}, layout::edges::sides, where),
        layout::heightOf(*holder, height, layout::required, where),
    });
    return holder;
}

} // namespace drovo
