// The markets screen's container: the create menu of the league's kinds,
// the wizard it opens for the division chosen on the list, and the create
// button's widths on scrolling and while its menu shows.
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include <numbers>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/View/Components/Buttons/CustomButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo::test {
namespace {

using MarketsListContainer = MarketsScreenTest;

// Collects the titles in the menu's order, which the comparisons below depend on. A button with no
// menu gives an empty list, the same result as a menu without entries.
std::vector<std::string> createMenuTitles(const MarketsListContainerController& container) {
    std::vector<std::string> out;
    if (container.createButton->button->menu)
        for (const auto& entry : container.createButton->button->menu->children) out.push_back(entry.title);
    return out;
}

TEST_F(MarketsListContainer, TheCreateMenuOffersTheLeaguesKinds) {
    enterLeague(0);
    // The options are stored before the screen opens, so that its menu is built from them.
    storeOptions(0, true);
    answer(currentsA, page({}));
    openMarkets();
    EXPECT_EQ(createMenuTitles(*container()), (std::vector<std::string>{"A quotazione"}))
        << "one player in several teams: the quotation market only";

    // With the option off the menu has five kinds and the quotation market is no longer among
    // them. The change is read on a list opened anew through the coordinator, not on the one
    // already shown.
    storeOptions(0, false);
    std::make_shared<MarketsCoordinator>(navigation)->trigger(MarketsRoute::list());
    settle();
    EXPECT_EQ(createMenuTitles(*container()),
              (std::vector<std::string>{"Standard", "Scambi", "Asta smart", "Buste", "Svincoli segreti"}));
}

TEST_F(MarketsListContainer, APickOpensTheWizardForTheDivisionChosenOnTheList) {
    enterLeague(1, {"A", "B"});
    answer(currentsA, page({}));
    // Choosing the second division loads its own list, so both paths need an answer.
    answer("/ms/market/v1/currents/B", page({}));
    openMarkets();
    auto ui = driver();
    ASSERT_TRUE(ui.tap("MarketsListDivisionSelector.button"));
    ASSERT_TRUE(ui.tap("Divisione B"));
    settle();
    ASSERT_TRUE(ui.tap("MarketsListCreateButton.button"));
    ASSERT_TRUE(ui.tap("Scambi"));
    settle();
    auto wizard = std::dynamic_pointer_cast<MarketsCreateWizardController>(navigation->topViewController());
    ASSERT_TRUE(wizard);
    // A driver made on the wizard's own view searches only there, so a view of the list beneath
    // cannot satisfy the checks.
    auto page = UIDriver(wizard->view());
    EXPECT_EQ(page.text("MarketsCreateWizardContextualCell.selectionLabel"), "Divisione B");
    EXPECT_TRUE(page.find("MarketsCreateWizardMaxNumberCell")) << "the trades limit: a trades market";
}

TEST_F(MarketsListContainer, TheCreateButtonShrinksOnScrollingAndWithItsMenu) {
    enterLeague(1);
    answer(currentsA, page({}));
    openMarkets();
    auto c = container();
    auto& width = *c->createButtonWidthConstraint;
    // The width is 129 less the offset, held between 50 and 129. An offset of 40 gives 89 and 79
    // gives exactly 50; 200 would give -71 and stays at 50, while the pull of -50 would give 179
    // and stays at 129. minWidth is true only once 50 is reached.
    const std::pair<double, double> offsets[] = {{-50, 129}, {0, 129}, {40, 89}, {79, 50}, {200, 50}};
    for (auto [offset, expected] : offsets) {
        c->listDidScroll(offset);
        EXPECT_DOUBLE_EQ(width.constant(), expected) << offset;
        EXPECT_EQ(c->minWidth, expected == 50) << offset;
    }

    // Back at the top the button is at full width, so the drop to 50 that follows can come only
    // from the menu. Dismissing it gives back the width that belongs to the scroll position, here
    // 129, and the label with it.
    c->listDidScroll(0);
    auto button = c->createButton;
    ASSERT_TRUE(driver().tap("MarketsListCreateButton.button")); // the menu shows
    EXPECT_DOUBLE_EQ(width.constant(), 50);
    EXPECT_TRUE(button->marketLabel->isHidden());
    button->button->dismissContextMenu();
    EXPECT_DOUBLE_EQ(width.constant(), 129);
    EXPECT_FALSE(button->marketLabel->isHidden());
    EXPECT_FALSE(c->minWidth);

    // Scrolled down, the button is already at 50, and dismissing the menu must leave it there and
    // not widen it to 129.
    c->listDidScroll(200);
    ASSERT_TRUE(driver().tap("MarketsListCreateButton.button"));
    EXPECT_DOUBLE_EQ(width.constant(), 50);
    // The image turns by minus 45 degrees while the menu shows and rests at 90 degrees after it
    // goes. A plus turned by a right angle looks upright, so the resting transform is not the
    // identity although it seems so on screen.
    EXPECT_EQ(button->buttonImage->transform(), ui::AffineTransform::rotation(-std::numbers::pi / 4)) << "only the plus turns";
    button->button->dismissContextMenu();
    EXPECT_EQ(button->buttonImage->transform(), ui::AffineTransform::rotation(std::numbers::pi / 2));
    EXPECT_DOUBLE_EQ(width.constant(), 50);
}

} // namespace
} // namespace drovo::test
