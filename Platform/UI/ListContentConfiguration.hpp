#pragma once
// The content of a list cell as a value: a text and a secondary text, laid
// out as the platform's subtitle cell (the secondary text under the text).
// Applying it sets the cell's labels; an absent text hides its label.
#include <optional>
#include <string>

#include "UIExport.hpp"

namespace ui {

class TableViewCell;

struct UI_EXPORT ListContentConfiguration {
    std::optional<std::string> text;
    std::optional<std::string> secondaryText;

    static ListContentConfiguration subtitleCell() { return {}; }
    void apply(TableViewCell& cell) const;
};

} // namespace ui
