// The layout shapes written as constraints in one list with a screen's own:
// each gives the frames of the anchors it stands for, and none moves a view
// between holders.
#include <gtest/gtest.h>

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "UIKitTest.hpp"

namespace drovo::test {
namespace {

class LayoutShapes : public UIKitTest {
protected:
    std::shared_ptr<ui::View> holder = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 200});
    std::shared_ptr<ui::View> add(ui::View& into) {
        auto view = std::make_shared<ui::View>();
        view->translatesAutoresizingMaskIntoConstraints = false;
        into.addSubview(view);
        return view;
    }
};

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
    const auto kept = layout::join({layout::edgesTo(*dot, *body, {0, 0, 0, 10}, layout::edges::trailing | layout::edges::centerY),
                                    layout::sizeOf(*dot, 8, 8)});
    ASSERT_EQ(kept.size(), 4u) << "the edge, the centre and the two sizes, in order";
    ui::LayoutConstraint::activate(kept);
    holder->layoutIfNeeded();
    EXPECT_EQ(band->frame(), (ui::Rect{20, 10, 240, 50}));
    EXPECT_EQ(body->frame(), (ui::Rect{0, 65, 300, 120}));
    EXPECT_EQ(badge->frame(), (ui::Rect{135, 115, 30, 20}));
    EXPECT_EQ(inner->superview().get(), band.get());
    EXPECT_EQ(inner->frame(), (ui::Rect{5, 5, 230, 40}));
    EXPECT_EQ(dot->frame(), (ui::Rect{282, 121, 8, 8}));
}

TEST_F(LayoutShapes, SafeEdgesFollowTheHoldersSafeArea) {
    show(holder);
    holder->setSafeAreaInsets({44, 0, 34, 0});
    auto content = add(*holder);
    layout::activate({layout::safeEdgesTo(*content, *holder, {0, 8, 0, 8})});
    holder->layoutIfNeeded();
    EXPECT_EQ(content->frame(), (ui::Rect{8, 44, 284, 122}));
}

// A broken constraint is logged by its identifier: a helper's names the helper
// and the line that called it.
TEST_F(LayoutShapes, AHelpersConstraintsNameTheLineThatCalledIt) {
    auto box = add(*holder);
    const auto line = std::to_string(__LINE__ + 1);
    auto sizes = layout::sizeOf(*box, 30, 20);
    ASSERT_EQ(sizes.size(), 2u);
    for (const auto& c : sizes) EXPECT_EQ(c->identifier, "sizeOf tests/Core/View/Components/LayoutShapesTests.cpp:" + line);
    auto pinned = add(*holder);
    const auto pinLine = std::to_string(__LINE__ + 1);
    layout::pin(pinned, *holder, {4, 4, 4, 4});
    int named = 0;
    for (const auto* owner : {pinned.get(), holder.get()})
        for (const auto& c : owner->constraints())
            if (c->firstItem() == pinned || c->secondItem() == pinned) {
                EXPECT_EQ(c->identifier, "pin tests/Core/View/Components/LayoutShapesTests.cpp:" + pinLine);
                ++named;
            }
    EXPECT_EQ(named, 4) << "the four edges";
}

} // namespace
} // namespace drovo::test
