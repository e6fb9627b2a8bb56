#pragma once

#include <memory>
#include <source_location>
#include <string>

namespace ui {
class Button;
class TableView;
class View;
} // namespace ui

namespace drovo {

// The calculation screens share one frame: a white root, a table of 56-point rows
// under the bar, and a table header; the bonus and default-grade screens add the
// same cancel/assign pair at the bottom.
struct CalculationTableScreen {
    std::shared_ptr<ui::View> root;
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<ui::View> header;
};

// `name` prefixes the accessibility identifiers ("<name>.tableView").
CalculationTableScreen makeCalculationTableScreen(const std::string& name, double headerHeight,
                                                  std::source_location where = std::source_location::current());

// A table header line with the localised text of `key`.
void addCalculationHeaderText(ui::View& header, const std::string& key);

struct CalculationAssignButtons {
    std::shared_ptr<ui::View> bar; // "<name>.buttonsView", added to the root
    std::shared_ptr<ui::Button> cancel;
    std::shared_ptr<ui::Button> assign;
};

CalculationAssignButtons addCalculationAssignButtons(ui::View& root, const std::string& name);

} // namespace drovo
