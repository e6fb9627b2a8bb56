// The web view fetching for real, over the HTTP client, from a loopback
// server: the exchange reported to the delegate, the page drawn and read, a
// tapped link put to the policy, bad pages, and the test driver still taking
// over a view it drives.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Services/WebPageHTTPLoader.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/WebPage.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ui/WebViewDriver.hpp"

namespace {

using drovo::test::LoopbackServer;
using drovo::test::pumpUntil;
using drovo::test::Route;

// Keeps what the view tells its delegate as text lines in order of arrival, so a test can compare
// a whole exchange with one vector. The fixture's progress subscription appends to the same list,
// which is how a test sees where progress falls between start and finish.
struct LoadJournal : ui::NavigationDelegate {
    std::vector<std::string> events;
    std::vector<ui::NavigationType> askedTypes;
    ui::NavigationActionPolicy policy = ui::NavigationActionPolicy::allow;
    // Set on a finish and on a provisional failure alike, so a wait ends whichever way the load
    // goes. It has to be cleared before a new load, or the wait returns at once on the previous
    // one's end. A navigation the policy refuses leaves it false.
    bool ended = false;

    // Answers inside the call with whatever the policy field holds at that moment, so a test
    // changes the verdict by setting the field before it navigates. The path alone is recorded,
    // which keeps the server's host and port out of the expected lines.
    void decidePolicyForNavigationAction(ui::WebView&, const ui::NavigationAction& action, PolicyHandler handler) override {
        events.push_back("policy " + action.request.url.path());
        askedTypes.push_back(action.navigationType);
        handler(policy);
    }
    void didStartProvisionalNavigation(ui::WebView&, const ui::Navigation&) override { events.push_back("start"); }
    void didFinishNavigation(ui::WebView&, const ui::Navigation&) override {
        events.push_back("finish");
        ended = true;
    }
    // Domain and code are joined into one line, such as "failProvisional NSURLErrorDomain -1004",
    // so one comparison checks both.
    void didFailProvisionalNavigation(ui::WebView&, const ui::Navigation&, const fnd::Error& e) override {
        events.push_back("failProvisional " + e.domain() + " " + std::to_string(e.code()));
        ended = true;
    }
};

// The text has to lie whole inside one entry; a phrase split over two entries is not found.
bool has(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class WebViewLoadingTest : public drovo::test::DispatchTestMode {
protected:
    // The loader is installed through a static call and so is not tied to this fixture's lifetime;
    // TearDown takes it out again. A new data store for each test keeps the cookies one test seeds
    // from reaching the next.
    void SetUp() override {
        DispatchTestMode::SetUp();
        ui::WebPageLoader::install(std::make_shared<services::WebPageHTTPLoader>());
        ui::WebViewConfiguration configuration;
        configuration.websiteDataStore = std::make_shared<ui::WebsiteDataStore>();
        store = configuration.websiteDataStore;
        webView = std::make_shared<ui::WebView>(ui::Rect{0, 0, 320, 480}, configuration);
        webView->navigationDelegate = journal;
        // The cast cuts the fraction off, so 0.1, 0.5 and 1 become 10, 50 and 100, while 0.29
        // would give 28, since its product falls just under 29. The callback captures the fixture
        // and must be disposed before the fixture goes.
        subscription = webView->estimatedProgressStream().subscribe(
            [this](double p) { journal->events.push_back("progress " + std::to_string(int(p * 100))); });
    }
    // The order matters: first the subscription, whose callback points into this fixture, then the
    // view, then the work still queued, which drains while the loader and the dispatch test mode
    // are in place. The loader and the base class follow once nothing is left to use them.
    void TearDown() override {
        subscription.dispose();
        webView.reset();
        dispatch::TestMode::runUntilIdle();
        ui::WebPageLoader::install(nullptr);
        DispatchTestMode::TearDown();
    }
    // True says that the load ended, not that it succeeded; the caller reads the outcome from the
    // journal. The address is dereferenced without a check, so it must parse. The cache policy
    // keeps a stored answer from standing in for the server.
    bool loadAndWait(const std::string& url, double timeout = ui::WebRequest::defaultTimeoutInterval) {
        journal->ended = false;
        webView->load(ui::WebRequest(*fnd::URL::fromString(url), http::CachePolicy::reloadIgnoringLocalCacheData, timeout));
        return pumpUntil([&] { return journal->ended; });
    }
    // A view without a scroll view reads as no text at all, so a check for expected words fails
    // instead of crashing.
    std::vector<std::string> shownTexts() const {
        auto scroll = webView->scrollView();
        return scroll ? scroll->visibleTexts() : std::vector<std::string>{};
    }

    LoopbackServer server;
    // Held by the fixture too, so the events can still be read whatever the view keeps of its
    // delegate.
    std::shared_ptr<LoadJournal> journal = std::make_shared<LoadJournal>();
    // The same store the view was configured with, kept so a test can seed cookies after SetUp has
    // built the view.
    std::shared_ptr<ui::WebsiteDataStore> store;
    std::shared_ptr<ui::WebView> webView;
    rx::Disposable subscription;
};

TEST_F(WebViewLoadingTest, FetchesThePageWithItsHeadersAndCookiesReportsTheExchangeAndShowsIt) {
    std::string body = "<html><head><title>Regolamento</title></head><body><h1>Regolamento</h1>";
    // Sixty paragraphs in a view 480 high would leave 8 points apiece, so the page has to scroll
    // and the link after them starts out of sight.
    for (int i = 0; i < 60; ++i) body += "<p>Regola numero " + std::to_string(i) + "</p>";
    body += "<p><a href=\"/divisioni\">Divisioni</a></p><img src=\"/logo.png\" width=\"8\" height=\"8\"></body></html>";
    server.route("/regole", Route(200, {}, body, "text/html; charset=utf-8"));
    // Text served under a picture's content type: the image is fetched but cannot be decoded, and
    // the navigation still has to finish.
    server.route("/logo.png", Route(200, {}, "not a picture at all", "image/png"));
    // Two cookies in one store, the second for another domain; if the host were not compared, both
    // would travel in the Cookie header.
    store->httpCookieStore()->seed({ui::HTTPCookie{"sessione", "abc", "127.0.0.1", "/", std::nullopt, fnd::Date::now()},
                                    ui::HTTPCookie{"altrove", "x", "example.org", "/", std::nullopt, fnd::Date::now()}});

    // Built by hand instead of through loadAndWait because the request carries a header of its
    // own.
    ui::WebRequest request(*fnd::URL::fromString(server.url("/regole")));
    request.httpHeaderFields["X-App"] = "drovo";
    journal->ended = false;
    webView->load(request);
    ASSERT_TRUE(pumpUntil([&] { return journal->ended; }));
    // The image is a request of its own, and the end of the navigation does not say it has reached
    // the server, so the count is waited for separately: one for the page, one for the image.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 2; })) << "the image is fetched too";
    dispatch::TestMode::runUntilIdle();

    // Comparing the whole vector also catches a repeated or an extra event, which a search for
    // single lines would let through.
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"policy /regole", "start", "progress 10", "progress 50", "progress 100", "finish"}));
    const auto requests = server.requests();
    // The page is entry 0, because the image's address is known only once the page's markup has
    // been read.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].header("X-App"), "drovo");
    EXPECT_EQ(requests[0].header("Cookie"), "sessione=abc") << "only the cookies of the host";
    EXPECT_EQ(webView->title(), "Regolamento");
    EXPECT_FALSE(webView->isLoading());

    // The page at the view's width, read from its top; it scrolls to the rest.
    auto texts = shownTexts();
    EXPECT_TRUE(has(texts, "Regolamento"));
    EXPECT_FALSE(has(texts, "Divisioni"));
    auto scroll = webView->scrollView();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->contentSize().width, 320);
    EXPECT_GT(scroll->contentSize().height, 480);
    // The offset is that of the last screenful: content 2000 high would give 1520 and show 1520 to
    // 2000.
    scroll->setContentOffset({0, scroll->contentSize().height - 480}, false);
    EXPECT_TRUE(has(shownTexts(), "Divisioni"));
    // No other paragraph can match here, since number 10 reads "numero 10" and does not contain
    // "numero 0".
    EXPECT_FALSE(has(shownTexts(), "Regola numero 0"));

    // Drawn by the toolkit's renderer: the heading leaves ink on white.
    scroll->setContentOffset({0, 0}, false);
    auto picture = ui::renderImage(ui::Size{320, 480}, 1, true, [&](ui::GraphicsContext& g) { ui::drawViewTree(g, *webView); });
    ASSERT_TRUE(picture && picture->bitmap());
    // Looks at the top 80 rows, 25,600 pixels, and counts those whose red is under one half. White
    // has full red, so the count stays at zero if the heading is not drawn; the offset was put
    // back to the top for this reason.
    int dark = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 320; ++x) dark += picture->bitmap()->pixel(x, y).red < 0.5 ? 1 : 0;
    EXPECT_GT(dark, 50);
}

TEST_F(WebViewLoadingTest, FailuresComeInTheURLLoadingDomainWithThePlatformsCodes) {
    // The 3 second delay outlasts the 0.5 second limit of the time-out case, and it also holds the
    // later load open long enough to be stopped.
    Route slow(200, {}, "<p>tardi</p>", "text/html");
    slow.delaySeconds = 3;
    server.route("/lenta", slow);
    // Redirects to itself, so following it never reaches a page.
    server.route("/giro", Route(302, {{"Location", "/giro"}}, ""));
    // The address is taken while this server runs and used after it has stopped, which gives a
    // port where nothing answers.
    LoopbackServer closed;
    const std::string refused = closed.url("/niente");
    closed.stop();

    struct Case {
        const char* name;
        std::string url;
        double timeout;
        long code;
    };
    const Case cases[] = {
        {"no connection", refused, 10, -1004},
        {"time-out", server.url("/lenta"), 0.5, -1001},
        {"redirect loop", server.url("/giro"), 10, -1007},
    };
    for (const auto& c : cases) {
        // Emptied on each pass, so that the last event read below belongs to this case and not to
        // the one before.
        journal->events.clear();
        ASSERT_TRUE(loadAndWait(c.url, c.timeout)) << c.name;
        ASSERT_FALSE(journal->events.empty()) << c.name;
        EXPECT_EQ(journal->events.back(), "failProvisional NSURLErrorDomain " + std::to_string(c.code)) << c.name;
        EXPECT_FALSE(webView->isLoading()) << c.name;
    }

    // Stopped while it loads: cancelled.
    journal->events.clear();
    journal->ended = false;
    webView->load(ui::WebRequest(*fnd::URL::fromString(server.url("/lenta"))));
    // The third event is the first progress step, after the policy and the start, so the load is
    // under way when it is stopped.
    ASSERT_TRUE(pumpUntil([&] { return journal->events.size() >= 3; }));
    webView->stopLoading();
    ASSERT_TRUE(pumpUntil([&] { return journal->ended; }));
    EXPECT_EQ(journal->events.back(), "failProvisional NSURLErrorDomain -999");
}

TEST_F(WebViewLoadingTest, AnHTTPErrorPageIsShownAsAPage) {
    // A 404 is still an answer with a body, so the navigation finishes; the provisional failure is
    // kept for loads that get no usable answer.
    server.route("/manca", Route(404, {}, "<p>Pagina non trovata</p>", "text/html"));
    ASSERT_TRUE(loadAndWait(server.url("/manca")));
    EXPECT_EQ(journal->events.back(), "finish");
    ASSERT_TRUE(webView->page());
    EXPECT_TRUE(has(shownTexts(), "Pagina non trovata"));
}

TEST_F(WebViewLoadingTest, ATappedLinkIsALinkActivatedNavigationPutToThePolicy) {
    // The relative address resolves against the page's own, so from /indice it becomes /divisioni.
    server.route("/indice", Route(200, {}, "<p><a href=\"divisioni\">Divisioni</a></p>", "text/html"));
    server.route("/divisioni", Route(200, {}, "<p>Girone A</p>", "text/html"));
    ASSERT_TRUE(loadAndWait(server.url("/indice")));

    // Refused: nothing is fetched and the page stays.
    journal->policy = ui::NavigationActionPolicy::cancel;
    journal->events.clear();
    // A true result says a link with this text was found and tapped, not that the navigation went
    // ahead: the policy refuses it here. The second call finds no link and must add no event.
    ASSERT_TRUE(webView->tapLink("Divisioni"));
    EXPECT_FALSE(webView->tapLink("Nessun link"));
    // The wait ends at the first event; running the queue dry afterwards gives a start or a finish
    // the chance to show up, so the comparison proves that neither came.
    pumpUntil([&] { return !journal->events.empty(); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(journal->events, std::vector<std::string>{"policy /divisioni"});
    EXPECT_EQ(journal->askedTypes.back(), ui::NavigationType::linkActivated);
    EXPECT_EQ(server.requestCount(), 1u);

    // Allowed, by a tap on the link's place: the linked page, the first one on the back list.
    journal->policy = ui::NavigationActionPolicy::allow;
    journal->ended = false;
    auto scroll = webView->scrollView();
    ASSERT_TRUE(scroll);
    ASSERT_FALSE(scroll->gestureRecognizers().empty());
    auto tap = std::dynamic_pointer_cast<ui::TapGestureRecognizer>(scroll->gestureRecognizers().front());
    ASSERT_TRUE(tap);
    // The link is the page's sole content, so a point near the top left corner falls on it. This
    // goes through the recognizer, where the refused case called tapLink.
    tap->tap({10, 20});
    ASSERT_TRUE(pumpUntil([&] { return journal->ended; }));
    EXPECT_EQ(journal->askedTypes.back(), ui::NavigationType::linkActivated);
    EXPECT_TRUE(has(shownTexts(), "Girone A"));
    // One entry, the page just left; the refused navigation added none.
    ASSERT_EQ(webView->backList().size(), 1u);
    EXPECT_EQ(webView->backList()[0].path(), "/indice");
}

TEST_F(WebViewLoadingTest, BadPagesEndInADrawnPage) {
    std::string huge = "<p>inizio</p><p>";
    // A single unbroken run of 10,485,760 characters in a paragraph that is never closed. The text
    // looked for stands in the paragraph before it.
    huge += std::string(10 * 1024 * 1024, 'x');
    std::string deep;
    // Each round opens two elements and closes none, so the nesting reaches 100,000 levels, where
    // a walk using one call per level could exhaust the stack.
    for (int i = 0; i < 50000; ++i) deep += "<div><span>";
    deep = "<p>in cima</p>" + deep + "fondo";
    struct Case {
        const char* name;
        std::string body;
        std::string shows;
    };
    const Case cases[] = {
        {"ten megabytes", huge, "inizio"},
        {"deep nesting", deep, "in cima"},
        {"broken markup", "<p>rotto<b><i></p></table><td>cella<<>", "rotto"},
        {"an image that will not decode", "<p>con immagine</p><img src=\"/rotta.png\">", "con immagine"},
        {"plain text", "<b>non markup</b>", "<b>non markup</b>"},
    };
    server.route("/rotta.png", Route(200, {}, std::string(100, '\x89'), "image/png"));
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = "/pagina" + std::to_string(n++);
        // The content type is chosen by the case's name, so renaming the "plain text" row would
        // serve it as markup and its tags would no longer show as characters.
        server.route(path, Route(200, {}, c.body, std::string(c.name) == "plain text" ? "text/plain" : "text/html"));
        journal->events.clear();
        ASSERT_TRUE(loadAndWait(server.url(path))) << c.name;
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(journal->events.back(), "finish") << c.name;
        EXPECT_TRUE(has(shownTexts(), c.shows)) << c.name;
        ASSERT_TRUE(webView->page()) << c.name;
        // Draws the page straight into a context without looking at the result: what counts is
        // that drawing such a page returns.
        ui::GraphicsContext g(ui::Size{320, 480}, 1, true);
        webView->page()->draw(g, ui::Rect{0, 0, 320, 480});
    }
}

TEST_F(WebViewLoadingTest, AScriptCallingWhatThePageLacksAnswersTheScriptError) {
    std::optional<fnd::Error> answered;
    bool called = false;
    // No page has been loaded, so the function is not defined. The callback writes to locals by
    // reference, and the queue is run dry below before they go out of scope.
    webView->evaluateJavaScript("onAppStatusChanged(true)",
                                [&](const std::optional<fnd::Value>& value, const std::optional<fnd::Error>& error) {
                                    called = true;
                                    EXPECT_FALSE(value);
                                    answered = error;
                                });
    EXPECT_FALSE(called) << "never inline";
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(called);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->domain(), ui::WebView::errorDomain);
    EXPECT_EQ(answered->code(), ui::WebView::javaScriptExceptionOccurred);
}

TEST_F(WebViewLoadingTest, AViewATestDrivesFetchesNothing) {
    // Constructing the driver is what turns fetching off for this view. The load then waits for
    // navigate() to settle it, and it finishes although the server has no such route.
    drovo::test::WebViewDriver driver(webView);
    EXPECT_FALSE(webView->fetchesPages());
    webView->load(ui::WebRequest(*fnd::URL::fromString(server.url("/pagina"))));
    EXPECT_EQ(driver.navigate(), ui::Navigation::State::finished);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(journal->events.back(), "finish");
}

} // namespace
