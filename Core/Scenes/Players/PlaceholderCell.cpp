/*
 * Asks the table for a reusable cell first and registers the class only when that yields no
 * BaseXIBTableCell; the second dequeue then follows a registration, and its result, null included,
 * goes to the caller.
 */
#include "Core/Scenes/Players/PlaceholderCell.hpp"

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

std::shared_ptr<BaseXIBTableCell> dequeuePlaceholderCell(ui::TableView& table) {
    static constexpr const char* identifier = "BaseXIBTableCell";
    if (auto cell = std::dynamic_pointer_cast<BaseXIBTableCell>(table.dequeueReusableCell(identifier))) return cell;
    table.registerClass<BaseXIBTableCell>(identifier);
    return std::dynamic_pointer_cast<BaseXIBTableCell>(table.dequeueReusableCell(identifier));
}

} // namespace drovo
