#pragma once
// The layout the two league creation forms share.
#include <memory>
#include <source_location>

#include "CoreExport.hpp"

namespace ui {
class View;
} // namespace ui

namespace drovo {

// The view kept at that height.
CORE_EXPORT void createLeagueFixedHeight(const std::shared_ptr<ui::View>& view, double height,
                                         std::source_location where = std::source_location::current());

// A pick list spans the card's whole width (its layout insets its chips by the
// form's margin): its holder in the form (a new one when none is given), the
// list past its sides, the holder at that height. Answers the holder.
CORE_EXPORT std::shared_ptr<ui::View> createLeagueEdgeToEdge(const std::shared_ptr<ui::View>& list, double height,
                                                             std::shared_ptr<ui::View> holder = nullptr,
                                                             std::source_location where = std::source_location::current());

} // namespace drovo
