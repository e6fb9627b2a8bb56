// The quiz views: the embedded one the facade makes, the full-screen screen
// the host presents, their page loads and their life cycle.
#include <gmock/gmock.h>

#include "KaveltaSDK/CleanCache.hpp"
#include "KaveltaTestSupport.hpp"
#include "support/ui/UIDriver.hpp"

namespace kaveltatest {
namespace {

using kavelta::KaveltaSDK;
using kavelta::MainController;
using kavelta::MainView;

// Tests of both kinds of view on the virtual clock: queued work runs only when a test drains or
// advances it, which lets a test look at the state before and after a later turn.
class QuizViews : public KaveltaTest {
protected:
    // One cookie and two records with different data types. The tests count on these numbers: one
    // removed cookie, and one removal for each record.
    void seedWebData() {
        ui::HTTPCookieStore::shared()->seed(
            {ui::HTTPCookie{"session", "abc", "127.0.0.1", "/", std::nullopt, fnd::Date::fromTimeIntervalSince1970(1e9)}});
        ui::WebsiteDataStore::defaultDataStore()->seed(
            {ui::WebsiteDataRecord{"127.0.0.1", {ui::WebsiteDataTypes::localStorage, ui::WebsiteDataTypes::diskCache}, {}},
             ui::WebsiteDataRecord{"cdn.example", {ui::WebsiteDataTypes::memoryCache}, {}}});
    }
};

// Checks the view straight from its layout, without the facade: the web view is pinned to its
// parent's four edges by active constraints with no offset, and is transparent.
TEST_F(QuizViews, AFreshEmbeddedViewIsReadyForThePage) {
    auto view = MainView::instanceFromNib();
    ASSERT_TRUE(view->webView());
    EXPECT_FALSE(view->isFullScreen());
    EXPECT_EQ(view->webView()->superview().get(), view.get());
    ASSERT_EQ(view->fixedConstraints().size(), 4u);
    std::vector<ui::LayoutAttribute> attributes;
    for (const auto& c : view->fixedConstraints()) {
        EXPECT_TRUE(c->isActive());
        EXPECT_EQ(c->firstItem(), view->webView());
        EXPECT_EQ(c->secondItem(), view);
        EXPECT_EQ(c->firstAttribute(), c->secondAttribute());
        EXPECT_EQ(c->multiplier(), 1);
        EXPECT_EQ(c->constant(), 0);
        attributes.push_back(c->firstAttribute());
    }
    // ElementsAre also fixes the order, so reordering the constraints in the view fails here.
    EXPECT_THAT(attributes, testing::ElementsAre(ui::LayoutAttribute::leading, ui::LayoutAttribute::trailing,
                                                 ui::LayoutAttribute::top, ui::LayoutAttribute::bottom));
    // Were the autoresizing mask translated, its own constraints would compete with the four
    // pinned edges.
    EXPECT_FALSE(view->webView()->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(view->webView()->configuration().userContentController->handlerNames().size(), 15u);
    EXPECT_TRUE(view->webView()->configuration().defaultWebpagePreferences.allowsContentJavaScript);
    EXPECT_FALSE(view->webView()->isOpaque);
    EXPECT_EQ(view->webView()->backgroundColor(), ui::Color::clear());
    EXPECT_FALSE(view->backgroundView.expired()) << "the layout connects its outlet";

    // Full screen is a one-way switch: a later call with false leaves it on.
    view->setupWebview(true);
    view->setupWebview(false);
    EXPECT_TRUE(view->isFullScreen()) << "never set back";
    // The layout's registrations hold each view until they are removed.
    for (const auto& subview : view->subviews())
        if (auto web = std::dynamic_pointer_cast<ui::WebView>(subview))
            web->configuration().userContentController->removeAllScriptMessageHandlers();
}

// Follows one embedded view through its first load and then through the reload variants, counting
// requests after each drain. The data is seeded before the view is asked for, so the first load
// has something to clear.
TEST_F(QuizViews, EveryLoadClearsTheWebDataAndIgnoresTheCaches) {
    KaveltaSDK::shared()->initialize(std::nullopt, {}, nullptr);
    seedWebData();
    auto view = KaveltaSDK::shared()->getMainView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->webView()->loadedRequests().empty()) << "the load happens on a later turn";
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(view->webView()->loadedRequests().size(), 1u);
    const auto& request = view->webView()->loadedRequests()[0];
    EXPECT_EQ(request.url.absoluteString(), quizWebHost());
    EXPECT_EQ(request.cachePolicy, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
    EXPECT_EQ(request.timeoutInterval, 60);
    EXPECT_TRUE(ui::HTTPCookieStore::shared()->cookies().empty());
    EXPECT_EQ(ui::HTTPCookieStore::shared()->removedCookies().size(), 1u);
    EXPECT_TRUE(ui::WebsiteDataStore::defaultDataStore()->records().empty());
    EXPECT_EQ(ui::WebsiteDataStore::defaultDataStore()->removals().size(), 2u) << "each record for its own types";

    // With no page navigated yet, neither an empty nor an absent address has anything to fall back
    // on, so the count stays at 1.
    view->reload(std::string());
    view->reload(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(view->webView()->loadedRequests().size(), 1u) << "never navigated: no current address";
    // Completes the pending navigation, which gives the view a current address for the empty
    // reload below.
    drovo::test::WebViewDriver(view->webView()).navigateAll();
    view->reload(std::string());
    view->reload(std::string("http://127.0.0.1:4010/leaderboards"));
    view->reload(std::string("not an address"));
    view->loadUrl(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    // Of the four calls two load: the empty address repeats the current page and the full one goes
    // where it says. The malformed and the absent address add nothing, so 1 + 2 = 3.
    ASSERT_EQ(view->webView()->loadedRequests().size(), 3u);
    EXPECT_EQ(view->webView()->loadedRequests()[1].url.absoluteString(), quizWebHost());
    EXPECT_EQ(view->webView()->loadedRequests()[2].url.absoluteString(), "http://127.0.0.1:4010/leaderboards");
}

// The image is visible only when the first page has loaded and the view is not full screen; the
// four cases cover each combination.
TEST_F(QuizViews, TheBackgroundImageShowsOnlyBehindALoadedEmbeddedPage) {
    auto view = MainView::instanceFromNib();
    auto background = view->backgroundView.lock();
    struct Case {
        bool loaded, fullScreen, hidden;
    };
    // The order matters: one view serves all cases and full screen can't be undone, so both
    // embedded cases must come first.
    for (const auto& c : std::vector<Case>{{false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}}) {
        view->firstPageLoaded = c.loaded;
        if (c.fullScreen) view->setupWebview(true);
        // Changing the flag alone is not relied on to update the image; marking the layout as
        // needed makes the next call run a pass.
        view->setNeedsLayout();
        view->layoutIfNeeded();
        EXPECT_EQ(background->isHidden(), c.hidden) << c.loaded << c.fullScreen;
    }
    // Same clean-up as in the first test: registered handlers would otherwise keep the view alive
    // after the test.
    for (const auto& subview : view->subviews())
        if (auto web = std::dynamic_pointer_cast<ui::WebView>(subview))
            web->configuration().userContentController->removeAllScriptMessageHandlers();
}

TEST_F(QuizViews, AlertsOfThePageAreAcknowledgedAtOnce) {
    KaveltaSDK::shared()->initialize(std::nullopt, {}, nullptr);
    // Goes through the facade's own main view, so the alert reaches the handling an embedding host
    // would get.
    drovo::test::WebViewDriver page(KaveltaSDK::shared()->mainView()->webView());
    EXPECT_TRUE(page.alert("Benvenuto!"));
}

// At a tablet's size the bands keep their heights across the whole width
// and the quiz takes the rest, as at the phone's.
TEST_F(QuizViews, TheFullScreenScreenFillsTheSizeItIsShownAt) {
    // Lays the same screen out at two sizes in turn. The bands stay 47 and 34 high, so the middle
    // gets 844 - 81 = 763 and then 1180 - 81 = 1099.
    KaveltaSDK::shared()->initialize(std::nullopt, {}, nullptr);
    auto quiz = std::dynamic_pointer_cast<MainController>(KaveltaSDK::shared()->getController());
    ASSERT_TRUE(quiz);
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        quiz->view()->setFrame(ui::Rect{0, 0, size.width, size.height});
        quiz->view()->layoutIfNeeded();
        const auto top = quiz->topView.lock()->frame();
        const auto middle = quiz->mainView.lock()->frame();
        const auto bottom = quiz->bottomView.lock()->frame();
        EXPECT_EQ(top, (ui::Rect{0, 0, size.width, 47})) << size.width;
        EXPECT_EQ(middle, (ui::Rect{0, 47, size.width, size.height - 47 - 34})) << size.width;
        EXPECT_EQ(bottom, (ui::Rect{0, size.height - 34, size.width, 34})) << size.width;
    }
}

// Walks one screen through creation, first showing, dismissal, a second showing and release. The
// steps build on each other, so their order can't be changed.
TEST_F(QuizViews, TheFullScreenScreenLoadsOnceAndReleasesItsPageOnDisappearing) {
    KaveltaSDK::shared()->initialize(std::nullopt, {}, nullptr);
    HostScreen screen;
    auto shown = KaveltaSDK::shared()->getController();
    auto quiz = std::dynamic_pointer_cast<MainController>(shown);
    ASSERT_TRUE(quiz);
    EXPECT_TRUE(KaveltaSDK::shared()->isRunningFullscreen());
    EXPECT_EQ(KaveltaSDK::shared()->controller(), quiz);
    EXPECT_EQ(quiz->view()->backgroundColor(), ui::Color::clear());
    auto view = quiz->mainView.lock();
    ASSERT_TRUE(view);
    // The container view exists with the layout, but its web view is still null; code that touches
    // it before the screen appears must check.
    EXPECT_FALSE(view->webView()) << "made on the first appearance";
    drovo::test::UIDriver driver(quiz);
    EXPECT_TRUE(driver.find("kavelta.topBand"));
    EXPECT_TRUE(driver.find("kavelta.bottomBand"));

    // present() also advances the virtual clock by one second, so the transition and the queued
    // first load are done before the checks.
    screen.present(quiz);
    EXPECT_TRUE(ui::Application::shared().isIdleTimerDisabled) << "the screen stays on";
    ASSERT_TRUE(view->webView());
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_FALSE(view->firstLoadCompleted);
    ASSERT_EQ(view->webView()->loadedRequests().size(), 1u);
    EXPECT_EQ(view->webView()->loadedRequests()[0].url.absoluteString(), quizWebHost());
    EXPECT_FALSE(quiz->needSetup);

    // Held separately so that the handlers and the request count can still be read after the
    // dismissal.
    auto webView = view->webView();
    quiz->dismiss(false);
    EXPECT_FALSE(ui::Application::shared().isIdleTimerDisabled);
    EXPECT_FALSE(KaveltaSDK::shared()->isRunningFullscreen());
    EXPECT_FALSE(KaveltaSDK::shared()->controller());
    // Registered handlers hold their view, so the release checked at the end depends on this
    // removal.
    EXPECT_TRUE(webView->configuration().userContentController->handlerNames().empty());

    // The set-up flag is already cleared, so a second appearance must not load again; the drain
    // gives a wrongly queued load the chance to show up.
    screen.present(quiz);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(webView->loadedRequests().size(), 1u) << "shown again: nothing new is loaded";
    quiz->dismiss(false);
    // Once the test drops its own references, anything still owning the screen, such as a
    // reference cycle, would keep the weak pointer from expiring.
    std::weak_ptr<MainController> released = quiz;
    shown.reset();
    quiz.reset();
    view.reset();
    webView.reset();
    EXPECT_TRUE(released.expired()) << "the screen goes once dismissed";
}

// The same screen class in its leaderboard form: it keeps the layout's background where the quiz
// screen has a clear one, and its single load goes to a path under the web host.
TEST_F(QuizViews, TheLeaderboardScreenLoadsTheLeaderboard) {
    KaveltaSDK::shared()->initialize(std::nullopt, {}, nullptr);
    HostScreen screen;
    auto quiz = std::dynamic_pointer_cast<MainController>(KaveltaSDK::shared()->openLeaderboards());
    ASSERT_TRUE(quiz && quiz->isLeaderboard);
    EXPECT_FALSE(quiz->view()->backgroundColor()) << "the layout's own background";
    screen.present(quiz);
    auto view = quiz->mainView.lock();
    // Unlike on the quiz screen, where this flag is still false after the first showing.
    EXPECT_TRUE(view->firstLoadCompleted);
    ASSERT_EQ(view->webView()->loadedRequests().size(), 1u);
    EXPECT_EQ(view->webView()->loadedRequests()[0].url.absoluteString(), quizWebHost() + "/leaderboards");
    quiz->dismiss(false);
}

// Calls the cleaning directly, with no view or facade involved. Cookies are gone on return, while
// records need the queue to run, so a caller can't count on an empty store straight away.
TEST_F(QuizViews, CleaningTheCacheRemovesEveryCookieAndRecord) {
    seedWebData();
    kavelta::cleanCache();
    EXPECT_TRUE(ui::HTTPCookieStore::shared()->cookies().empty()) << "cookies go at once";
    EXPECT_EQ(ui::WebsiteDataStore::defaultDataStore()->records().size(), 2u) << "records on a later turn";
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(ui::WebsiteDataStore::defaultDataStore()->records().empty());
}

} // namespace
} // namespace kaveltatest
