#pragma once
// The row along the top of a league screen's safe area that shows the chosen
// competition's name with its arrow, and opens the competition picker when
// tapped. The screens below it pin their content to `button`'s bottom.
#include <functional>
#include <memory>
#include <source_location>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

namespace drovo {

struct CompetitionSwitchHeader {
    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::ImageView> chevron;
};

// Adds the header to `root`, its views named after `name` (the screen's type
// name), 40 points high along the top of root's safe area.
CORE_EXPORT CompetitionSwitchHeader addCompetitionSwitchHeader(ui::View& root, const std::string& name,
                                                               std::function<void()> pressed,
                                                               std::source_location where = std::source_location::current());

} // namespace drovo
