#pragma once
// The layout the two league creation forms share.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class View;
} // namespace ui

namespace drovo {

// The view kept at that height.
CORE_EXPORT void createLeagueFixedHeight(const std::shared_ptr<ui::View>& view, double height);

// A pick list spans the card's whole width (its layout insets its chips by the
// form's margin): its holder in the form (a new one when none is given), the
// list past its sides, the holder at that height. Answers the holder.
CORE_EXPORT std::shared_ptr<ui::View> createLeagueEdgeToEdge(const std::shared_ptr<ui::View>& list, double height,
                                                             std::shared_ptr<ui::View> holder = nullptr);

} // namespace drovo
