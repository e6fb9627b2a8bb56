#pragma once
// The empty row a table shows where it has nothing of its own: a
// BaseXIBTableCell under "BaseXIBTableCell", registered on first use.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class TableView;
}

namespace drovo {

class BaseXIBTableCell;

CORE_EXPORT std::shared_ptr<BaseXIBTableCell> dequeuePlaceholderCell(ui::TableView& table);

} // namespace drovo
