// The placeholder row: registered on a table's first ask, reused afterwards.
#include <gtest/gtest.h>

#include "Core/Scenes/Players/PlaceholderCell.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// No class is registered beforehand, so a non-null first cell means the helper registered it
// itself. The last dequeue goes straight to the table, past the helper, and succeeds because that
// registration stays with the table.
TEST(PlaceholderCell, AFreshTableRegistersItAndLaterAsksDequeueTheSameKind) {
    ui::TableView table(ui::Rect{0, 0, 320, 400}, ui::TableViewStyle::plain);
    auto first = dequeuePlaceholderCell(table);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->reuseIdentifier(), "BaseXIBTableCell");
    auto second = dequeuePlaceholderCell(table);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second) << "the first is still out";
    EXPECT_TRUE(table.dequeueReusableCell("BaseXIBTableCell")) << "the table now knows the identifier";
}

} // namespace
} // namespace drovo::test
