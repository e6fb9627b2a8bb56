// The web view as the in-app pages and the quiz use it, with the page and the
// network played by the driver.
#include <gtest/gtest.h>

#include "Platform/UI/WebView.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ui/WebViewDriver.hpp"

namespace {

using drovo::test::WebViewDriver;
using NavState = ui::Navigation::State;

// Parses an address written in a test. A bad literal is recorded as a failure that quotes the
// text, but EXPECT does not stop the test, so a file URL of "/" stands in and the caller still
// gets a URL to go on with.
fnd::URL pageURL(const std::string& text) {
    auto url = fnd::URL::fromString(text);
    EXPECT_TRUE(url) << text;
    return url.value_or(fnd::URL::fileURL("/"));
}

// Notes every message in order, and answers the policy question as told.
struct PageJournal : ui::NavigationDelegate, ui::WebUIDelegate {
    // One list takes the navigation calls, the alerts and the progress noted by the fixture, so a
    // single comparison can check their order against one another.
    std::vector<std::string> events;
    // The answer given to the policy question. A test that wants another one sets it before the
    // navigation is driven, because the question is answered inside the callback.
    ui::NavigationActionPolicy policy = ui::NavigationActionPolicy::allow;
    // Kept apart from the events, so tests that compare event lists need not spell out the
    // navigation type.
    std::vector<ui::NavigationType> askedTypes;

    void decidePolicyForNavigationAction(ui::WebView&, const ui::NavigationAction& action, PolicyHandler handler) override {
        // Noted before the handler runs, so whatever the answer sets off comes after "policy" in
        // the list.
        events.push_back("policy " + action.request.url.absoluteString());
        askedTypes.push_back(action.navigationType);
        handler(policy);
    }
    void didStartProvisionalNavigation(ui::WebView&, const ui::Navigation&) override { events.push_back("start"); }
    void didFinishNavigation(ui::WebView&, const ui::Navigation&) override { events.push_back("finish"); }
    void didFailProvisionalNavigation(ui::WebView&, const ui::Navigation&, const fnd::Error& e) override {
        events.push_back("failProvisional " + std::to_string(e.code()));
    }
    void didFailNavigation(ui::WebView&, const ui::Navigation&, const fnd::Error& e) override {
        events.push_back("fail " + std::to_string(e.code()));
    }
    // Trust the server only when the standard evaluation succeeds.
    void didReceiveAuthenticationChallenge(ui::WebView&, const ui::AuthenticationChallenge& c,
                                           ChallengeHandler handler) override {
        // A challenge of another kind, or one without a trust object, goes to default handling
        // with no credential. This also guarantees that there is an object for evaluate() below,
        // and the return keeps the handler from being called twice.
        if (c.method != ui::AuthenticationMethod::serverTrust || !c.serverTrust)
            return handler(ui::AuthChallengeDisposition::performDefaultHandling, std::nullopt);
        if (c.serverTrust->evaluate())
            handler(ui::AuthChallengeDisposition::useCredential, ui::URLCredential{c.serverTrust, std::nullopt, std::nullopt});
        else handler(ui::AuthChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
    }
    void runJavaScriptAlertPanel(ui::WebView&, const std::string& message, const ui::FrameInfo&,
                                 std::function<void()> done) override {
        events.push_back("alert " + message);
        done();
        done(); // acknowledged once, however often called
    }
};

// Writes each message down twice, in step: entry i of received holds the name and body, and entry
// i of frames says where the same message came from.
struct QuizHandler : ui::ScriptMessageHandler {
    std::vector<std::string> received;
    std::vector<std::string> frames;
    void userContentControllerDidReceive(ui::UserContentController&, const ui::ScriptMessage& m) override {
        received.push_back(m.name + " " + m.body.dump());
        // A frame may have no URL. A message posted before a page was loaded is therefore noted as
        // "main none".
        frames.push_back((m.frameInfo.isMainFrame ? "main " : "embedded ") +
                         (m.frameInfo.url ? m.frameInfo.url->absoluteString() : std::string("none")));
        // The message holds its web view weakly, so the handler checks that the view is still
        // alive while the message is being delivered.
        EXPECT_FALSE(m.webView.expired());
    }
};

// Gives the tests a web view whose two delegates are one journal. Loads are queued by the view and
// move on when a test drives them, by hand through runNextNavigation() and runUntilIdle() or
// through a WebViewDriver.
class WebViewTest : public drovo::test::DispatchTestMode {
protected:
    void SetUp() override {
        // The base class is set up first and torn down last, so the web view is created and the
        // data store reset in between.
        DispatchTestMode::SetUp();
        webView = std::make_shared<ui::WebView>(ui::Rect{0, 0, 375, 600});
        webView->navigationDelegate = journal;
        webView->uiDelegate = journal;
        // Progress is noted as a whole percentage, cut towards zero: 0.5 becomes "progress 50".
        // The callback captures the fixture, so the subscription is kept and must be disposed of
        // before the fixture goes.
        subscription = webView->estimatedProgressStream().subscribe(
            [this](double p) { journal->events.push_back("progress " + std::to_string(static_cast<int>(p * 100))); });
    }
    void TearDown() override {
        // Disposed of before the rest of the teardown, so nothing that happens there can still
        // write to the journal.
        subscription.dispose();
        // The default data store is shared by the whole process; without the reset, records seeded
        // by one test would show up in the next.
        ui::WebsiteDataStore::defaultDataStore()->reset();
        DispatchTestMode::TearDown();
    }
    std::shared_ptr<PageJournal> journal = std::make_shared<PageJournal>();
    std::shared_ptr<ui::WebView> webView;
    rx::Disposable subscription;
};

TEST_F(WebViewTest, AnAllowedNavigationStartsProgressesAndFinishesOnLaterTurns) {
    auto url = pageURL("https://www.drovo.example/v1_utente/login?s=1");
    webView->load(ui::WebRequest(url));
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(journal->events.empty()) << "nothing happens until the page is driven";
    // Takes the waiting load and reports whether there was one. The delegate calls it leads to are
    // still queued at this point, which the next check relies on.
    ASSERT_TRUE(webView->runNextNavigation());
    EXPECT_TRUE(journal->events.empty()) << "never inline";
    dispatch::TestMode::runUntilIdle();
    // The whole sequence in order: the policy is asked before the start is told, and progress
    // reaches 100 before the finish is told.
    EXPECT_EQ(journal->events, (std::vector<std::string>{"policy " + url.absoluteString(), "start", "progress 10", "progress 50",
                                                         "progress 100", "finish"}));
    EXPECT_EQ(webView->url()->absoluteString(), url.absoluteString());
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(webView->estimatedProgress(), 1.0);
}

TEST_F(WebViewTest, ACancelledNavigationTellsNothingMore) {
    // Set before the load is driven, since the journal gives this answer as soon as it is asked.
    journal->policy = ui::NavigationActionPolicy::cancel;
    WebViewDriver driver(webView);
    webView->load(ui::WebRequest(pageURL("mailto:info@drovo.example")));
    // The driver does in one call what the first test did in two steps, and returns the state in
    // which the navigation ended.
    EXPECT_EQ(driver.navigate(), NavState::cancelled);
    EXPECT_EQ(journal->events, std::vector<std::string>{"policy mailto:info@drovo.example"});
    // This was the view's first load, so after the cancellation there is still no page and no
    // address.
    EXPECT_FALSE(webView->url());
    // An empty result means that no load was waiting, which is different from a load that ended in
    // some state.
    EXPECT_EQ(driver.navigate(), std::nullopt) << "nothing else waits";
}

TEST_F(WebViewTest, LoadsAreRecordedAndReachNoServer) {
    // The server would answer the route if it were asked. Its request count at the end is the
    // proof that driving a load sends nothing over the network.
    drovo::test::LoopbackServer server;
    server.route("/quiz", drovo::test::Route(200, {}, "<html></html>", "text/html"));
    ui::WebRequest request(pageURL(server.url("/quiz")), http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData, 60);
    request.httpHeaderFields = {{"app_key", "K"}, {"user_token", "T"}};
    EXPECT_TRUE(webView->stateFlags().empty());
    webView->load(request);
    // The address asked for is what the tree shows of the page.
    EXPECT_EQ(webView->stateFlags(), std::vector<std::string>{"page " + server.url("/quiz")});
    WebViewDriver driver(webView);
    EXPECT_EQ(driver.navigate(), NavState::finished);
    // The reload is driven to its end like the load, yet the list of loaded requests still has one
    // entry afterwards: load() adds to it and reload() does not.
    webView->reload();
    EXPECT_EQ(driver.navigate(), NavState::finished);
    ASSERT_EQ(webView->loadedRequests().size(), 1u);
    EXPECT_EQ(webView->loadedRequests()[0], request);
    // The comparison above depends on what the request's equality covers, so the cache policy and
    // a header are also checked by themselves.
    EXPECT_EQ(webView->loadedRequests()[0].cachePolicy, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
    EXPECT_EQ(webView->loadedRequests()[0].httpHeaderFields.at("app_key"), "K");
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(WebViewTest, FailuresComeWithTheirErrors) {
    WebViewDriver driver(webView);
    webView->load(ui::WebRequest(pageURL("https://a.example/")));
    // A first page is brought to its end so that the failures below have a page to leave in place.
    // Its events are then cleared, and the next comparison starts from an empty list.
    driver.navigate();
    journal->events.clear();
    webView->load(ui::WebRequest(pageURL("https://b.example/")));
    // This failure comes before the new page takes over: the events stop at progress 10, with
    // neither 50 nor 100, and the error's code is handed on unchanged.
    EXPECT_EQ(driver.navigateFailingProvisionally(fnd::Error("NSURLErrorDomain", -1009)), NavState::failedProvisional);
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"policy https://b.example/", "start", "progress 10", "failProvisional -1009"}));
    EXPECT_EQ(webView->url()->absoluteString(), "https://a.example/") << "the page stays where it was";
    // The first page was not replaced, so it must not have been pushed onto the back list either.
    EXPECT_TRUE(webView->backList().empty());

    journal->events.clear();
    webView->load(ui::WebRequest(pageURL("https://c.example/")));
    // The later kind of failure is told through didFailNavigation, so the last event reads "fail"
    // and not "failProvisional". Loading must have ended here too.
    EXPECT_EQ(driver.navigateFailing(fnd::Error("WebKitErrorDomain", 102)), NavState::failed);
    EXPECT_EQ(journal->events.back(), "fail 102");
    EXPECT_FALSE(webView->isLoading());
}

TEST_F(WebViewTest, TheBackListGoBackAndReload) {
    WebViewDriver driver(webView);
    // With no page yet, both calls are refused. They ask no policy question either: the list of
    // types at the end has no entry for them.
    EXPECT_FALSE(webView->goBack());
    EXPECT_FALSE(webView->reload());
    for (const char* page : {"https://x.example/1", "https://x.example/2"}) {
        webView->load(ui::WebRequest(pageURL(page)));
        driver.navigate();
    }
    // The link is driven by the driver itself, so no navigate() follows. The back list now holds
    // /1 and /2, oldest first, with /3 showing.
    driver.tapLink("https://x.example/3");
    ASSERT_EQ(webView->backList().size(), 2u);
    EXPECT_EQ(webView->backList()[1].absoluteString(), "https://x.example/2");
    EXPECT_TRUE(webView->canGoBack());
    // Going back queues a navigation, which still has to be driven. Once it has finished, /2 is
    // showing and /1 alone is left behind it.
    ASSERT_TRUE(webView->goBack());
    EXPECT_EQ(driver.navigate(), NavState::finished);
    EXPECT_EQ(webView->url()->absoluteString(), "https://x.example/2");
    EXPECT_EQ(webView->backList().size(), 1u);
    webView->reload();
    driver.navigate();
    EXPECT_EQ(webView->backList().size(), 1u) << "a reload adds nothing";
    // Five navigations were asked about: two loads, the tapped link, the step back and the reload.
    EXPECT_EQ(journal->askedTypes, (std::vector<ui::NavigationType>{
                                       ui::NavigationType::other, ui::NavigationType::other, ui::NavigationType::linkActivated,
                                       ui::NavigationType::backForward, ui::NavigationType::reload}));
}

TEST_F(WebViewTest, ScriptMessagesReachOnlyRegisteredHandlers) {
    ui::WebViewConfiguration configuration;
    configuration.defaultWebpagePreferences.allowsContentJavaScript = true;
    auto handler = std::make_shared<QuizHandler>();
    std::weak_ptr<QuizHandler> weakHandler = handler;
    // One handler may serve several names. It is the name that must be unique, so the second
    // "closeHandler" is refused although the handler is the same.
    EXPECT_TRUE(configuration.userContentController->addScriptMessageHandler(handler, "updateHeight"));
    EXPECT_TRUE(configuration.userContentController->addScriptMessageHandler(handler, "closeHandler"));
    EXPECT_FALSE(configuration.userContentController->addScriptMessageHandler(handler, "closeHandler")) << "a name once";
    // The test gives up its own reference. From here on the registrations alone keep the handler
    // alive, and the weak pointer shows whether they do.
    handler.reset();
    EXPECT_FALSE(weakHandler.expired()) << "held until removed";

    auto quiz = std::make_shared<ui::WebView>(ui::Rect{}, configuration);
    quiz->isOpaque = false;
    quiz->setBackgroundColor(ui::Color::clear());
    EXPECT_TRUE(quiz->configuration().defaultWebpagePreferences.allowsContentJavaScript);
    WebViewDriver driver(quiz);
    // The result tells whether a handler is registered under the name. No page has been loaded
    // yet, and the message is delivered all the same.
    EXPECT_TRUE(driver.postMessage("updateHeight", fnd::Value::Object{{"message", fnd::Value::Object{{"height", 120}}}}));
    EXPECT_FALSE(driver.postMessage("unknownHandler", fnd::Value::Object{}));
    // One entry: the message to the unknown name left no trace in the handler.
    EXPECT_EQ(weakHandler.lock()->received, std::vector<std::string>{R"(updateHeight {"message":{"height":120}})"});
    quiz->load(ui::WebRequest(*fnd::URL::fromString("https://quiz.example.com/play")));
    driver.navigate();
    EXPECT_TRUE(driver.postMessage("updateHeight", fnd::Value::Object{}));
    EXPECT_TRUE(driver.postMessageFromFrame("updateHeight", fnd::Value::Object{}, "https://ads.example.net/frame"));
    // Three messages were delivered: one before a page was loaded, one from the loaded page and
    // one from a frame inside it. The embedded frame reports its own address, not the page's.
    EXPECT_EQ(weakHandler.lock()->frames, (std::vector<std::string>{"main none", "main https://quiz.example.com/play",
                                                                    "embedded https://ads.example.net/frame"}))
        << "each message tells the frame it came from";

    // Removal goes through the view's configuration while the local configuration is still alive.
    // The handler can be released only because both lead to the same controller.
    quiz->configuration().userContentController->removeAllScriptMessageHandlers();
    EXPECT_TRUE(weakHandler.expired()) << "released with its registrations";
    EXPECT_FALSE(driver.postMessage("closeHandler", fnd::Value::Object{}));
}

TEST_F(WebViewTest, ScriptsAreAnsweredOnALaterMainQueueTurn) {
    std::vector<std::string> answers;
    // Turns an answer into one string: an error comes before a value, and "none" stands for
    // neither. It writes to the local list by reference, so the scripts must be answered before
    // the test returns.
    auto record = [&](const std::optional<fnd::Value>& v, const std::optional<fnd::Error>& e) {
        EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
        answers.push_back(e ? "error " + std::to_string(e->code()) : v ? v->dump() : "none");
    };
    // Prepares the answer for this exact script text. The second script below has none prepared,
    // so it stays among the pending ones until the driver answers it.
    webView->scriptJavaScript("navigator.userAgent", {fnd::Value("Mozilla/5.0 (iPhone)"), std::nullopt});
    webView->evaluateJavaScript("navigator.userAgent", record);
    webView->evaluateJavaScript("javascript:(function() {onAppStatusChanged(true);})()", record);
    EXPECT_TRUE(answers.empty()) << "never inline";
    dispatch::TestMode::runUntilIdle();
    // The value is written out as JSON, so the expected text keeps the quotation marks around the
    // string.
    EXPECT_EQ(answers, std::vector<std::string>{R"js("Mozilla/5.0 (iPhone)")js"});
    EXPECT_EQ(webView->pendingScripts().size(), 1u);
    WebViewDriver driver(webView);
    // No queue run is needed after this call: the error has reached the callback by the time
    // failScript() returns.
    EXPECT_TRUE(driver.failScript(fnd::Error("WKErrorDomain", 4)));
    EXPECT_FALSE(driver.answerScript(fnd::Value(1))) << "none waits";
    EXPECT_EQ(answers.back(), "error 4");
    // Both scripts stay on record, the one that was answered and the one that failed.
    EXPECT_EQ(webView->evaluatedScripts().size(), 2u);
}

TEST_F(WebViewTest, ServerTrustChallengesFollowTheEvaluation) {
    WebViewDriver driver(webView);
    // The second argument decides whether the trust evaluation succeeds. The journal does not look
    // at the host name, so the outcome follows from the evaluation alone.
    auto trusted = driver.serverTrustChallenge("www.drovo.example", true);
    EXPECT_TRUE(trusted.answered);
    EXPECT_EQ(trusted.disposition, ui::AuthChallengeDisposition::useCredential);
    EXPECT_TRUE(trusted.credentialForServerTrust);
    auto untrusted = driver.serverTrustChallenge("evil.example", false);
    EXPECT_EQ(untrusted.disposition, ui::AuthChallengeDisposition::cancelAuthenticationChallenge);
    EXPECT_FALSE(untrusted.credentialForServerTrust);

    // With nobody left to ask, the view answers with default handling, even for a trust object
    // whose evaluation would succeed.
    webView->navigationDelegate.reset();
    auto unattended = driver.serverTrustChallenge("www.drovo.example", true);
    EXPECT_EQ(unattended.disposition, ui::AuthChallengeDisposition::performDefaultHandling);
}

TEST_F(WebViewTest, AlertsAreAcknowledgedOnce) {
    WebViewDriver driver(webView);
    // The journal calls its completion twice. The alert must still be noted once and count as
    // acknowledged.
    EXPECT_TRUE(driver.alert("Benvenuto!"));
    EXPECT_EQ(journal->events, std::vector<std::string>{"alert Benvenuto!"});
    webView->uiDelegate.reset();
    EXPECT_TRUE(driver.alert("Nessuno la vede")) << "without a UI delegate it is acknowledged at once";
}

TEST_F(WebViewTest, WebsiteDataAndCookiesAreRemovedAsAsked) {
    // The view's configuration uses the shared default store, so what is seeded here is what the
    // view would see, and the fixture's teardown clears it.
    auto store = webView->configuration().websiteDataStore;
    ASSERT_EQ(store, ui::WebsiteDataStore::defaultDataStore());
    // The two records carry different data types, so the removal below has to work with the types
    // of each record.
    store->seed({{"quiz.example", {ui::WebsiteDataTypes::localStorage, ui::WebsiteDataTypes::diskCache}, fnd::Date::now()},
                 {"drovo.example", {ui::WebsiteDataTypes::cookies}, fnd::Date::now()}});
    auto cookies = ui::HTTPCookieStore::shared();
    ASSERT_EQ(store->httpCookieStore(), cookies);
    cookies->seed({{"session", "abc", ".quiz.example", "/", std::nullopt, fnd::Date::now()}});

    // The date is a lower bound: cookies from then on are removed. The seeded cookie dates from
    // now, so a bound in the distant past takes it away.
    cookies->removeCookies(fnd::Date::fromTimeIntervalSince1970(-62135596800.0)); // the distant past
    EXPECT_TRUE(cookies->cookies().empty());
    ASSERT_EQ(cookies->removedCookies().size(), 1u);
    EXPECT_EQ(cookies->removedCookies()[0].name, "session");

    // Filled by reference when the answer arrives on a later turn, so it has to outlive the queue
    // run below.
    std::vector<ui::WebsiteDataRecord> fetched;
    store->fetchDataRecords(ui::WebsiteDataStore::allWebsiteDataTypes(),
                            [&](const std::vector<ui::WebsiteDataRecord>& r) { fetched = r; });
    EXPECT_TRUE(fetched.empty()) << "answered on a later turn";
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(fetched.size(), 2u);
    bool removed = false;
    // One removal per record, limited to that record's types. The completions also come later,
    // hence the second queue run before the results are checked.
    for (const auto& record : fetched) store->removeData(record.dataTypes, {record}, [&] { removed = true; });
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(removed);
    EXPECT_TRUE(store->records().empty());
    ASSERT_EQ(store->removals().size(), 2u);
    // Removals are listed in the order they were asked for, which here is the order of the seeded
    // records.
    EXPECT_EQ(store->removals()[0].recordNames, std::vector<std::string>{"quiz.example"});
}

} // namespace
