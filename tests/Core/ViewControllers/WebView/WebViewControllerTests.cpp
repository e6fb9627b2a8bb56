// The in-app web page: league page addresses and their headers, video
// pages, and the screen as a person uses it (pushed or in a modal stack,
// links tapped, navigations that fail, server trust).
#include <gtest/gtest.h>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Forms/TermsView.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/ViewControllers/WebView/WebViewContent.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Dispatch/RunUntilQuiet.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Services/WebPageHTTPLoader.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/WebPage.hpp"
#include "Platform/UI/Window.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ui/UIDriver.hpp"
#include "support/ui/WebViewDriver.hpp"
#include "tests/Core/Manager/AppServicesFixture.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Fixture for the page tests. Each test starts with a bundle holding just API_KEY, a configured
// site and video host, and a key window with a plain root. Bundle and configuration are
// process-wide, so TearDown puts them back; a test that changes other shared state, such as the
// page loader or the terms factory, has to reset it itself.
class WebPageTest : public AppServicesTest {
protected:
    void SetUp() override {
        AppServicesTest::SetUp();
        previousBundle = *fnd::Bundle::main();
        // The "app-key" expected in the app_key header is read from here, so the bundle must be in
        // place before a model builds its request.
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", fnd::Value("app-key")}}));
        configure({{"sito_web", "https://www.drovo.it/"}, {"sky_video_ios", "https://video.example/embed"}});
        window = std::make_shared<ui::Window>();
        // The plain root gives the modal test something to present from; showPushed replaces it
        // with a navigation stack.
        window->setRootViewController(std::make_shared<ui::ViewController>());
        window->makeKeyAndVisible();
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        // Moves the test clock on while window and configuration still exist, so that work left
        // scheduled by a test runs now and not in the next one.
        dispatch::TestMode::advance(10);
        window.reset();
        // An empty check takes the configured hosts out of the shared values again.
        ConfigurationValues::shared().update(RLM_Check());
        fnd::Bundle::setMain(previousBundle);
        AppServicesTest::TearDown();
    }
    // A later call replaces the earlier entries instead of adding to them: after configure({}) the
    // video host from SetUp is gone, which VideoPages relies on.
    static void configure(const ServerConfigurationEntries& entries) { applyServerConfiguration(entries); }
    // Prepares what the league headers and the title need: a stored login, its league token, the
    // session's user token and a stored league. It has to run before the model is built, since the
    // request takes its headers at that point.
    void logInWithLeague() {
        logIn(7, 0, 55);
        auto realm = database();
        auto login = RLM_Login::current(realm);
        // The league token belongs to the stored login and is written through the realm's update,
        // while the user token goes to the session manager. The two values differ so that a
        // swapped header would show.
        RealmManager::updateFields(realm, [&] { login->legatoken = "league-tok"; });
        UserSessionManager::shared().setToken("user-tok");
        auto league = std::make_shared<RLM_Lega>();
        // Same 55 as in the logIn call above; the bar shows this league's name in the pushed page
        // test.
        league->id = 55;
        league->nome = "Lega degli Amici";
        store(league);
    }
    // The screen pushed as the root of a stack in the window.
    std::shared_ptr<WebViewController> showPushed(std::shared_ptr<WebViewViewModel> model,
                                                  std::function<void()> completion = nullptr) {
        auto screen = std::make_shared<WebViewController>(std::move(model), std::move(completion));
        // The stack gets a root of its own, so the page lies above it and can be popped, which is
        // how the completion is reached.
        stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(stack);
        dispatch::TestMode::runUntilIdle();
        stack->pushViewController(screen, false);
        // Running the queue after the push lets the screen hand its request to the web view, so
        // callers can read loadedRequests() as soon as they have the screen.
        dispatch::TestMode::runUntilIdle();
        return screen;
    }
    // Gives the description of the banner on show, or an empty string when there is none. An empty
    // result therefore does not tell a missing banner from a blank one; tests that care ask
    // currentBanner() itself.
    static std::string legacyText() {
        auto toast = ToastView::currentBanner();
        return toast ? toast->descriptionLabel.lock()->text().value_or("") : "";
    }
    // Reads the titles a person would see at the left of the bar: labels inside custom item views,
    // in the order found, with hidden labels left out.
    static std::vector<std::string> titleTexts(ui::ViewController& screen) {
        std::vector<std::string> texts;
        for (const auto& item : screen.navigationItem().leftBarButtonItems) {
            // Plain items such as a close button have no custom view to search.
            if (!item->customView) continue;
            for (const auto& view : UIDriver(item->customView).findAll([](const ui::View& v) {
                     return dynamic_cast<const ui::Label*>(&v) != nullptr && !v.isHidden();
                 }))
                texts.push_back(std::dynamic_pointer_cast<ui::Label>(view)->text().value_or(""));
        }
        return texts;
    }

    fnd::Bundle previousBundle;
    std::shared_ptr<ui::Window> window;
    // Stays null until showPushed is called; a second call replaces it.
    std::shared_ptr<ui::NavigationController> stack;
};

// Codes without a page, here "12" and "19", give nullopt and not some default page.
TEST_F(WebPageTest, PageCodes) {
    EXPECT_EQ(webViewContentFromRaw("12"), std::nullopt);
    EXPECT_EQ(webViewContentFromRaw("19"), std::nullopt);
    for (auto content :
         {WebViewContent::rules, WebViewContent::marketMovements, WebViewContent::honourList, WebViewContent::divisions})
        EXPECT_EQ(webViewContentFromRaw(toRaw(content)), content);
    // Literal codes are pinned as well, because the round trip above would still pass if both
    // directions changed together.
    EXPECT_EQ(toRaw(WebViewContent::divisions), "18");
    EXPECT_EQ(toRaw(WebViewContent::marketMovements), "14");
}

TEST_F(WebPageTest, LeaguePagesCarryTheApplicationsHeadersOnlyOnTheSite) {
    logInWithLeague();
    // The suffix lands behind the page's own code: s=5 for editCompetition, then id=345.
    WebViewViewModel page(WebViewContent::editCompetition, competitionSuffix(345));
    ASSERT_TRUE(page.urlRequest);
    EXPECT_EQ(page.urlRequest->url.absoluteString(), "https://www.drovo.it/v1_utente/login?s=5&id=345");
    EXPECT_EQ(page.urlRequest->timeoutInterval, 60);
    EXPECT_EQ(
        page.urlRequest->httpHeaderFields,
        (std::map<std::string, std::string>{{"app_key", "app-key"}, {"user_token", "user-tok"}, {"lega_token", "league-tok"}}));
    EXPECT_EQ(page.subtitle, "editCompetition_subtitle");
    EXPECT_EQ(page.title, std::nullopt);

    // Each address differs from the site in one respect: host, scheme, port, and finally a host
    // that merely begins with the site's name, which a plain prefix comparison would let through.
    // The headers carry the user's tokens, so none of these may receive them.
    for (const char* other : {"https://elsewhere.example/page", "http://www.drovo.it/page", "https://www.drovo.it:8443/page",
                              "https://www.drovo.it.example/page"}) {
        // A model built from a title has no address yet; load() supplies it and decides about the
        // headers.
        WebViewViewModel foreign(std::string("t"), std::nullopt);
        foreign.load(fnd::URL::fromString(other));
        ASSERT_TRUE(foreign.urlRequest) << other;
        EXPECT_TRUE(foreign.urlRequest->httpHeaderFields.empty()) << other;
    }
    WebViewViewModel same(std::string("t"), std::nullopt);
    // Letter case in the host and the explicit default port 443 do not make another site, so the
    // comparison cannot be one of raw text. All three headers are expected.
    same.load(fnd::URL::fromString("https://WWW.drovo.it:443/x"));
    EXPECT_EQ(same.urlRequest->httpHeaderFields.size(), 3u);
}

TEST_F(WebPageTest, WithoutSiteThePageFailsWithAToast) {
    // "::" gives no usable address. The toast comes from building the model alone, since no screen
    // exists in this test.
    configure({{"sito_web", "::"}});
    WebViewViewModel page(WebViewContent::rules, "");
    EXPECT_FALSE(page.urlRequest);
    EXPECT_EQ(legacyText(), "Impossibile caricare il contenuto");
    EXPECT_TRUE(ToastView::currentBanner()->isError);
}

TEST_F(WebPageTest, VideoPages) {
    auto screen = WebViewController::video(42, std::string("Gol"), std::string("Serie A"));
    ASSERT_TRUE(screen);
    // Refers to the optional inside the screen's model, so it is usable only as long as screen
    // lives.
    const auto& request = screen->viewModel()->urlRequest;
    ASSERT_TRUE(request);
    // The identifier is the whole query, without a parameter name: 42 becomes "?42" behind the
    // configured host.
    EXPECT_EQ(request->url.absoluteString(), "https://video.example/embed?42");
    EXPECT_TRUE(request->httpHeaderFields.empty()) << "the video host is another site";
    auto events = analytics->events();
    ASSERT_FALSE(events.empty());
    // Only the latest event is compared, since others may have been recorded earlier. Its
    // parameters hold the identifier as an integer and the first text; the second text, "Serie A",
    // is not sent.
    EXPECT_EQ(events.back().name, "event_video_play");
    EXPECT_EQ(events.back().parameters,
              (fnd::Value::Object{{"video_id", fnd::Value(std::int64_t{42})}, {"video_title", fnd::Value("Gol")}}));

    // Configuration is replaced twice to reach both refusals: no host at all, then a host that
    // cannot be made into an address. In either case the factory returns null, so callers must
    // check before presenting.
    configure({});
    EXPECT_FALSE(WebViewController::video(42, std::nullopt, std::nullopt)) << "no host, no screen";
    configure({{"sky_video_ios", "::"}});
    EXPECT_FALSE(WebViewController::video(42, std::nullopt, std::nullopt));
}

TEST_F(WebPageTest, APushedPageLoadsAndTitlesItselfWithTheLeague) {
    logInWithLeague();
    int disappeared = 0;
    auto screen = showPushed(std::make_shared<WebViewViewModel>(WebViewContent::rules, ""), [&] { ++disappeared; });
    // Exactly one request: showing the screen must not load the page twice.
    ASSERT_EQ(screen->webView()->loadedRequests().size(), 1u);
    EXPECT_EQ(screen->webView()->loadedRequests()[0].httpHeaderFields.at("lega_token"), "league-tok");
    // League name first, page subtitle second. Both are labels in the bar, which is why the
    // screen's own title is expected to be empty.
    EXPECT_EQ(titleTexts(*screen), (std::vector<std::string>{"Lega degli Amici", "rules_subtitle"}));
    EXPECT_EQ(screen->title(), "");
    EXPECT_EQ(screen->preferredStatusBarStyle(), ui::StatusBarStyle::lightContent);

    WebViewDriver page(screen->webView());
    // Plays the pending request through to its end; the full and hidden progress bar below is the
    // result of that finish.
    EXPECT_EQ(page.navigate(), ui::Navigation::State::finished);
    EXPECT_DOUBLE_EQ(screen->progressBar()->progress(), 1.0);
    EXPECT_TRUE(screen->progressBar()->isHidden());

    stack->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    // The completion counts one run for the pop. Neither loading nor finishing the page may have
    // called it before, or the count would be higher.
    EXPECT_EQ(disappeared, 1);
}

TEST_F(WebPageTest, LinksOutsideTheWebOpenOutsideAndWebLinksLoadAnewWithoutHeaders) {
    logInWithLeague();
    // Schemes the application reports as openable; the mailto link below depends on it.
    ui::Application::shared().setOpenableSchemes({"mailto", "tel"});
    auto screen = showPushed(std::make_shared<WebViewViewModel>(WebViewContent::participants, ""));
    WebViewDriver page(screen->webView());
    ASSERT_EQ(page.navigate(), ui::Navigation::State::finished);
    // A second page, so there is one to go back to.
    screen->webView()->load(ui::WebRequest(*fnd::URL::fromString("https://www.drovo.it/other")));
    ASSERT_EQ(page.navigate(), ui::Navigation::State::finished);

    // The page itself must not follow the link: its navigation is cancelled and the address goes
    // to the application instead.
    EXPECT_EQ(page.tapLink("mailto:info@drovo.it"), ui::Navigation::State::cancelled);
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    EXPECT_EQ(ui::Application::shared().openedURLs()[0].absoluteString(), "mailto:info@drovo.it");
    // Going back is a navigation of its own and has to be played out before the address is read.
    // It returns from /other to the participants page, s=2.
    page.navigateAll();
    EXPECT_EQ(screen->webView()->url()->absoluteString(), "https://www.drovo.it/v1_utente/login?s=2") << "the page went back";

    // Counted after the step back, so that the one extra load below can only come from the tapped
    // link.
    const auto loads = screen->webView()->loadedRequests().size();
    // A web link is cancelled too, but then loaded by the screen as a request of its own. That is
    // why the tap reports cancelled while the list of loads grows by one.
    EXPECT_EQ(page.tapLink("https://secure.example/page"), ui::Navigation::State::cancelled);
    ASSERT_EQ(screen->webView()->loadedRequests().size(), loads + 1);
    const auto& again = screen->webView()->loadedRequests().back();
    EXPECT_EQ(again.url.absoluteString(), "https://secure.example/page");
    EXPECT_TRUE(again.httpHeaderFields.empty());
    EXPECT_EQ(page.navigate(), ui::Navigation::State::finished);
}

// Goes through failures before and after a page has begun to arrive, first with errors that must
// stay silent, then with errors that must be told. The silent ones come first, so no earlier
// banner can disturb the checks for none.
TEST_F(WebPageTest, FailedNavigations) {
    auto screen = showPushed(std::make_shared<WebViewViewModel>(WebViewContent::rules, ""));
    WebViewDriver page(screen->webView());
    page.navigateFailingProvisionally(fnd::Error(fnd::Error::urlErrorDomain, -999));
    EXPECT_FALSE(ToastView::currentBanner()) << "a cancelled navigation says nothing";
    EXPECT_TRUE(screen->progressBar()->isHidden());
    // The failed navigation is over, so a new one is needed before the driver can fail it again.
    screen->webView()->reload();
    page.navigateFailing(fnd::Error("WebKitErrorDomain", 102));
    EXPECT_FALSE(ToastView::currentBanner());

    screen->webView()->load(ui::WebRequest(*fnd::URL::fromString("https://www.drovo.it/a")));
    // The error brings a localized description, and the toast shows exactly that.
    page.navigateFailingProvisionally(
        fnd::Error(fnd::Error::urlErrorDomain, -1009, {{fnd::Error::localizedDescriptionKey, "Connessione assente."}}));
    EXPECT_EQ(legacyText(), "Connessione assente.");
    screen->webView()->load(ui::WebRequest(*fnd::URL::fromString("https://www.drovo.it/b")));
    // This error has no localized description. Its first argument is the domain, and that text is
    // what the toast falls back to.
    page.navigateFailing(fnd::Error("Pagina non trovata", 5));
    EXPECT_EQ(legacyText(), "Pagina non trovata");
}

TEST_F(WebPageTest, AModalPageClosesItselfAndTrustsOnlyWhatEvaluates) {
    auto model = std::make_shared<WebViewViewModel>(std::string("Guida"), std::nullopt);
    model->load(fnd::URL::fromString("https://www.drovo.it/guida"));
    auto screen = std::make_shared<WebViewController>(model);
    auto modal = std::make_shared<ModalNavigationController>(screen);
    window->rootViewController()->present(modal, false);
    dispatch::TestMode::runUntilIdle();
    // Being the root of a modal stack, the screen has no page to go back to, so its left item is a
    // close button.
    auto close = screen->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->title, "close");
    EXPECT_EQ(screen->title(), "Guida");

    WebViewDriver page(screen->webView());
    // The second argument says whether the server's trust evaluates. If it does, the challenge is
    // answered with a credential made from that trust.
    auto trusted = page.serverTrustChallenge("www.drovo.it", true);
    EXPECT_EQ(trusted.disposition, ui::AuthChallengeDisposition::useCredential);
    EXPECT_TRUE(trusted.credentialForServerTrust);
    // A trust that does not evaluate cancels the challenge outright; it is not handed on to
    // default handling, so the connection cannot go ahead.
    EXPECT_EQ(page.serverTrustChallenge("evil.example", false).disposition,
              ui::AuthChallengeDisposition::cancelAuthenticationChallenge);

    close->action(*close);
    // Time has to pass for the dismissal to complete before the presented screen is checked.
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(window->rootViewController()->presentedViewController());
}

} // namespace

TEST_F(WebPageTest, TheKitsTermsLinkOpensAnUntitledWebPageOfItsAddress) {
    // Registration is what installs the default factory read on the next line, so it must come
    // first.
    registerShellResources();
    auto factory = TermsView::defaultPageFactory();
    ASSERT_TRUE(factory);
    // The factory promises only a general controller; the cast gives null if it made anything but
    // the web screen.
    auto page = std::dynamic_pointer_cast<WebViewController>(factory(*fnd::URL::fromString("https://www.drovo.test/termini")));
    // The factory is process-wide and is cleared before the assertions, which could otherwise
    // leave the test early with it still set. The page already made is not affected.
    TermsView::setDefaultPageFactory(nullptr);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewModel()->title, std::nullopt);
    EXPECT_EQ(page->viewModel()->subtitle, std::nullopt);
    ASSERT_TRUE(page->viewModel()->urlRequest);
    EXPECT_EQ(page->viewModel()->urlRequest->url.absoluteString(), "https://www.drovo.test/termini");
}

namespace {

// A page of the site through the program's own loader, from a server on
// loopback: only a success of an HTML type is shown; an error page, a reply
// of data or of plain text leaves the screen without a page and says why.
TEST_F(WebPageTest, OnlyAReplyThatIsAPageIsShown) {
    drovo::test::LoopbackServer site;
    site.route("/page", drovo::test::Route(200, {}, "<html><body><p>Regolamento della lega</p></body></html>",
                                           "text/html; charset=utf-8"));
    // The body is cut short on purpose: the reply has to be refused for its type, without its
    // content mattering.
    site.route("/json", drovo::test::Route(200, {}, "{\"success\":true,\"data\":{\"id\":1e400", "application/json"));
    // An HTML type alone is not enough. This reply and /missing differ from the accepted page by
    // their status.
    site.route("/error", drovo::test::Route(500, {}, "<html><body>Internal Server Error</body></html>", "text/html"));
    site.route("/text", drovo::test::Route(200, {}, std::string(4096, 'x'), "text/plain"));
    site.route("/missing", drovo::test::Route(404, {}, "<html><body>Not Found</body></html>", "text/html"));
    // Replies now come over a real connection instead of from the driver. The loader is shared by
    // the whole process, hence the null installed at the end.
    ui::WebPageLoader::install(std::make_shared<services::WebPageHTTPLoader>());
    struct Case {
        const char* path;
        bool shown;
    } cases[] = {{"/page", true}, {"/json", false}, {"/error", false}, {"/text", false}, {"/missing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Clears the previous case's banner; otherwise a refusal that said nothing would pass on
        // the text left by the one before it.
        ToastView::hideBanner(false);
        auto model = std::make_shared<WebViewViewModel>(std::string("Regolamento"), std::nullopt);
        model->load(fnd::URL::fromString(site.url(c.path)));
        auto screen = showPushed(model);
        // Waits in short rounds, 50 at most, so a load that never ends fails the checks below
        // instead of hanging the run.
        for (int i = 0; i < 50 && screen->webView()->isLoading(); ++i) dispatch::runUntilQuiet(0.05, 2);
        auto page = screen->webView()->page();
        if (c.shown) {
            ASSERT_TRUE(page);
            // A rectangle far larger than the page, so text counts wherever the layout puts it.
            const auto texts = page->texts(ui::Rect{0, 0, 10000, 10000});
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Regolamento della lega"), texts.end())
                << ::testing::PrintToString(texts);
            EXPECT_EQ(legacyText(), "");
        } else {
            EXPECT_FALSE(page) << "the reply was shown as a page";
            // The four refusals share one fixed text; neither the status nor the type is told to
            // the person.
            EXPECT_EQ(legacyText(), WebViewViewModel::loadFailureText);
        }
        EXPECT_TRUE(screen->progressBar()->isHidden());
    }
    ui::WebPageLoader::install(nullptr);
}

// A site whose server does not answer (nothing listens at its port): the
// page tells the transport's failure, as the system words it, on a blank
// page rather than a black one.
TEST_F(WebPageTest, APageWhoseServerDoesNotAnswerToastsTheFailureOnABlankPage) {
    std::string address;
    {
        // The server lives only inside this block. Once it is destroyed its port is free, which
        // leaves a well-formed loopback address that nobody answers.
        drovo::test::LoopbackServer gone;
        address = gone.url("/regolamento");
    }
    ui::WebPageLoader::install(std::make_shared<services::WebPageHTTPLoader>());
    auto model = std::make_shared<WebViewViewModel>(std::string("Regolamento"), std::nullopt);
    model->load(fnd::URL::fromString(address));
    auto screen = showPushed(model);
    for (int i = 0; i < 100 && screen->webView()->isLoading(); ++i) dispatch::runUntilQuiet(0.05, 2);
    EXPECT_FALSE(screen->webView()->isLoading());
    EXPECT_FALSE(screen->webView()->page());
    const std::string told = legacyText();
    EXPECT_FALSE(told.empty()) << "the failure is told";
    // No reply came at all, so the fixed text for unsuitable replies would be wrong here; the
    // transport's own message must come through.
    EXPECT_NE(told, WebViewViewModel::loadFailureText) << "in the transport's own words";
    const auto background = screen->webView()->backgroundColor();
    ASSERT_TRUE(background);
    // Without a page the web view's own background is what is seen. In light style one colour
    // channel above 0.9 is enough to rule out black.
    EXPECT_GT(background->resolved(ui::UserInterfaceStyle::light).red, 0.9) << "a blank page, not a black one";
    EXPECT_TRUE(screen->progressBar()->isHidden());
    ui::WebPageLoader::install(nullptr);
}

} // namespace
