#pragma once
// The base of table cells whose content is the layout file named after their
// class, registered and dequeued under the class name (reuseIdentifier<T>()).
// Made from that layout, a cell is its content and loads nothing. Made in
// code, a subclass loads it in its own constructor (loadXIBContent(*this)):
// a base constructor sees only its own class, not the cell's.
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT BaseXIBTableCell : public ui::TableViewCell {
public:
    explicit BaseXIBTableCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                              std::string reuseIdentifier = {})
        : ui::TableViewCell(style, std::move(reuseIdentifier)) {}
    explicit BaseXIBTableCell(ui::FromNib nib, ui::Rect frame = {}) : ui::TableViewCell(nib, frame) {}
};

} // namespace drovo
