/*
 * Sets text and visibility of both labels on each call, so a reused cell carries neither over.
 */
#include "Platform/UI/ListContentConfiguration.hpp"

#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {

void ListContentConfiguration::apply(TableViewCell& cell) const {
    const auto& primary = cell.textLabel();
    primary->setText(text);
    // Tests presence, not length: an empty string still shows the label.
    primary->setHidden(!text);
    const auto& secondary = cell.detailTextLabel();
    secondary->font = Font::system(12);
    secondary->setText(secondaryText);
    secondary->setHidden(!secondaryText);
}

} // namespace ui
