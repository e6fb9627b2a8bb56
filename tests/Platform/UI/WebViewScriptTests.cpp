// Pages that run script, fetched for real from a loopback server: a script
// that builds the page, a tap that runs its listener, a script message that
// reaches its handler, evaluations answered with values and errors, timers on
// the virtual clock, fetch with the page's cookies, a form sent through the
// HTTP client, and a runaway script stopped while the program goes on.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Services/WebPageHTTPLoader.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/WebPage.hpp"
#include "Platform/UI/WebScript.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"

namespace {

using drovo::test::LoopbackServer;
using drovo::test::pumpUntil;
using drovo::test::Route;

// Counts finishes instead of keeping a flag: a wait compares with the count read before the load,
// so nothing needs resetting between loads. The list of asked types grows by one for each
// navigation put to the policy, so an unchanged size shows that none was asked.
struct Finishes : ui::NavigationDelegate {
    int finished = 0;
    std::vector<ui::NavigationType> asked;
    void decidePolicyForNavigationAction(ui::WebView&, const ui::NavigationAction& action, PolicyHandler handler) override {
        asked.push_back(action.navigationType);
        handler(ui::NavigationActionPolicy::allow);
    }
    void didFinishNavigation(ui::WebView&, const ui::Navigation&) override { ++finished; }
};

// Collects script messages in order of arrival. The fixture holds it as well as the configuration,
// so a test can read what came in after the page has posted.
struct Inbox : ui::ScriptMessageHandler {
    std::vector<ui::ScriptMessage> messages;
    void userContentControllerDidReceive(ui::UserContentController&, const ui::ScriptMessage& message) override {
        messages.push_back(message);
    }
};

// Finds the text inside any one entry, so a phrase broken over two entries does not count.
bool scriptedPageHas(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class WebViewScriptTest : public drovo::test::DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        ui::WebPageLoader::install(std::make_shared<services::WebPageHTTPLoader>());
        ui::WebViewConfiguration configuration;
        configuration.websiteDataStore = std::make_shared<ui::WebsiteDataStore>();
        // Registered on the configuration before the view is built from it. The name is the one
        // the page posts to under window.webkit.messageHandlers; a name that is not registered
        // reads as undefined there.
        configuration.userContentController->addScriptMessageHandler(inbox, "quizMessageHandler");
        store = configuration.websiteDataStore;
        webView = std::make_shared<ui::WebView>(ui::Rect{0, 0, 320, 480}, configuration);
        webView->navigationDelegate = journal;
    }
    // The view goes first and the queue is drained while the loader is still installed, so work
    // left over from the page does not run after the parts it needs are gone.
    void TearDown() override {
        webView.reset();
        dispatch::TestMode::runUntilIdle();
        ui::WebPageLoader::install(nullptr);
        DispatchTestMode::TearDown();
    }
    // Serves the markup at the path, loads it and waits for one more finish than before. The count
    // has to be read ahead of the load. A load that fails does not raise it, so true means that
    // this page finished.
    bool open(const std::string& path, const std::string& page) {
        server.route(path, Route(200, {}, page, "text/html; charset=utf-8"));
        const int before = journal->finished;
        webView->load(ui::WebRequest(*fnd::URL::fromString(server.url(path))));
        return pumpUntil([&] { return journal->finished > before; });
    }
    std::vector<std::string> shown() const {
        auto scroll = webView->scrollView();
        return scroll ? scroll->visibleTexts() : std::vector<std::string>{};
    }
    // Turns the callback into a return value. The callback writes to locals by reference, so the
    // wait must see it through before they go. The answer may hold a value, an error or, for a
    // script that yields undefined, neither.
    ui::WebView::JavaScriptAnswer evaluate(const std::string& script) {
        ui::WebView::JavaScriptAnswer answer;
        bool done = false;
        webView->evaluateJavaScript(script, [&](const std::optional<fnd::Value>& result, const std::optional<fnd::Error>& error) {
            answer.result = result;
            answer.error = error;
            done = true;
        });
        EXPECT_FALSE(done) << "answered on a later turn";
        EXPECT_TRUE(pumpUntil([&] { return done; }));
        return answer;
    }

    LoopbackServer server;
    std::shared_ptr<Finishes> journal = std::make_shared<Finishes>();
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::shared_ptr<ui::WebsiteDataStore> store;
    std::shared_ptr<ui::WebView> webView;
};

// The placeholder is in the markup and the script replaces it, so seeing the built text proves
// that the script ran. The name is a const of each round, so each listener keeps its own answer. A
// click posts its data nested under "message" and hides both buttons. The payload function takes
// the user as JSON text and needs the heading the script has created.
constexpr const char* quizLikePage = R"HTML(<html><head><title>Quiz</title></head><body>
<div id="root"><p>Caricamento</p></div>
<script>
  var answered = 0;
  function fromClientSetPayload(jwt, user, appKey, policies, showDialog) {
    document.getElementById('hello').textContent = 'Ciao ' + JSON.parse(user).username;
    return 'ok';
  }
  const root = document.getElementById('root');
  root.innerHTML = '';
  const hello = document.createElement('h2');
  hello.id = 'hello';
  hello.textContent = 'Ciao ospite';
  root.appendChild(hello);
  const question = document.createElement('p');
  question.className = 'question';
  question.textContent = 'Chi ha vinto lo scudetto 2001?';
  root.appendChild(question);
  for (const name of ['Roma', 'Juventus']) {
    const button = document.createElement('button');
    button.textContent = name;
    button.setAttribute('data-answer', name);
    button.addEventListener('click', (e) => {
      answered++;
      document.querySelector('.question').textContent = 'Risposta: ' + e.target.dataset.answer;
      document.querySelectorAll('button').forEach((b) => { b.style.display = 'none'; });
      window.webkit.messageHandlers.quizMessageHandler.postMessage({message: {answer: name, count: answered, ok: true}});
    });
    root.appendChild(button);
  }
</script></body></html>)HTML";

TEST_F(WebViewScriptTest, TheScriptBuildsThePageATapRunsItsListenerItsMessageReachesTheHandlerAndEvaluationsAnswer) {
    ASSERT_TRUE(open("/quiz", quizLikePage));
    dispatch::TestMode::runUntilIdle();
    auto texts = shown();
    EXPECT_TRUE(scriptedPageHas(texts, "Ciao ospite"));
    EXPECT_TRUE(scriptedPageHas(texts, "Chi ha vinto lo scudetto 2001?"));
    EXPECT_TRUE(scriptedPageHas(texts, "Roma"));
    EXPECT_FALSE(scriptedPageHas(texts, "Caricamento")) << "the script replaced the placeholder";

    // A finger on the drawn button: the element under it takes the tap.
    auto page = webView->page();
    ASSERT_TRUE(page);
    // The loop builds Roma first, so the first button is that one. Its __id is compared below with
    // what nodeAt returns for a point.
    const auto roma = evaluate("document.querySelector('button').__id").result;
    ASSERT_TRUE(roma && roma->asInteger());
    std::optional<ui::Point> at;
    // Probes the page row by row in steps of 2 points, 160 probes to a row, until a point belongs
    // to the button. Both loops test the point found, so the first hit ends both.
    for (double y = 0; y < page->height() && !at; y += 2)
        for (double x = 0; x < 320 && !at; x += 2)
            if (page->nodeAt({x, y}) == int(*roma->asInteger())) at = ui::Point{x, y};
    ASSERT_TRUE(at) << "the buttons are drawn";
    auto scroll = webView->scrollView();
    bool tapped = false;
    // The tap stands to the left of the or, so each tap recognizer gets the point even after one
    // has taken it; the other way round, the first success would skip the rest.
    for (const auto& recognizer : scroll->gestureRecognizers())
        if (auto tap = std::dynamic_pointer_cast<ui::TapGestureRecognizer>(recognizer)) tapped = tap->tap(*at) || tapped;
    ASSERT_TRUE(tapped);
    ASSERT_TRUE(pumpUntil([&] { return inbox->messages.size() == 1; }));
    EXPECT_EQ(inbox->messages[0].name, "quizMessageHandler");
    // The page wraps its data in an outer object, so the fields are read one level down.
    const auto* message = inbox->messages[0].body.find("message");
    ASSERT_TRUE(message);
    EXPECT_EQ(*message->find("answer")->asString(), "Roma");
    // The page raises this count in its listener, so 1 also says that one tap ran the listener
    // once.
    EXPECT_EQ(message->find("count")->asInteger(), 1);
    EXPECT_EQ(message->find("ok")->asBool(), true);
    ASSERT_TRUE(inbox->messages[0].frameInfo.url);
    EXPECT_EQ(inbox->messages[0].frameInfo.url->path(), "/quiz");
    texts = shown();
    EXPECT_TRUE(scriptedPageHas(texts, "Risposta: Roma"));
    EXPECT_FALSE(scriptedPageHas(texts, "Juventus")) << "the buttons were hidden by their style";
    EXPECT_FALSE(webView->tapLink("Juventus")) << "a hidden element takes no tap";

    // The payload script's wrapper, a value, an exception, a result of no JSON form.
    auto payload =
        evaluate("javascript:(function() {fromClientSetPayload('t', '{\"username\":\"Dario D\\'Amico\"}', 'k', '', false);})()");
    // The wrapping function returns nothing, so the 'ok' of the function it calls is dropped and
    // the script yields undefined: no value and no error. The apostrophe in the name is escaped
    // for the script's quotes, and the heading shows it plain.
    EXPECT_FALSE(payload.error);
    EXPECT_FALSE(payload.result) << "undefined answers no value";
    EXPECT_TRUE(scriptedPageHas(shown(), "Ciao Dario D'Amico"));
    // The texts are read straight after the answer, with no further turn of the queue, so the
    // page's layout has to follow the change by the time the evaluation answers.
    evaluate("document.getElementById('hello').hidden = true");
    EXPECT_FALSE(scriptedPageHas(shown(), "Ciao Dario")) << "a hidden element is not drawn";
    evaluate("document.getElementById('hello').hidden = false");
    EXPECT_TRUE(scriptedPageHas(shown(), "Ciao Dario"));
    // The parentheses make the braces an object and not a block. The page's own variable is
    // visible here because evaluations share the page's global scope. The null keeps its place in
    // the list, which makes three entries.
    auto value = evaluate("({answered: answered, title: document.title, list: [1, 'due', null]})");
    ASSERT_TRUE(value.result);
    EXPECT_EQ(value.result->find("answered")->asInteger(), 1);
    EXPECT_EQ(*value.result->find("title")->asString(), "Quiz");
    EXPECT_EQ(value.result->find("list")->asArray()->size(), 3u);
    // The name is not declared anywhere, so reading it throws, and the exception comes back as an
    // error in the answer.
    auto thrown = evaluate("nonExistent.call()");
    ASSERT_TRUE(thrown.error);
    EXPECT_EQ(thrown.error->domain(), "WKErrorDomain");
    EXPECT_EQ(thrown.error->code(), ui::WebScript::javaScriptExceptionOccurred);
    // A function has no JSON form and is answered with an error of its own code, unlike undefined,
    // which is answered with neither value nor error.
    auto function = evaluate("(function () {})");
    ASSERT_TRUE(function.error);
    EXPECT_EQ(function.error->code(), ui::WebScript::javaScriptResultTypeIsUnsupported);
    // A name the configuration did not register is not there.
    EXPECT_EQ(*evaluate("typeof window.webkit.messageHandlers.closeHandler").result->asString(), "undefined");
    // Nothing of the process or the file system.
    EXPECT_EQ(*evaluate("typeof __native + typeof require + typeof process + typeof readFile + typeof print").result->asString(),
              "undefinedundefinedundefinedundefinedundefined");
}

TEST_F(WebViewScriptTest, TimersRunOnTheProgramsClockAndFetchGoesThroughTheClientWithThePagesCookies) {
    server.route("/punteggio", Route(200, {}, "{\"punti\": 42}", "application/json"));
    // The cookie belongs to the loopback host, so it is due on the page's own fetch as well as on
    // the page itself.
    store->httpCookieStore()->seed({ui::HTTPCookie{"sessione", "abc", "127.0.0.1", "/", std::nullopt, fnd::Date::now()}});
    ASSERT_TRUE(open("/timer", R"HTML(<body><p id="t">Attesa</p><p id="f">-</p><script>
        let ticks = 0;
        setTimeout(() => { document.getElementById('t').textContent = 'Tempo scaduto'; }, 5000);
        const every = setInterval(() => { if (++ticks === 3) clearInterval(every); }, 1000);
        fetch('/punteggio', {headers: {'X-Quiz': 'uno'}}).then((r) => r.json())
          .then((j) => { document.getElementById('f').textContent = 'Punti ' + j.punti; });
        </script></body>)HTML"));
    // The fetch travels over a real connection while the page's timers wait on the virtual clock.
    // Waiting here does not move that clock, which the checks further down rely on.
    ASSERT_TRUE(pumpUntil([&] { return scriptedPageHas(shown(), "Punti 42"); }));
    const auto requests = server.requests();
    // Entry 0 is the page and entry 1 the fetch its script made.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "/punteggio");
    EXPECT_EQ(requests[1].header("X-Quiz"), "uno");
    EXPECT_EQ(requests[1].header("Cookie"), "sessione=abc");

    // Another origin's answer is not the page's to read.
    LoopbackServer other;
    other.route("/segreto", Route(200, {}, "riservato", "text/plain"));
    // The closing 1 gives the evaluation a plain value to answer with in place of the promise. The
    // outcome of the fetch is left in window.read and picked up by a later evaluation.
    const auto refused = evaluate("fetch('" + other.url("/segreto") +
                                  "').then(() => { window.read = 'letto'; }, (e) => { window.read = String(e); }); 1");
    EXPECT_TRUE(refused.result);
    dispatch::TestMode::runUntilIdle();
    EXPECT_NE(evaluate("window.read").result->asString()->find("Failed to fetch"), std::string::npos);
    // The fetch is refused before it is sent: the other server sees no request at all.
    EXPECT_EQ(other.requestCount(), 0u);

    EXPECT_TRUE(scriptedPageHas(shown(), "Attesa")) << "no time has passed on the virtual clock";
    // The two steps stand on either side of the 5000 ms timer: 4.9 seconds is short of it and 5.1
    // is past it.
    dispatch::TestMode::advance(4.9);
    EXPECT_TRUE(scriptedPageHas(shown(), "Attesa"));
    dispatch::TestMode::advance(0.2);
    EXPECT_TRUE(scriptedPageHas(shown(), "Tempo scaduto"));
    // Takes the clock to 15.1 seconds. An interval left running would have counted 15 by then; the
    // page clears it at its third tick.
    dispatch::TestMode::advance(10);
    EXPECT_EQ(evaluate("ticks").result->asInteger(), 3) << "the interval stopped where the page cleared it";
}

TEST_F(WebViewScriptTest, AFormSentPostsItsFieldsThroughTheClientAsAFormNavigation) {
    server.route("/inviato", Route(200, {}, "<p>Grazie</p>", "text/html"));
    ASSERT_TRUE(open("/modulo", R"HTML(<body><form method="post" action="/inviato">
        <input name="nome" value=""><input type="checkbox" name="privacy" checked>
        <textarea name="nota">Una nota</textarea><button type="submit">Invia</button></form></body>)HTML"));
    // The text holds a space and an ampersand on purpose: sent as it stands, the ampersand would
    // cut the field in two.
    ASSERT_TRUE(webView->typeIntoField("nome", "Anna & Co"));
    // Read after the page has opened and before the button is pressed, so the wait is for the
    // finish of the form's own navigation.
    const int before = journal->finished;
    ASSERT_TRUE(webView->tapLink("Invia"));
    ASSERT_TRUE(pumpUntil([&] { return journal->finished > before; }));
    EXPECT_EQ(journal->asked.back(), ui::NavigationType::formSubmitted);
    const auto requests = server.requests();
    ASSERT_EQ(requests.back().path, "/inviato");
    EXPECT_EQ(requests.back().method, "POST");
    // The fields go in document order. A space becomes + and the ampersand %26. A ticked box
    // without a value attribute sends "on", and the button has no name and so sends nothing.
    EXPECT_EQ(requests.back().body, "nome=Anna+%26+Co&privacy=on&nota=Una+nota");
    EXPECT_EQ(requests.back().header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(scriptedPageHas(shown(), "Grazie"));
}

TEST_F(WebViewScriptTest, ARunawayScriptIsStoppedAndThePageAndTheProgramGoOn) {
    // The first script writes and then spins for ever, so the load can finish only if that script
    // is stopped. The second adds its paragraph at once and sets two timers, the first of which
    // spins as well.
    ASSERT_TRUE(open("/loop", R"HTML(<body><p id="s">Inizio</p>
        <script>document.getElementById('s').textContent = 'Primo'; while (true) {}</script>
        <script>document.body.appendChild(document.createElement('p')).textContent = 'Secondo';
                setTimeout(() => { for (;;) {} }, 100);
                setTimeout(() => { document.body.appendChild(document.createElement('p')).textContent = 'Dopo'; }, 200);</script>
        </body>)HTML"))
        << "the load finishes";
    EXPECT_TRUE(scriptedPageHas(shown(), "Primo")) << "what the script did before it was stopped stays";
    EXPECT_TRUE(scriptedPageHas(shown(), "Secondo")) << "the next script runs";
    // One second takes the clock past both timers, at 100 and 200 ms. The later one can write its
    // text only once the earlier one has been stopped.
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(scriptedPageHas(shown(), "Dopo")) << "a runaway timer does not stop the next one";

    // A script stopped for running too long is answered with the same code as one that throws, so
    // the caller still gets its answer.
    auto stopped = evaluate("let n = 0; for (;;) { n++; }");
    ASSERT_TRUE(stopped.error);
    EXPECT_EQ(stopped.error->code(), ui::WebScript::javaScriptExceptionOccurred);
    EXPECT_EQ(evaluate("6 * 7").result->asInteger(), 42) << "the page answers again";
    // Work put on the main queue by the program itself, not by the page, shows that the stopped
    // script has not blocked the program's own turns.
    bool ranAfter = false;
    dispatch::Queue::main()->async([&] { ranAfter = true; });
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(ranAfter);
}

TEST_F(WebViewScriptTest, AViewWithoutAPageEvaluatesInAnEmptyOne) {
    // Nothing was opened in this test, yet the usual browser objects are there to be read.
    auto agent = evaluate("navigator.userAgent");
    ASSERT_TRUE(agent.result && agent.result->asString());
    EXPECT_NE(agent.result->asString()->find("Mozilla/5.0"), std::string::npos);
}

// What the document script hands back is made by functions the page can
// replace (JSON.stringify): a navigation or an answer of the wrong shape is
// none, the page stays and answers again, and a sound navigation still goes.
TEST_F(WebViewScriptTest, APageOutputOfTheWrongShapeIsNoNavigationAndNoAnswer) {
    // The target is served properly, so a navigation that got through would finish and be counted;
    // a missing page cannot be what keeps the counts still.
    server.route("/dopo", Route(200, {}, "<p>Dopo</p>", "text/html"));
    ASSERT_TRUE(open("/pagina", "<body><p>Pagina</p></body>"));
    const std::string next = server.url("/dopo");
    struct Case {
        const char* name;
        std::string output; // a script expression giving the output text
        // Decides which half of the answer is expected below: a value when the output can be read
        // as JSON, otherwise an error.
        bool isAValue;      // as an evaluation's answer it is still JSON
    };
    // The outputs are script expressions, hence the quotes within quotes. Size alone is no fault:
    // 5 << 20 gives 5,242,880 letters and is still a value. Depth and range are: an array 10,000
    // deep and 1e400, which no double can hold, are refused. The cut body takes 12 characters of
    // the address and leaves its text and its object open.
    const std::vector<Case> cases = {
        {"an array for the object", "'[\"GET\", \"" + next + "\"]'", true},
        {"a number for the method", "'{\"method\": 5, \"url\": \"" + next + "\"}'", true},
        {"null for the address", "'{\"method\": \"GET\", \"url\": null}'", true},
        {"an object for the body", "'{\"method\": \"POST\", \"url\": \"" + next + "\", \"body\": {}}'", true},
        {"a text for a flag", "'{\"url\": \"" + next + "\", \"link\": \"yes\"}'", true},
        {"a number for a flag", "'{\"url\": \"" + next + "\", \"reload\": 1}'", true},
        {"a number beyond a double", "'{\"url\": \"" + next + "\", \"form\": 1e400}'", false},
        {"1e400 alone", "'1e400'", false},
        {"null alone", "'null'", true},
        {"an array 10,000 deep", "'['.repeat(10000) + ']'.repeat(10000)", false},
        {"a 5 MB text", "'\"' + 'a'.repeat(5 << 20) + '\"'", true},
        {"a cut body", "'{\"method\": \"GET\", \"url\": \"" + next.substr(0, 12) + "'", false},
    };
    // Swaps in a JSON.stringify that puts the real one back on its first call and then returns the
    // case's text, so one output is spoiled and later ones come out right. The string stops after
    // "return" for the case's expression to complete it.
    const std::string spoil = "const real = JSON.stringify; JSON.stringify = function () { JSON.stringify = real; return ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts are read before the script assigns the address. They are compared after the
        // queue has run dry, when a navigation would have reached the policy.
        const auto asked = journal->asked.size();
        const int finished = journal->finished;
        auto spoiled = evaluate("(function () { " + spoil + c.output + "; }; location.href = '/dopo'; })()");
        EXPECT_FALSE(spoiled.error);
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(journal->asked.size(), asked) << "no navigation was asked";
        EXPECT_EQ(journal->finished, finished);
        EXPECT_TRUE(scriptedPageHas(shown(), "Pagina"));
        // An evaluation whose answer comes back in that shape.
        auto answer = evaluate("(function () { " + spoil + c.output + "; }; return {punti: 3}; })()");
        // The script returned an object, but the spoiled text takes its place, so what counts is
        // whether that text reads as JSON. A bare null does and is answered as a value, while
        // undefined is answered as none.
        if (c.isAValue) {
            EXPECT_TRUE(answer.result);
            EXPECT_FALSE(answer.error);
        } else {
            EXPECT_FALSE(answer.result);
            ASSERT_TRUE(answer.error);
            EXPECT_EQ(answer.error->code(), ui::WebScript::javaScriptResultTypeIsUnsupported);
        }
        EXPECT_EQ(evaluate("6 * 7").result->asInteger(), 42) << "the page answers again";
    }
    // The same assignment with JSON.stringify back in place now navigates, which shows that the
    // shape of the output, and not the address or the route, held the earlier ones back.
    const int before = journal->finished;
    EXPECT_FALSE(evaluate("location.href = '/dopo'").error);
    ASSERT_TRUE(pumpUntil([&] { return journal->finished > before; }));
    EXPECT_TRUE(scriptedPageHas(shown(), "Dopo"));
}

} // namespace
