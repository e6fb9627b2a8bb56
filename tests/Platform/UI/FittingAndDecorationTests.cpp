// The compressed fitting size of views laid out by frames, a touch lifted
// inside or outside a control, and decoration views made from a layout file.
#include <gmock/gmock.h>

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "support/DispatchTestMode.hpp"

namespace {

TEST(CompressedFitting, ContentAtItsOriginsPlusTheOutermostPadding) {
    // The numbers below follow from these frames. The title ends at 245 of 300, which leaves 55 to
    // the right, and the icon ends at 37 of 50, which leaves 13 below. The title itself leaves 15
    // below, so the smaller gap is the one that counts.
    auto pill = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 50});
    auto icon = std::make_shared<ui::View>(ui::Rect{13, 13, 24, 24});
    icon->addSubview(std::make_shared<ui::View>(ui::Rect{0, 0, 24, 24}));
    auto title = std::make_shared<ui::Label>(ui::Rect{45, 15, 200, 20});
    title->setText("Importa");
    // This frame ends at 285, so if it counted, the right padding would drop from 55 to 15 and the
    // long text would set the width.
    auto hidden = std::make_shared<ui::Label>(ui::Rect{45, 15, 240, 20});
    hidden->setText("un titolo molto lungo che non si vede");
    hidden->setHidden(true);
    // A braced list needs one element type, so the views and labels are turned into ViewPtr first.
    for (ui::ViewPtr v : {ui::ViewPtr(icon), ui::ViewPtr(title), ui::ViewPtr(hidden)}) pill->addSubview(v);
    const ui::Size label = title->intrinsicContentSize();
    // Across: 45 + the title's width + the 55 points the title leaves to the
    // right edge; down: the title's extent + the 13 points under the icon,
    // the lowest subview (a plain view fits to nothing; hidden ones count for nothing).
    EXPECT_EQ(pill->systemLayoutSizeFitting(ui::layoutFittingCompressedSize),
              (ui::Size{45 + label.width + 55, 15 + label.height + 13}));
    EXPECT_EQ(pill->systemLayoutSizeFitting({1000, 0}).width, 1000) << "never below the target";
    EXPECT_EQ(title->systemLayoutSizeFitting(ui::layoutFittingCompressedSize), label) << "a view with an intrinsic size";
    EXPECT_EQ(std::make_shared<ui::View>(ui::Rect{0, 0, 80, 80})->systemLayoutSizeFitting(ui::layoutFittingCompressedSize),
              (ui::Size{0, 0}));
}

TEST(TouchEnding, InsideIsATapOutsideIsTouchUpOutside) {
    auto control = std::make_shared<ui::Control>(ui::Rect{0, 0, 40, 40});
    std::vector<std::string> events;
    control->addAction(ui::touchUpInside, [&events](ui::Control&) { events.push_back("inside"); });
    control->addAction(ui::touchUpOutside, [&events](ui::Control&) { events.push_back("outside"); });
    EXPECT_TRUE(control->endTouch({10, 10}));
    // The control is 40 points wide, so x = 60 is 20 points past its right edge. The touch still
    // returns true, because an action for it has been found and run.
    EXPECT_TRUE(control->endTouch({60, 10}));
    // Once the control is disabled, the same inside point returns false. ElementsAre matches the
    // whole list, so a third event would fail the test.
    control->setEnabled(false);
    EXPECT_FALSE(control->endTouch({10, 10}));
    EXPECT_THAT(events, testing::ElementsAre("inside", "outside"));
}

// A type of its own lets the test tell, by a dynamic cast, that a view came from the registered
// builder. The inherited constructors include the one taking ui::fromNib that the builder calls.
class DecorationSeparator : public ui::CollectionReusableView {
public:
    using ui::CollectionReusableView::CollectionReusableView;
};

// A flow layout that puts a 1-point line under every section's last item.
class UnderlinedLayout : public ui::CollectionViewFlowLayout {
public:
    // Ties the kind "line" to a layout file name. The name has to equal the one given to
    // LayoutBuilderRegistry, and the kind has to equal the one tested in
    // layoutAttributesForDecorationView.
    UnderlinedLayout() { registerDecorationNib("FittingTests.Separator", "line"); }
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(ui::Rect rect) const override {
        auto all = ui::CollectionViewFlowLayout::layoutAttributesForElements(rect);
        // The loop reads one vector and appends to the other, since push_back on the vector being
        // walked could invalidate its iterators.
        auto out = all;
        for (const auto& a : all)
            if (a.category == ui::CollectionElementCategory::cell &&
                collectionView()->numberOfItems(a.indexPath.section) == a.indexPath.item + 1)
                if (auto line = layoutAttributesForDecorationView("line", a.indexPath)) out.push_back(*line);
        return out;
    }
    // The line starts where the item's frame ends: a cell from y = 0 to 10 gives {0, 10, 100, 1}.
    // Another kind, or a path without an item, gives nullopt, and the caller above then adds
    // nothing.
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForDecorationView(const std::string& kind,
                                                                                        ui::IndexPath p) const override {
        auto item = layoutAttributesForItem(p);
        if (kind != "line" || !item) return std::nullopt;
        return ui::CollectionViewLayoutAttributes{
            p, ui::CollectionElementCategory::decorationView, kind, {0, item->frame.maxY(), 100, 1}};
    }
};

class TwoSections : public ui::CollectionViewDataSource {
public:
    int numberOfSections(ui::CollectionView&) override { return 2; }
    // The last items are therefore item 2 of section 0 and item 0 of section 1, which gives the
    // two lines the test counts.
    int numberOfItems(ui::CollectionView&, int section) override { return section == 0 ? 3 : 1; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& cv, ui::IndexPath p) override {
        return cv.dequeueReusableCell("cell", p);
    }
};

class DecorationNibs : public drovo::test::DispatchTestMode {};

TEST_F(DecorationNibs, ALayoutPlacesDecorationViewsMadeFromTheirLayoutFile) {
    // The builder has to be registered before layoutIfNeeded, which is when the collection view
    // needs the decoration views.
    ui::LayoutBuilderRegistry::shared().registerNib("FittingTests.Separator", [](ui::NibOwner) {
        auto line = std::make_shared<DecorationSeparator>(ui::fromNib, ui::Rect{0, 0, 100, 1});
        // Neither the layout nor the collection view is given this identifier, so finding it on a
        // placed view shows that the builder made that view.
        line->accessibilityIdentifier = "separator";
        return line;
    });
    auto layout = std::make_shared<UnderlinedLayout>();
    layout->itemSize = {10, 10};
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 100, 400}, layout);
    // Registered under the same identifier that TwoSections passes to dequeueReusableCell.
    collection->registerClass<ui::CollectionViewCell>("cell");
    auto source = std::make_shared<TwoSections>();
    collection->setDataSource(source);
    collection->layoutIfNeeded();
    auto lines = collection->visibleDecorationViews();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_TRUE(std::dynamic_pointer_cast<DecorationSeparator>(line));
        EXPECT_EQ(line->accessibilityIdentifier, "separator");
        EXPECT_EQ(line->frame().height(), 1);
    }
    EXPECT_FALSE(ui::CollectionViewFlowLayout().layoutAttributesForDecorationView("line", {0, 0}))
        << "a plain layout places none";
}

} // namespace
