// The markets screen's small controls on their own: the toolbar's
// selection written in code (no event) and tapped (always an event), the
// items' look by traits, the create button's label against its width, and
// the check view.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

class MarketsListControls : public ShellTest {
protected:
    // The controls are made without the markets screen, so the kit's resources are registered
    // here, after the base fixture is ready and before a test makes its first control.
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
    }
};

TEST_F(MarketsListControls, WritingAKindSelectsItsItemSilentlyAndATapAlwaysSends) {
    auto toolbar = std::make_shared<MarketsListToolbar>(ui::Rect{0, 0, 360, 48});
    int events = 0;
    // Counts the valueChanged events, which is how a write in code is told from a tap: both move
    // the selection, but only the tap is reported.
    toolbar->addAction(ui::valueChanged, [&events](ui::Control&) { ++events; });
    EXPECT_EQ(toolbar->selectedListType(), MarketsListType::current);
    toolbar->setSelectedListType(MarketsListType::expired);
    // The items are numbered 0 for current, 1 for scheduled and 2 for expired, so writing the
    // expired kind selects index 2 and the tap on 1 below gives the scheduled kind.
    EXPECT_EQ(toolbar->selectedItem(), 2);
    EXPECT_TRUE(toolbar->expiredItem->isSelected);
    EXPECT_FALSE(toolbar->currentItem->isSelected);
    EXPECT_EQ(events, 0) << "a write sends nothing";
    // The first tap changes the selection and the second finds it already there. Both must be
    // counted, so the toolbar cannot skip the event when the index stays the same.
    toolbar->handleTap(1);
    toolbar->handleTap(1);
    EXPECT_EQ(events, 2) << "a tap on the selected item sends again";
    EXPECT_EQ(toolbar->selectedListType(), MarketsListType::scheduled);
    // Valid indexes end at 2. Writing 7 leaves the scheduled item marked as selected, where
    // clearing the old item first would leave none.
    toolbar->setSelectedItem(7);
    EXPECT_TRUE(toolbar->scheduledItem->isSelected) << "out of range changes no item";
}

TEST_F(MarketsListControls, AnItemsLookFollowsItsSelectionAndTheTraits) {
    auto item = std::make_shared<MarketsListToolbarItem>("item", "Correnti", "cart");
    EXPECT_EQ(item->text(), "Correnti");
    EXPECT_EQ(*item->label->text(), "Correnti");
    EXPECT_EQ(item->image, item->iconImageView->image);
    EXPECT_TRUE(item->selectedView->isHidden());
    EXPECT_EQ(item->label->textColor, assetColor("onBackground").withAlpha(0.55)) << "faded, still read under a dim";
    // The selection is written first and updateAppearance() then applies it: the background view
    // appears and the icon takes the colour meant for it.
    item->isSelected = true;
    item->updateAppearance();
    EXPECT_FALSE(item->selectedView->isHidden());
    EXPECT_EQ(item->iconImageView->tintColor(), assetColor("onPrimaryContainer"));
    EXPECT_EQ(item->label->textAlignment, ui::TextAlignment::center);
    EXPECT_DOUBLE_EQ(item->selectedView->layer().cornerRadius, 16);

    // The item gets its traits from the window it is in. Only the idiom is changed on a copy of
    // the window's traits, and updateAppearance() is not called again: the item has to follow the
    // change by itself, from centred text and radius 16 to left-aligned text and radius 24.
    auto window = std::make_shared<ui::Window>();
    window->addSubview(item);
    ui::TraitCollection traits = window->windowTraits();
    traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(traits);
    EXPECT_EQ(item->label->textAlignment, ui::TextAlignment::left);
    EXPECT_DOUBLE_EQ(item->selectedView->layer().cornerRadius, 24);
}

// A tablet's toolbar is the split screen's column: its items one under
// another, each icon and text at the item's leading side; a phone's side by side.
TEST_F(MarketsListControls, TheToolbarStandsItsItemsInAColumnOnATabletAndInARowOnAPhone) {
    auto window = std::make_shared<ui::Window>();
    window->setFrame({0, 0, 820, 1180});
    // Regular width and regular height together stand for the tablet here; the compact width set
    // further down stands for the phone.
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
    auto toolbar = std::make_shared<MarketsListToolbar>(ui::Rect{0, 0, 260, 200});
    window->addSubview(toolbar);
    window->layoutIfNeeded();
    const auto first = toolbar->currentItem->frame(), second = toolbar->scheduledItem->frame();
    EXPECT_GE(second.minY(), first.maxY()) << "one under another";
    EXPECT_DOUBLE_EQ(second.minX(), first.minX());
    // The items are 8 points in from both sides of the column, so 260 leaves 244. The icon begins
    // 16 points inside its item, at 8 + 16 = 24 from the window's left edge.
    EXPECT_DOUBLE_EQ(first.width(), 260 - 16);
    EXPECT_NEAR(toolbar->currentItem->iconImageView->convertToWindow({0, 0}).x, 8 + 16, 0.5) << "at the item's leading side";

    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::compact, ui::UserInterfaceSizeClass::regular});
    // The toolbar and then its items are told of the new traits directly, before the texts and the
    // phone's frame are set, so the layout below already works with the row arrangement.
    toolbar->traitCollectionDidChange(toolbar->traitCollection());
    for (const auto& item : toolbar->items()) item->traitCollectionDidChange(item->traitCollection());
    // The application's texts, the middle one the longest.
    toolbar->currentItem->setText("In corso");
    toolbar->scheduledItem->setText("Programmati");
    toolbar->expiredItem->setText("Terminati");
    toolbar->setFrame({0, 0, 390, 60});
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(toolbar->scheduledItem->frame().minY(), toolbar->currentItem->frame().minY()) << "side by side";
    EXPECT_GT(toolbar->scheduledItem->frame().minX(), toolbar->currentItem->frame().maxX());
    const auto& item = *toolbar->currentItem;
    // The icon's superview is the group that holds icon and text. Its middle, left edge plus half
    // the width, is compared with the item's middle in window coordinates, with half a point
    // allowed for rounding.
    const auto pair = item.iconImageView->superview();
    ASSERT_TRUE(pair);
    EXPECT_NEAR(pair->convertToWindow({0, 0}).x + pair->bounds().width() / 2,
                item.convertToWindow({0, 0}).x + item.bounds().width() / 2, 0.5)
        << "the icon and text centred in the item";
    // The longest text sets one size for the three, and each shows whole.
    const double size = toolbar->currentItem->label->font->pointSize();
    EXPECT_LE(size, 14);
    for (const auto& each : toolbar->items()) {
        EXPECT_DOUBLE_EQ(each->label->font->pointSize(), size) << each->text();
        // A label whose natural width is larger than its bounds would be cut, so the shared size
        // has to be small enough for "Programmati" too. The size is at most 14.
        EXPECT_LE(each->label->intrinsicContentSize().width, each->label->bounds().width() + 0.5) << each->text();
    }
}

// The market's tablet toolbar, made at one width and given another, keeps
// its items 8 points in from its sides.
TEST_F(MarketsListControls, TheTabletToolbarKeepsItsItemsInsideAtAnyWidth) {
    // Made before its width, as the tablet container makes it.
    auto bar = std::make_shared<MarketsPlayTabletToolBar>(ui::Rect{0, 0, 0, 64});
    std::vector<std::shared_ptr<ui::TabBarItem>> tabs;
    for (const char* title : {"Hub", "Svincola", "In svincolo"}) {
        tabs.push_back(std::make_shared<ui::TabBarItem>());
        tabs.back()->title = title;
    }
    // The tabs are configured while the bar is still 0 wide, so positions worked out at this
    // moment cannot be kept: they have to follow the frame.
    bar->configure(tabs);
    // The second width is smaller than the first, so items left at their old places would stick
    // out. The last item's right edge must move from 1172 to 592, while the first stays at 8.
    for (const double width : {1180.0, 600.0}) {
        bar->setFrame({0, 0, width, 64});
        bar->layoutIfNeeded();
        const auto& last = bar->items().at(2);
        EXPECT_NEAR(last->convert({last->bounds().width(), 0}, bar.get()).x, width - 8, 0.5) << width;
        EXPECT_NEAR(bar->items().at(0)->convert({0, 0}, bar.get()).x, 8, 0.5) << width;
    }
}

TEST_F(MarketsListControls, TheCreateButtonsLabelShowsFromEightyPointsAndFadesInWithTheWidth) {
    MarketsListCreateButton button;
    // The alpha is the width's progress from 50 to 129, (width - 50) / 79: at 89 that is 39 / 79,
    // about 0.494. Hiding is a separate rule with its limit at 80, so the label first appears at
    // about 0.38 and not from nothing.
    const std::tuple<double, bool, double> cases[] = {
        {50, true, 0}, {79.9, true, 0.378}, {80, false, 0.380}, {89, false, 0.494}, {129, false, 1},
    };
    for (const auto& [width, hidden, alpha] : cases) {
        button.updateLabel(width);
        EXPECT_EQ(button.marketLabel->isHidden(), hidden) << width;
        EXPECT_NEAR(button.marketLabel->alpha(), alpha, 0.001) << width;
    }
}

TEST_F(MarketsListControls, TheCheckViewRingAndCentre) {
    MarketsCheckView check;
    check.isSelected = true;
    check.updateAppearance();
    EXPECT_EQ(check.outlineView->layer().borderColor, assetColor("primary"));
    EXPECT_DOUBLE_EQ(check.outlineView->layer().borderWidth, 3);
    EXPECT_EQ(check.selectionView->backgroundColor(), assetColor("primary"));
    // The same view is deselected again, so the centre's colour has to be cleared and the ring
    // recoloured; a look that was only ever added to would fail here.
    check.isSelected = false;
    check.updateAppearance();
    EXPECT_EQ(check.outlineView->layer().borderColor, assetColor("outline"));
    EXPECT_EQ(check.selectionView->backgroundColor(), ui::Color::clear());
}

} // namespace
} // namespace drovo::test
