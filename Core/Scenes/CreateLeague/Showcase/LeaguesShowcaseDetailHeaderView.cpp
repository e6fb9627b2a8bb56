/*
 * Builds the outlets onto the view once, in the constructor; bind then hands them a finished
 * header view model, so no formatting happens here.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderView.hpp"

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"

namespace drovo {

LeaguesShowcaseDetailHeaderView::LeaguesShowcaseDetailHeaderView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = typeName;
    outlets.build(*this, typeName, true);
}

void LeaguesShowcaseDetailHeaderView::bind(const LeaguesShowcaseDetailHeaderViewModel& model) { outlets.apply(model); }

} // namespace drovo
