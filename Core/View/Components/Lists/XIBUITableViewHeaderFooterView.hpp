#pragma once
// Marks the section headers and footers whose content is a layout file of
// their name: registered with a table by class (registerHeaderFooterNib<T>)
// and dequeued by that name. No state or behaviour of its own.
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT XIBUITableViewHeaderFooterView : public ui::TableViewHeaderFooterView {
public:
    XIBUITableViewHeaderFooterView() = default;
    explicit XIBUITableViewHeaderFooterView(ui::FromNib nib, ui::Rect frame = {}) : ui::TableViewHeaderFooterView(nib, frame) {}
};

} // namespace drovo
