#pragma once
// A picture behind a navigation stack's bar: in its standard appearance and,
// when it has one, its compact appearance; the standard one is also the
// scroll-edge appearance.

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

CORE_EXPORT void setNavigationBarBackground(ui::NavigationController& navigation, ui::ImagePtr image,
                                            ui::ContentMode contentMode);
// Only how the bar fills itself with its picture.
CORE_EXPORT void setNavigationBarBackgroundContentMode(ui::NavigationController& navigation,
                                                       ui::ContentMode contentMode);

} // namespace drovo
