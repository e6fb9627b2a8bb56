#pragma once
// The layout the settings rows share: the title with its description under
// it (a hidden description takes no room), and the switch at the row's end,
// centred on the row; the row is as tall as its texts need.
#include <memory>
#include <source_location>

namespace ui {
class Label;
class View;
} // namespace ui

namespace drovo {

void layOutSettingsRow(ui::View& content, const std::shared_ptr<ui::Label>& title, const std::shared_ptr<ui::Label>& detail,
                       const std::shared_ptr<ui::View>& accessory, double accessoryWidth, double accessoryHeight,
                       std::source_location where = std::source_location::current());

} // namespace drovo
