// The blur view: in a picture it blurs what lies beneath it (and only there),
// lays its style's wash over it and keeps its own content sharp; without an
// effect it is a plain view. And the transitions a view ran, in order, which
// tell a flip from the left from one from the right.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewSnapshot.hpp"
#include "Platform/UI/ViewTransitions.hpp"
#include "Platform/UI/VisualEffectView.hpp"

namespace {

// 40 × 20: black on the left half, white on the right; an effect view over x 10 to 30.
struct BlurScene {
    explicit BlurScene(std::optional<ui::BlurEffect> effect) {
        root->addSubview(block({0, 0, 20, 20}, ui::Color::black()));
        root->addSubview(block({20, 0, 20, 20}, ui::Color::white()));
        cover = std::make_shared<ui::VisualEffectView>(effect, ui::Rect{10, 0, 20, 20});
        root->addSubview(cover);
    }
    static std::shared_ptr<ui::View> block(ui::Rect frame, ui::Color colour) {
        auto view = std::make_shared<ui::View>(frame);
        view->setBackgroundColor(colour);
        return view;
    }
    int red(int x, int y) {
        if (!picture) picture = ui::snapshotImage(*root);
        return picture->bitmap()->at(x, y)[0];
    }
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 20});
    std::shared_ptr<ui::VisualEffectView> cover;
    ui::ImagePtr picture;
};

TEST(VisualEffectView, ABlurSoftensTheEdgeBeneathItAndNothingElse) {
    BlurScene scene(ui::BlurEffect{ui::BlurEffect::Style::light});
    EXPECT_EQ(scene.red(2, 10), 0) << "left of the cover: sharp";
    EXPECT_EQ(scene.red(37, 10), 255) << "right of the cover: sharp";
    const int left = scene.red(19, 10), right = scene.red(20, 10);
    EXPECT_LT(std::abs(right - left), 60) << "the black-white edge under the cover is blurred: " << left << " " << right;
    EXPECT_GT(left, 77) << "white bleeds into the black side, over the light wash";
    EXPECT_LT(right, 255) << "black bleeds into the white side";
}

TEST(VisualEffectView, WithoutAnEffectTheViewIsPlain) {
    BlurScene scene(std::nullopt);
    EXPECT_EQ(scene.red(19, 10), 0);
    EXPECT_EQ(scene.red(20, 10), 255);
}

TEST(VisualEffectView, ItsContentStaysSharpAndFillsIt) {
    BlurScene scene(ui::BlurEffect{ui::BlurEffect::Style::dark});
    auto content = scene.cover->contentView();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->superview(), scene.cover);
    EXPECT_EQ(content->frame(), (ui::Rect{0, 0, 20, 20}));
    content->addSubview(BlurScene::block({8, 8, 4, 4}, ui::Color::red()));
    EXPECT_EQ(scene.red(19, 10), 255) << "the red mark over the blur";
    EXPECT_LT(scene.red(14, 2), 128) << "the dark wash elsewhere";

    scene.cover->setFrame({10, 0, 30, 10});
    scene.cover->layoutSubviews();
    EXPECT_EQ(content->frame(), (ui::Rect{0, 0, 30, 10}));
}

TEST(ViewTransitions, AViewKeepsTheTransitionsItRanInOrder) {
    constexpr unsigned flipFromRight = 2u << 20;
    auto flipped = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    auto other = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    ui::View::transition(flipped, 0.5, ui::transitionFlipFromLeft | ui::animationCurveEaseIn, {});
    ui::View::transition(flipped, 0.5, flipFromRight, {});
    ui::View::transition(flipped, 0.3, ui::animationNone, {});
    const auto run = ui::transitionsRun(*flipped);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(ui::transitionKind(run[0]), static_cast<unsigned>(ui::transitionFlipFromLeft));
    EXPECT_EQ(ui::transitionKind(run[1]), flipFromRight);
    EXPECT_EQ(ui::transitionKind(run[2]), 0u);
    EXPECT_TRUE(ui::transitionsRun(*other).empty());
}

} // namespace
