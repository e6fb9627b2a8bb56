#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;

namespace stack_layout_tests {

class Sized : public ui::View {
public:
    explicit Sized(ui::Size size) : size_(size) {}
    ui::Size intrinsicContentSize() const override { return size_; }

private:
    ui::Size size_;
};

using D = ui::StackView::Distribution;
using A = ui::StackView::Alignment;

struct Placed {
    double x, y, w, h;
};

void expectFrames(const std::vector<std::shared_ptr<Sized>>& views, const std::vector<Placed>& expected) {
    ASSERT_EQ(views.size(), expected.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE("arranged view " + std::to_string(i));
        if (expected[i].x < 0) continue; // hidden: not checked
        EXPECT_NEAR(views[i]->frame().minX(), expected[i].x, 1e-3);
        EXPECT_NEAR(views[i]->frame().minY(), expected[i].y, 1e-3);
        EXPECT_NEAR(views[i]->frame().width(), expected[i].w, 1e-3);
        EXPECT_NEAR(views[i]->frame().height(), expected[i].h, 1e-3);
    }
}

class Stacks : public DispatchTestMode {
protected:
    void TearDown() override {
        window.reset();
        DispatchTestMode::TearDown();
    }
    // A stack at a fixed frame in the window with views of the given natural sizes.
    std::shared_ptr<ui::StackView> stack(ui::Rect frame, const std::vector<ui::Size>& sizes,
                                         std::vector<std::shared_ptr<Sized>>& views) {
        auto s = std::make_shared<ui::StackView>();
        s->setFrame(frame);
        for (auto size : sizes) {
            views.push_back(std::make_shared<Sized>(size));
            s->addArrangedSubview(views.back());
        }
        window->addSubview(s);
        return s;
    }
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
};

// Three views 50, 70 and 30 wide (20, 30 and 10 high) in a row 300 x 40 with
// 10 points between them: 150 of width, 20 of spacing, 130 to share out.
TEST_F(Stacks, DistributionsAlongTheAxis) {
    struct Case {
        const char* what;
        D distribution;
        std::vector<Placed> expected;
    };
    const double third = 280.0 / 3;
    const std::vector<Case> cases = {
        // The middle one hugs least (250 against 251) and takes the rest.
        {"fill", D::fill, {{0, 0, 50, 40}, {60, 0, 200, 40}, {270, 0, 30, 40}}},
        {"fill equally", D::fillEqually, {{0, 0, third, 40}, {third + 10, 0, third, 40}, {2 * third + 20, 0, third, 40}}},
        // 280 shared as 50 : 70 : 30.
        {"fill proportionally",
         D::fillProportionally,
         {{0, 0, 280.0 / 3, 40}, {280.0 / 3 + 10, 0, 392.0 / 3, 40}, {244, 0, 56, 40}}},
        // Natural widths; the 150 left over split into two equal gaps.
        {"equal spacing", D::equalSpacing, {{0, 0, 50, 40}, {125, 0, 70, 40}, {270, 0, 30, 40}}},
        // Centres at 25, 155 and 285.
        {"equal centering", D::equalCentering, {{0, 0, 50, 40}, {120, 0, 70, 40}, {270, 0, 30, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<Sized>> views;
        auto s = stack({20, 100, 300, 40}, {{50, 20}, {70, 30}, {30, 10}}, views);
        views[0]->setContentHuggingPriority(251, ui::LayoutConstraintAxis::horizontal);
        views[2]->setContentHuggingPriority(251, ui::LayoutConstraintAxis::horizontal);
        s->distribution = c.distribution;
        s->spacing = 10;
        window->layoutIfNeeded();
        expectFrames(views, c.expected);
        s->removeFromSuperview();
    }
}

// The same three views in a row 260 x 40, equally wide (80 each and 20 of
// spacing), placed across the 40-point height.
TEST_F(Stacks, AlignmentsAcrossTheAxis) {
    struct Case {
        const char* what;
        A alignment;
        double y[3], h[3];
    };
    const Case cases[] = {
        {"fill", A::fill, {0, 0, 0}, {40, 40, 40}},
        {"top", A::top, {0, 0, 0}, {20, 30, 10}},
        {"leading", A::leading, {0, 0, 0}, {20, 30, 10}},
        {"center", A::center, {10, 5, 15}, {20, 30, 10}},
        {"bottom", A::bottom, {20, 10, 30}, {20, 30, 10}},
        {"trailing", A::trailing, {20, 10, 30}, {20, 30, 10}},
        // Views without text have their baselines at their bottoms: the
        // bottoms line up, the tallest at the top.
        {"first baseline", A::firstBaseline, {10, 0, 20}, {20, 30, 10}},
        {"last baseline", A::lastBaseline, {10, 0, 20}, {20, 30, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<Sized>> views;
        auto s = stack({0, 0, 260, 40}, {{50, 20}, {70, 30}, {30, 10}}, views);
        s->distribution = D::fillEqually;
        s->alignment = c.alignment;
        s->spacing = 10;
        window->layoutIfNeeded();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(views[static_cast<std::size_t>(i)]->frame().minX(), 90.0 * i, 1e-6);
            EXPECT_NEAR(views[static_cast<std::size_t>(i)]->frame().width(), 80, 1e-6);
            EXPECT_NEAR(views[static_cast<std::size_t>(i)]->frame().minY(), c.y[i], 1e-6);
            EXPECT_NEAR(views[static_cast<std::size_t>(i)]->frame().height(), c.h[i], 1e-6);
        }
        s->removeFromSuperview();
    }
}

// A column 100 x 200 of views 20, 30 and 10 high, 5 apart but 15 after the
// first; the last hugs least and takes what is left.
TEST_F(Stacks, SpacingMarginsAndHiddenViewsInAColumn) {
    struct Case {
        const char* what;
        bool margins;
        bool hideMiddle;
        std::vector<Placed> expected;
    };
    const std::vector<Case> cases = {
        {"custom spacing after the first", false, false, {{0, 0, 100, 20}, {0, 35, 100, 30}, {0, 70, 100, 130}}},
        // Margins 10 top and bottom, 20 at the sides.
        {"inside the layout margins", true, false, {{20, 10, 60, 20}, {20, 45, 60, 30}, {20, 80, 60, 110}}},
        {"a hidden view collapses", false, true, {{0, 0, 100, 20}, {-1, 0, 0, 0}, {0, 35, 100, 165}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<Sized>> views;
        auto s = stack({0, 0, 100, 200}, {{40, 20}, {40, 30}, {40, 10}}, views);
        s->axis = ui::StackView::Axis::vertical;
        s->spacing = 5;
        s->setCustomSpacing(15, views[0]);
        views[2]->setContentHuggingPriority(200, ui::LayoutConstraintAxis::vertical);
        s->layoutMargins = {10, 20, 10, 20};
        s->isLayoutMarginsRelativeArrangement = c.margins;
        window->layoutIfNeeded();
        if (c.hideMiddle) {
            // Hidden after a first layout: the next pass closes the gap.
            views[1]->setHidden(true);
            window->layoutIfNeeded();
        }
        expectFrames(views, c.expected);
        s->removeFromSuperview();
    }
}

TEST_F(Stacks, AStackPlacedByConstraintsTakesItsSizeFromItsViews) {
    auto holder = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    window->addSubview(holder);
    auto s = std::make_shared<ui::StackView>();
    s->translatesAutoresizingMaskIntoConstraints = false;
    s->spacing = 8;
    s->alignment = A::center;
    auto a = std::make_shared<Sized>(ui::Size{40, 40});
    auto b = std::make_shared<Sized>(ui::Size{100, 20});
    s->addArrangedSubview(a);
    s->addArrangedSubview(b);
    holder->addSubview(s);
    ui::LayoutConstraint::activate({s->leadingAnchor().constraintEqualTo(holder->leadingAnchor(), 16),
                                    s->topAnchor().constraintEqualTo(holder->topAnchor(), 60)});
    window->layoutIfNeeded();
    EXPECT_EQ(s->frame(), (ui::Rect{16, 60, 148, 40}));
    EXPECT_EQ(a->frame(), (ui::Rect{0, 0, 40, 40}));
    EXPECT_EQ(b->frame(), (ui::Rect{48, 10, 100, 20}));
}

// A stack pinned by constraints installed on its holder (the older way of
// activating them) fills the holder, and the holder keeps its frame.
TEST_F(Stacks, AStackPinnedByConstraintsAddedToItsHolderFillsIt) {
    auto holder = std::make_shared<ui::View>(ui::Rect{0, 0, 20, 44});
    window->addSubview(holder);
    auto s = std::make_shared<ui::StackView>();
    s->axis = ui::StackView::Axis::vertical;
    s->spacing = -4;
    s->translatesAutoresizingMaskIntoConstraints = false;
    std::vector<std::shared_ptr<Sized>> views;
    for (double h : {10.0, 10.0}) {
        views.push_back(std::make_shared<Sized>(ui::Size{-1, h}));
        s->addArrangedSubview(views.back());
    }
    holder->addSubview(s);
    for (auto c :
         {s->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
          holder->trailingAnchor().constraintEqualTo(s->trailingAnchor()), s->topAnchor().constraintEqualTo(holder->topAnchor()),
          holder->bottomAnchor().constraintEqualTo(s->bottomAnchor())}) {
        holder->addConstraint(c);
        EXPECT_TRUE(c->isActive());
    }
    window->layoutIfNeeded();
    EXPECT_TRUE(holder->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(holder->frame(), (ui::Rect{0, 0, 20, 44}));
    EXPECT_EQ(s->frame(), (ui::Rect{0, 0, 20, 44}));
    EXPECT_EQ(views[0]->frame().width(), 20);
    EXPECT_EQ(views[1]->frame().maxY(), 44);
}

// Each change to a stack reaches a layout that has already placed it, as the
// stack tells the engine: its views end where a stack made with the change
// from the start puts them, in a window's pass and in a fitting size asked
// again (a self-sizing row's, whose answer is kept while nothing changes).
TEST_F(Stacks, EachChangeOfAStackReachesTheLayoutAfterItsFirstPass) {
    using Views = std::vector<std::shared_ptr<Sized>>;
    struct Case {
        const char* what;
        bool inMargins; // the arrangement keeps to the margins before the change
        std::function<void(ui::StackView&, Views&)> change;
        bool fittingMoves = true;
    };
    const std::vector<Case> cases = {
        {"axis", false, [](ui::StackView& s, Views&) { s.axis = ui::StackView::Axis::vertical; }},
        {"alignment", false, [](ui::StackView& s, Views&) { s.alignment = A::center; }, false},
        {"distribution", false, [](ui::StackView& s, Views&) { s.distribution = D::fillEqually; }},
        {"spacing", false, [](ui::StackView& s, Views&) { s.spacing = 20; }},
        {"kept to the margins", false, [](ui::StackView& s, Views&) { s.isLayoutMarginsRelativeArrangement = true; }},
        {"margins", true,
         [](ui::StackView& s, Views&) {
             s.layoutMargins = {2, 6, 2, 6};
         }},
        {"a custom spacing", false, [](ui::StackView& s, Views& v) { s.setCustomSpacing(25, v[0]); }},
        {"a custom spacing changed", false, [](ui::StackView& s, Views& v) { s.setCustomSpacing(1, v[1]); }},
        {"a view hidden", false, [](ui::StackView&, Views& v) { v[1]->setHidden(true); }},
        {"a view shown", false, [](ui::StackView&, Views& v) { v[3]->setHidden(false); }},
        {"a view taken out", false, [](ui::StackView& s, Views& v) { s.removeArrangedSubview(v[0]); }},
    };
    // A row of views 50, 70, 30 and 40 wide, 10 apart and 5 after the
    // second, the last hidden, with margins 4 and 12.
    auto make = [](Views& views, bool inMargins) {
        auto s = std::make_shared<ui::StackView>();
        s->layoutMargins = {4, 12, 4, 12};
        s->isLayoutMarginsRelativeArrangement = inMargins;
        s->spacing = 10;
        for (ui::Size size : {ui::Size{50, 20}, ui::Size{70, 30}, ui::Size{30, 10}, ui::Size{40, 10}}) {
            views.push_back(std::make_shared<Sized>(size));
            s->addArrangedSubview(views.back());
        }
        s->setCustomSpacing(5, views[1]);
        views[3]->setHidden(true);
        return s;
    };
    // Where the stack shows its views (one taken out is the stack's no more).
    auto framesOf = [](const ui::StackView& s) {
        std::vector<ui::Rect> frames;
        for (auto& v : s.arrangedSubviews()) frames.push_back(v->isHidden() ? ui::Rect{} : v->frame());
        return frames;
    };
    // The row pinned inside a holder that takes its size from it.
    auto held = [](const std::shared_ptr<ui::StackView>& row) {
        row->translatesAutoresizingMaskIntoConstraints = false;
        auto holder = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 100});
        holder->addSubview(row);
        ui::LayoutConstraint::activate({row->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
                                        row->topAnchor().constraintEqualTo(holder->topAnchor()),
                                        holder->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
                                        holder->bottomAnchor().constraintEqualTo(row->bottomAnchor())});
        return holder;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Views changed, fresh;
        auto s = make(changed, c.inMargins);
        s->setFrame({0, 0, 300, 40});
        window->addSubview(s);
        window->layoutIfNeeded();
        const auto before = framesOf(*s);
        c.change(*s, changed);
        window->layoutIfNeeded();
        auto reference = make(fresh, c.inMargins);
        c.change(*reference, fresh);
        reference->setFrame({0, 50, 300, 40});
        window->addSubview(reference);
        window->layoutIfNeeded();
        EXPECT_NE(framesOf(*s), before) << "the change moves a view";
        EXPECT_EQ(framesOf(*s), framesOf(*reference));
        s->removeFromSuperview();
        reference->removeFromSuperview();

        Views measured, measuredFresh;
        auto row = make(measured, c.inMargins);
        auto holder = held(row);
        const auto sizeBefore = holder->systemLayoutSizeFitting(ui::layoutFittingCompressedSize);
        c.change(*row, measured);
        const auto sizeAfter = holder->systemLayoutSizeFitting(ui::layoutFittingCompressedSize);
        auto freshRow = make(measuredFresh, c.inMargins);
        c.change(*freshRow, measuredFresh);
        EXPECT_EQ(sizeAfter, held(freshRow)->systemLayoutSizeFitting(ui::layoutFittingCompressedSize));
        if (c.fittingMoves) {
            EXPECT_NE(sizeAfter, sizeBefore) << "the change moves the fitting size";
        }
    }
}

TEST_F(Stacks, LabelsOnTheirFirstBaseline) {
    auto s = std::make_shared<ui::StackView>();
    s->setFrame({0, 0, 300, 60});
    s->alignment = A::firstBaseline;
    s->distribution = D::fillEqually;
    auto small = std::make_shared<ui::Label>();
    small->font = ui::Font::system(10);
    small->setText("a");
    auto large = std::make_shared<ui::Label>();
    large->font = ui::Font::system(20);
    large->setText("B");
    s->addArrangedSubview(small);
    s->addArrangedSubview(large);
    window->addSubview(s);
    window->layoutIfNeeded();
    // Lines of 12 and 24 points with their baselines at 0.8 of the line:
    // 19.2 below the large label's top, which sits at the top.
    EXPECT_NEAR(large->frame().minY(), 0, 1e-6);
    EXPECT_NEAR(large->frame().height(), 24, 1e-6);
    EXPECT_NEAR(small->frame().height(), 12, 1e-6);
    EXPECT_NEAR(small->frame().minY(), 19.2 - 9.6, 1e-6);
}

} // namespace stack_layout_tests
