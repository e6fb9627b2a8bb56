// The cards' shared behaviour: asking the layout again only when the
// container's height differs, bindings ended by reuse, and animations loaded
// once per name and never played on sample cards.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Scenes/Dashboard/Cards/DashboardAppsCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// Pairs one cell with a container of exactly its own size, both 358 by 120, so a test starts with
// no height difference and changes one dimension at a time. The layout's invalidation relay is the
// observation point: each emission adds one to the request count.
class DashboardCellTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // Subscribed before a test binds anything, so a request made during the binding call
        // itself is counted too.
        subscription = layout.layoutInvalidator().asObservable().subscribe([this](const rx::Void&) { ++requests; });
        cell->containerView = container;
        cell->contentView()->addSubview(container);
    }
    void TearDown() override {
        subscription.dispose();
        // Named animations live in a registry shared by the whole process, so they are removed
        // here to keep one test's names from reaching the next.
        ui::VectorAnimation::removeAllNamed();
        DispatchTestMode::TearDown();
    }

    DashboardFlowLayout layout{ui::UserInterfaceIdiom::phone};
    int requests = 0;
    rx::Disposable subscription;
    std::shared_ptr<AnimatableDashboardCell> cell =
        std::make_shared<AnimatableDashboardCell>(ui::fromNib, ui::Rect{0, 0, 358, 120});
    std::shared_ptr<ui::View> container = std::make_shared<ui::View>(ui::Rect{0, 0, 358, 120});
};

TEST_F(DashboardCellTest, OnlyAContainerOfAnotherHeightAsksForALayoutUntilReuse) {
    cell->bindLayoutInvalidation(layout);
    EXPECT_EQ(requests, 0) << "a container of the card's height asks nothing, not even at first";
    // The width drops from 358 to 300 while the height stays 120, which must not count as a
    // difference.
    container->setFrame({0, 0, 300, 120});
    EXPECT_EQ(requests, 0);
    // 150 against the card's 120 is the first real difference, so it yields one request.
    container->setFrame({0, 0, 358, 150});
    EXPECT_EQ(requests, 1);

    cell->prepareForReuse();
    // 180 differs from both the card's 120 and the container's last 150, so a binding that was
    // still alive would have raised the count to 2.
    container->setFrame({0, 0, 358, 180});
    EXPECT_EQ(requests, 1) << "reuse ends the binding";

    // No frame changes here: the container is still 180 high from the step above, so the binding
    // itself has to compare the heights and ask.
    cell->bindLayoutInvalidation(layout);
    EXPECT_EQ(requests, 2) << "a container already of another height asks at once";

    AnimatableDashboardCell bare(ui::fromNib, ui::Rect{0, 0, 10, 10});
    bare.bindLayoutInvalidation(layout);
    EXPECT_EQ(requests, 2) << "without a container nothing is bound";
}

TEST_F(DashboardCellTest, AnAnimationIsLoadedOncePerNameAndSampleCardsNeverAnimate) {
    ui::VectorAnimation::registerNamed("matchWin", R"({"fr":30,"ip":0,"op":60,"w":100,"h":100})");
    auto animation = std::make_shared<ui::AnimationView>();
    cell->animationView = animation;
    cell->setAnimation("matchWin", ui::ContentMode::scaleAspectFill, ui::AnimationLoopMode::loop);
    auto loaded = animation->animation();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(animation->loopMode, ui::AnimationLoopMode::loop);
    EXPECT_EQ(animation->contentMode, ui::ContentMode::scaleAspectFill);

    // The name now stands for another composition, ending at frame 90 instead of 60. A second load
    // would give a different object, so the pointer comparison below shows whether the cell went
    // back to the registry.
    ui::VectorAnimation::registerNamed("matchWin", R"({"fr":30,"ip":0,"op":90,"w":100,"h":100})");
    cell->setAnimation("matchWin", ui::ContentMode::scaleAspectFit, ui::AnimationLoopMode::playOnce);
    EXPECT_EQ(animation->animation(), loaded) << "the same name is not loaded again";
    cell->playAnimation();
    EXPECT_TRUE(animation->isAnimationPlaying());

    cell->prepareForReuse();
    EXPECT_FALSE(animation->isAnimationPlaying()) << "reuse halts the animation";
    // The remembered name survives reuse along with the loaded animation; reuse stops playback but
    // does not unload.
    cell->setAnimation("matchWin", ui::ContentMode::scaleAspectFit, ui::AnimationLoopMode::playOnce);
    EXPECT_EQ(animation->animation(), loaded) << "nor after reuse";
    EXPECT_EQ(cell->currentName(), "matchWin");

    auto sample = std::make_shared<AnimatableDashboardCell>(ui::fromNib, ui::Rect{0, 0, 10, 10});
    auto sampleAnimation = std::make_shared<ui::AnimationView>();
    sample->animationView = sampleAnimation;
    // Set before the animation is asked for, because the flag has to stop the load as well as the
    // playback.
    sample->isSizeSampleCell = true;
    sample->setAnimation("matchWin", ui::ContentMode::scaleAspectFill, ui::AnimationLoopMode::loop);
    sample->playAnimation();
    EXPECT_EQ(sampleAnimation->animation(), nullptr);
    EXPECT_FALSE(sampleAnimation->isAnimationPlaying());
    EXPECT_EQ(sample->currentName(), "");
}

// A tablet's column is wider than the layout file's card: given its width
// before its first layout pass, the card's body still spans it.
TEST_F(DashboardCellTest, ACardGivenAWiderColumnBeforeItsFirstLayoutSpansIt) {
    DashboardAppsCell::registerLayout();
    auto apps = std::dynamic_pointer_cast<DashboardAppsCell>(
        ui::LayoutBuilderRegistry::shared().instantiateNib(DashboardAppsCell::typeName));
    ASSERT_TRUE(apps);
    // The 28 extra points make the column differ from the layout file's width, so a body stuck at
    // the file's width would fall 28 points short.
    const double width = apps->bounds().width() + 28;
    apps->setFrame({0, 0, width, apps->bounds().height()});
    apps->layoutIfNeeded();
    auto body = apps->containerView.lock();
    ASSERT_TRUE(body);
    EXPECT_DOUBLE_EQ(body->frame().width(), width);
    // Its download buttons keep to its trailing edge.
    auto button = apps->brindavelloDownloadButton.lock();
    ASSERT_TRUE(button);
    // The point is the button's right edge, converted into the body's coordinates; it may lie at
    // most 32 points in from the body's trailing edge.
    EXPECT_GE(button->convert(ui::Point{button->bounds().width(), 0}, body.get()).x, width - 32);
}

TEST_F(DashboardCellTest, TheCornerRadiusIsTheLayers) {
    cell->setCornerRadius(12);
    EXPECT_EQ(cell->cornerRadius(), 12);
    EXPECT_EQ(cell->layer().cornerRadius, 12);
}

} // namespace
} // namespace drovo::test
