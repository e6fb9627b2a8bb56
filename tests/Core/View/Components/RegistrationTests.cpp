// Cells, headers and supplementary views registered by class name from their
// layout files, dequeued by class; the thin slider, the tab strip's skin and
// toggling a member of a set relay.
#include <gmock/gmock.h>

#include "Core/View/Components/Forms/CustomSingleSlider.hpp"
#include "Core/View/Components/Helpers/InstantiateFromNib.hpp"
#include "Core/View/Components/Helpers/RelayToggle.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Lists/SelectorReusableView.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/Skin.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

// The class name serves as the name of the layout file and as the reuse identifier, so renaming
// the class means renaming the layout registered below. The inherited constructors let the builder
// make the cell with ui::fromNib.
class ScoreCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
};

// Never created: it only lends its name to a layout whose builder returns a ScoreCell, to test the
// check of the class.
class OtherCell : public ui::TableViewCell {};

class Registration : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The builder counts its runs and marks the cell's text, so a test can tell a cell made
        // from the layout from one made by plain class registration. It captures the fixture and
        // must not run once the test is over.
        ui::LayoutBuilderRegistry::shared().registerNib("ScoreCell", [this](ui::NibOwner) {
            ++cellsMade;
            auto cell = std::make_shared<ScoreCell>(ui::fromNib);
            cell->textLabel()->setText("layout");
            return cell;
        });
    }
    int cellsMade = 0;
};

TEST_F(Registration, CellsAreRegisteredAndDequeuedUnderTheirClassName) {
    EXPECT_EQ(reuseIdentifier<ScoreCell>(), "ScoreCell");
    ui::TableView table;
    // A new table knows no identifiers and answers nullptr. The cell on the next line can
    // therefore only come from the helper registering the class itself.
    EXPECT_EQ(table.dequeueReusableCell("ScoreCell"), nullptr);
    auto cell = dequeueReusableCell<ScoreCell>(table); // never registered: registers, then dequeues
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "ScoreCell");
    EXPECT_EQ(cell->textLabel()->text(), "layout");
    EXPECT_NE(dequeueReusableCell<ScoreCell>(table), nullptr);
    // The first cell is still in use and was never given back, so the second dequeue has to build
    // another.
    EXPECT_EQ(cellsMade, 2);

    int registrations = 0;
    ui::TableView other;
    // A registration passed by the caller replaces the default one from the layout file. It
    // registers the bare class, so the cell lacks the "layout" text, and it runs only once for
    // this dequeue.
    auto custom = dequeueReusableCell<ScoreCell>(other, [&](ui::TableView& t) {
        ++registrations;
        t.registerClass<ScoreCell>("ScoreCell");
    });
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->textLabel()->text(), std::nullopt); // made by the given registration
    EXPECT_EQ(registrations, 1);
}

TEST_F(Registration, SupplementaryViewsUseTheClassNameAndTheirKind) {
    ui::CollectionView collection(ui::Rect{0, 0, 320, 200}, std::make_shared<ui::CollectionViewFlowLayout>());
    // Without an explicit identifier the helper joins the class name and the kind:
    // SelectorReusableView and header give SelectorReusableView_header. The bare class name is not
    // registered, as the nullptr further down shows. The collection is returned so that calls can
    // be chained.
    auto& same = registerSupplementaryNib<SelectorReusableView>(collection, "header");
    EXPECT_EQ(&same, &collection);
    auto selector = std::dynamic_pointer_cast<SelectorReusableView>(
        collection.dequeueReusableSupplementaryView("header", "SelectorReusableView_header", {0, 0}));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->frame().size, (ui::Size{40, 4}));
    EXPECT_EQ(collection.dequeueReusableSupplementaryView("header", "SelectorReusableView", {0, 0}), nullptr);
    // An identifier passed by the caller is used as it stands, with no kind added.
    registerSupplementaryNib<SelectorReusableView>(collection, "footer", "bar");
    EXPECT_NE(collection.dequeueReusableSupplementaryView("footer", "bar", {0, 0}), nullptr);
}

TEST_F(Registration, InstantiateFromNibGivesTheLayoutsViewOnlyWhenOfTheClass) {
    EXPECT_NE(instantiateFromNib<ScoreCell>(), nullptr);
    EXPECT_EQ(instantiateFromNib<ui::TableViewCell>(), nullptr); // no layout of that name
    ui::LayoutBuilderRegistry::shared().registerNib("OtherCell",
                                                    [](ui::NibOwner) { return std::make_shared<ScoreCell>(ui::fromNib); });
    EXPECT_EQ(instantiateFromNib<OtherCell>(), nullptr); // the layout's view is of another class
}

TEST_F(Registration, ThinSliderReplacesOnlyTheTrackHeight) {
    auto slider = std::make_shared<CustomSingleSlider>(ui::Rect{0, 0, 200, 40});
    EXPECT_EQ(slider->lineHeight(), 8);
    // Clears the pending layout first, so that needsLayout() below can only be true because of
    // setLineHeight().
    slider->layoutIfNeeded();
    slider->setLineHeight(2);
    EXPECT_TRUE(slider->needsLayout());
    auto track = slider->trackRect(slider->bounds());
    // The qualified call skips the override and gives the standard track. Only the height may
    // differ from it: the thin track keeps the same origin and is not centred again.
    auto base = slider->ui::Slider::trackRect(slider->bounds());
    EXPECT_EQ(track.height(), 2);
    EXPECT_EQ(track.origin, base.origin);
    EXPECT_EQ(track.width(), base.width());
}

class EmptyTabs : public ui::TabSwipeDelegate {
public:
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t) override {
        return std::make_shared<ui::ViewController>();
    }
};

TEST_F(Registration, SkinStylesTheStripAndEqualWidthsKeepTheStripStill) {
    auto tabs = std::make_shared<EmptyTabs>();
    auto container = ui::TabSwipeController::create({"Rosa", "Calendario", "Crediti"}, tabs);
    Skin skin{ui::Color::white(), 48, ui::Color::red(), ui::Font::system(13, ui::FontWeight::bold), ui::Color::black(),
              ui::Color::red()};
    // The first flag asks for equal segment widths, the second for the screen's width; then come
    // the number of segments and the width to share. With both flags off the segments keep a width
    // of 0, meaning none was set, and the strip can scroll.
    applyStyle(*container, skin, false, false, 3, 300);
    auto bar = container->segmentedControl();
    EXPECT_EQ(bar->backgroundColor(), ui::Color::white());
    EXPECT_EQ(bar->indicatorColor, ui::Color::red());
    EXPECT_EQ(container->tabBarHeight(), 48);
    EXPECT_EQ(bar->normalColor, ui::Color::black());
    EXPECT_EQ(bar->selectedFont, ui::Font::system(13, ui::FontWeight::bold));
    EXPECT_EQ(bar->widthForSegment(0), 0);
    EXPECT_TRUE(container->toolbarScrollView()->isScrollEnabled);

    applyStyle(*container, skin, true, false, 3, 300);
    // 300 shared by 3 segments gives 100 each. Everything then fits, so the strip stops scrolling.
    EXPECT_EQ(bar->widthForSegment(2), 100);
    EXPECT_FALSE(container->toolbarScrollView()->isScrollEnabled);
    EXPECT_TRUE(container->pagesScrollView()->isScrollEnabled) << "the pages still swipe";
    // The screen's width: equal shares of the strip, at whatever width the
    // container is shown (a tablet's column is narrower than the screen).
    auto halves = ui::TabSwipeController::create({"Rosa", "Calendario"}, tabs);
    applyStyle(*halves, skin, true, true, 2, 300);
    // With the second flag on, the 300 is not used: no width is set on the segments, and the strip
    // takes the container's 500 instead.
    EXPECT_EQ(halves->segmentedControl()->widthForSegment(1), 0);
    halves->view()->setFrame({0, 0, 500, 400});
    halves->view()->layoutIfNeeded();
    EXPECT_EQ(halves->segmentedControl()->frame().width(), 500);
    EXPECT_FALSE(halves->toolbarScrollView()->isScrollEnabled);

    auto other = ui::TabSwipeController::create({"A"}, tabs);
    applyStyle(*other, skin, true, false, 0, 300); // no segments to size, the strip still kept still
    // A count of 0 must not lead to 300 being divided by 0; the segment's width is left as it was.
    EXPECT_EQ(other->segmentedControl()->widthForSegment(0), 0);
    EXPECT_FALSE(other->toolbarScrollView()->isScrollEnabled);
}

TEST_F(Registration, TogglingAMemberTwiceRestoresTheSetAndPublishesTwice) {
    rx::BehaviorRelay<std::set<int>> filters{{1}};
    std::vector<std::set<int>> seen;
    // Declared after the relay and the list, so it is destroyed first and ends the subscription
    // while both still exist.
    rx::DisposeBag bag;
    filters.asObservable().subscribe([&](const std::set<int>& s) { seen.push_back(s); }).disposed(bag);
    // The relay sends its current set on subscribing, so three toggles give four entries: {1},
    // then 2 added, 2 removed, and 1 removed. The last one leaves an empty set, which is published
    // as well.
    toggle(filters, 2);
    toggle(filters, 2);
    toggle(filters, 1);
    EXPECT_THAT(seen, testing::ElementsAre(std::set<int>{1}, std::set<int>{1, 2}, std::set<int>{1}, std::set<int>{}));
}

} // namespace
} // namespace drovo
