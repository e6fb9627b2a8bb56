/*
 * Builds small view trees, ties them with constraints or autoresizing masks, runs a layout pass
 * and compares the resulting frames with values worked out by hand. Most tests share a fixture
 * holding a 390 x 844 window, a root view of the same size and the list of lines logged under the
 * tag "UI", so a test can also check what the engine reports. The usual path is to add views to
 * the root first, activate constraints, call layoutIfNeeded and then read frames, because
 * constraints between views of different trees are left out. Engine state such as the on switch
 * and the rebuild counter is global, while natural sizes and solves are expected to be kept per
 * tree.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace constraint_layout_tests {

// The toolkit's own tests run with the constraint layout on.
class EngineOn : public ::testing::Environment {
public:
    // Runs once before the first test of the program, so a test never has to switch the engine on
    // itself. One later test calls setEnabled(true) again on purpose, to have the solves made
    // afresh.
    void SetUp() override { ui::layout_engine::setEnabled(true); }
};
// Registration has to happen before the tests are run, which the initialiser of a namespace-scope
// variable achieves. GoogleTest takes ownership of the environment and deletes it, so the pointer
// must not be deleted here; it exists just to have something to initialise.
[[maybe_unused]] const auto* const engineOn = ::testing::AddGlobalTestEnvironment(new EngineOn);

// A view of a given natural size.
class Sized : public ui::View {
public:
    // Taking the view out of its mask leaves its size to the solve. With the mask on, its frame,
    // which is empty at the start, would be held as it is and the natural size would not show.
    explicit Sized(ui::Size size) : size_(size) { translatesAutoresizingMaskIntoConstraints = false; }
    ui::Size intrinsicContentSize() const override { return size_; }
    // The new size is stored before the invalidation, so that whatever measures the view in answer
    // to it already reads the new value. Without the call the next pass would go on using the size
    // measured earlier.
    void setSize(ui::Size s) {
        size_ = s;
        invalidateIntrinsicContentSize();
    }

private:
    ui::Size size_;
};

// Compares edges and lengths in the coordinates of the view's superview. The tolerance of 1e-6
// absorbs the rounding of the solve, and EXPECT rather than ASSERT lets one failure report all
// four values under the label given in what.
void expectFrame(const ui::View& v, ui::Rect expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(v.frame().minX(), expected.minX(), 1e-6);
    EXPECT_NEAR(v.frame().minY(), expected.minY(), 1e-6);
    EXPECT_NEAR(v.frame().width(), expected.width(), 1e-6);
    EXPECT_NEAR(v.frame().height(), expected.height(), 1e-6);
}

// The view starts with an empty frame and no natural size of its own, so a test has to give it a
// position and a size on both axes through constraints wherever it checks them.
std::shared_ptr<ui::View> plain() {
    auto v = std::make_shared<ui::View>();
    v->translatesAutoresizingMaskIntoConstraints = false;
    return v;
}

// Root keeps its autoresizing mask, so its 390 x 844 frame stands as a fixed reference that the
// numbers in the tests are worked out from: its trailing edge is at 390 and its bottom at 844.
class Constraints : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // The sink captures this, so it must be replaced before the fixture is destroyed; TearDown
        // does that first. Lines with another tag are dropped, which lets tests count the engine's
        // own lines exactly.
        fnd::LogSink::set([this](const std::string& tag, const std::string& line) {
            if (tag == "UI") logged.push_back(line);
        });
        root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        window->addSubview(root);
    }
    void TearDown() override {
        // The sink goes before the views, so nothing logged while they are torn down reaches the
        // list. The base class comes last, mirroring SetUp, so the views are released while the
        // dispatch test mode is still in force.
        fnd::LogSink::set({});
        root.reset();
        window.reset();
        DispatchTestMode::TearDown();
    }
    // Made by the member initialiser, thus before SetUp runs, which is why SetUp can add root to
    // it straight away.
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::View> root;
    // Filled by the sink in the order the lines arrive. A new fixture object is made per test, so
    // the list starts empty each time.
    std::vector<std::string> logged;
};

TEST_F(Constraints, ChainsPlaceViewsOneAfterAnother) {
    auto a = plain(), b = plain(), c = plain();
    root->addSubview(a);
    root->addSubview(b);
    b->addSubview(c);
    // The order of the list follows the reading order, but b depends on a and c on b, so the
    // frames come out right only if the whole set is solved together. Constants on trailing edges
    // are negative to move inwards.
    ui::LayoutConstraint::activate({
        a->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
        a->topAnchor().constraintEqualTo(root->topAnchor(), 20),
        a->widthAnchor().constraintEqualToConstant(100),
        a->heightAnchor().constraintEqualToConstant(50),
        b->leadingAnchor().constraintEqualTo(a->trailingAnchor(), 8),
        b->topAnchor().constraintEqualTo(a->bottomAnchor(), 4),
        b->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -10),
        b->heightAnchor().constraint(a->heightAnchor(), 0, ui::LayoutRelation::equal, 2),
        // Inside b, centred, half its width; its frame is in b's coordinates.
        c->centerXAnchor().constraintEqualTo(b->centerXAnchor()),
        c->centerYAnchor().constraintEqualTo(b->centerYAnchor()),
        c->widthAnchor().constraint(b->widthAnchor(), 0, ui::LayoutRelation::equal, 0.5),
        c->heightAnchor().constraintEqualToConstant(10),
    });
    root->layoutIfNeeded();
    expectFrame(*a, {10, 20, 100, 50}, "a");
    // Leading is 10 + 100 + 8 = 118, top is 20 + 50 + 4 = 74, and the width is what remains up to
    // 390 - 10 = 380, so 262. The height is twice a's 50.
    expectFrame(*b, {118, 74, 262, 100}, "b: from a's trailing edge to 10 before the root's");
    // Half of 262 is 131, centred at (262 - 131) / 2 = 65.5, and vertically at (100 - 10) / 2 =
    // 45. If the frame were given in root's coordinates, b's origin of 118 and 74 would be added.
    expectFrame(*c, {65.5, 45, 131, 10}, "c");
    EXPECT_THAT(logged, SizeIs(0));
}

TEST_F(Constraints, PrioritiesDecideBetweenWishesThatCannotAllHold) {
    struct Case {
        const char* what;
        ui::LayoutRelation relation;
        double limit;
        // The first priority goes to the wish for 300 points and the second to the wish for 100,
        // whatever their values: in the third case the wish for 100 is the stronger of the two.
        float strong, weak;
        double expected;
    };
    // The limit is required, so it holds first and the stronger wish gets as near as it can. With
    // at most 200, the wish for 300 ends at 200; with at least 150, the wish for 100 ends at 150.
    // In the last case the limit of 0 does not bind, and a single point of priority, 251 against
    // 250, decides for 300.
    const Case cases[] = {
        {"a required maximum caps the stronger wish", ui::LayoutRelation::lessThanOrEqual, 200, 750, 250, 200},
        {"within the maximum the stronger wish holds", ui::LayoutRelation::lessThanOrEqual, 400, 750, 250, 300},
        {"a required minimum lifts the weaker wish", ui::LayoutRelation::greaterThanOrEqual, 150, 250, 750, 150},
        {"the stronger of two wishes wins", ui::LayoutRelation::greaterThanOrEqual, 0, 251, 250, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = plain();
        root->addSubview(v);
        auto wide = v->widthAnchor().constraintEqualToConstant(300);
        wide->priority = c.strong;
        auto narrow = v->widthAnchor().constraintEqualToConstant(100);
        narrow->priority = c.weak;
        ui::LayoutConstraint::activate({v->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                        v->topAnchor().constraintEqualTo(root->topAnchor()),
                                        v->heightAnchor().constraintEqualToConstant(10),
                                        v->widthAnchor().constraintToConstant(c.limit, c.relation), wide, narrow});
        root->layoutIfNeeded();
        EXPECT_NEAR(v->frame().width(), c.expected, 1e-6);
        // Takes the view and its constraints out of the tree, so the next case is solved without
        // the wishes of this one.
        v->removeFromSuperview();
    }
}

TEST_F(Constraints, ViewsWithTheirMaskKeepTheirFramesAndAnchorOthers) {
    // The mask is left on, so the frame given here acts as a fixed input to the solve: views
    // inside and beside it are placed from its edges, and the solve must not move it.
    auto fixed = std::make_shared<ui::View>(ui::Rect{30, 40, 200, 100});
    root->addSubview(fixed);
    auto inside = plain();
    fixed->addSubview(inside);
    auto beside = plain();
    root->addSubview(beside);
    ui::LayoutConstraint::activate({
        inside->leadingAnchor().constraintEqualTo(fixed->leadingAnchor(), 5),
        inside->trailingAnchor().constraintEqualTo(fixed->trailingAnchor(), -5),
        inside->topAnchor().constraintEqualTo(fixed->topAnchor(), 5),
        inside->bottomAnchor().constraintEqualTo(fixed->bottomAnchor(), -5),
        beside->leadingAnchor().constraintEqualTo(fixed->trailingAnchor(), 10),
        beside->topAnchor().constraintEqualTo(fixed->topAnchor()),
        beside->widthAnchor().constraintEqualToConstant(50),
        beside->heightAnchor().constraintEqualTo(fixed->heightAnchor()),
    });
    root->layoutIfNeeded();
    expectFrame(*fixed, {30, 40, 200, 100}, "fixed");
    expectFrame(*inside, {5, 5, 190, 90}, "inside");
    // Beside starts 10 past the fixed view's right edge, 30 + 200 + 10 = 240, and takes its top
    // and height. Inside loses 5 on each side, 190 x 90, and its origin is relative to the fixed
    // view, so the 30 and 40 do not appear in it.
    expectFrame(*beside, {240, 40, 50, 100}, "beside");

    // Moving and resizing the fixed view moves what hangs on it at the next pass.
    fixed->setFrame({0, 0, 100, 60});
    root->layoutIfNeeded();
    expectFrame(*inside, {5, 5, 90, 50}, "inside after");
    expectFrame(*beside, {110, 0, 50, 60}, "beside after");

    // Written holder first, the constraint still places the held view: the
    // holder keeps its frame.
    auto held = plain();
    fixed->addSubview(held);
    // The holder is the first item here. The equations say holder leading = held leading - 4 and
    // holder trailing = held trailing + 4, so held runs from 4 to 96 and is 92 wide.
    ui::LayoutConstraint::activate({
        fixed->leadingAnchor().constraintEqualTo(held->leadingAnchor(), -4),
        fixed->trailingAnchor().constraintEqualTo(held->trailingAnchor(), 4),
        held->topAnchor().constraintEqualTo(fixed->topAnchor()),
        held->heightAnchor().constraintEqualToConstant(20),
    });
    root->layoutIfNeeded();
    // Activating a constraint that has the holder as its first item must not take the holder out
    // of its mask. If it did, its frame would be open to the solve and the held view could pull it
    // along.
    EXPECT_TRUE(fixed->translatesAutoresizingMaskIntoConstraints);
    expectFrame(*fixed, {0, 0, 100, 60}, "holder written first");
    expectFrame(*held, {4, 0, 92, 20}, "held");
}

TEST_F(Constraints, NaturalSizesWithHuggingAndCompressionResistance) {
    struct Case {
        const char* what;
        double rowWidth;
        float hugA, hugB, resistA, resistB;
        double widthA, widthB;
    };
    // The natural widths add up to 180. In a row of 300 there are 120 points to spare, which go to
    // the view that hugs less: b becomes 80 + 120 = 200, or a 100 + 120 = 220. In a row of 150
    // there are 30 too few, taken from the view that resists less: b becomes 50, or a 70. One
    // point of priority is enough to decide.
    const Case cases[] = {
        {"room to spare: the one that hugs less stretches (b)", 300, 251, 250, 750, 750, 100, 200},
        {"room to spare: the one that hugs less stretches (a)", 300, 250, 251, 750, 750, 220, 80},
        {"too narrow: the one that resists less is compressed (b)", 150, 250, 250, 750, 749, 100, 50},
        {"too narrow: the one that resists less is compressed (a)", 150, 250, 250, 749, 750, 70, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row keeps its mask, so its width is fixed and cannot give way to the natural widths
        // of the two views.
        auto row = std::make_shared<ui::View>(ui::Rect{0, 0, c.rowWidth, 40});
        root->addSubview(row);
        auto a = std::make_shared<Sized>(ui::Size{100, 20});
        auto b = std::make_shared<Sized>(ui::Size{80, 20});
        row->addSubview(a);
        row->addSubview(b);
        a->setContentHuggingPriority(c.hugA, ui::LayoutConstraintAxis::horizontal);
        b->setContentHuggingPriority(c.hugB, ui::LayoutConstraintAxis::horizontal);
        a->setContentCompressionResistancePriority(c.resistA, ui::LayoutConstraintAxis::horizontal);
        b->setContentCompressionResistancePriority(c.resistB, ui::LayoutConstraintAxis::horizontal);
        // The two views fill the row from edge to edge, which forces one of them away from its
        // natural width. Vertically just the tops are tied, so the height of 20 can come from
        // nothing but the natural size.
        ui::LayoutConstraint::activate({a->leadingAnchor().constraintEqualTo(row->leadingAnchor()),
                                        b->leadingAnchor().constraintEqualTo(a->trailingAnchor()),
                                        b->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
                                        a->topAnchor().constraintEqualTo(row->topAnchor()),
                                        b->topAnchor().constraintEqualTo(row->topAnchor())});
        root->layoutIfNeeded();
        expectFrame(*a, {0, 0, c.widthA, 20}, "a (its natural height)");
        expectFrame(*b, {c.widthA, 0, c.widthB, 20}, "b");
        row->removeFromSuperview();
    }
}

// A view of a given natural size that counts how often it is measured.
class Counted : public Sized {
public:
    using Sized::Sized;
    // Counts a call even when the answer has not changed, which is what tells a measurement that
    // was repeated from one that was saved.
    ui::Size intrinsicContentSize() const override {
        ++measures;
        return Sized::intrinsicContentSize();
    }
    // Mutable because intrinsicContentSize is const, yet has to record that it was called.
    mutable int measures = 0;
};

// Every setting a natural size reads, written as a field or through a
// setter, reaches the frames at the next pass: a pass measures natural sizes
// only once told they may have changed, and the settings tell it themselves.
// They tell only their own tree: a tree in another window is not measured again.
TEST_F(Constraints, EverySizingSettingReachesItsOwnTreeAndNoOther) {
    // A factory of factories: the outer call fixes the line count and wrapping width, and the
    // lambda it returns builds a new label whenever a case runs, so no case sees a label that
    // another one has changed.
    auto label = [](int lines, double wrapAt) {
        return [lines, wrapAt] {
            auto l = std::make_shared<ui::Label>();
            l->setText("Classifica generale della lega di quest'anno");
            l->numberOfLines = lines;
            l->preferredMaxLayoutWidth = wrapAt;
            return std::shared_ptr<ui::View>(l);
        };
    };
    auto field = [] {
        auto f = std::make_shared<ui::TextField>();
        f->setText("Fantallenatore");
        return f;
    };
    auto button = [] {
        auto b = std::make_shared<ui::Button>();
        b->setTitle("Salva");
        return b;
    };
    // An ordinary case expects the frame to equal the natural size before and after the change. A
    // squeezed case cannot, since a priority leaves the natural size as it is and shows only in
    // who wins over the width.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<ui::View>()> make;
        std::function<void(ui::View&)> change;
        // A wish narrower than the natural width, for the priorities' cases.
        bool squeezed = false;
    };
    // The starting values are chosen so that the change must alter the frame: a label wrapped at
    // 80 points becomes one line, a wrapping width goes from 200 to 80, an image from 20 x 20 to
    // 64 x 48. A setting that made no difference to the size would fail the check that the change
    // shows.
    const Case cases[] = {
        {"a label's font", label(1, 0), [](ui::View& v) { static_cast<ui::Label&>(v).font = ui::Font::system(30); }},
        {"a label's line count", label(0, 80), [](ui::View& v) { static_cast<ui::Label&>(v).numberOfLines = 1; }},
        {"a label's wrapping width", label(0, 200), [](ui::View& v) { static_cast<ui::Label&>(v).preferredMaxLayoutWidth = 80; }},
        {"an image view's image",
         [] {
             return std::make_shared<ui::ImageView>(std::make_shared<ui::Image>("stemma", ui::Size{20, 20}));
         },
         [](ui::View& v) {
             static_cast<ui::ImageView&>(v).image = std::make_shared<ui::Image>("maglia", ui::Size{64, 48});
         }},
        {"a text field's font", field, [](ui::View& v) { static_cast<ui::TextField&>(v).font = ui::Font::system(28); }},
        {"a text field's border", field,
         [](ui::View& v) { static_cast<ui::TextField&>(v).borderStyle = ui::BorderStyle::roundedRect; }},
        {"a text field's placeholder", [] { return std::make_shared<ui::TextField>(); },
         [](ui::View& v) {
             static_cast<ui::TextField&>(v).setAttributedPlaceholder(ui::AttributedString("Cerca un giocatore"));
         }},
        {"a button's content insets", button,
         [](ui::View& v) {
             static_cast<ui::Button&>(v).contentEdgeInsets = {10, 20, 10, 20};
         }},
        {"a button's content insets, one side", button,
         [](ui::View& v) {
             auto& b = static_cast<ui::Button&>(v);
             // The insets are read into a copy, changed on one side and written back whole, so the
             // write goes through the field itself, which is what tells the tree that the size may
             // have changed.
             ui::EdgeInsets insets = b.contentEdgeInsets;
             insets.left = 40;
             b.contentEdgeInsets = insets;
         }},
        {"a spinner's style", [] { return std::make_shared<ui::ActivityIndicatorView>(); },
         [](ui::View& v) { static_cast<ui::ActivityIndicatorView&>(v).style = ui::ActivityIndicatorView::Style::large; }},
        {"a compression resistance written as a field", label(1, 0),
         [](ui::View& v) { v.compressionResistancePriority[0] = 250; }, true},
        {"a compression resistance through its setter", label(1, 0),
         [](ui::View& v) { v.setContentCompressionResistancePriority(250, ui::LayoutConstraintAxis::horizontal); }, true},
    };
    auto other = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    auto counted = std::make_shared<Counted>(ui::Size{50, 20});
    other->addSubview(counted);
    ui::LayoutConstraint::activate({counted->topAnchor().constraintEqualTo(other->topAnchor(), 5),
                                    counted->leadingAnchor().constraintEqualTo(other->leadingAnchor(), 5)});
    // Settles the other window before the loop, so its view has been measured and any further
    // measurement has to have a new cause.
    other->layoutIfNeeded();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = c.make();
        v->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(v);
        ui::LayoutConstraint::activate({v->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
                                        v->topAnchor().constraintEqualTo(root->topAnchor(), 10)});
        if (c.squeezed) {
            auto narrow = v->widthAnchor().constraintEqualToConstant(40);
            // The wish for 40 points stands at 500, above the 250 that both squeezed cases write.
            // Once the resistance has dropped to 250, the wish wins and the width falls to 40.
            // Index 0 of the field must be the horizontal axis for this to show, as the wish is
            // about width.
            narrow->priority = 500;
            narrow->setActive(true);
        }
        window->layoutIfNeeded();
        other->layoutIfNeeded();
        // Kept by value, because the pass after the change overwrites the view's frame.
        const ui::Size before = v->frame().size;
        if (!c.squeezed) {
            EXPECT_EQ(before, v->intrinsicContentSize());
        }
        // Read after both windows have been laid out, so measurements made by those passes are not
        // charged to the change.
        const int measuredBefore = counted->measures;
        c.change(*v);
        window->layoutIfNeeded();
        EXPECT_NE(v->frame().size, before) << "the change shows";
        if (!c.squeezed) {
            EXPECT_EQ(v->frame().size, v->intrinsicContentSize());
        }
        // Forces a real pass in the other window: without it, layoutIfNeeded could return at once
        // and the count would stay the same for the wrong reason. Asking for layout does not say
        // that a natural size changed, so the pass must reuse the one it has.
        counted->setNeedsLayout();
        other->setNeedsLayout();
        other->layoutIfNeeded();
        EXPECT_EQ(counted->measures, measuredBefore) << "the other window's tree was measured again";
        v->removeFromSuperview();
    }
}

TEST_F(Constraints, ALabelOfALayoutFileHugsItsTextAndTheFieldBesideItStretches) {
    // The tag makes the label start with a horizontal hugging priority of 251 instead of 250. That
    // one point makes the row below unambiguous: the label hugs its text and the field takes the
    // rest.
    auto label = std::make_shared<ui::Label>(ui::fromNib);
    label->translatesAutoresizingMaskIntoConstraints = false;
    label->setText("Nome");
    EXPECT_EQ(label->contentHuggingPriority[0], 251);
    EXPECT_EQ(std::make_shared<ui::Label>()->contentHuggingPriority[0], 250);
    auto field = std::make_shared<ui::TextField>();
    field->translatesAutoresizingMaskIntoConstraints = false;
    field->setPlaceholder("scrivi");
    root->addSubview(label);
    root->addSubview(field);
    // The vertical place of both views hangs on the field's top at 100, as the label is tied only
    // by its centre. Horizontally the chain runs from 16 to 390 - 16 = 374 with 8 between the two.
    ui::LayoutConstraint::activate({label->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
                                    field->leadingAnchor().constraintEqualTo(label->trailingAnchor(), 8),
                                    field->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
                                    label->centerYAnchor().constraintEqualTo(field->centerYAnchor()),
                                    field->topAnchor().constraintEqualTo(root->topAnchor(), 100)});
    root->layoutIfNeeded();
    // The width of the text depends on the font, so the expectations are written in terms of it:
    // the field starts at 16 + text + 8, which is 24 + text.
    const double text = label->intrinsicContentSize().width;
    // Stops the test if the text has no width, since the checks after it would then hold without
    // saying anything about hugging.
    ASSERT_GT(text, 0);
    EXPECT_NEAR(label->frame().width(), text, 1e-6);
    EXPECT_NEAR(field->frame().minX(), 24 + text, 1e-6);
    EXPECT_NEAR(field->frame().maxX(), 374, 1e-6);
    // 17-point text: a line of at least 20.4 points (as tall as the face
    // draws it), centred on the field's line.
    EXPECT_GE(label->frame().height(), 20.4 - 1e-6);
    // A width of 1e6 is far more than the text needs, so the wrapping measurement gives one line
    // and can be compared with the height the layout chose.
    EXPECT_NEAR(label->frame().height(), label->textSizeFitting(1e6).height, 1e-6) << "one line, as a wrapped one measures";
    EXPECT_NEAR(field->frame().height(), 20.4, 1e-6);
    EXPECT_NEAR(label->frame().midY(), field->frame().midY(), 1e-6);
}

TEST_F(Constraints, AMultiLineLabelWrapsAtTheWidthItIsGiven) {
    auto label = std::make_shared<ui::Label>();
    label->translatesAutoresizingMaskIntoConstraints = false;
    label->numberOfLines = 0;
    label->font = ui::Font::system(10);
    label->setText("uno due tre quattro cinque sei sette otto");
    root->addSubview(label);
    // Kept in a variable because the test narrows it later. The width is required and no trailing
    // edge is tied, so 1000 holds although root is just 390 wide.
    auto width = label->widthAnchor().constraintEqualToConstant(1000);
    auto below = plain();
    root->addSubview(below);
    ui::LayoutConstraint::activate(
        {label->leadingAnchor().constraintEqualTo(root->leadingAnchor()), label->topAnchor().constraintEqualTo(root->topAnchor()),
         width, below->topAnchor().constraintEqualTo(label->bottomAnchor()),
         below->leadingAnchor().constraintEqualTo(root->leadingAnchor()), below->widthAnchor().constraintEqualToConstant(10),
         below->heightAnchor().constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    // Serves as the unit for the rest of the test, so that no check depends on the exact line
    // height of the font.
    const double oneLine = label->frame().height();
    EXPECT_NEAR(oneLine, label->textSizeFitting(1000).height, 1e-6);
    EXPECT_GE(oneLine, 12); // at least 1.2 times the font's size
    // The view below is tied to the label's bottom, so this shows that the wrapped height takes
    // part in the solve and is not merely written to the label afterwards.
    EXPECT_NEAR(below->frame().minY(), oneLine, 1e-6);

    // The widest word is narrower than 60 points, the whole text far wider:
    // at 60 points it takes several lines, each as high as the one before.
    width->setConstant(60);
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 60);
    const double lines = label->frame().height() / oneLine;
    EXPECT_GE(lines, 3);
    // The ratio has to be a whole number: a height that was not made of full lines, say 3.4 of
    // them, would pass the check above but fail here.
    EXPECT_NEAR(lines, std::round(lines), 1e-6);
    EXPECT_NEAR(below->frame().minY(), label->frame().height(), 1e-6);

    // A preferred width decides the natural size without a solve.
    label->preferredMaxLayoutWidth = 60;
    EXPECT_NEAR(label->intrinsicContentSize().height, label->frame().height(), 1e-6);
    // At 60 points the text needs at least three lines, as checked above, so a limit of two must
    // cut it to exactly two. No pass runs here: the natural size is asked for directly.
    label->numberOfLines = 2;
    EXPECT_NEAR(label->intrinsicContentSize().height, 2 * oneLine, 1e-6);
}

TEST_F(Constraints, AnUnsatisfiableRequiredConstraintIsBrokenAndLoggedOnceTheRestLaidOut) {
    auto v = plain();
    v->accessibilityIdentifier = "box";
    root->addSubview(v);
    auto other = plain();
    root->addSubview(other);
    // Two required widths, 100 and 200, cannot both hold. The one listed first is kept and the
    // later one is broken, so the order of these entries decides the expected frames.
    ui::LayoutConstraint::activate(
        {v->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10), v->topAnchor().constraintEqualTo(root->topAnchor(), 10),
         v->widthAnchor().constraintEqualToConstant(100), v->widthAnchor().constraintEqualToConstant(200),
         v->heightAnchor().constraintEqualToConstant(30), other->topAnchor().constraintEqualTo(v->bottomAnchor(), 5),
         other->leadingAnchor().constraintEqualTo(v->leadingAnchor()),
         other->trailingAnchor().constraintEqualTo(v->trailingAnchor()), other->heightAnchor().constraintEqualToConstant(20)});
    root->layoutIfNeeded();
    expectFrame(*v, {10, 10, 100, 30}, "the first width holds");
    // The other view takes its edges from the box, so it gets the surviving width of 100, and its
    // top is 10 + 30 + 5 = 45. The broken constraint must not spoil what depends on the same view.
    expectFrame(*other, {10, 45, 100, 20}, "the rest is laid out");
    // An ASSERT, because the next line indexes the list and must not be reached when it is empty.
    ASSERT_THAT(logged, SizeIs(1));
    EXPECT_THAT(logged[0], HasSubstr("box.width == 200"));
    root->setNeedsLayout();
    root->layoutIfNeeded();
    // Writing an empty frame by hand gives the engine another reason to run a pass. The conflict
    // is still there each time, but it has been reported and must not be logged again.
    v->setFrame({});
    root->layoutIfNeeded();
    EXPECT_THAT(logged, SizeIs(1));
}

// The line names the constraint by the identifier the code gave it, before its
// equation, after the words the look walks read it by.
TEST_F(Constraints, ABrokenConstraintsLineNamesItsIdentifier) {
    auto v = plain();
    v->accessibilityIdentifier = "box";
    root->addSubview(v);
    auto wide = v->widthAnchor().constraintEqualToConstant(200);
    wide->identifier = "box.wideWidth";
    // The plain width of 100 stands before the named one, which makes the named constraint the one
    // that is broken and reported.
    ui::LayoutConstraint::activate(
        {v->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10), v->topAnchor().constraintEqualTo(root->topAnchor(), 10),
         v->widthAnchor().constraintEqualToConstant(100), wide, v->heightAnchor().constraintEqualToConstant(30)});
    root->layoutIfNeeded();
    ASSERT_THAT(logged, SizeIs(1));
    EXPECT_THAT(logged[0], HasSubstr("Unable to satisfy a required constraint; breaking it: box.wideWidth: box.width == 200"));
}

// Each anchor maker keeps the place of the code that called it.
TEST_F(Constraints, EveryAnchorMakerKeepsItsCallersPlace) {
    auto v = plain();
    root->addSubview(v);
    // The path is matched as text, up to the colon before the line number, so it has to be changed
    // along with the file's place in the tree.
    const std::string file = "tests/Platform/UI/ConstraintLayoutTests.cpp:";
    using Make = std::function<ui::LayoutConstraintPtr()>;
    // Every entry needs its __LINE__ and its maker call on the same source line, since the number
    // is compared with the place the maker recorded. That is why the longer entries break before
    // the brace and not between the two. The lambdas delay the call until the loop runs.
    const std::vector<std::pair<const char*, std::pair<unsigned, Make>>> cases{
        {"constraint", {__LINE__, [&] { return v->leadingAnchor().constraint(root->leadingAnchor(), 4); }}},
        {"constraintEqualTo", {__LINE__, [&] { return v->topAnchor().constraintEqualTo(root->topAnchor()); }}},
        {"constraintEqualToConstant", {__LINE__, [&] { return v->widthAnchor().constraintEqualToConstant(20); }}},
        {"constraintToConstant",
         {__LINE__, [&] { return v->heightAnchor().constraintToConstant(20, ui::LayoutRelation::lessThanOrEqual); }}},
        {"constraintLessThanOrEqualToConstant",
         {__LINE__, [&] { return v->widthAnchor().constraintLessThanOrEqualToConstant(9); }}},
        {"constraintGreaterThanOrEqualToConstant",
         {__LINE__, [&] { return v->heightAnchor().constraintGreaterThanOrEqualToConstant(9); }}},
    };
    for (const auto& [maker, made] : cases) {
        // The maker runs here, called from the loop, yet the place expected is that of the text
        // inside the lambda, where the call is written.
        const auto c = made.second();
        EXPECT_EQ(ui::codePlace(c->place), file + std::to_string(made.first)) << maker;
    }
    // Made by hand, a constraint has no place of its own.
    const ui::LayoutConstraint direct(v, ui::LayoutAttribute::width, ui::LayoutRelation::equal, {}, ui::LayoutAttribute::none, 1,
                                      5);
    EXPECT_EQ(ui::codePlace(direct.place), "");
}

// The conflicting constraint's line gives its file and line; one the code
// named by a place of its own is not given the place twice.
TEST_F(Constraints, ABrokenConstraintsLineNamesWhereItWasMade) {
    auto v = plain();
    v->accessibilityIdentifier = "box";
    root->addSubview(v);
    // The width of 100 is activated before the conflicting one below, so it is the one that holds.
    ui::LayoutConstraint::activate(
        {v->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10), v->topAnchor().constraintEqualTo(root->topAnchor(), 10),
         v->widthAnchor().constraintEqualToConstant(100), v->heightAnchor().constraintEqualToConstant(30)});
    // The maker call must stay on the very next line: anything put between the two, even a comment
    // or a blank line, makes the expected number wrong.
    const auto line = std::to_string(__LINE__ + 1);
    auto wide = v->widthAnchor().constraintEqualToConstant(200);
    wide->setActive(true);
    root->layoutIfNeeded();
    ASSERT_THAT(logged, SizeIs(1));
    EXPECT_THAT(logged[0],
                HasSubstr("breaking it: box.width == 200 (made at tests/Platform/UI/ConstraintLayoutTests.cpp:" + line + ")"));

    auto high = v->heightAnchor().constraintEqualToConstant(300);
    // Puts the constraint's own place into its identifier, which is the condition for leaving out
    // the "made at" part. It has to be set before the pass, as the line is composed when the
    // constraint is broken.
    high->identifier = "pin " + ui::codePlace(high->place);
    high->setActive(true);
    root->layoutIfNeeded();
    // Two lines, one per conflict: the width conflict is still present in this second pass but is
    // not reported again.
    ASSERT_THAT(logged, SizeIs(2));
    EXPECT_THAT(logged[1], HasSubstr(high->identifier + ": box.height == 300"));
    EXPECT_THAT(logged[1], Not(HasSubstr("made at"))) << "the identifier already gives the place";
}

TEST_F(Constraints, AConstraintBetweenTwoTreesIsIgnoredWithOneLine) {
    auto v = plain();
    root->addSubview(v);
    // This view is never added to anything, so it is the top of a tree of its own and no solve
    // covers both it and v.
    auto elsewhere = std::make_shared<ui::View>(ui::Rect{0, 0, 50, 50});
    ui::LayoutConstraint::activate(
        {v->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 7), v->topAnchor().constraintEqualTo(root->topAnchor(), 7),
         v->widthAnchor().constraintEqualTo(elsewhere->widthAnchor()), v->heightAnchor().constraintEqualToConstant(9)});
    root->layoutIfNeeded();
    root->setNeedsLayout();
    root->layoutIfNeeded();
    // The constraints that stay within the tree still hold. The width is not checked, because the
    // constraint that would have set it is the one left out.
    EXPECT_EQ(v->frame().minX(), 7);
    EXPECT_EQ(v->frame().height(), 9);
    // Two passes have run over the same constraint, and the second one must stay silent.
    ASSERT_THAT(logged, SizeIs(1));
    EXPECT_THAT(logged[0], HasSubstr("different trees"));
}

// A card that pins its content to its own edges and margins guide, and its
// badge to its own centre, while it is being made (nothing owns it yet).
class PinnedCard : public ui::View {
public:
    // The margins are set and both subviews added before the constraints are activated, so that
    // the card and its subviews already form one tree. No shared_ptr holds the card yet, so its
    // own anchors have to name it in some way that does not need one.
    PinnedCard() {
        accessibilityIdentifier = "card";
        layoutMargins = {6, 10, 6, 10};
        content = plain();
        badge = plain();
        addSubview(content);
        addSubview(badge);
        // Content starts at the left margin of 10, and the card's trailing edge is content's plus
        // 12, so content is 22 narrower than the card. With 8 above and 4 below it is 12 lower
        // than the card, and never under 40 high. Two of the equations start from the card's own
        // edge, two from content.
        ui::LayoutConstraint::activate({content->leadingAnchor().constraintEqualTo(layoutMarginsGuide().leadingAnchor()),
                                        trailingAnchor().constraintEqualTo(content->trailingAnchor(), 12),
                                        content->topAnchor().constraintEqualTo(topAnchor(), 8),
                                        content->heightAnchor().constraintGreaterThanOrEqualToConstant(40),
                                        bottomAnchor().constraintEqualTo(content->bottomAnchor(), 4),
                                        badge->centerXAnchor().constraintEqualTo(centerXAnchor()),
                                        badge->centerYAnchor().constraintEqualTo(safeAreaCenterYAnchor()),
                                        badge->widthAnchor().constraintEqualToConstant(20),
                                        badge->heightAnchor().constraintEqualTo(badge->widthAnchor())});
    }
    std::shared_ptr<ui::View> content, badge;
};

TEST_F(Constraints, ConstraintsAViewMakesWithItsOwnAnchorsInItsConstructorTakePartOnceItIsOwned) {
    struct Case {
        const char* how;
        bool constrainedByItsSuperview;
        ui::Rect card;
    };
    // Placed by its frame, the card keeps it; placed by constraints, its
    // height comes from its content at its least (8 + 40 + 4).
    const Case cases[] = {{"by its frame", false, {0, 100, 300, 100}}, {"by constraints", true, {20, 30, 200, 52}}};
    // The badge is centred on the safe area vertically but on the card horizontally. With no
    // insets the two centres agree, which the expected badge frame relies on.
    window->setSafeAreaInsets({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto card = std::make_shared<PinnedCard>();
        EXPECT_TRUE(card->translatesAutoresizingMaskIntoConstraints) << "a holder keeps its own frame";
        root->addSubview(card);
        if (c.constrainedByItsSuperview) {
            // The test does not clear the card's mask itself, so tying the card to its superview
            // is what has to hand its placement to the constraints. No height is given: it comes
            // from the content.
            ui::LayoutConstraint::activate({card->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
                                            card->topAnchor().constraintEqualTo(root->topAnchor(), 30),
                                            card->widthAnchor().constraintEqualToConstant(200)});
        } else {
            card->setFrame(c.card);
        }
        root->layoutIfNeeded();
        expectFrame(*card, c.card, "the card");
        // For the card of 300 x 100 this is 278 x 88, and for the one of 200 x 52 it is 178 x 40,
        // the least height content accepts. The badge's origin is then (140, 40) and (90, 16).
        expectFrame(*card->content, {10, 8, c.card.width() - 22, c.card.height() - 12},
                    "its content, from its margins and edges");
        expectFrame(*card->badge, {c.card.width() / 2 - 10, c.card.height() / 2 - 10, 20, 20}, "its badge, centred");
        // The constraints listed under the card start from it, as those written from its own
        // trailing and bottom anchors do. Made before the card had an owner, they must still give
        // the owned card back as their first item.
        for (const auto& constraint : card->constraints()) EXPECT_EQ(constraint->firstItem(), card) << "the card owns them";
        card->removeFromSuperview();
    }
    EXPECT_TRUE(logged.empty()) << ::testing::PrintToString(logged);
}

TEST_F(Constraints, AConstraintOutlivingAViewThatNeverHadAnOwnerNamesNothing) {
    std::shared_ptr<ui::View> content;
    {
        // A local object, so it dies at the closing brace while content lives on through the
        // pointer outside. It has no window or superview, and so is laid out as the top of its own
        // tree.
        PinnedCard card; // never owned by a shared_ptr
        content = card.content;
        card.setFrame({0, 0, 300, 100});
        card.layoutIfNeeded();
        expectFrame(*content, {10, 8, 278, 88}, "laid out while the card lives");
    }
    ASSERT_FALSE(content->superview());
    ASSERT_FALSE(content->constraints().empty());
    // Content's minimum height relates to no second item by nature, so it is skipped. The others
    // were made against the card, and must now give nothing rather than a pointer to a destroyed
    // view.
    for (const auto& constraint : content->constraints())
        if (constraint->secondAttribute() != ui::LayoutAttribute::none) {
            EXPECT_FALSE(constraint->secondItem());
        }
    root->addSubview(content);
    root->layoutIfNeeded(); // the constraints left name no card: nothing to reach
    // The 88 points came from the card's edges. With the card gone just the minimum height still
    // applies, so the height falls back to 40.
    EXPECT_EQ(content->frame().height(), 40);
}

// Mixed kinds of anchor are refused where the code is written, not solved.
template <class A, class B>
concept Relatable = requires(A a, B b) {
    // The expression is checked for being well formed and never run. Because it stands in a
    // template's requires clause, a mismatch makes the concept false instead of stopping the
    // build, which is what lets the asserts below test for refusal.
    a.constraintEqualTo(b);
};
template <class A>
concept HasConstantForm = requires(A a) {
    a.constraintEqualToConstant(1.0);
};
// Checked by the compiler, so a mixture that starts to be accepted, or a valid pair that is
// refused, stops the build and not just a test run. The positive cases guard against a concept
// that is false for every type.
static_assert(Relatable<ui::LayoutXAxisAnchor, ui::LayoutXAxisAnchor>);
static_assert(Relatable<ui::LayoutYAxisAnchor, ui::LayoutYAxisAnchor>);
static_assert(Relatable<ui::LayoutDimensionAnchor, ui::LayoutDimensionAnchor>);
static_assert(!Relatable<ui::LayoutXAxisAnchor, ui::LayoutYAxisAnchor>, "leading == top must not compile");
static_assert(!Relatable<ui::LayoutYAxisAnchor, ui::LayoutDimensionAnchor>, "top == height must not compile");
static_assert(!Relatable<ui::LayoutXAxisAnchor, ui::LayoutDimensionAnchor>);
static_assert(HasConstantForm<ui::LayoutDimensionAnchor>);
static_assert(!HasConstantForm<ui::LayoutXAxisAnchor>, "a position is only ever relative to another anchor");
static_assert(!HasConstantForm<ui::LayoutYAxisAnchor>);
// The declval calls name an object without making one, as just the return types matter. A baseline
// has to count as a vertical position, and a guide's width as a dimension, for the rules above to
// cover them.
static_assert(std::is_same_v<decltype(std::declval<ui::View&>().firstBaselineAnchor()), ui::LayoutYAxisAnchor>);
static_assert(std::is_same_v<decltype(std::declval<ui::LayoutGuide&>().widthAnchor()), ui::LayoutDimensionAnchor>);

TEST_F(Constraints, ConstantsActivationAndDeactivationLayOutAgain) {
    auto v = plain();
    root->addSubview(v);
    // Kept apart from the list because its constant and its activation are changed later through
    // the same object.
    auto top = v->topAnchor().constraintEqualTo(root->topAnchor(), 10);
    ui::LayoutConstraint::activate({top, v->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                    v->widthAnchor().constraintEqualToConstant(40),
                                    v->heightAnchor().constraintEqualToConstant(40)});
    root->layoutIfNeeded();
    EXPECT_EQ(v->frame().minY(), 10);
    EXPECT_FALSE(v->needsLayout());

    top->setConstant(120);
    // Changing the constant marks the view at once, but its frame stays put until a pass runs, so
    // several changes can be taken in together.
    EXPECT_TRUE(v->needsLayout());
    EXPECT_EQ(v->frame().minY(), 10); // not before the pass
    root->layoutIfNeeded();
    EXPECT_EQ(v->frame().minY(), 120);

    auto bottom = v->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -4);
    // Off before the bottom goes on. With both active, top at 120 and bottom at 840 would ask for
    // a height of 720 against the required 40.
    top->setActive(false);
    bottom->setActive(true);
    root->layoutIfNeeded();
    // The bottom edge is at 844 - 4 = 840, and 40 less gives the top.
    EXPECT_EQ(v->frame().minY(), 800);
    // A long run of small changes, each followed by a pass, to show that no error builds up in a
    // solve that is reused. The last constant is -99, so the exact result is 705.
    for (int i = 0; i < 100; ++i) {
        bottom->setConstant(-i);
        root->layoutIfNeeded();
    }
    EXPECT_EQ(v->frame().minY(), 844 - 40 - 99);
}

TEST_F(Constraints, LayoutInsideAnAnimationAnimatesToTheSolvedFrames) {
    auto v = plain();
    root->addSubview(v);
    auto width = v->widthAnchor().constraintEqualToConstant(40);
    ui::LayoutConstraint::activate({width, v->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                    v->topAnchor().constraintEqualTo(root->topAnchor()),
                                    v->heightAnchor().constraintEqualToConstant(40)});
    // Settles the width at 40 first, so that the animation has a frame to start from and just the
    // width changes inside it.
    root->layoutIfNeeded();
    bool finished = false;
    ui::View::animate(
        0.3,
        [&] {
            width->setConstant(200);
            // The pass has to run inside the block. Setting the constant alone moves nothing, and
            // a pass that came after the block would change the frame outside the animation.
            root->layoutIfNeeded();
        },
        [&](bool done) { finished = done; });
    // The frame takes its final value as soon as animate returns; the running animation covers
    // just the way there.
    EXPECT_EQ(v->frame().width(), 200);
    EXPECT_EQ(v->runningAnimationCount(), 1u);
    // Moves the test clock slightly past the 0.3 seconds, so the completion runs without any real
    // waiting.
    dispatch::TestMode::advance(0.31);
    EXPECT_TRUE(finished);
    EXPECT_EQ(v->runningAnimationCount(), 0u);
}

TEST_F(Constraints, SafeAreaAndLayoutMarginsGuides) {
    // Insets and margins are given as top, left, bottom, right. The window's insets reach root
    // because root fills the window.
    window->setSafeAreaInsets({47, 0, 34, 0});
    root->layoutMargins = {8, 16, 8, 16};
    auto content = plain(), inset = plain();
    root->addSubview(content);
    root->addSubview(inset);
    auto margins = root->layoutMarginsGuide();
    ui::LayoutConstraint::activate({
        content->topAnchor().constraintEqualTo(root->safeAreaTopAnchor()),
        content->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide().bottomAnchor()),
        content->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        content->widthAnchor().constraintEqualToConstant(10),
        inset->leadingAnchor().constraintEqualTo(margins.leadingAnchor()),
        inset->trailingAnchor().constraintEqualTo(margins.trailingAnchor()),
        inset->topAnchor().constraintEqualTo(margins.topAnchor()),
        inset->heightAnchor().constraintEqualToConstant(10),
    });
    root->layoutIfNeeded();
    // The height is 844 - 47 - 34 = 763. The inset view's top is 8 and not 55, so the margins here
    // are measured from root's own edges, without the safe area added.
    expectFrame(*content, {0, 47, 10, 763}, "between the bars");
    expectFrame(*inset, {16, 8, 358, 10}, "inside the margins");
    // The bottom inset goes to 0 as well, so the height grows to 844 - 20 = 824. The constraints
    // are not touched: the guide's new edges alone must bring the view along.
    window->setSafeAreaInsets({20, 0, 0, 0});
    root->layoutIfNeeded();
    expectFrame(*content, {0, 20, 10, 824}, "after the insets change");
}

// Margins changed alone, with nothing else in the tree moving, still move
// what stands against the margins' guide at the next pass (directly and
// through the directional setter).
TEST_F(Constraints, LayoutMarginsChangedAloneMoveWhatStandsOnTheirGuide) {
    root->layoutMargins = {8, 16, 8, 16};
    auto inset = plain();
    root->addSubview(inset);
    auto margins = root->layoutMarginsGuide();
    ui::LayoutConstraint::activate({inset->leadingAnchor().constraintEqualTo(margins.leadingAnchor()),
                                    inset->trailingAnchor().constraintEqualTo(margins.trailingAnchor()),
                                    inset->topAnchor().constraintEqualTo(margins.topAnchor()),
                                    inset->heightAnchor().constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    expectFrame(*inset, {16, 8, 358, 10}, "at the first margins");
    // Unequal sides, so that a mix-up of left and right would show: the view starts at 40 and is
    // 390 - 40 - 10 = 340 wide.
    root->layoutMargins = {20, 40, 8, 10};
    root->layoutIfNeeded();
    expectFrame(*inset, {40, 20, 340, 10}, "after the margins alone changed");
    // The order here is top, leading, bottom, trailing. Reading left to right this gives x = 2, y
    // = 4 and a width of 390 - 2 - 6 = 382.
    root->setDirectionalLayoutMargins({4, 2, 0, 6});
    root->layoutIfNeeded();
    expectFrame(*inset, {2, 4, 382, 10}, "after the directional margins");
}

// A container that moves one of its constrained subviews by hand after the
// solve, as some screens do in their layoutSubviews.
class Nudging : public ui::View {
public:
    using ui::View::View;
    void layoutSubviews() override {
        // Works from the current frame, so it moves the view by another 3 points whenever it runs
        // without a new solved frame in between. The null check covers passes that come before the
        // test has set the view.
        if (nudged) nudged->setFrame({nudged->frame().minX() + 3, nudged->frame().minY(), nudged->frame().width(), 5});
    }
    std::shared_ptr<ui::View> nudged;
};

TEST_F(Constraints, SolvedFramesComeBeforeLayoutSubviewsWhichMayStillAdjustThem) {
    auto box = std::make_shared<Nudging>(ui::Rect{0, 0, 100, 100});
    root->addSubview(box);
    auto v = plain();
    box->addSubview(v);
    box->nudged = v;
    ui::LayoutConstraint::activate(
        {v->leadingAnchor().constraintEqualTo(box->leadingAnchor(), 10), v->topAnchor().constraintEqualTo(box->topAnchor(), 10),
         v->widthAnchor().constraintEqualToConstant(20), v->heightAnchor().constraintEqualToConstant(20)});
    root->layoutIfNeeded();
    // The solve gives {10, 10, 20, 20}, and the override then adds 3 to x and sets the height to
    // 5. In the opposite order the solved frame would have wiped out the adjustment.
    expectFrame(*v, {13, 10, 20, 5}, "adjusted by hand");
    // Another pass with nothing changed keeps the hand-made frame.
    root->layoutIfNeeded();
    // If the pass had called layoutSubviews again on the kept frame, x would be 16; if it had
    // written the solved frame again without that call, it would be 10.
    expectFrame(*v, {13, 10, 20, 5}, "kept");
}

// A form in a scroll view: a stack of fixed-height rows pinned to the content
// guide, as wide as the frame guide: the content is the rows' height and the
// frame's width, and a row pinned to the frame guide stays on the frame.
// A view taken out of its mask but placed by nothing outside it (a layout
// file's content, its subviews pinned to it) keeps its frame in its holder,
// wherever the holder stands: the rows of its subviews place them, not it.
TEST_F(Constraints, AViewOnlyItsSubviewsSpeakOfKeepsItsFrame) {
    auto holder = std::make_shared<ui::View>(ui::Rect{30, 200, 300, 100});
    root->addSubview(holder);
    // Out of its mask but with a frame set by hand, so neither the mask nor a constraint to the
    // holder accounts for its position.
    auto content = plain();
    content->setFrame({10, 20, 100, 50});
    holder->addSubview(content);
    auto inner = plain();
    content->addSubview(inner);
    // One of the four starts from content and the others from inner, but the direction of writing
    // must not matter. Content keeps 100 x 50, and inner is 5 inside it on all sides, 90 x 40.
    ui::LayoutConstraint::activate({
        inner->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 5),
        content->trailingAnchor().constraintEqualTo(inner->trailingAnchor(), 5),
        inner->topAnchor().constraintEqualTo(content->topAnchor(), 5),
        inner->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -5),
    });
    root->layoutIfNeeded();
    expectFrame(*content, {10, 20, 100, 50}, "content");
    expectFrame(*inner, {5, 5, 90, 40}, "inner");
}

TEST_F(Constraints, TheScrollGuidesGiveTheContentItsSizeAndTheFrameItsWidth) {
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 300, 400});
    root->addSubview(scroll);
    auto rows = plain();
    scroll->addSubview(rows);
    auto banner = plain();
    scroll->addSubview(banner);
    auto content = scroll->contentLayoutGuide();
    auto frame = scroll->frameLayoutGuide();
    // Pinning the rows to the content guide alone would leave the content's width open; the tie to
    // the frame guide's width settles it. The banner is tied to the frame guide only, so it adds
    // nothing to the content's size.
    ui::LayoutConstraint::activate({
        rows->topAnchor().constraintEqualTo(content.topAnchor(), 10),
        rows->leadingAnchor().constraintEqualTo(content.leadingAnchor()),
        rows->trailingAnchor().constraintEqualTo(content.trailingAnchor()),
        rows->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -20),
        rows->widthAnchor().constraintEqualTo(frame.widthAnchor()),
        rows->heightAnchor().constraintEqualToConstant(900),
        banner->leadingAnchor().constraintEqualTo(frame.leadingAnchor(), 8),
        banner->trailingAnchor().constraintEqualTo(frame.trailingAnchor(), -8),
        banner->bottomAnchor().constraintEqualTo(frame.bottomAnchor()),
        banner->heightAnchor().constraintEqualToConstant(40),
    });
    root->layoutIfNeeded();
    expectFrame(*rows, {0, 10, 300, 900}, "rows");
    // The height is 10 + 900 + 20 = 930: the constants at top and bottom count as part of the
    // content. The width is the frame's 300, passed on through the rows.
    EXPECT_EQ(scroll->contentSize(), (ui::Size{300, 930}));
    // Measured on the visible frame, not on the content: 400 - 40 = 360 from the top, and 300 - 8
    // - 8 = 284 wide.
    expectFrame(*banner, {8, 360, 284, 40}, "banner");

    // A wider scroll view makes the rows and the content wider.
    scroll->setFrame({0, 0, 360, 400});
    root->layoutIfNeeded();
    expectFrame(*rows, {0, 10, 360, 900}, "rows after");
    EXPECT_EQ(scroll->contentSize(), (ui::Size{360, 930}));
}

TEST_F(Constraints, FittingSizeSolvesAViewsOwnConstraintsAtAWidth) {
    auto card = std::make_shared<ui::View>();
    auto a = std::make_shared<Sized>(ui::Size{50, 30});
    auto b = std::make_shared<Sized>(ui::Size{50, 20});
    card->addSubview(a);
    card->addSubview(b);
    // Top to bottom the chain is closed, so the card's height follows from its contents. Across, a
    // is tied at both sides while b has no trailing edge, so a alone decides the card's natural
    // width.
    ui::LayoutConstraint::activate(
        {a->topAnchor().constraintEqualTo(card->topAnchor(), 12), a->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
         a->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
         b->topAnchor().constraintEqualTo(a->bottomAnchor(), 6), b->leadingAnchor().constraintEqualTo(a->leadingAnchor()),
         b->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -12)});
    // The width of 300 is required, while the height of 0 is just a weak wish that the natural
    // heights overrule. The result is as low as the content allows, 80 points.
    ui::Size fitted = card->systemLayoutSizeFitting({300, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel);
    EXPECT_EQ(fitted.width, 300);
    EXPECT_EQ(fitted.height, 12 + 30 + 6 + 20 + 12);
    // Asks for as little as possible on both axes, so the width comes down to a's natural 50 with
    // 16 on each side.
    ui::Size compressed = card->systemLayoutSizeFitting(ui::layoutFittingCompressedSize);
    EXPECT_EQ(compressed.width, 16 + 50 + 16);
    EXPECT_EQ(compressed.height, 80);
    // The fitting solve leaves the views' frames alone.
    EXPECT_EQ(a->frame(), ui::Rect{});
}

} // namespace constraint_layout_tests

namespace constraint_layout_tests {

// A layout file's frames follow a container of another size by their masks.
TEST(AutoresizingMasks, FlexiblePartsShareTheChangeAndFixedPartsKeepTheirLength) {
    struct Case {
        unsigned mask;
        ui::Rect after; // the subview {20, 10, 100, 40} in a 200 x 100 holder grown to 400 x 150
    };
    // The holder gains 200 across and 50 down. One flexible part takes the whole gain, so a width
    // of 100 becomes 300 or a left margin of 20 becomes 220. Several share it by their old
    // lengths: 20 + 200 x 20 / 100 = 60 for the margins alone, and a doubling of all three parts,
    // which add up to 200.
    const Case cases[] = {
        {ui::autoresizingNone, {20, 10, 100, 40}},
        {ui::flexibleWidth, {20, 10, 300, 40}},
        {ui::flexibleLeftMargin, {220, 10, 100, 40}},
        {ui::flexibleWidth | ui::flexibleHeight, {20, 10, 300, 90}},
        // Margins 20 and 80 share 200 as 1 : 4.
        {ui::flexibleLeftMargin | ui::flexibleRightMargin, {60, 10, 100, 40}},
        // 20 : 100 : 80 of 200.
        {ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin, {40, 10, 200, 40}},
        // Margins 10 and 50 share 50 as 1 : 5.
        {ui::flexibleTopMargin | ui::flexibleBottomMargin, {20, 10 + 50.0 / 6, 100, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        auto holder = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 100});
        auto sub = std::make_shared<ui::View>(ui::Rect{20, 10, 100, 40});
        sub->autoresizingMask = c.mask;
        holder->addSubview(sub);
        // Masks act as soon as the holder's frame is set, with no layout pass. The subview's mask
        // therefore has to be in place, and the subview added, before this line.
        holder->setFrame({0, 0, 400, 150});
        expectFrame(*sub, c.after, "grown");
        holder->setFrame({0, 0, 200, 100}); // and back, exactly
        expectFrame(*sub, {20, 10, 100, 40}, "back");
    }

    // Nested holders follow in turn; a view placed by constraints and a holder
    // that does not resize its subviews are left alone.
    auto outer = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto inner = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    inner->autoresizingMask = ui::flexibleSize;
    auto row = std::make_shared<ui::View>(ui::Rect{16, 700, 358, 48});
    row->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
    auto pinned = plain();
    // Its mask bits are set below, but they must have no effect on a view placed by constraints.
    // The hand-set frame makes any resizing visible.
    pinned->setFrame({0, 0, 10, 10});
    pinned->autoresizingMask = ui::flexibleWidth;
    outer->addSubview(inner);
    inner->addSubview(row);
    inner->addSubview(pinned);
    // The outer view gains 430 across and 336 down. Inner takes all of it, and row gets 358 + 430
    // = 788 in width and 700 + 336 = 1036 for its top, its height and side margins being fixed.
    outer->setFrame({0, 0, 820, 1180});
    expectFrame(*inner, {0, 0, 820, 1180}, "inner");
    expectFrame(*row, {16, 1036, 788, 48}, "row");
    expectFrame(*pinned, {0, 0, 10, 10}, "pinned");
    // Turned off on inner, row's direct holder, so the resize of outer stops there and row keeps
    // the frame it had at the larger size.
    inner->autoresizesSubviews = false;
    outer->setFrame({0, 0, 390, 844});
    expectFrame(*row, {16, 1036, 788, 48}, "row of a holder that does not resize");
}

// Each tree keeps its own solve: views coming and going in another window
// leave it as it is, while a change in its own tree makes it again.
TEST_F(Constraints, AnotherWindowsChangesLeaveATreesSolveAsItIs) {
    auto v = plain();
    root->addSubview(v);
    ui::LayoutConstraint::activate(
        {v->topAnchor().constraintEqualTo(root->topAnchor(), 10), v->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
         v->widthAnchor().constraintEqualToConstant(40), v->heightAnchor().constraintEqualToConstant(30)});
    window->layoutIfNeeded();
    auto other = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    auto elsewhere = plain();
    other->addSubview(elsewhere);
    ui::LayoutConstraint::activate({elsewhere->topAnchor().constraintEqualTo(other->topAnchor(), 5),
                                    elsewhere->heightAnchor().constraintEqualToConstant(20)});
    other->layoutIfNeeded();

    // Taken once both windows have been solved, so the count does not include their first solves.
    const auto before = ui::layout_engine::rebuildCount();
    for (int i = 0; i < 5; ++i) {
        auto passing = plain();
        other->addSubview(passing);
        passing->removeFromSuperview();
        elsewhere->invalidateIntrinsicContentSize();
        // Makes sure this window really runs a pass each time, so the test shows a solve being
        // reused and not a pass being skipped. The other window is not laid out in the loop,
        // because the counter is not tied to one tree and its solve would raise it.
        root->setNeedsLayout();
        window->layoutIfNeeded();
    }
    EXPECT_EQ(ui::layout_engine::rebuildCount(), before) << "the other window's changes made this tree's solve again";
    expectFrame(*v, {20, 10, 40, 30}, "placed as before");

    // A view added to this tree is placed by a new solve.
    auto added = plain();
    root->addSubview(added);
    ui::LayoutConstraint::activate({added->topAnchor().constraintEqualTo(v->bottomAnchor(), 4),
                                    added->leadingAnchor().constraintEqualTo(v->leadingAnchor())});
    window->layoutIfNeeded();
    EXPECT_GT(ui::layout_engine::rebuildCount(), before);
    // The bottom of v is at 10 + 30 = 40, and 4 more gives 44.
    EXPECT_EQ(added->frame().minY(), 44);

    // A subtree moved from one window to the other is solved by the one it joined.
    other->addSubview(added);
    ui::LayoutConstraint::activate({added->topAnchor().constraintEqualTo(elsewhere->bottomAnchor(), 7)});
    other->layoutIfNeeded();
    window->layoutIfNeeded();
    // The view it hangs under starts at 5 and is 20 high, so the result is 5 + 20 + 7 = 32. Had
    // the old constraint still counted, it would have competed for the same top edge.
    EXPECT_EQ(added->frame().minY(), 32) << "under `elsewhere`; its constraints to `v` now across trees are left out";
    EXPECT_THAT(logged, Contains(HasSubstr("different trees")));
}

// Changes a pass takes in place (constants, priorities, natural sizes, fixed
// frames, margins) must give the frames a solve made from scratch gives.
TEST_F(Constraints, APassAfterChangesInPlaceGivesTheFramesOfAFreshSolve) {
    // Mixes the inputs that a solve can depend on: arranged rows with natural sizes, a box with a
    // fixed frame, the safe area, the margins and a wish below required. Each step below then
    // changes one or two of them.
    auto stack = std::make_shared<ui::StackView>();
    stack->translatesAutoresizingMaskIntoConstraints = false;
    stack->axis = ui::StackView::Axis::vertical;
    stack->spacing = 6;
    root->addSubview(stack);
    std::vector<std::shared_ptr<Sized>> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(std::make_shared<Sized>(ui::Size{100.0 + 10 * i, 20.0 + i}));
        stack->addArrangedSubview(rows.back());
    }
    auto fixedBox = std::make_shared<ui::View>(ui::Rect{0, 300, 120, 40});
    root->addSubview(fixedBox);
    auto follower = plain();
    root->addSubview(follower);
    auto top = stack->topAnchor().constraintEqualTo(root->safeAreaTopAnchor(), 12);
    auto leading = stack->leadingAnchor().constraintEqualTo(root->layoutMarginsGuide().leadingAnchor());
    auto trailing = stack->trailingAnchor().constraint(root->trailingAnchor(), -16, ui::LayoutRelation::lessThanOrEqual);
    // A wish that the required trailing limit never lets through, as 500 is wider than root. It
    // pulls the stack towards the limit, so changing its priority or the limit can change the
    // result.
    auto wide = stack->widthAnchor().constraintEqualToConstant(500);
    wide->priority = 200;
    auto under = follower->topAnchor().constraintEqualTo(fixedBox->bottomAnchor(), 8);
    auto beside = follower->leadingAnchor().constraintEqualTo(fixedBox->trailingAnchor(), 4);
    auto size = follower->heightAnchor().constraintEqualTo(stack->heightAnchor(), 0.5);
    auto width = follower->widthAnchor().constraintEqualToConstant(60);
    ui::LayoutConstraint::activate({top, leading, trailing, wide, under, beside, size, width});
    window->layoutIfNeeded();

    std::vector<ui::View*> views = {stack.get(), follower.get()};
    for (auto& r : rows) views.push_back(r.get());
    // Returns copies of the frames, so the result of the first pass survives the second one it is
    // compared with.
    auto framesNow = [&] {
        std::vector<ui::Rect> out;
        for (auto* v : views) out.push_back(v->frame());
        return out;
    };
    // The steps build on one another: each starts from the state the last one left, so the reused
    // solve is checked after a growing number of changes and not just after one.
    const std::vector<std::function<void()>> steps = {
        [&] { top->setConstant(30); },
        [&] { wide->priority = 800; },
        [&] {
            rows[1]->setSize({260, 44});
        },
        [&] {
            fixedBox->setFrame({10, 320, 150, 60});
        },
        [&] {
            root->layoutMargins = {0, 24, 0, 24};
        },
        [&] {
            root->setSafeAreaInsets({47, 0, 34, 0});
        },
        [&] { trailing->setConstant(-200); },
        [&] {
            wide->priority = 100;
            rows[3]->setSize({50, 70});
        },
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        steps[k]();
        root->setNeedsLayout();
        window->layoutIfNeeded();
        // Recorded before the engine is switched on again, since that discards the solve whose
        // result is being tested.
        const auto inPlace = framesNow();
        // Switching the engine on again makes every tree's solve afresh.
        ui::layout_engine::setEnabled(true);
        root->setNeedsLayout();
        window->layoutIfNeeded();
        const auto fresh = framesNow();
        for (std::size_t i = 0; i < views.size(); ++i) {
            SCOPED_TRACE("view " + std::to_string(i));
            EXPECT_NEAR(inPlace[i].minX(), fresh[i].minX(), 1e-6);
            EXPECT_NEAR(inPlace[i].minY(), fresh[i].minY(), 1e-6);
            EXPECT_NEAR(inPlace[i].width(), fresh[i].width(), 1e-6);
            EXPECT_NEAR(inPlace[i].height(), fresh[i].height(), 1e-6);
        }
    }
    // The steps did move things.
    EXPECT_EQ(stack->frame().minY(), 47 + 30);
    // The box was moved to y 320 with a height of 60, so its bottom is at 380 and the follower
    // sits 8 below. Without these fixed values, a pass that never moved anything would agree with
    // itself and let the loop succeed.
    EXPECT_EQ(follower->frame().minY(), 388);
}

// A constraint whose constant is no number is told apart from a contradiction.
TEST_F(Constraints, AConstantThatIsNoNumberIsLoggedAsSuch) {
    auto v = plain();
    v->accessibilityIdentifier = "box";
    root->addSubview(v);
    auto top = v->topAnchor().constraintEqualTo(root->topAnchor(), 10);
    top->identifier = "box.top";
    ui::LayoutConstraint::activate({top, v->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                    v->widthAnchor().constraintEqualToConstant(40),
                                    v->heightAnchor().constraintEqualToConstant(40)});
    // A pass with a usable constant comes first, so the bad value arrives as a change to an
    // existing solve.
    window->layoutIfNeeded();
    top->setConstant(std::nan(""));
    window->layoutIfNeeded();
    // One line, and it names the constraint by its identifier. A NaN cannot be satisfied together
    // with anything, but reporting it as a conflict would send the reader looking for a second
    // constraint that does not exist.
    ASSERT_THAT(logged, SizeIs(1));
    EXPECT_THAT(logged[0], HasSubstr("not a number"));
    EXPECT_THAT(logged[0], HasSubstr("box.top"));
    // The width does not depend on the bad constraint, so it must still be laid out.
    EXPECT_EQ(v->frame().width(), 40);
}

// A floor and a ceiling moved together past each other's old value: the
// contradiction on the way must not leave either out.
TEST_F(Constraints, BoundsMovedTogetherBothHoldAfterThePass) {
    auto v = plain();
    v->accessibilityIdentifier = "bar";
    root->addSubview(v);
    auto floor = v->heightAnchor().constraintGreaterThanOrEqualToConstant(40);
    auto ceiling = v->heightAnchor().constraintLessThanOrEqualToConstant(60);
    ui::LayoutConstraint::activate({v->topAnchor().constraintEqualTo(root->topAnchor()),
                                    v->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                    v->widthAnchor().constraintEqualToConstant(100), floor, ceiling});
    window->layoutIfNeeded();
    EXPECT_GE(v->frame().height(), 40);
    // Between this line and the next the floor is 90 and the ceiling still 60, which no height can
    // meet. The pair is consistent again before the pass, which then leaves 90 as the one possible
    // height.
    floor->setConstant(90);
    ceiling->setConstant(90);
    window->layoutIfNeeded();
    EXPECT_EQ(v->frame().height(), 90);
    // Moves the pair down past the old floor of 90. Whichever of the two is taken in first, the
    // result must lie between 20 and 30; with the ceiling first, the state on the way would again
    // be contradictory.
    floor->setConstant(20);
    ceiling->setConstant(30);
    window->layoutIfNeeded();
    EXPECT_GE(v->frame().height(), 20);
    EXPECT_LE(v->frame().height(), 30);
    // The streamed text is evaluated just when the check fails, which means the list has a line in
    // it, so front is not called on an empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace constraint_layout_tests
