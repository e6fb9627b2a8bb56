// The remote animation view against a loopback server: the animation of the
// appearance, reloaded when the appearance changes; failures leave none; and
// the what's-new cell that shows it.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Core/Model/Media/PopupNewFeaturePage.hpp"
#include "Core/View/Components/UIKitTest.hpp"
#include "Core/ViewControllers/Base/RemoteAnimationView.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCell.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCellViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/RecordingCrashReporting.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "support/LoopbackServer.hpp"

namespace drovo {
namespace {

class RemoteAnimations : public test::UIKitTest {
protected:
    // The animation cache is process-wide, so it is emptied here and again at the end; otherwise a
    // load could be answered without reaching this test's server.
    void SetUp() override {
        UIKitTest::SetUp();
        services::CrashReporting::setShared(crash);
        RemoteAnimationView::removeAllCachedAnimations();
        // The two animations differ in width, 10 for light and 20 for dark, and the tests tell by
        // that which one is shown.
        server.route("/light.json", test::Route(200, {}, R"({"fr":30,"ip":0,"op":30,"w":10,"h":10})", "application/json"));
        server.route("/dark.json", test::Route(200, {}, R"({"fr":30,"ip":0,"op":90,"w":20,"h":20})", "application/json"));
        // Answers 200 with a body that is no animation, so the failure comes from reading it and
        // not from the request.
        server.route("/broken.json", test::Route(200, {}, "not an animation", "application/json"));
    }
    void TearDown() override {
        RemoteAnimationView::removeAllCachedAnimations();
        services::CrashReporting::setShared(nullptr);
        UIKitTest::TearDown();
    }
    // Both addresses are dereferenced unchecked, so the paths must form valid URLs on the server.
    RemoteLottieViewModel model(const std::string& light, const std::string& dark) const {
        return {*fnd::URL::fromString(server.url(light)), *fnd::URL::fromString(server.url(dark))};
    }
    // Loading goes over a real connection, which the virtual clock cannot hurry, so this waits in
    // real time for up to 10 s. Each round first runs the queued work, then checks, then sleeps 1
    // ms to let the load progress. It returns false on a timeout, so callers assert the result.
    static bool pumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            dispatch::TestMode::runUntilIdle();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Gives 0 without an animation, so a wait for 10 or 20 cannot end before something has loaded.
    static double animationWidth(const RemoteAnimationView& view) {
        auto animation = view.animationView->animation();
        return animation ? animation->size.width : 0;
    }
    // Failed loads, as logged.
    std::size_t failures() const {
        // A count and not a flag, so a test with two failing loads can tell the second from the
        // first.
        std::size_t n = 0;
        for (const auto& line : crash->lines())
            if (line.find("Animation not loaded from") != std::string::npos) ++n;
        return n;
    }
    test::LoopbackServer server;
    std::shared_ptr<services::RecordingCrashReporting> crash = std::make_shared<services::RecordingCrashReporting>();
};

TEST_F(RemoteAnimations, PlaysTheAnimationOfItsAppearanceAndReloadsWhenTheAppearanceChanges) {
    // Set before the view is added, so the first load already goes for the dark animation.
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);
    auto view = std::make_shared<RemoteAnimationView>(ui::Rect{0, 0, 100, 100});
    window->addSubview(view);
    EXPECT_EQ(view->animationView->superview(), view);
    EXPECT_EQ(view->animationView->frame(), view->bounds());
    view->shouldLoop = true;
    view->configure(model("/light.json", "/dark.json"));
    ASSERT_TRUE(pumpUntil([&] { return animationWidth(*view) == 20; })) << "the dark one";
    EXPECT_EQ(view->animationView->loopMode, ui::AnimationLoopMode::loop);
    EXPECT_TRUE(view->animationView->isAnimationPlaying());

    // Nothing is configured again; the view has to react to the change of appearance by itself,
    // using the model it was given.
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::light);
    ASSERT_TRUE(pumpUntil([&] { return animationWidth(*view) == 10; })) << "the light one, without a new configuration";
    // Taken once both animations have been loaded, so going back to dark must not add a request.
    auto requests = server.requests().size();
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);
    ASSERT_TRUE(pumpUntil([&] { return animationWidth(*view) == 20; }));
    EXPECT_EQ(server.requests().size(), requests) << "from the process-wide cache";
}

TEST_F(RemoteAnimations, AnAnimationThatDoesNotLoadLeavesTheViewWithoutOne) {
    auto view = std::make_shared<RemoteAnimationView>(ui::Rect{0, 0, 100, 100});
    window->addSubview(view);
    view->configure(model("/broken.json", "/broken.json"));
    // Waits for the logged failure, because the lack of an animation is just as true before the
    // load has ended and would prove nothing.
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }));
    // Runs whatever was queued along with the failure, so an animation set late would still be
    // seen.
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(view->animationView->animation());
    // No route exists for this path, so here it is the request that fails, where the load above
    // failed on its content.
    view->configure(model("/missing.json", "/missing.json")); // 404
    ASSERT_TRUE(pumpUntil([&] { return failures() == 2; }));
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(view->animationView->animation());
}

TEST_F(RemoteAnimations, AReusedWhatsNewCellDropsItsPictureAndShowsTheAnimationInALoop) {
    auto cell =
        std::dynamic_pointer_cast<PopupNewFeatureCell>(ui::LayoutBuilderRegistry::shared().instantiateNib("PopupNewFeatureCell"));
    ASSERT_TRUE(cell);
    window->addSubview(cell);
    // Only the picture and the text are given, so the animation view must be hidden. Whether the
    // picture loads plays no part in the checks.
    PopupNewFeaturePage picture{ImageItem{server.url("/picture.png"), std::nullopt, std::nullopt}, std::nullopt,
                                std::string("Con immagine"), std::string("Uno")};
    cell->configure(PopupNewFeatureCellViewModel(picture));
    EXPECT_FALSE(cell->image.lock()->isHidden());
    EXPECT_TRUE(cell->animationView.lock()->isHidden());
    EXPECT_EQ(cell->label.lock()->text(), "Con immagine");

    // Done between two pages as when a list reuses a cell; the checks below look for leftovers of
    // the first page.
    cell->prepareForReuse();
    // Just the light address is given and no dark one, so the animation to expect is the one 10
    // wide.
    PopupNewFeaturePage animated{std::nullopt, LottieItem{server.url("/light.json"), std::nullopt}, std::nullopt,
                                 std::string("Due")};
    cell->configure(PopupNewFeatureCellViewModel(animated));
    EXPECT_TRUE(cell->image.lock()->isHidden());
    // Hiding is not enough: the old picture must be dropped too, or it could show up on a later
    // page.
    EXPECT_FALSE(cell->image.lock()->image);
    auto animation = cell->animationView.lock();
    EXPECT_FALSE(animation->isHidden());
    EXPECT_TRUE(animation->shouldLoop);
    EXPECT_FALSE(cell->label.lock()->text()) << "no text on this page";
    // The loop mode is read after the load, when the inner view has its animation and the setting
    // has been applied to it.
    ASSERT_TRUE(pumpUntil([&] { return animationWidth(*animation) == 10; }));
    EXPECT_EQ(animation->animationView->loopMode, ui::AnimationLoopMode::loop);
}

} // namespace
} // namespace drovo
