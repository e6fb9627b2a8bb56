// The row that replaces a line-up that cannot be shown, as the tab applies its model.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Registers the scene's resources before the test asks the layout registry for the cell by its
// type name. The test then checks the cell in two states: as it wakes, and after a model has been
// applied from outside.
class UnavailableLineupCellTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerMatchDetailSceneResources();
    }
};

TEST_F(UnavailableLineupCellTest, WakesRoundedAndShowsTheMessage) {
    auto cell = std::dynamic_pointer_cast<MatchDetailUnavailableLineupCell>(
        ui::LayoutBuilderRegistry::shared().instantiateNib(MatchDetailUnavailableLineupCell::typeName));
    ASSERT_TRUE(cell);
    // Read before any model is applied, so the radius of 20 on all four corners comes from the
    // cell's own waking.
    EXPECT_EQ(cell->layer().cornerRadius, 20);
    EXPECT_EQ(cell->layer().maskedCorners, ui::allCorners);
    // What the tab does with a square model.
    MatchDetailUnavailableLineupCellViewModel model{"Formazione non disponibile", ui::Color(1, 0, 0), false};
    cell->messageLabel.lock()->setText(model.message);
    cell->contentView()->setBackgroundColor(model.backgroundColor);
    // The radius must be passed even for a square model: the cell woke with 20 and would keep it.
    // With roundedCorners false the call passes 0; with true it would pass the cell's own
    // constant.
    roundCorners(*cell, ui::allCorners, model.roundedCorners ? MatchDetailUnavailableLineupCell::cornerRadius : 0);
    UIDriver driver(cell);
    EXPECT_EQ(driver.text("MatchDetailUnavailableLineupCell.messageLabel"), "Formazione non disponibile");
    EXPECT_EQ(cell->layer().cornerRadius, 0);
}

} // namespace
} // namespace drovo::test
