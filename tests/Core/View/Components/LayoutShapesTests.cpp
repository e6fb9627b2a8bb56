// The layout shapes written as constraints in one list with a screen's own:
// each gives the frames of the anchors it stands for, and none moves a view
// between holders. Columns, rows, sizes at a priority, and a view filling its
// holder at once.
#include <gtest/gtest.h>

#include "Core/View/Components/Game/CompetitionSwitchHeader.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "UIKitTest.hpp"

namespace drovo::test {
namespace {

class LayoutShapes : public UIKitTest {
protected:
    // Most tests never show this holder in a window; they run its layout by hand. All the expected
    // frames come from its 300 by 200.
    std::shared_ptr<ui::View> holder = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 200});
    std::shared_ptr<ui::View> add(ui::View& into) {
        auto view = std::make_shared<ui::View>();
        // Without this, the view's zero frame would be turned into constraints of its own and
        // would fight those the test adds.
        view->translatesAutoresizingMaskIntoConstraints = false;
        into.addSubview(view);
        return view;
    }
};

// Insets are read as top, left, bottom, right, and only the edges named in the mask are tied. The
// band takes 10 from the top, 20 from the left and 40 from the right, which leaves a width of 240.
TEST_F(LayoutShapes, EdgesCentresAndSizesPlaceViewsAsTheirAnchorsWould) {
    auto band = add(*holder);
    auto body = add(*holder);
    auto badge = add(*holder);
    auto inner = add(*band);
    layout::activate({
        layout::edgesTo(*band, *holder, {10, 20, 0, 40}, layout::edges::top | layout::edges::sides),
        band->heightAnchor().constraintEqualToConstant(50),
        body->topAnchor().constraintEqualTo(band->bottomAnchor(), 5),
        layout::edgesTo(*body, *holder, {0, 0, 15, 0}, layout::edges::sides | layout::edges::bottom),
        layout::centersOn(*badge, *body),
        layout::sizeOf(*badge, 30, 20),
        // An edge to a view that is not the holder keeps the view where it is.
        layout::edgesTo(*inner, *band, {5, 5, 5, 5}),
    });
    auto dot = add(*holder);
    // The joined list is kept in a variable before use, which shows that the helpers only make
    // constraints: nothing is tied until activate receives them.
    const auto kept = layout::join({layout::edgesTo(*dot, *body, {0, 0, 0, 10}, layout::edges::trailing | layout::edges::centerY),
                                    layout::sizeOf(*dot, 8, 8)});
    ASSERT_EQ(kept.size(), 4u) << "the edge, the centre and the two sizes, in order";
    layout::activate({kept});
    holder->layoutIfNeeded();
    EXPECT_EQ(band->frame(), (ui::Rect{20, 10, 240, 50}));
    // The body starts 5 below the band's end at 60 and stops 15 short of the holder's end at 200,
    // so it runs from 65 to 185.
    EXPECT_EQ(body->frame(), (ui::Rect{0, 65, 300, 120}));
    // The body's centre is at 150, 125; half of 30 by 20 taken off gives 135, 115.
    EXPECT_EQ(badge->frame(), (ui::Rect{135, 115, 30, 20}));
    EXPECT_EQ(inner->superview().get(), band.get());
    // The frame is in the band's coordinates: 5 off each side of 240 by 50 leaves 230 by 40.
    EXPECT_EQ(inner->frame(), (ui::Rect{5, 5, 230, 40}));
    // The right end is 10 inside the body's 300, so the dot starts at 290 - 8 = 282. Centred on
    // 125, it starts at 121.
    EXPECT_EQ(dot->frame(), (ui::Rect{282, 121, 8, 8}));
}

TEST_F(LayoutShapes, SafeEdgesFollowTheHoldersSafeArea) {
    show(holder);
    holder->setSafeAreaInsets({44, 0, 34, 0});
    auto content = add(*holder);
    layout::activate({layout::safeEdgesTo(*content, *holder, {0, 8, 0, 8})});
    holder->layoutIfNeeded();
    // The safe area takes 44 above and 34 below, leaving 122 of the 200. The 8 at each side is the
    // inset asked for on top of it.
    EXPECT_EQ(content->frame(), (ui::Rect{8, 44, 284, 122}));
}

// A view of a fixed size, for a column or a row to place.
std::shared_ptr<ui::View> sized(double width, double height) {
    // The view has no holder yet: the stack that receives it adds it as a subview.
    auto view = std::make_shared<ui::View>();
    layout::fixSize(*view, width, height);
    return view;
}

// The frames of the arranged views are relative to their stack, not to the holder. Where an edge
// is left unpinned, the stack takes its size from its content.
TEST_F(LayoutShapes, ColumnsAndRowsPlaceTheirViewsInOrderAtTheirSpacing) {
    auto top = sized(40, 20), middle = sized(60, 10), bottom = sized(30, 30);
    auto column = layout::column(8, {top, nullptr, middle, bottom}, layout::Align::leading);
    EXPECT_EQ(column->axis, ui::StackView::Axis::vertical);
    ASSERT_EQ(column->arrangedSubviews().size(), 3u) << "the null entry is left out";
    // The bottom is left free, so the height is the sum of the content: 20 + 8 + 10 + 8 + 30 = 76.
    // The skipped null entry adds no gap of its own.
    layout::pin(column, *holder, {10, 10, 0, 0}, layout::edges::top | layout::edges::leading | layout::edges::trailing);
    holder->layoutIfNeeded();
    EXPECT_EQ(column->frame(), (ui::Rect{10, 10, 290, 76}));
    EXPECT_EQ(top->frame(), (ui::Rect{0, 0, 40, 20}));
    EXPECT_EQ(middle->frame(), (ui::Rect{0, 28, 60, 10}));
    EXPECT_EQ(bottom->frame(), (ui::Rect{0, 46, 30, 30}));

    auto left = sized(40, 20), right = sized(50, 40);
    auto row = layout::row(12, {left, right}, layout::Align::center);
    EXPECT_EQ(row->axis, ui::StackView::Axis::horizontal);
    // With neither trailing nor bottom pinned, the row is 40 + 12 + 50 = 102 wide and as tall as
    // its tallest view, 40.
    layout::pin(row, *holder, {100, 0, 0, 0}, layout::edges::top | layout::edges::leading);
    holder->layoutIfNeeded();
    EXPECT_EQ(row->frame(), (ui::Rect{0, 100, 102, 40}));
    EXPECT_EQ(left->frame(), (ui::Rect{0, 10, 40, 20})) << "centred across the row";
    EXPECT_EQ(right->frame(), (ui::Rect{52, 0, 50, 40}));

    // These two have no size at all; the even row has to give them one.
    auto home = std::make_shared<ui::View>(), away = std::make_shared<ui::View>();
    auto halves = layout::evenRow(16, {home, away});
    layout::pin(halves, *holder, {150, 0, 0, 0}, layout::edges::top | layout::edges::sides);
    // A width of -1 leaves that side without a constraint, so only the height is fixed and the
    // width still comes from the pinned sides.
    layout::fixSize(*halves, -1, 30);
    holder->layoutIfNeeded();
    // The gap comes off first and the rest is halved: (300 - 16) / 2 = 142, so the second view
    // starts at 158.
    EXPECT_EQ(home->frame(), (ui::Rect{0, 0, 142, 30}));
    EXPECT_EQ(away->frame(), (ui::Rect{158, 0, 142, 30}));
}

TEST_F(LayoutShapes, BelowAndSizesAtAPriority) {
    auto title = add(*holder);
    auto body = add(*holder);
    auto capped = add(*holder);
    // A priority of 999 is just under required, so this height holds unless a required constraint
    // speaks against it. The constraint is kept in a variable for its priority to be read later.
    const auto preferred = layout::heightOf(*capped, 80, 999);
    layout::activate({
        layout::edgesTo(*title, *holder, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*title, 30),
        layout::below(*body, *title, 6),
        layout::edgesTo(*body, *holder, {}, layout::edges::sides),
        layout::heightOf(*body, 40),
        layout::below(*capped, *body),
        layout::edgesTo(*capped, *holder, {0, 0, 0, 200}, layout::edges::leading | layout::edges::trailing),
        preferred,
        // A required cap the preferred height gives way to.
        capped->heightAnchor().constraintLessThanOrEqualToConstant(50),
    });
    EXPECT_EQ(preferred->priority, 999);
    holder->layoutIfNeeded();
    // The three views follow from each other: the title ends at 30, the body starts 6 lower at 36
    // and ends at 76, and the capped view starts there as its gap is left out.
    EXPECT_EQ(title->frame(), (ui::Rect{0, 0, 300, 30}));
    EXPECT_EQ(body->frame(), (ui::Rect{0, 36, 300, 40}));
    EXPECT_EQ(capped->frame(), (ui::Rect{0, 76, 100, 50})) << "the preferred 80 gives way to the cap";

    // fixSize at a priority yields the same way to a view's edges.
    auto band = add(*holder);
    // A required width of 500 could not be met together with the two sides, which leave 300 - 20 -
    // 20 = 260. At a lower priority the width gives way, while the height of 10 has no rival and
    // holds.
    layout::fixSize(*band, 500, 10, ui::LayoutPriority::defaultHigh);
    layout::activate({layout::edgesTo(*band, *holder, {150, 20, 0, 20}, layout::edges::top | layout::edges::sides)});
    holder->layoutIfNeeded();
    EXPECT_EQ(band->frame(), (ui::Rect{20, 150, 260, 10}));
}

// A row by constraints: each view after the one before it; widths and heights
// taken from another view or a guide, with what is added or taken off.
TEST_F(LayoutShapes, AfterAndSizesTakenFromAnother) {
    auto first = add(*holder);
    auto second = add(*holder);
    auto third = add(*holder);
    // The holder is not in a window and has no insets, so the guide is as wide as the holder
    // itself.
    const ui::LayoutGuide guide = holder->safeAreaLayoutGuide();
    layout::activate({
        layout::edgesTo(*first, *holder, {10, 20, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*first, 50, 40),
        layout::after(*second, *first, 8),
        layout::edgesTo(*second, *first, {}, layout::edges::top),
        layout::widthAs(*second, *first, -10),
        layout::heightAs(*second, *first, 5),
        layout::after(*third, *second),
        layout::edgesTo(*third, *holder, {}, layout::edges::bottom),
        layout::widthAs(*third, guide, -250),
        layout::heightAs(*third, *holder, -180),
    });
    holder->layoutIfNeeded();
    // The first view ends at 70 and the gap of 8 puts the second at 78. Its size is the first's
    // with the changes added: 50 - 10 by 40 + 5.
    EXPECT_EQ(second->frame(), (ui::Rect{78, 10, 40, 45}));
    // No gap is given, so the third starts where the second ends, at 118. It is 300 - 250 wide and
    // 200 - 180 tall, held to the bottom.
    EXPECT_EQ(third->frame(), (ui::Rect{118, 180, 50, 20}));
    // The number is that of the following line, so the call must stay directly below; a line put
    // between them breaks the check.
    const auto line = std::to_string(__LINE__ + 1);
    EXPECT_EQ(layout::after(*first, *third)->identifier, "after tests/Core/View/Components/LayoutShapesTests.cpp:" + line);
}

// A footer held above a bar at the bottom, and a label ending before a badge:
// the gap lies between the two views, not beyond them.
TEST_F(LayoutShapes, AboveAndBeforeKeepTheirGapBetweenTheViews) {
    auto bar = add(*holder);
    auto footer = add(*holder);
    auto badge = add(*holder);
    auto label = add(*holder);
    layout::activate({
        layout::edgesTo(*bar, *holder, {}, layout::edges::bottom | layout::edges::sides),
        layout::heightOf(*bar, 20),
        layout::above(*footer, *bar, 10),
        layout::edgesTo(*footer, *holder, {}, layout::edges::sides),
        layout::heightOf(*footer, 30),
        layout::edgesTo(*badge, *holder, {0, 0, 0, 10}, layout::edges::top | layout::edges::trailing),
        layout::sizeOf(*badge, 40, 20),
        layout::before(*label, *badge, 6),
        layout::edgesTo(*label, *holder, {0, 10, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::heightOf(*label, 20),
    });
    holder->layoutIfNeeded();
    // The bar starts at 180. The gap goes upwards from there, so the footer ends at 170 and starts
    // at 140.
    EXPECT_EQ(footer->frame(), (ui::Rect{0, 140, 300, 30}));
    // The badge starts at 300 - 10 - 40 = 250, so the label ends at 244; from its start at 10 that
    // is 234 wide.
    EXPECT_EQ(label->frame(), (ui::Rect{10, 0, 234, 20}));
}

// Anchors no shape ties: an edge to the holder's centre, and a kept height
// changed later. Each is named at the line that made it.
TEST_F(LayoutShapes, EqualTiesAnyTwoAnchorsOfOneKind) {
    auto left = add(*holder);
    auto right = add(*holder);
    // Reads as first = second + constant: the right view is 10 taller than the left. The pointer
    // is kept so that the constant can be changed while the constraint is active.
    auto kept = layout::equal(right->heightAnchor(), left->heightAnchor(), 10);
    layout::activate({
        layout::edgesTo(*left, *holder, {}, layout::edges::top | layout::edges::leading),
        layout::equal(left->trailingAnchor(), holder->centerXAnchor(), -4),
        layout::heightOf(*left, 30),
        layout::equal(right->topAnchor(), holder->centerYAnchor(), 20),
        layout::equal(right->leadingAnchor(), holder->centerXAnchor(), 4),
        layout::widthOf(*right, 50),
        kept,
    });
    holder->layoutIfNeeded();
    EXPECT_EQ(left->frame(), (ui::Rect{0, 0, 146, 30}));
    // Measured from the holder's centre at 150, 100: 4 to the right and 20 down. The height is 30
    // + 10.
    EXPECT_EQ(right->frame(), (ui::Rect{154, 120, 50, 40}));
    // The active constraint takes the new constant without being made again: the height becomes 30
    // - 10 = 20 at the next pass, and the top stays in place.
    kept->setConstant(-10);
    holder->layoutIfNeeded();
    EXPECT_EQ(right->frame(), (ui::Rect{154, 120, 50, 20})) << "the kept constraint follows its new constant";
    const auto line = std::to_string(__LINE__ + 1);
    // This one is never activated, as only its description is read. The order of the arguments
    // decides which anchor is first.
    const auto made = layout::equal(left->topAnchor(), right->bottomAnchor());
    EXPECT_EQ(made->identifier, "equal tests/Core/View/Components/LayoutShapesTests.cpp:" + line);
    EXPECT_EQ(made->relation(), ui::LayoutRelation::equal);
    EXPECT_EQ(made->firstAttribute(), ui::LayoutAttribute::top);
    EXPECT_EQ(made->secondAttribute(), ui::LayoutAttribute::bottom);
}

// A width of its own and a height the stack gives it.
std::shared_ptr<ui::View> ofWidth(double width) {
    auto view = std::make_shared<ui::View>();
    // The height stays open on purpose: a fixed one would clash with the equal heights the stack
    // hands out.
    layout::fixSize(*view, width, -1);
    return view;
}

// The settings column, row and evenRow do not give: views spread apart along
// a row, and a column of equal rows centred across it.
TEST_F(LayoutShapes, AStackKeepsEveryArrangementSettingItIsGiven) {
    auto first = sized(40, 20), second = sized(60, 20), third = sized(30, 20);
    // Only the distribution is named, so the next checks pin down the defaults of the other
    // settings: horizontal, filling across, no spacing.
    auto spread = layout::stack({.distribution = layout::Distribution::equalSpacing}, {first, nullptr, second, third});
    EXPECT_EQ(spread->axis, layout::Axis::horizontal);
    EXPECT_EQ(spread->alignment, layout::Align::fill);
    EXPECT_EQ(spread->spacing, 0);
    ASSERT_EQ(spread->arrangedSubviews().size(), 3u) << "the null entry is left out";
    layout::pin(spread, *holder, {}, layout::edges::top | layout::edges::sides);
    holder->layoutIfNeeded();
    EXPECT_EQ(first->frame(), (ui::Rect{0, 0, 40, 20}));
    // The views take 130 of the 300, and the 170 left is split into two gaps of 85: 40 + 85 = 125,
    // then 125 + 60 + 85 = 270.
    EXPECT_EQ(second->frame(), (ui::Rect{125, 0, 60, 20})) << "the room left shared out between the views";
    EXPECT_EQ(third->frame(), (ui::Rect{270, 0, 30, 20}));

    auto upper = ofWidth(40), lower = ofWidth(80);
    auto rows = layout::stack({.axis = layout::Axis::vertical,
                               .spacing = 10,
                               .align = layout::Align::center,
                               .distribution = layout::Distribution::fillEqually},
                              {upper, lower});
    EXPECT_EQ(rows->distribution, layout::Distribution::fillEqually);
    // With no edges named, all four are tied. The column is 200 - 100 - 30 = 70 tall, and without
    // the gap of 10 each row gets 30.
    layout::pin(rows, *holder, {100, 0, 30, 0});
    holder->layoutIfNeeded();
    EXPECT_EQ(upper->frame(), (ui::Rect{130, 0, 40, 30}));
    EXPECT_EQ(lower->frame(), (ui::Rect{110, 40, 80, 30})) << "as tall as the other, centred across";
    EXPECT_TRUE(layout::stack({}, {})->arrangedSubviews().empty());
}

// A view whose subview fills it while it is being made (nothing owns it yet).
class FilledView : public ui::View {
public:
    // The content is already made when this body runs, though declared below it, since members are
    // initialised before the constructor's body. No shared pointer owns the view yet, so fill has
    // to manage without one.
    explicit FilledView(ui::Rect frame) : ui::View(frame) { layout::fill(content, *this, {2, 4, 2, 4}); }
    std::shared_ptr<ui::View> content = std::make_shared<ui::View>();
};

// Unlike the other shapes, fill sets the frame itself as well as tying the view, so the result can
// be read without a layout pass. Later changes of the holder's size do need one.
TEST_F(LayoutShapes, FillPlacesAViewAtOnceAndKeepsItFillingTheHolder) {
    auto back = add(*holder);
    auto child = std::make_shared<ui::View>();
    layout::fill(child, *holder, {1, 2, 3, 4});
    EXPECT_EQ(child->frame(), (ui::Rect{2, 1, 294, 196})) << "placed before any layout pass";
    EXPECT_FALSE(child->translatesAutoresizingMaskIntoConstraints);
    holder->setFrame({0, 0, 200, 100});
    holder->layoutIfNeeded();
    EXPECT_EQ(child->frame(), (ui::Rect{2, 1, 194, 96}));
    // A view already in the holder comes to the top of its subviews.
    layout::fill(back, *holder);
    // Back was added before child and so lay beneath it; filling again moves it to the end of the
    // list, which is drawn on top.
    EXPECT_EQ(holder->subviews().back(), back);
    holder->layoutIfNeeded();
    EXPECT_EQ(back->frame(), (ui::Rect{0, 0, 200, 100}));

    auto made = std::make_shared<FilledView>(ui::Rect{0, 0, 100, 40});
    EXPECT_EQ(made->content->frame(), (ui::Rect{4, 2, 92, 36}));
    EXPECT_TRUE(made->content->translatesAutoresizingMaskIntoConstraints) << "no anchors while it was made: its mask holds it";
    made->setFrame({0, 0, 120, 60});
    made->layoutIfNeeded();
    // The margins stay the same as the view grows: 120 - 4 - 4 by 60 - 2 - 2.
    EXPECT_EQ(made->content->frame(), (ui::Rect{4, 2, 112, 56}));
}

// A broken constraint is logged by its identifier: a helper's names the helper
// and the line that called it.
TEST_F(LayoutShapes, AHelpersConstraintsNameTheLineThatCalledIt) {
    auto box = add(*holder);
    // Keep this line directly above the call it counts from.
    const auto line = std::to_string(__LINE__ + 1);
    auto sizes = layout::sizeOf(*box, 30, 20);
    ASSERT_EQ(sizes.size(), 2u);
    for (const auto& c : sizes) {
        EXPECT_EQ(c->identifier, "sizeOf tests/Core/View/Components/LayoutShapesTests.cpp:" + line);
        EXPECT_EQ(ui::codePlace(c->place), "tests/Core/View/Components/LayoutShapesTests.cpp:" + line)
            << "made at the caller's line, not inside the helper";
    }
    auto pinned = add(*holder);
    const auto pinLine = std::to_string(__LINE__ + 1);
    layout::pin(pinned, *holder, {4, 4, 4, 4});
    int named = 0;
    // An edge constraint names two views and may be held by either, so both lists are searched.
    // The filter on pinned leaves out constraints of other views in the holder.
    for (const auto* owner : {pinned.get(), holder.get()})
        for (const auto& c : owner->constraints())
            if (c->firstItem() == pinned || c->secondItem() == pinned) {
                EXPECT_EQ(c->identifier, "pin tests/Core/View/Components/LayoutShapesTests.cpp:" + pinLine);
                ++named;
            }
    // The count matters as much as the names: without it the loop would pass even if it found
    // nothing.
    EXPECT_EQ(named, 4) << "the four edges";
}

// The kit's own helpers pass the place on: a header's or a centred box's
// constraints are named at the screen's line, not inside the helper.
TEST_F(LayoutShapes, AKitHelpersConstraintsNameTheScreensLine) {
    // The path ends in a colon so that a line number can be put straight after it.
    const std::string file = "tests/Core/View/Components/LayoutShapesTests.cpp:";
    const auto headerLine = std::to_string(__LINE__ + 1);
    auto header = addCompetitionSwitchHeader(*holder, "Screen", [] {});
    auto box = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 30});
    const auto boxLine = std::to_string(__LINE__ + 1);
    placeCentred(*holder, box, 10);
    // Gathers the places named by the constraints these views hold. Names read "helper path:line",
    // so cutting up to the first space leaves the place alone, whichever helper made the
    // constraint.
    auto namedAt = [&](const std::vector<const ui::View*>& owners) {
        std::vector<std::string> names;
        for (const auto* owner : owners)
            for (const auto& c : owner->constraints())
                if (!c->identifier.empty()) names.push_back(c->identifier.substr(c->identifier.find(' ') + 1));
        return names;
    };
    // The eleven are four for the bar (top, two sides, height), three for the name and four for
    // the arrow.
    const auto headerNames = namedAt({header.button.get(), header.label.get(), header.chevron.get()});
    EXPECT_EQ(headerNames.size(), 11u)
        << "the bar's top, sides and height, the name's two and its end short of the arrow, the arrow's two and its two sizes";
    for (const auto& name : headerNames) EXPECT_EQ(name, file + headerLine);
    const auto boxNames = namedAt({box.get()});
    EXPECT_EQ(boxNames.size(), 4u) << "the centre across, the centre down and the size";
    // Four constraints from one call must all carry the screen's line; one made without passing
    // the place on would name the helper's own file.
    for (const auto& name : boxNames) EXPECT_EQ(name, file + boxLine);
}

} // namespace
} // namespace drovo::test
