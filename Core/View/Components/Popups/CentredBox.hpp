#pragma once
// A layout file's box (a popup's card, a message, a spinner) kept at its own
// size and centred in its holder, `offsetY` below the centre, whatever the
// screen's size; its contents keep their layout-file frames inside it.
#include <memory>
#include <source_location>

#include "CoreExport.hpp"

namespace ui {
class View;
} // namespace ui

namespace drovo {

CORE_EXPORT void placeCentred(ui::View& holder, const std::shared_ptr<ui::View>& box, double offsetY = 0,
                              std::source_location where = std::source_location::current());

} // namespace drovo
