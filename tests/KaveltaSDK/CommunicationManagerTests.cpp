// The script bridge as the quiz page drives it: the fifteen messages, the
// statuses that reach the host, and the scripts the page receives.
#include <gmock/gmock.h>

#include "KaveltaSDK/ColorHex.hpp"
#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/LoggingMessageHandler.hpp"
#include "KaveltaSDK/MessageHandlers.hpp"
#include "KaveltaSDK/NativePayload.hpp"
#include "KaveltaTestSupport.hpp"
#include "Platform/UI/Application.hpp"
#include "support/JsonValues.hpp"

namespace kaveltatest {
namespace {

using kavelta::CommunicationManager;
using kavelta::KaveltaSDK;
using kavelta::PollingManager;
using kavelta::QuizStatusType;
using Payload = fnd::Value::Object;

using Bridge = QuizPageTest;

// Calls the bridge directly instead of posting through the page, so the returned status can be
// compared with the one the bridge keeps. All rows share one bridge and run in order, so each row
// starts from the status left by the rows before it. Names are case sensitive: updateHeight gives
// a Tick, UpdateHeight an Error.
TEST_F(Bridge, EveryMessageNameHasItsStatusAndAnyOtherIsAnError) {
    struct Case {
        std::string name;
        std::optional<QuizStatusType> status;
    };
    // An empty status means the message is handled without producing one, which differs from an
    // unknown name: that gives an Error status.
    const std::vector<Case> table{
        {"needRefreshHandler", std::nullopt},
        {"firstCallHandler", QuizStatusType::Tick},
        {"quizMessageHandler", QuizStatusType::Tick},
        {"updateHeight", QuizStatusType::Tick},
        {"endQuizMessageHandler", QuizStatusType::EndQuiz},
        {"openUrlHandler", std::nullopt},
        {"contestPoliciesHandler", std::nullopt},
        {"closeHandler", std::nullopt},
        {"updateUserHandler", std::nullopt},
        {"pixelUrlHandler", std::nullopt},
        {"updateColorsHandler", std::nullopt},
        {"setShowDialogOnStartup", std::nullopt},
        {"CTAClickedHandler", QuizStatusType::CTAClicked},
        {"CTAPregameClickedHandler", QuizStatusType::CTAPregameClicked},
        {"UpdateHeight", QuizStatusType::Error},
        {"unknownHandler", QuizStatusType::Error},
        {"authenticatedHandler", QuizStatusType::Authenticated}, // last: it tears the embedded view down
    };
    auto bridge = CommunicationManager::shared();
    for (const auto& row : table) {
        // Taken before the call because a message without a status must leave the last one in
        // place. For openUrlHandler, for example, the kept status is still the EndQuiz from the
        // row above it.
        auto before = bridge->lastQuizStatusReceived();
        auto status = bridge->buildStatusEntityFromReceivedEvent(embedded.get(), row.name, Payload{});
        if (!row.status) {
            EXPECT_FALSE(status) << row.name;
            EXPECT_EQ(bridge->lastQuizStatusReceived(), before) << row.name;
            continue;
        }
        ASSERT_TRUE(status) << row.name;
        EXPECT_EQ(status->status, *row.status) << row.name;
        EXPECT_EQ(bridge->lastQuizStatusReceived(), status);
        EXPECT_EQ(status->secondsFromStart, 0) << "no quiz known";
        // An Error status carries its own error object with code and text; the other statuses must
        // leave it unset, so a host can test the error alone.
        if (*row.status == QuizStatusType::Error) {
            ASSERT_TRUE(status->error);
            EXPECT_EQ(status->error->code(), 452);
            EXPECT_EQ(status->error->message(), "Error handling message from sdk");
        } else {
            EXPECT_FALSE(status->error) << row.name;
        }
    }
    // The last row leaves an Authenticated status, so this compares two set values: the facade
    // must report what the bridge holds.
    EXPECT_EQ(KaveltaSDK::shared()->getLastQuizStatus(), bridge->lastQuizStatusReceived());
}

// Order is checked on the list of handlers and the content controller is compared as a set, so a
// name missing from either side, or an extra one, fails here.
TEST_F(Bridge, TheViewListensForTheFifteenNamesInRegistrationOrder) {
    std::vector<std::string> names;
    for (auto handler : kavelta::allMessageHandlers()) names.push_back(kavelta::toRaw(handler));
    EXPECT_THAT(names,
                testing::ElementsAre("needRefreshHandler", "authenticatedHandler", "firstCallHandler", "quizMessageHandler",
                                     "endQuizMessageHandler", "updateHeight", "openUrlHandler", "contestPoliciesHandler",
                                     "closeHandler", "updateUserHandler", "pixelUrlHandler", "updateColorsHandler",
                                     "setShowDialogOnStartup", "CTAClickedHandler", "CTAPregameClickedHandler"));
    EXPECT_THAT(embedded->webView()->configuration().userContentController->handlerNames(),
                testing::UnorderedElementsAreArray(names));
    // The reverse lookup must find each registered name. It compares letter case too: the
    // lower-case c in CTAclickedHandler below is enough to find nothing.
    for (const auto& name : names) EXPECT_EQ(kavelta::messageHandlerFromRaw(name).has_value(), true) << name;
    EXPECT_FALSE(kavelta::messageHandlerFromRaw("CTAclickedHandler"));
}

// Follows one height through three states: no quiz, no quiz but forced, and a runnable quiz. The
// bridge keeps the last accepted height between messages, so the steps depend on their order.
TEST_F(Bridge, AHeightIsKeptOnlyForARunnableQuizOrWhenForced) {
    auto bridge = CommunicationManager::shared();
    // Without a quiz or a force flag the Tick is still built and kept, but the 300 is ignored:
    // both the status and the remembered height stay 0.
    EXPECT_TRUE(post("updateHeight", Payload{{"height", 300}}));
    ASSERT_TRUE(bridge->lastQuizStatusReceived());
    EXPECT_EQ(bridge->lastQuizStatusReceived()->status, QuizStatusType::Tick);
    EXPECT_EQ(bridge->lastQuizStatusReceived()->viewHeight, 0);
    EXPECT_EQ(bridge->lastHeightReceived(), 0);
    EXPECT_TRUE(statuses.empty()) << "a Tick without a runnable quiz stops before the host";

    // Force makes the bridge accept the height without a quiz. It does not affect delivery: the
    // host still hears nothing from these two Ticks.
    post("updateHeight", Payload{{"height", 300}, {"force", true}});
    EXPECT_EQ(bridge->lastQuizStatusReceived()->viewHeight, 300);
    EXPECT_EQ(bridge->lastHeightReceived(), 300);
    post("updateHeight", Payload{{"force", true}});
    EXPECT_EQ(bridge->lastQuizStatusReceived()->viewHeight, 300) << "no height: the last one";
    EXPECT_TRUE(statuses.empty());

    // With a start 30 seconds ahead the quiz is runnable, so 180.5 is accepted whatever the text
    // "yes" counts for as a force flag. The same condition now lets the Tick through to the host,
    // with the quiz's 30 seconds in it.
    knowQuiz(quizStartingIn(30));
    post("updateHeight", Payload{{"height", 180.5}, {"force", "yes"}});
    ASSERT_EQ(statuses.size(), 1u) << "during a runnable quiz the Tick reaches the host";
    EXPECT_EQ(statuses[0]->viewHeight, 180.5);
    EXPECT_EQ(statuses[0]->secondsFromStart, 30);
    EXPECT_EQ(bridge->lastHeightReceived(), 180.5);
}

// Three messages give two statuses. The quiz that started 700 seconds ago is no longer runnable,
// which stops the Tick of quizMessageHandler but neither call to action.
TEST_F(Bridge, CallsToActionReachTheHostAtAnyTime) {
    post("CTAClickedHandler");
    knowQuiz(quizStartingIn(-700));
    post("CTAPregameClickedHandler");
    post("quizMessageHandler");
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0]->status, QuizStatusType::CTAClicked);
    // Before a quiz is known, the status goes out with no quiz and 0 seconds; afterwards it
    // carries the last quiz even though that one is over, hence -700.
    EXPECT_FALSE(statuses[0]->quiz);
    EXPECT_EQ(statuses[0]->secondsFromStart, 0);
    EXPECT_EQ(statuses[1]->status, QuizStatusType::CTAPregameClicked);
    ASSERT_TRUE(statuses[1]->quiz);
    EXPECT_EQ(statuses[1]->secondsFromStart, -700);
}

// Sends four quizzes against one known quiz. The one starting in 100 seconds is sent twice: the
// end message ignores it and quizMessageHandler adopts it, so the message name decides as well as
// the quiz itself.
TEST_F(Bridge, AQuizInAMessageReplacesTheLastOneOnlyWhenNewAndRunnable) {
    auto poller = PollingManager::shared();
    knowQuiz(quizStartingIn(30));
    auto known = poller->lastQuizEntityReceived();
    post("quizMessageHandler", Payload{{"quiz", known->toJSON()}});
    EXPECT_EQ(poller->lastQuizEntityReceived(), known) << "an equal quiz leaves it untouched";
    // (written and read again the start is 0: not equal, and long over)
    post("quizMessageHandler", Payload{{"quiz", quizStartingIn(-700)}});
    EXPECT_EQ(poller->lastQuizEntityReceived(), known) << "a quiz that is over does not replace it";
    post("endQuizMessageHandler", Payload{{"quiz", quizStartingIn(100)}});
    EXPECT_EQ(poller->lastQuizEntityReceived(), known) << "the end of a quiz never replaces it";
    post("quizMessageHandler", Payload{{"quiz", quizStartingIn(100)}});
    ASSERT_TRUE(poller->lastQuizEntityReceived());
    EXPECT_EQ(poller->lastQuizEntityReceived()->secondsFromStart(), 100);
    // The adopted quiz must already be in place when the status is built, so that the host
    // receives the new quiz and not the one it replaced.
    EXPECT_EQ(statuses.back()->quiz, poller->lastQuizEntityReceived());
}

// The user, token, key and policies pass through a script text on their way to the page. The test
// parses that script back and compares the values, then checks that the printed form of the same
// call hides them.
TEST_F(Bridge, ThePayloadReachesThePageExactlyAndTheLogShowsNoSecret) {
    // Stored policies are keyed by contest id. Entry 7 has its full set of fields and must arrive;
    // entry 9 is plain text that cannot be decoded and must not spoil the rest.
    fnd::UserDefaults::standard().set(
        "policies",
        fnd::Value(Payload{
            {"7",
             R"({"url":"https://b/u","contest_id":7,"fields":{"bucket":"b","X-Amz-Algorithm":"A","X-Amz-Credential":"C","X-Amz-Date":"D","Policy":"P","X-Amz-Signature":"S"}})"},
            {"9", "not a policy"}}));
    // The surname holds an apostrophe, a backslash, double quotes and a line break. Each of these
    // has a meaning inside a quoted script string or inside JSON, so a missing escape would break
    // the call or change the name.
    signIn(R"({"id":7,"name":"Mario","surname":"D'Amico \\ \"jr\"\nsecondo"})", "secret.jwt.token");
    post("firstCallHandler");
    auto scripts = embedded->webView()->pendingScripts();
    ASSERT_EQ(scripts.size(), 1u);
    auto call = parseScriptCall(scripts[0]);
    ASSERT_TRUE(call) << scripts[0];
    EXPECT_EQ(call->function, "fromClientSetPayload");
    ASSERT_EQ(call->arguments.size(), 5u);
    EXPECT_EQ(textArgument(*call, 0), "secret.jwt.token");
    // The user argument is JSON inside a script string, so it is unescaped twice: once by the
    // script parser, once by the JSON decoder.
    auto user = kavelta::User::fromJSON(textArgument(*call, 1));
    ASSERT_TRUE(user.isSuccess());
    EXPECT_EQ(user.value().surname, "D'Amico \\ \"jr\"\nsecondo") << "the page gets the surname unchanged";
    EXPECT_EQ(textArgument(*call, 2), "host-key");
    auto policies = drovo::test::json(textArgument(*call, 3));
    ASSERT_TRUE(policies.isObject());
    EXPECT_EQ(policies.asObject()->size(), 1u) << "the undecodable entry is left out";
    EXPECT_EQ(*policies.find("7")->find("contest_id"), fnd::Value(7));
    EXPECT_EQ(call->arguments[4], ScriptArgument(false));

    // The sent line is printed when the page answers the script, so the capture has to be open
    // before the answer is given.
    testing::internal::CaptureStdout();
    page->answerScript(fnd::Value());
    std::string printed = testing::internal::GetCapturedStdout();
    // The four text arguments are masked one by one and the plain flag stays readable, which keeps
    // the logged call recognisable by its function name and argument count.
    EXPECT_THAT(
        printed,
        testing::HasSubstr("JS Event sent: \njavascript:(function() {fromClientSetPayload('***','***','***','***',false);})()"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("secret.jwt.token")));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("host-key")));
}

// With the base script switched off, the page gets the variant that can carry a quiz. Its argument
// count varies: without a quiz the flag is argument 4; with one, the quiz takes position 4 and the
// flag moves to 5.
TEST_F(Bridge, TheWithQuizScriptsCarryTheQuizOrMoveTheFlagUp) {
    kavelta::EnvironmentsManager::shared()->setUseBaseBuildJSEvent(false);
    signIn(R"({"id":7})");
    post("setShowDialogOnStartup", Payload{{"value", true}});
    post("firstCallHandler");
    // The scripts are never answered in this test, so they stay pending side by side and the
    // newest one is the last.
    auto call = parseScriptCall(embedded->webView()->pendingScripts().back());
    ASSERT_TRUE(call);
    EXPECT_EQ(call->function, "fromClientSetPayloadWithQuiz");
    ASSERT_EQ(call->arguments.size(), 5u) << "no last quiz: the flag moves up";
    EXPECT_EQ(textArgument(*call, 3), "") << "no policies: empty text";
    EXPECT_EQ(call->arguments[4], ScriptArgument(true));

    // U+2028 and U+2029 are legal in JSON text but ended a line inside string literals in older
    // JavaScript. They must be escaped in the script and still come back unchanged in the title.
    knowQuiz(quizStartingIn(30, 600, "\"title\":\"Quiz\u2028della\u2029sera 'speciale'\""));
    post("firstCallHandler");
    call = parseScriptCall(embedded->webView()->pendingScripts().back());
    ASSERT_TRUE(call) << "line separators are escaped: " << embedded->webView()->pendingScripts().back();
    ASSERT_EQ(call->arguments.size(), 6u);
    auto quiz = kavelta::QuizEntity::fromJSON(textArgument(*call, 4));
    ASSERT_TRUE(quiz.isSuccess());
    EXPECT_EQ(quiz.value().title, "Quiz\u2028della\u2029sera 'speciale'");
    EXPECT_EQ(call->arguments[5], ScriptArgument(true));

    // The full-screen page gets the same call under its own name.
    auto full = kavelta::NativePayload{"t", "k", kavelta::User{}, false};
    auto embeddedCall = parseScriptCall(full.buildJSEventWithQuiz());
    auto fullCall = parseScriptCall(full.buildJSEventWithQuizFullscreen());
    ASSERT_TRUE(embeddedCall && fullCall);
    EXPECT_EQ(fullCall->function, "fromClientSetPayloadWithQuizFullscreen");
    EXPECT_EQ(fullCall->arguments, embeddedCall->arguments);
}

// The payload contains the user's token, so the address loaded in the view decides whether it is
// sent. The page is first led to another host and then back.
TEST_F(Bridge, ThePayloadGoesOnlyToAPageOnTheQuizHost) {
    signIn(R"({"id":7})");
    page->tapLink("https://elsewhere.example.com/phishing");
    ASSERT_EQ(embedded->webView()->url()->absoluteString(), "https://elsewhere.example.com/phishing");
    // Loading pages may already have run scripts, so both checks compare with this count instead
    // of a fixed number.
    auto before = embedded->webView()->evaluatedScripts().size();
    testing::internal::CaptureStdout();
    CommunicationManager::shared()->sendMessageToWeb(false);
    // Queued work is run to the end before counting; otherwise a script still waiting in the queue
    // would go unnoticed and the unchanged count would prove nothing.
    dispatch::TestMode::runUntilIdle();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(embedded->webView()->evaluatedScripts().size(), before) << "no token leaves for another origin";
    EXPECT_THAT(printed, testing::HasSubstr("JS Event not sent"));

    // No send is requested here: finishing a load on the quiz host is enough to trigger exactly
    // one script.
    page->tapLink(quizWebHost() + "/quiz?x=1");
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(embedded->webView()->evaluatedScripts().size(), before + 1)
        << "back on the quiz host, the payload follows the load";
}

// The origin of the sending frame is checked before the message has any effect. A refused message
// therefore builds no status, tells the host nothing and stores no flag, although the post itself
// still returns true.
TEST_F(Bridge, MessagesFromAFrameOfAnotherOriginAreDropped) {
    EXPECT_TRUE(
        page->postMessageFromFrame("CTAClickedHandler", Payload{{"message", Payload{}}}, "https://ads.example.net/frame"));
    // A loopback address gets no exception. This message would have stored a flag, so the missing
    // key below shows that it was dropped too.
    EXPECT_TRUE(page->postMessageFromFrame("setShowDialogOnStartup", Payload{{"message", Payload{{"value", true}}}},
                                           "http://127.0.0.1:4011/dev-page"));
    EXPECT_TRUE(statuses.empty());
    EXPECT_FALSE(CommunicationManager::shared()->lastQuizStatusReceived());
    EXPECT_FALSE(fnd::UserDefaults::standard().hasValue("setShowDialogOnStartup"));
    EXPECT_TRUE(page->postMessageFromFrame("CTAClickedHandler", Payload{{"message", Payload{}}}, quizWebHost() + "/embedded"));
    EXPECT_EQ(statuses.size(), 1u) << "a frame of the quiz host is the quiz";
}

// The body must be a dictionary whose "message" entry is itself a dictionary. The three posts
// break this in turn: the entry is text, the body is text, the entry is absent. None of them
// counts as an unknown message, so no Error status appears either.
TEST_F(Bridge, MalformedMessagesAreIgnoredWithoutAReport) {
    EXPECT_TRUE(page->postMessage("CTAClickedHandler", Payload{{"message", "text"}}));
    EXPECT_TRUE(page->postMessage("CTAClickedHandler", fnd::Value("not a dictionary")));
    EXPECT_TRUE(page->postMessage("CTAClickedHandler", Payload{}));
    EXPECT_TRUE(statuses.empty());
    EXPECT_FALSE(CommunicationManager::shared()->lastQuizStatusReceived());
}

// A policy text is decoded before it is stored, so one that lacks a field is refused when it
// arrives and leaves the store untouched.
TEST_F(Bridge, ContestPoliciesAreStoredOnlyWhenTheyDecode) {
    const std::string complete =
        R"({"url":"https://b/u","contest_id":4,"fields":{"bucket":"b","X-Amz-Algorithm":"A","X-Amz-Credential":"C","X-Amz-Date":"D","Policy":"P","X-Amz-Signature":"S"}})";
    std::string unsigned_ = complete;
    // Cutting one field out of the complete text keeps it valid JSON, so the refusal can come only
    // from the missing signature.
    unsigned_.replace(unsigned_.find(R"(,"X-Amz-Signature":"S")"), std::string(R"(,"X-Amz-Signature":"S")").size(), "");
    post("contestPoliciesHandler", Payload{{"policies", unsigned_}});
    post("contestPoliciesHandler", Payload{{"policies", ""}});
    post("contestPoliciesHandler", Payload{{"policies", 4}});
    EXPECT_FALSE(fnd::UserDefaults::standard().hasValue("policies")) << "a policy lacking its signature stores nothing";
    post("contestPoliciesHandler", Payload{{"policies", complete}});
    // The stored entry is found under the contest id written as text: contest_id 4 becomes key
    // "4".
    auto stored = kavelta::PolicyManager::shared()->retrievePolicies();
    ASSERT_TRUE(stored && stored->find("4"));
}

// The first post carries no value and the second carries true, so the flag is seen both at its
// fallback and switched on.
TEST_F(Bridge, TheStartUpDialogFlagIsStored) {
    post("setShowDialogOnStartup");
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("setShowDialogOnStartup"), false) << "without a value: false";
    EXPECT_EQ(CommunicationManager::shared()->showDialogOnStartup(), false);
    post("setShowDialogOnStartup", Payload{{"value", true}});
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("setShowDialogOnStartup"), true);
}

// Runs both views at once: the fixture's page drives the embedded view, and a second driver posts
// from the full-screen one. Messages that act on the screen must do so only while it is presented.
TEST_F(Bridge, TheFullScreenQuizIsClosedColouredAndRenewedByItsPage) {
    HostScreen screen;
    post("closeHandler");
    EXPECT_FALSE(screen.presented()) << "only the embedded view: nothing to close";

    // The facade hands out a general controller type; the cast gives access to the main view and
    // the two coloured bars checked below.
    auto quiz = std::dynamic_pointer_cast<kavelta::MainController>(KaveltaSDK::shared()->getController());
    screen.present(quiz);
    ASSERT_EQ(screen.presented(), quiz);
    drovo::test::WebViewDriver fullPage(quiz->mainView.lock()->webView());
    fullPage.navigateAll();
    // Wraps a payload in the "message" entry the bridge expects, since posts through this second
    // driver bypass the fixture's own helper.
    auto message = [](fnd::Value::Object payload) { return fnd::Value(Payload{{"message", fnd::Value(std::move(payload))}}); };

    // Each bar takes its own colour, and the texts are accepted with or without the leading hash.
    fullPage.postMessage("updateColorsHandler", message({{"topColor", "#FF0000"}, {"bottomColor", "00FF00"}}));
    EXPECT_EQ(quiz->topView.lock()->backgroundColor(), kavelta::colorFromHex("#FF0000"));
    EXPECT_EQ(quiz->bottomView.lock()->backgroundColor(), ui::Color(0, 1, 0));

    fullPage.postMessage("needRefreshHandler", message({}));
    // One request had already been counted before this message, so 2 means that it caused exactly
    // one more.
    EXPECT_EQ(host->authRequests, 2) << "the full-screen page asks for a renewal";

    fullPage.postMessage("closeHandler", message({}));
    // Closing is completed by scheduled work, so the test clock is moved on before the screen is
    // checked. By then the facade has let go of the controller as well, and the next getController
    // call starts a fresh presentation.
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(screen.presented());
    EXPECT_FALSE(KaveltaSDK::shared()->isRunningFullscreen());
    EXPECT_FALSE(KaveltaSDK::shared()->controller());

    // A message the bridge cannot handle closes the screen too.
    auto again = std::dynamic_pointer_cast<kavelta::MainController>(KaveltaSDK::shared()->getController());
    screen.present(again);
    // No embedded view is passed, so the close cannot depend on one. The caller still gets the
    // Error status in addition to the screen going away.
    auto status = CommunicationManager::shared()->buildStatusEntityFromReceivedEvent(nullptr, "legacyHandler", Payload{});
    dispatch::TestMode::advance(1);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->status, QuizStatusType::Error);
    EXPECT_FALSE(screen.presented());
}

// This handler takes the posted body as it is, without the "message" wrapping the bridge requires,
// and prints it as one line of JSON.
TEST_F(Bridge, TheLoggingHandlerPrintsWhatThePagePosts) {
    auto logging = std::make_shared<kavelta::LoggingMessageHandler>();
    ui::WebViewConfiguration configuration;
    configuration.userContentController->addScriptMessageHandler(logging, "debug");
    auto webView = std::make_shared<ui::WebView>(ui::Rect{}, configuration);
    testing::internal::CaptureStdout();
    drovo::test::WebViewDriver(webView).postMessage("debug", Payload{{"step", 3}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"step\":3}\n");
    configuration.userContentController->removeAllScriptMessageHandlers();
}

// Sends the same user message before and after sign-in: there must be a signed-in user to update,
// otherwise the message is only logged.
TEST_F(Bridge, TheEmbeddedPageAsksForARenewalAndReportsItsUser) {
    post("needRefreshHandler");
    EXPECT_EQ(host->authRequests, 2);

    testing::internal::CaptureStdout();
    post("updateUserHandler", Payload{{"user", R"({"id":9,"name":"Anna"})"}});
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("### User info undefined or user undefined"));

    signIn(R"({"id":7})");
    // Registered after the sign-in so that it hears nothing but the changes made by the page.
    auto listener = std::make_shared<RecordingListener>();
    KaveltaSDK::shared()->registerToUserState(listener);
    // Text that does not decode leaves the current user alone and calls no listener; the valid
    // text after it changes the id from 7 to 9 and is heard once.
    post("updateUserHandler", Payload{{"user", "not json"}});
    EXPECT_TRUE(listener->heard.empty());
    post("updateUserHandler", Payload{{"user", R"({"id":9,"name":"Anna"})"}});
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].profile->name, "Anna");
    EXPECT_EQ(KaveltaSDK::shared()->userInfo()->profile()->id, 9);
}

TEST_F(Bridge, AddressesThePageAsksForAreOpenedOrFired) {
    post("openUrlHandler", Payload{{"url", "https://www.example.com/regolamento"}});
    post("openUrlHandler", Payload{{"url", "tel:+390612345"}});
    post("openUrlHandler", Payload{{"url", "not an address"}});
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u) << "only what the system can open";
    EXPECT_EQ(ui::Application::shared().openedURLs()[0].absoluteString(), "https://www.example.com/regolamento");

    content.route("/pixel", drovo::test::Route{200, {}, "", "image/gif"});
    // The pixel is a real request to the test's content server and arrives later, so the test
    // pumps until it shows up. Its query must come through intact, and the number posted next is
    // not an address and is ignored.
    post("pixelUrlHandler", Payload{{"url", content.url("/pixel?ev=impression")}});
    post("pixelUrlHandler", Payload{{"url", 3}});
    ASSERT_TRUE(kaveltaPumpUntil([&] { return !contentRequests("/pixel").empty(); }));
    EXPECT_EQ(contentRequests("/pixel")[0].query, "ev=impression");
}

// Authentication ends the embedded view's life: its web view, constraints and background go, and
// the bridge's handlers are removed from the content controller. The status still has to reach the
// host.
TEST_F(Bridge, TheAuthenticatedPageTearsTheEmbeddedViewDown) {
    // Held here because the embedded view gives up its web view during the message; without this
    // reference the detached state could not be inspected.
    auto webView = embedded->webView();
    post("authenticatedHandler");
    EXPECT_FALSE(KaveltaSDK::shared()->mainView());
    EXPECT_FALSE(embedded->webView());
    EXPECT_TRUE(embedded->fixedConstraints().empty());
    EXPECT_TRUE(webView->configuration().userContentController->handlerNames().empty());
    EXPECT_TRUE(webView->navigationDelegate.expired());
    EXPECT_FALSE(webView->superview());
    EXPECT_TRUE(embedded->backgroundView.expired());
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0]->status, QuizStatusType::Authenticated);

    // A sign-in and a send after the teardown must end in a log line, since no web view is left to
    // receive the script.
    testing::internal::CaptureStdout();
    signIn(R"({"id":7})");
    CommunicationManager::shared()->sendMessageToWeb(false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("MainView HalfScreen not active"));
}

TEST_F(Bridge, TheEndOfTheQuizHidesTheButtonAndPollsAtOnce) {
    // Shared with the callback: the library keeps it, and a feed answer may
    // still reach it while the fixture tears down.
    auto events = std::make_shared<std::vector<kavelta::FloatingButtonEvent>>();
    KaveltaSDK::shared()->getFloatingButton([events](bool, kavelta::FloatingButtonEvent e) { events->push_back(e); });
    auto poller = PollingManager::shared();
    // Polling is stopped and any running request allowed to finish before the requests are
    // counted, so the one extra request below can be put down to the end message.
    poller->stopTimer();
    ASSERT_TRUE(kaveltaPumpUntil([&] { return !poller->isExecutingRequest(); }));
    auto feeds = content.requests().size();
    post("endQuizMessageHandler");
    // The page is marked for reloading when the next quiz arrives, and polling is running again
    // although the timer was stopped above.
    EXPECT_TRUE(poller->reloadViewOnQuizReceived());
    ASSERT_FALSE(events->empty());
    // Only the first event is fixed: a feed answer may add others after the hide.
    EXPECT_EQ((*events)[0], kavelta::FloatingButtonEvent::hide);
    EXPECT_TRUE(poller->enabled());
    EXPECT_TRUE(poller->timer());
    ASSERT_TRUE(kaveltaPumpUntil([&] { return content.requests().size() == feeds + 1; })) << "fired at once";
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0]->status, QuizStatusType::EndQuiz);
}

// The same state change is sent to one page or the other depending on what is presented: first the
// embedded page gets false, then the full-screen page gets true.
TEST_F(Bridge, TheAppStateGoesToTheFullScreenPageFirst) {
    testing::internal::CaptureStdout();
    ui::Application::shared().setApplicationState(ui::ApplicationState::background);
    dispatch::TestMode::runUntilIdle();
    ASSERT_FALSE(embedded->webView()->pendingScripts().empty());
    EXPECT_EQ(embedded->webView()->pendingScripts().back(), "javascript:(function() {onAppStatusChanged(false);})()");
    // A script that fails on the page is reported in the log with the error's description, next to
    // the line that shows the script itself.
    page->failScript(fnd::Error("WKErrorDomain", 4, {{fnd::Error::localizedDescriptionKey, "script failed"}}));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_THAT(printed, testing::HasSubstr("JS Event error: script failed"));
    EXPECT_THAT(printed,
                testing::HasSubstr("JS Event sendAppStatusToWeb: \njavascript:(function() {onAppStatusChanged(false);})()"));

    HostScreen screen;
    auto quiz = std::dynamic_pointer_cast<kavelta::MainController>(KaveltaSDK::shared()->getController());
    screen.present(quiz);
    ui::Application::shared().setApplicationState(ui::ApplicationState::active);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(quiz->mainView.lock()->webView()->evaluatedScripts().back(),
              "javascript:(function() {onAppStatusChanged(true);})()");
}

} // namespace
} // namespace kaveltatest
