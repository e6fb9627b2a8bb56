// The shared loading overlay: nesting, fading, touches and threads.
#include <gmock/gmock.h>

#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

class LoadingOverlay : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        overlay = ActivityIndicatorView::shared(); // made after the kit's layouts, as at start-up
    }
    void TearDown() override {
        // Every test leaves the shared overlay hidden.
        dispatch::TestMode::advance(1);
        EXPECT_EQ(overlay->counter(), 0);
        EXPECT_FALSE(overlay->superview());
        UIKitTest::TearDown();
    }
    bool onScreen() const { return overlay->superview() == window; }
    std::shared_ptr<ActivityIndicatorView> overlay;
};

TEST_F(LoadingOverlay, NestedShowsKeepItUntilTheLastHideWhichCompletesAfterTheFade) {
    overlay->show();
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(overlay->frame(), window->bounds());
    EXPECT_TRUE(overlay->animationView.lock()->isAnimationPlaying());
    overlay->show();
    EXPECT_EQ(overlay->counter(), 2);

    int first = 0, second = 0;
    overlay->hide([&] { ++first; });
    EXPECT_EQ(first, 1) << "shows still outstanding: at once";
    EXPECT_TRUE(onScreen());
    overlay->hide([&] { ++second; });
    EXPECT_EQ(overlay->counter(), 0);
    EXPECT_FALSE(overlay->animationView.lock()->isAnimationPlaying());
    dispatch::TestMode::advance(0.24);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(onScreen());
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(onScreen());
}

TEST_F(LoadingOverlay, AnUnmatchedHideResetsTheCounterAndStillCompletesAfterTheFade) {
    int done = 0;
    overlay->hide([&] { ++done; });
    EXPECT_EQ(overlay->counter(), 0);
    EXPECT_EQ(done, 0);
    dispatch::TestMode::advance(0.26);
    EXPECT_EQ(done, 1);
    overlay->show();
    EXPECT_EQ(overlay->counter(), 1);
    overlay->hide();
}

TEST_F(LoadingOverlay, AShowDuringTheFadeOutKeepsItOnScreen) {
    overlay->show();
    int done = 0;
    overlay->hide([&] { ++done; });
    dispatch::TestMode::advance(0.1);
    overlay->show();
    dispatch::TestMode::advance(0.3);
    EXPECT_EQ(done, 1) << "the hide's completion runs";
    EXPECT_TRUE(onScreen()) << "the fade's end leaves a shown overlay alone";
    EXPECT_EQ(overlay->counter(), 1);
    overlay->hide();
}

TEST_F(LoadingOverlay, TakesEveryTouchUnlessTheLastShowLetsThemThrough) {
    auto below = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    window->insertSubview(below, 0);
    overlay->show(false);
    dispatch::TestMode::advance(0.3); // faded in
    auto hit = window->hitTest({200, 100});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->isDescendant(overlay.get()));
    overlay->show(true);
    EXPECT_EQ(window->hitTest({200, 100}), below);
    overlay->hide();
    overlay->hide();
}

TEST_F(LoadingOverlay, AShowFromAnotherQueueWaitsForTheMainQueue) {
    std::int64_t counterInside = -1;
    dispatch::Queue::global()->async([&] {
        overlay->show();
        counterInside = overlay->counter();
    });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(counterInside, 0);
    EXPECT_EQ(overlay->counter(), 1);
    EXPECT_TRUE(onScreen());
    dispatch::Queue::global()->async([&] { overlay->hide(); });
    dispatch::TestMode::runUntilIdle();
}

TEST_F(LoadingOverlay, OneMadeFromALayoutFollowsTheApplicationsActivity) {
    std::shared_ptr<ActivityIndicatorView> fromLayout;
    ui::LayoutBuilderRegistry::shared().registerNib("LoadingHost", [&](ui::NibOwner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 200, 200});
        fromLayout = std::make_shared<ActivityIndicatorView>(ui::fromNib, ui::Rect{0, 0, 200, 200});
        auto animation = std::make_shared<ui::AnimationView>(ui::Rect{0, 0, 80, 80});
        animation->setAnimationNamed(ActivityIndicatorView::animationName);
        fromLayout->addSubview(animation);
        fromLayout->animationView = animation;
        root->addSubview(fromLayout);
        return root;
    });
    auto root = ui::LayoutBuilderRegistry::shared().instantiateNib("LoadingHost");
    auto animation = fromLayout->animationView.lock();
    EXPECT_EQ(animation->loopMode, ui::AnimationLoopMode::loop);
    fnd::NotificationCenter::defaultCenter().post(ui::Notifications::didBecomeActive);
    EXPECT_TRUE(animation->isAnimationPlaying());
    fnd::NotificationCenter::defaultCenter().post(ui::Notifications::willEnterForeground);
    EXPECT_FALSE(animation->isAnimationPlaying());
}

} // namespace
} // namespace drovo
