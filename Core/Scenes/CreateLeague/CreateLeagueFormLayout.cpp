/*
 * Pins view heights and builds the holder that lets a pick list run past the form's side margins.
 */
#include "Core/Scenes/CreateLeague/CreateLeagueFormLayout.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void createLeagueFixedHeight(const std::shared_ptr<ui::View>& view, double height) {
    view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
}

// A holder passed in must already contain the list, with its top and bottom tied, because only a
// new holder gets these here.
std::shared_ptr<ui::View> createLeagueEdgeToEdge(const std::shared_ptr<ui::View>& list, double height, std::shared_ptr<ui::View> holder) {
    if (!holder) {
        holder = std::make_shared<ui::View>();
        holder->addSubview(list);
        layout::activate({
            layout::edgesTo(*list, *holder, {}, layout::edges::top | layout::edges::bottom),
        });
    }
    // Negative insets widen the list: a holder 300 wide gives a list of 332.
    layout::activate({
        layout::edgesTo(*list, *holder, {0, -16, 0, -16}, layout::edges::sides),
        holder->heightAnchor().constraintEqualToConstant(height),
    });
    return holder;
}

} // namespace drovo
