// Headers, dividers, rating, percentage and ring views, and the empty states
// of lists.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Feedback/NoDataView.hpp"
#include "Core/View/Components/Game/GenericBlueMatchHeaderView.hpp"
#include "Core/View/Components/Game/RatingView.hpp"
#include "Core/View/Components/Game/RatingViewModel.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Core/View/Components/Shapes/PercentualView.hpp"
#include "Core/ViewControllers/Base/DividerCell.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"
#include "UIKitTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// A section header of a feature: its layout file holds the header itself.
class CalendarHeaderView : public XIBUITableViewHeaderFooterView {
public:
    using XIBUITableViewHeaderFooterView::XIBUITableViewHeaderFooterView;
    // Weak because the view tree owns the label: the nib builder below adds it to contentView and
    // then stores it here.
    std::weak_ptr<ui::Label> dayLabel;
};

// Two sections with one row each, so a shown table has exactly two headers and two divider rows to
// count.
class DaysSource : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    int numberOfSections(ui::TableView&) override { return 2; }
    int numberOfRows(ui::TableView&, int) override { return 1; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath) override {
        return dequeueReusableCell<DividerCell>(table);
    }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        // The dequeue returns a general header type. The cast gives null when the view is not a
        // CalendarHeaderView, and the table then gets a null header instead of a crash.
        auto header = std::dynamic_pointer_cast<CalendarHeaderView>(
            table.dequeueReusableHeaderFooterView(reuseIdentifier<CalendarHeaderView>()));
        // Sections count from 0 and match days from 1, so section 0 reads "1ª giornata". The label
        // is locked without a check, which relies on the nib builder having set dayLabel.
        if (header) header->dayLabel.lock()->setText(std::to_string(section + 1) + "ª giornata");
        return header;
    }
};

class ListViews : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The name has to match the class's reuse identifier, which the first test expects to be
        // "CalendarHeaderView". Registering in SetUp puts the layout in place before a test asks a
        // table for the header.
        ui::LayoutBuilderRegistry::shared().registerNib("CalendarHeaderView", [](ui::NibOwner) {
            auto header = std::make_shared<CalendarHeaderView>(ui::fromNib, ui::Rect{0, 0, 390, 32});
            auto day = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 0, 200, 32});
            header->contentView()->addSubview(day);
            // The local pointer ends with this builder, so the label must already sit in
            // contentView. Otherwise dayLabel would expire before viewForHeader locks it.
            header->dayLabel = day;
            return header;
        });
    }
};

TEST_F(ListViews, HeadersRegisteredByClassDequeueWithTheirLayoutAndDividersFillTheRows) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 600}, ui::TableViewStyle::plain);
    // The header type is registered before the source is attached and the table shown, because
    // viewForHeader dequeues by the identifier registered here.
    registerHeaderFooterNib<CalendarHeaderView>(*table);
    // One object serves as data source and delegate. The local pointer keeps it alive for the
    // whole test, whatever kind of reference the table holds.
    auto source = std::make_shared<DaysSource>();
    table->setDataSource(source);
    table->setDelegate(source);
    show(table);
    test::UIDriver driver(window);
    EXPECT_NE(driver.findByText("1ª giornata"), nullptr);
    EXPECT_NE(driver.findByText("2ª giornata"), nullptr);
    // Section 1 is the second header. Asking the table for it proves that the text found above
    // sits in a real CalendarHeaderView.
    auto header = std::dynamic_pointer_cast<CalendarHeaderView>(table->headerView(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->reuseIdentifier(), "CalendarHeaderView");
    auto cell = std::dynamic_pointer_cast<DividerCell>(table->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "DividerCell");
    EXPECT_EQ(cell->selectionStyle, ui::TableViewCellSelectionStyle::none);
    // The search covers the whole window: 2 sections of 1 row give 2 dividers, so a row without
    // its divider would change the count.
    EXPECT_EQ(driver.findAll([](const ui::View& v) { return v.accessibilityIdentifier == "divider"; }).size(), 2u);
}

TEST_F(ListViews, GenericHeaderLoadsItsThreeLabels) {
    auto table = std::make_shared<ui::TableView>();
    // Here the class is registered under a literal identifier, and the dequeue must use the same
    // string. No builder is registered in this test, so the header has to bring in its own labels.
    table->registerHeaderFooterClass<GenericBlueMatchHeaderView>("GenericBlueMatchHeaderView");
    auto header = std::dynamic_pointer_cast<GenericBlueMatchHeaderView>(
        table->dequeueReusableHeaderFooterView("GenericBlueMatchHeaderView"));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->leftLabel.lock(), nullptr);
    header->leftLabel.lock()->setText("Casa");
    header->centerLabel.lock()->setText("-");
    header->rightLabel.lock()->setText("Trasferta");
    // The loaded content is the last subview and is recognised by its identifier.
    EXPECT_EQ(header->subviews().back()->accessibilityIdentifier, "XIBView");
    auto decoded = std::make_shared<GenericBlueMatchHeaderView>(ui::fromNib); // from a layout: nothing loaded
    EXPECT_TRUE(decoded->leftLabel.expired());
}

TEST_F(ListViews, RatingStatesAndTheBoxedBadge) {
    // Each raw value from 0 to 4 must survive the trip to the enum and back. The two checks that
    // follow take the nearest values outside that range, 5 and -1, which give an empty optional.
    for (int raw = 0; raw <= 4; ++raw) EXPECT_EQ(toRaw(*ratingViewStateFromRaw(raw)), raw);
    EXPECT_EQ(ratingViewStateFromRaw(5), std::nullopt);
    EXPECT_EQ(ratingViewStateFromRaw(-1), std::nullopt);
    EXPECT_EQ(ratingViewStateFromRaw(2), RatingViewState::live);

    // Declared outside the builder and captured by reference, so that the test can reach the view
    // once the layout has been instantiated. The builder may therefore run only while this local
    // exists.
    std::shared_ptr<RatingView> rating;
    ui::LayoutBuilderRegistry::shared().registerNib("PlayerRow", [&](ui::NibOwner) {
        rating = std::make_shared<RatingView>(ui::fromNib, ui::Rect{0, 0, 64, 24});
        return rating;
    });
    show(ui::LayoutBuilderRegistry::shared().instantiateNib("PlayerRow"));
    EXPECT_EQ(rating->layer().cornerRadius, 6);
    EXPECT_EQ(rating->layer().borderWidth, 1);
    EXPECT_EQ(rating->layer().borderColor, assetColor("iceBlueTwo"));
    EXPECT_NE(rating->ratingLabel.lock(), nullptr);
    EXPECT_NE(rating->contentView, nullptr);
    // The values are matched by position. Several neighbours are strings, so swapping two of them
    // would still compile.
    RatingViewModel model{ui::Color::white(),    assetColor("iceBlueTwo"), "7.5", false, "ball", "6.5", true,
                          RatingViewState::ended};
    EXPECT_EQ(model.state, RatingViewState::ended);
    auto coded = std::make_shared<RatingView>();
    EXPECT_EQ(coded->layer().borderWidth, 0); // the border comes when it wakes from a layout
}

TEST_F(ListViews, PercentualViewPinsItsFillAndKeepsADisabledLabelHidden) {
    std::shared_ptr<PercentualView> leftToRight, rightToLeft;
    ui::LayoutBuilderRegistry::shared().registerNib("StatsRow", [&](ui::NibOwner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 300, 40});
        leftToRight = std::make_shared<PercentualView>(ui::fromNib, ui::Rect{0, 0, 120, 16});
        // Both flags are set inside the builder, before the view wakes from the layout. The second
        // view keeps its defaults, which gives the opposite case to compare with.
        leftToRight->isLeftToRight = true;
        leftToRight->disableLabel = true;
        rightToLeft = std::make_shared<PercentualView>(ui::fromNib, ui::Rect{150, 0, 120, 16});
        root->addSubview(leftToRight);
        root->addSubview(rightToLeft);
        return root;
    });
    show(ui::LayoutBuilderRegistry::shared().instantiateNib("StatsRow"));
    auto fill = leftToRight->filledView.lock();
    // The flag decides which edge the fill is pinned to. With isLeftToRight set there is one
    // trailing pin, tied to the view itself; without it there is no trailing pin and one leading
    // pin.
    auto pins = leftToRight->constraintsAffecting(fill.get(), ui::LayoutAttribute::trailing);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0]->secondItem(), leftToRight);
    EXPECT_TRUE(rightToLeft->constraintsAffecting(rightToLeft->filledView.lock().get(), ui::LayoutAttribute::trailing).empty());
    EXPECT_EQ(rightToLeft->constraintsAffecting(rightToLeft->filledView.lock().get(), ui::LayoutAttribute::leading).size(), 1u);
    auto label = leftToRight->percentualLabel.lock();
    label->setText("64%");
    // The text and the width both change after loading, to check that neither brings a disabled
    // label back. The other view's label stays visible because it never set disableLabel.
    leftToRight->percentualWidthConstraint.lock()->setConstant(77);
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(rightToLeft->percentualLabel.lock()->isHidden());
}

TEST_F(ListViews, RingShowsItsShareAndDrawsItsArcFromTheHeight) {
    auto ring = std::make_shared<CircleRingView>(ui::Rect{0, 0, 60, 40});
    struct Case {
        double percent, strokeEnd;
    };
    // Up to 100 the stroke end is the percentage divided by 100, so 25 gives 0.25. Above 100 the
    // cases run back down: 150 gives (200 - 150) / 100 = 0.5, and 200 gives 0. One ring takes all
    // the values in turn, so a call must not depend on the one before it.
    for (auto c : {Case{100, 1}, Case{0, 0}, Case{200, 0}, Case{150, 0.5}, Case{99.5, 0.995}, Case{25, 0.25}}) {
        ring->setRingPercentual(c.percent);
        EXPECT_DOUBLE_EQ(ring->progressRingLayer()->strokeEnd, c.strokeEnd) << c.percent;
    }
    EXPECT_EQ(ring->backgroundRingLayer()->strokeColor, std::nullopt); // defaults reach the layers only when set
    ring->setBackgroundRingColor(ui::Color::white());
    ring->setProgressRingColor(ui::Color::red());
    ring->setRingBorder(5);
    EXPECT_EQ(ring->progressRingLayer()->strokeColor, ui::Color::red());
    EXPECT_EQ(ring->backgroundRingLayer()->lineWidth, 5);
    EXPECT_EQ(ring->progressRingLayer()->lineCap, ui::LineCap::round);
    EXPECT_EQ(ring->layer().sublayers().size(), 2u);
    // The progress layer comes second, after the background ring, so that it lies on top of it.
    EXPECT_EQ(ring->layer().sublayers()[1], ring->progressRingLayer());

    show(ring);
    // The path exists only after the ring has been shown. The frame is 60 by 40, so the centre is
    // (30, 20) and the radius 40 / 2 = 20; taking the width would give 30.
    auto arc = ring->progressRingLayer()->path.elements.at(0);
    EXPECT_EQ(arc.kind, ui::PathElement::Kind::arc);
    EXPECT_EQ(arc.point, (ui::Point{30, 20}));
    EXPECT_EQ(arc.radius, 20); // from the height of a non-square frame
    EXPECT_DOUBLE_EQ(arc.startAngle, -std::numbers::pi / 2);
    EXPECT_TRUE(arc.clockwise);
    // Assigning the angle does not rebuild the path, and neither does a layout pass alone. The
    // path changes only after setNeedsDisplay has marked the view and the next layout pass has
    // run.
    ring->startAngle = 0;
    ring->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(ring->progressRingLayer()->path.elements.at(0).startAngle, -std::numbers::pi / 2); // at the next drawing
    ring->setNeedsDisplay();
    ring->layoutIfNeeded();
    // The earlier checks read the progress ring. This one reads the background ring, which has to
    // take the new angle as well.
    EXPECT_EQ(ring->backgroundRingLayer()->path.elements.at(0).startAngle, 0);
}

TEST_F(ListViews, EmptyStateShowsTheLastMessageAndFollowsTheFlag) {
    auto empty = show(std::make_shared<EmptyTableView>(ui::Rect{0, 0, 390, 200}));
    auto label = empty->label.lock();
    ASSERT_NE(label, nullptr);
    rx::PublishRelay<std::optional<std::string>> messages;
    rx::DisposeBag bag;
    messages.asObservable().bind(ui::reactive::textBinder(label)).disposed(bag);
    // Both messages are accepted before the queue runs, so the label is read once the two have
    // been delivered and the later one must stand.
    messages.accept(std::string("Nessuna squadra"));
    messages.accept(std::string("Nessun mercato"));
    dispatch::TestMode::runUntilIdle();
    test::UIDriver driver(window);
    EXPECT_EQ(driver.text("EmptyTableView.message"), "Nessun mercato");
    // An empty message clears the text but leaves the view visible. Visibility belongs to the flag
    // of the second binding.
    messages.accept(std::string(""));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(empty->isHidden());

    rx::PublishRelay<std::pair<bool, std::optional<std::string>>> state;
    // This binding takes the flag and the message together and acts on the same view and label as
    // the first one. Both bindings end with the bag.
    state.asObservable().bind(emptyState(empty)).disposed(bag);
    state.accept({false, std::string("ignored")});
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(empty->isHidden());
    // The flag alone brings the view back, since there is no message. The text is empty at the
    // end, so what was sent with the false flag is not left on the label.
    state.accept({true, std::nullopt});
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(empty->isHidden());
    EXPECT_EQ(label->text(), "");

    // Built straight from a frame and never shown in a window, the view already holds its one
    // subview.
    NoDataView noData(ui::Rect{0, 0, 390, 120});
    EXPECT_EQ(noData.subviews().size(), 1u);
}

} // namespace
} // namespace drovo
