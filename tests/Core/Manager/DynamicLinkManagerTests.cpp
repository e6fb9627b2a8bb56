// Links that open the application: the deep link behind each form of link,
// its action and Base64 JSON parameters, the screens the actions open and
// the confirmations they send (to a loopback back-end) with their toasts.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Links/DynamicLinkActions.hpp"
#include "Core/Manager/Links/DynamicLinkManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueController.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordController.hpp"
#include "Core/Scenes/OnBoarding/ConfirmAccountController.hpp"
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Services/RecordingDynamicLinks.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ui/UIDriver.hpp"
#include "tests/Core/Manager/AppServicesFixture.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// A text that does not parse fails the test with that text in the message but does not stop it;
// the file URL for "/" is returned so that callers still get a usable value.
fnd::URL linkAddress(const std::string& text) {
    auto url = fnd::URL::fromString(text);
    EXPECT_TRUE(url) << text;
    return url.value_or(fnd::URL::fileURL("/"));
}

// Uses the URL-safe alphabet, so the result can stand in a query as it is. Without padding the
// trailing "=" signs are left out; the decoding has to accept both forms.
std::string linkParameterText(const std::string& json, bool pad = false) {
    return fnd::Base64::encode(json, fnd::Base64::Alphabet::urlSafe, pad);
}

// Fixture for the whole path of a link: a recording link service turns registered addresses into
// deep links, a loopback server takes the requests, and a visible window holds the screens and
// toasts. The base fixture is set up first and torn down last, because the rest is built on its
// services.
class DynamicLinkTest : public AppServicesTest {
protected:
    void SetUp() override {
        AppServicesTest::SetUp();
        services::DynamicLinks::setShared(links);
        // The manager shows its toasts through the seam the start-up installs.
        ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
        // The main bundle is copied by value, so TearDown can put it back. The replacement holds
        // only API_KEY with "k", the value the registration test expects in the app_key header.
        previousBundle = *fnd::Bundle::main();
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", fnd::Value("k")}}));
        // The configuration entry "host" points the application at the loopback server. Requests
        // reach the routes of a test through it, so it has to be applied before a link is opened.
        RLM_Check check;
        auto host = std::make_shared<RLM_Check_Data>();
        host->cod = "host";
        host->value = server.url("/");
        host->platform = "ALL";
        check.configuration.append(host);
        ConfigurationValues::shared().update(check);
        window = std::make_shared<ui::Window>();
        // The tests compare the parent of a banner with this controller's view, or with the view
        // of a screen presented on it, so the window must be showing before anything is presented.
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        // Runs what is due within the next ten seconds of test time while the window, the server
        // and the shared services still exist; later work would find them gone.
        dispatch::TestMode::advance(10);
        server.stop();
        window.reset();
        // The configuration is shared by the whole process, so an empty check is applied in place
        // of the one that names the stopped server.
        ConfigurationValues::shared().update(RLM_Check());
        fnd::Bundle::setMain(previousBundle);
        services::DynamicLinks::setShared(nullptr);
        ToastPresenter::setShared(nullptr);
        AppServicesTest::TearDown();
    }

    // A universal link standing for the deep link; handled; the screen it opens, if any.
    std::shared_ptr<ui::ViewController> open(const std::string& deepLink) {
        // The counter gives each call an address of its own, "/l1", then "/l2", so a test can open
        // several deep links without registering the same universal link twice.
        const auto link = linkAddress("https://drovo.page.link/l" + std::to_string(++linkCount));
        links->addUniversalLink(link, linkAddress(deepLink));
        auto manager = DynamicLinkManager::make(link);
        EXPECT_TRUE(manager);
        std::shared_ptr<ui::ViewController> opened;
        int calls = 0;
        if (manager)
            manager->handle([&](const std::shared_ptr<ui::ViewController>& screen) {
                // The callback writes to locals of open by reference, so it may run only until
                // open returns. Draining the queue below gives a queued call its turn before that.
                opened = screen;
                ++calls;
            });
        // The test drops its own reference before the queue runs. An action that still has a
        // request under way must finish without help from the caller, and its reply is handled
        // after open has returned.
        manager.reset();
        dispatch::TestMode::runUntilIdle();
        // No call at all is accepted too: both that and a call with a null screen come back as
        // null, which is how the tests see that an action opened nothing.
        EXPECT_LE(calls, 1);
        return opened;
    }
    // Text of the banner, the form used by the registration and invitation messages. It is empty
    // both without a banner and for a label without text, so tests that need the difference look
    // at currentBanner as well.
    static std::string legacyText() {
        auto toast = ToastView::currentBanner();
        return toast ? toast->descriptionLabel.lock()->text().value_or("") : "";
    }
    // Text of the box-shaped toast, the form used by the email change. The box is searched for
    // labels and the first one found is read, so the message has to come before any other label.
    static std::string toastText() {
        auto box = ToastView::currentToast();
        if (!box) return {};
        auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        return labels.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    }
    // Presented without animation and with the queue drained, so the screen is already in place on
    // the root when the link is opened.
    void present(const std::shared_ptr<ui::ViewController>& screen) {
        root->present(screen, false);
        dispatch::TestMode::runUntilIdle();
    }
    // Waits for the message as well as the request. The server counts a request before the
    // application has handled the reply, so the count alone would let the checks run too early.
    bool waitForReply() {
        return pumpUntil([&] { return server.requestCount() > 0 && (ToastView::currentBanner() || ToastView::currentToast()); });
    }

    std::shared_ptr<services::RecordingDynamicLinks> links = std::make_shared<services::RecordingDynamicLinks>();
    LoopbackServer server;
    fnd::Bundle previousBundle;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
    int linkCount = 0;
};

// Decoding is all or nothing: a text that is not Base64, JSON that is not an object, or one value
// that is not a string gives an empty result, never a part of the parameters.
TEST_F(DynamicLinkTest, ParametersDecodeFromEveryFormOrNotAtAll) {
    const std::string json = R"({"username":"u","code":"c"})";
    const DynamicLinkManager::Parameters expected{{"username", "u"}, {"code", "c"}};
    const std::string padded = linkParameterText(json, true);
    ASSERT_NE(padded.back(), '4') << "the sample needs padding";
    std::string percent;
    for (char c : padded) percent += c == '=' ? std::string("%3D") : std::string(1, c);
    struct Case {
        std::string query;
        DynamicLinkManager::Parameters parameters;
    };
    // Each query is put after "/x/y?", so the one starting with "q?" makes an address with two
    // question marks. "abcde" has 5 characters, 5 modulo 4 is 1, and a single left-over Base64
    // character carries 6 bits, too few for a byte. In {"code":"c","n":1} the number spoils the
    // valid "code" too.
    const Case cases[] = {
        {linkParameterText(json), expected},
        {padded, expected},
        {percent, expected},
        {"q?" + linkParameterText(json), expected}, // after the last "?"
        {"abcde", {}},                              // 1 modulo 4
        {linkParameterText(R"({"code":5})"), {}},
        {linkParameterText(R"({"code":"c","n":1})"), {}},
        {linkParameterText("[1]"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DynamicLinkManager::parameters(linkAddress("https://www.drovo.it/x/y?" + c.query)), c.parameters) << c.query;
    EXPECT_TRUE(DynamicLinkManager::parameters(linkAddress("https://www.drovo.it/accetta-invito")).empty())
        << "without \"?\" the whole address is read and fails";

    // The action is recognised by its name and not by its position: in "/x/attiva-registrazione/y"
    // it is the second of three path components, in the next address the only one, then the last.
    // A path without components has no action.
    EXPECT_EQ(DynamicLinkManager::action(linkAddress("https://a.it/x/attiva-registrazione/y?")), "attiva-registrazione");
    EXPECT_EQ(DynamicLinkManager::action(linkAddress("https://a.it/attiva-registrazione")), "attiva-registrazione");
    EXPECT_EQ(DynamicLinkManager::action(linkAddress("https://a.it/x/attiva-registrazione")), "attiva-registrazione");
    EXPECT_EQ(DynamicLinkManager::action(linkAddress("https://a.it/?q")), std::nullopt);
}

// The order is the point here: the reply arrives, the waiting screen goes, and only then is the
// success banner shown, on the view underneath.
TEST_F(DynamicLinkTest, RegistrationConfirmationDismissesTheWaitingScreenThenSaysSo) {
    server.route("/v1_utente/confermaregistrazione", Route(200, {}, R"({"success":true})", "application/json"));
    auto waiting = std::make_shared<ConfirmAccountController>();
    present(waiting);
    // This action opens no screen, so null is expected even though the confirmation has been
    // started.
    EXPECT_FALSE(open("https://www.drovo.it/x/attiva-registrazione/y?" + linkParameterText(R"({"username":"u","code":"c"})")));
    ASSERT_TRUE(pumpUntil([&] {
        // The reply comes over a real connection while timed work follows the test clock. Moving
        // the clock by 0.05 seconds at each check lets the dismissal go on while the reply is
        // awaited.
        dispatch::TestMode::advance(0.05);
        return server.requestCount() == 1 && !root->presentedViewController();
    }));
    auto request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    auto body = fnd::json::parse(request.body);
    ASSERT_TRUE(body.isSuccess()) << request.body;
    // Parsed values are compared, so the layout of the text does not matter. The link's "code" is
    // sent under the name "codice", while "username" keeps its name.
    EXPECT_EQ(body.value(), fnd::json::parse(R"({"username":"u","codice":"c"})").value());
    EXPECT_EQ(request.header("app_key"), "k");
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(legacyText(), "Utente confermato con successo");
    EXPECT_FALSE(ToastView::currentBanner()->isError);
    // The root view as parent shows that the banner was put up for the screen left after the
    // dismissal; on the waiting screen's view it would have gone away with that screen.
    EXPECT_EQ(ToastView::bannerParentView(), root->view());
}

TEST_F(DynamicLinkTest, TheConfirmationMailScreenIsDismissedToo) {
    server.route("/v1_utente/confermaregistrazione", Route(200, {}, R"({"success":true})", "application/json"));
    present(std::make_shared<ConfirmationMailController>(ConfirmMailViewModel{"mail"}));
    // Here the action is the only path component, unlike the "/x/.../y" form of the previous test,
    // and the result has to be the same.
    open("https://www.drovo.it/attiva-registrazione?" + linkParameterText(R"({"username":"u","code":"c"})"));
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::advance(0.05);
        return !root->presentedViewController() && ToastView::currentBanner();
    }));
    EXPECT_EQ(legacyText(), "Utente confermato con successo");
}

// The refusal travels in a reply with status 200: "success" is false and the text to show is the
// "descrizione" of the error message.
TEST_F(DynamicLinkTest, RegistrationFailureShowsTheServersTextOverThePresentedScreen) {
    server.route(
        "/v1_utente/confermaregistrazione",
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"R1","descrizione":"Codice scaduto"}]})", "application/json"));
    auto other = std::make_shared<ui::ViewController>();
    present(other);
    open("https://www.drovo.it/attiva-registrazione?" + linkParameterText(R"({"username":"u","code":"c"})"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(legacyText(), "Codice scaduto");
    EXPECT_TRUE(ToastView::currentBanner()->isError);
    // Nothing is dismissed in this case, so the banner belongs on the topmost screen, where the
    // user can see it, and not on the root behind it.
    EXPECT_EQ(ToastView::bannerParentView(), other->view());
    EXPECT_EQ(root->presentedViewController(), other) << "only the waiting screens are dismissed";
}

// Four ways to be incomplete: a registration without "code", an email change without "email", an
// action without parameters, and complete parameters without an action.
TEST_F(DynamicLinkTest, MissingParametersSendNothing) {
    open("https://www.drovo.it/attiva-registrazione?" + linkParameterText(R"({"username":"u"})"));
    open("https://www.drovo.it/cambio-email?" + linkParameterText(R"({"code":"c"})"));
    open("https://www.drovo.it/attiva-registrazione");
    open("https://www.drovo.it/?" + linkParameterText(R"({"username":"u","code":"c"})"));
    // A request sent with a short delay would be missed by an immediate check, so a second of test
    // time passes before the count is expected to be 0.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(ToastView::currentBanner());
}

// The user-profile reply of user 7, whose address is "a@b.it", in its state.
std::string profileReply(std::size_t state) {
    // The state is written as a bare number, so profileReply(1) contains "state":1. The user id
    // has to be the one passed to logIn, as the test reads the address back from the current user.
    return R"({"success":true,"update":true,"state":)" + std::to_string(state) +
           R"(,"data":{"utente":{"id":7,"username":"u","email":"a@b.it","confermato":1,"utente_token":"t","squadra":"",)"
           R"("provincia":"","nascita":"","data_c":"","data_m":"","marketing":0,"social":[]},"sendbird_token":"sb",)"
           R"("drovo":[]}})";
}

// A confirmed change asks for the profile again before it is told, so the
// stored user (which the account screens read) holds the new address; a
// refused one asks for nothing more.
TEST_F(DynamicLinkTest, EmailChangeAnswers) {
    logIn(7);
    struct Case {
        std::string reply;
        std::string shown;
        bool profileAsked;
    };
    // In the second reply "success" is true but "data" is false, which counts as a refusal without
    // a text of its own, so the general error is shown. Only "data":true leads to the profile
    // request.
    const Case cases[] = {
        {R"({"success":true,"data":true})", "Email cambiata con successo", true},
        {R"({"success":true,"data":false})", "general.error", false},
        {R"({"success":false,"error_msgs":[{"id":"E","descrizione":"Codice errato"}]})", "Codice errato", false},
    };
    // Adds each comparison as 0 or 1. The server keeps its requests through all rounds, so the
    // result is a running total, which is why the wait below looks for sent + 1.
    auto asked = [&](const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : server.requests()) count += request.path == path;
        return count;
    };
    std::size_t sent = 0, profiles = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Both routes are set again in each round: the change gets the reply of the case, and the
        // profile a new state, 1, 2 and then 3.
        server.route("/v2_utente/aggiornaemail", Route(200, {}, c.reply, "application/json"));
        server.route("/v1_utente/profilo", Route(200, {}, profileReply(sent + 1), "application/json"));
        open("https://www.drovo.it/cambio-email?" + linkParameterText(R"({"email":"a@b.it","code":"9"})"));
        ASSERT_TRUE(pumpUntil([&] { return asked("/v2_utente/aggiornaemail") == sent + 1 && ToastView::currentToast(); }));
        ++sent;
        EXPECT_EQ(toastText(), c.shown);
        const auto requests = server.requests();
        // Searched from the end to find the change of this round. A fixed index would not do,
        // since the first round also leaves a profile request in the list: change, profile,
        // change, change.
        const auto change = std::find_if(requests.rbegin(), requests.rend(),
                                         [](const auto& request) { return request.path == "/v2_utente/aggiornaemail"; });
        EXPECT_EQ(change->method, "POST");
        EXPECT_EQ(fnd::json::parse(change->body).value(), fnd::json::parse(R"({"email":"a@b.it","code":"9"})").value());
        if (c.profileAsked) ++profiles;
        // The total stays at 1 in the second and third rounds. It can be checked as soon as the
        // toast is up, because the profile is asked for before the toast is shown.
        EXPECT_EQ(asked("/v1_utente/profilo"), profiles);
        if (c.profileAsked) {
            auto user = RLM_Utenti::current();
            ASSERT_TRUE(user);
            EXPECT_EQ(user->email(), "a@b.it");
        }
        // Gives the toast time to go away; otherwise the next round's wait could be met by the
        // message of this one.
        dispatch::TestMode::advance(5);
    }
}

// A profile that cannot be asked again leaves the change confirmed all the same.
TEST_F(DynamicLinkTest, AConfirmedEmailChangeIsToldEvenWhenTheProfileCannotBeAskedAgain) {
    logIn(7);
    server.route("/v2_utente/aggiornaemail", Route(200, {}, R"({"success":true,"data":true})", "application/json"));
    // The profile request gets a server error with an empty body, so nothing in the reply could
    // update the stored user.
    server.route("/v1_utente/profilo", Route(500, {}, "", "application/json"));
    open("https://www.drovo.it/cambio-email?" + linkParameterText(R"({"email":"a@b.it","code":"9"})"));
    ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() != nullptr; }));
    EXPECT_EQ(toastText(), "Email cambiata con successo");
    // Both requests have been made by the time the toast is up, so the profile was really tried
    // and its failure did not replace the message of success.
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.requests()[1].path, "/v1_utente/profilo");
}

// Checks which actions hand back a screen and what that screen is given: the invitation depends on
// a login and a "code", the password reset opens with whatever parameters there are.
TEST_F(DynamicLinkTest, ScreensOfTheActions) {
    // Not logged in: an invitation shows the error and opens nothing.
    EXPECT_FALSE(open("https://www.drovo.it/accetta-invito?" + linkParameterText(R"({"code":"INV"})")));
    EXPECT_EQ(legacyText(), "not_logged_error");
    EXPECT_TRUE(ToastView::currentBanner()->isError);

    // The same invitation code that was refused above now opens its screen, which ties the refusal
    // to the missing login.
    logIn(7);
    auto enter = std::dynamic_pointer_cast<EnterLeagueController>(
        open("https://www.drovo.it/x/accetta-invito?" + linkParameterText(R"({"code":"INV"})")));
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->inviteCode(), "INV");
    // The user is logged in, so only the missing "code" can keep the screen from opening.
    EXPECT_FALSE(open("https://www.drovo.it/accetta-invito?" + linkParameterText(R"({"other":"1"})")));

    auto reset = std::dynamic_pointer_cast<ChangePasswordController>(
        open("https://www.drovo.it/reimposta-password?" + linkParameterText(R"({"username":"u","code":"R"})")));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->username(), "u");
    EXPECT_EQ(reset->code(), "R");
    auto bare = std::dynamic_pointer_cast<ChangePasswordController>(open("https://www.drovo.it/reimposta-password"));
    ASSERT_TRUE(bare) << "opened even without parameters";
    EXPECT_EQ(bare->username(), std::nullopt);
    // The code is valid and the user logged in, so the capital letters alone make the difference:
    // action names are matched with their case.
    EXPECT_FALSE(open("https://www.drovo.it/Accetta-Invito?" + linkParameterText(R"({"code":"INV"})")));
}

// Follows links that need one more step than a universal link, and checks how long the manager
// lives while a resolution is under way.
TEST_F(DynamicLinkTest, ShortAndCustomSchemeLinks) {
    logIn(7);
    // Carries "code" without "username", which is enough for the password screen to open.
    const auto deep = linkAddress("https://www.drovo.it/reimposta-password?" + linkParameterText(R"({"code":"S"})"));
    const auto custom = linkAddress("drovo://link/abc");
    links->addCustomSchemeLink(custom, deep);
    std::shared_ptr<ui::ViewController> opened;
    auto byScheme = DynamicLinkManager::make(custom);
    ASSERT_TRUE(byScheme);
    byScheme->handle([&](const std::shared_ptr<ui::ViewController>& screen) { opened = screen; });
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ChangePasswordController>(opened));

    // A short link resolves to the custom-scheme link; the manager lives until it is done.
    const auto shortLink = linkAddress("https://drovo.page.link/short");
    links->addShortLink(shortLink);
    links->scriptResolution(shortLink, {custom, std::nullopt});
    // Cleared because the wait below ends as soon as a screen is there, and the one from the first
    // link would end it at once.
    opened.reset();
    // Watches the manager without keeping it alive. The block below drops the test's only strong
    // reference while the resolution is pending, so the manager must hold itself until the screen
    // is delivered and then let go; a reference that stays behind would keep this from expiring.
    std::weak_ptr<DynamicLinkManager> weak;
    {
        auto manager = DynamicLinkManager::make(shortLink);
        ASSERT_TRUE(manager);
        weak = manager;
        manager->handle([&](const std::shared_ptr<ui::ViewController>& screen) { opened = screen; });
    }
    ASSERT_TRUE(pumpUntil([&] { return opened != nullptr; }));
    EXPECT_TRUE(logged("Dynamic Link Resolved url: drovo://link/abc", "DynamicLinkManager"));
    ASSERT_TRUE(pumpUntil([&] { return weak.expired(); }));
    EXPECT_TRUE(logged("Deallocated", "DynamicLinkManager"));

    // Unresolved: nothing.
    const auto dead = linkAddress("https://drovo.page.link/dead");
    links->addShortLink(dead);
    // No address and an error: the log line then ends right after "url: ", with nothing to follow.
    links->scriptResolution(dead, {std::nullopt, fnd::Error("links", 1)});
    opened.reset();
    DynamicLinkManager::make(dead)->handle([&](const std::shared_ptr<ui::ViewController>& screen) { opened = screen; });
    // The log line marks the point where the failed resolution has been handled. Only after that,
    // and with the queue drained, does an empty result mean that no screen comes, and not that it
    // is still on its way.
    ASSERT_TRUE(pumpUntil([&] { return logged("Dynamic Link Resolved url: ", "DynamicLinkManager"); }));
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(opened);
}

} // namespace
