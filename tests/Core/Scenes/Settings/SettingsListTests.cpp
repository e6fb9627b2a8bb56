// The settings screen driven as a person uses it: both lists' rows, the
// switches (and their requests' outcomes), the warnings, the account
// deletion, the feedback mail and the store links; the image cache clearing
// on a real folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordController.hpp"
#include "Core/Scenes/OnBoarding/ConditionsController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/Scenes/Settings/ImageCacheFolder.hpp"
#include "Core/Scenes/Settings/NotificationSettingsController.hpp"
#include "Core/Scenes/Settings/SettingCreator.hpp"
#include "Core/Scenes/Settings/SettingsController.hpp"
#include "Core/Scenes/Settings/SettingsListCell.hpp"
#include "Core/Scenes/Settings/SettingsListController.hpp"
#include "Core/Scenes/Settings/SettingsListViewModel.hpp"
#include "Core/Scenes/Settings/SettingsScreenTestSupport.hpp"
#include "Core/Scenes/Settings/SettingsUserAccountController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MailComposeViewController.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

// Fixture for the settings tests. The base stores user 3 and starts its session; this class adds
// the pushed screen and helpers that reach rows by number in section 0. The row numbers in the
// tests follow the order SettingCreator builds: in the account list 5 is the marketing switch, 6
// the opt-out and 7 the deletion, in the application list 1 is the mail switch, 2 the cache, 3 the
// feedback and 4 the store. A row put in earlier shifts them all.
class SettingsScreenTest : public LoggedInAccountTest {
protected:
    void SetUp() override {
        LoggedInAccountTest::SetUp();
        // The application object is shared by the whole process and its list of opened addresses
        // carries over from earlier tests, so the count taken here marks where this test begins.
        openedBefore = ui::Application::shared().openedURLs().size();
        // With the key absent the mail switch starts as on a first run, whatever a previous test
        // stored.
        fnd::UserDefaults::standard().removeObject(SettingCreator::lineupMailDefaultsKey);
    }
    void TearDown() override {
        // The fixture's hold on the screen goes first, before the base takes down the surroundings
        // the screen was pushed into.
        settings.reset();
        // The mail ability, the stored default and the openable schemes are process-wide; left
        // set, they would change which feedback path or switch position the next test sees.
        ui::MailComposeViewController::setCanSendMail(false);
        fnd::UserDefaults::standard().removeObject(SettingCreator::lineupMailDefaultsKey);
        ui::Application::shared().setOpenableSchemes({});
        LoggedInAccountTest::TearDown();
    }
    // The server configuration with the test's hosts and these entries.
    void configure(ServerConfigurationEntries entries) {
        // The entries come in by value, so the hosts can be appended here. A test names just the
        // entry it is about, and the two hosts still point at the loopback server.
        entries.emplace_back("host", server.url("/"));
        entries.emplace_back("host_microservices", server.url("/ms/"));
        applyServerConfiguration(entries);
    }
    // The configuration file with the test's keys and these settings.
    static void configureFile(const fnd::Value::Object& extra) {
        // Works on a copy of the current dictionary: keys not named in extra stay, a key named
        // there takes the new value, and the result becomes the main bundle as a whole.
        auto info = fnd::Bundle::main()->infoDictionary();
        for (const auto& [key, value] : extra) info[key] = value;
        fnd::Bundle::setMain(fnd::Bundle(info));
    }
    // Must run before list(), which dereferences settings. Routes and configuration the screen
    // should meet from the start are set before this call.
    void openSettings() {
        settings = std::make_shared<SettingsController>();
        push(settings);
    }
    // Page 0 is the one shown at the start, so only a higher index selects its tab and waits for
    // the change. Asking for 0 later does not switch back: it returns the first page while the
    // other tab stays selected. The result is null when the page is of another type.
    std::shared_ptr<SettingsListController> list(std::size_t index) {
        if (index > 0) {
            settings->tabs->selectTab(index);
            settle();
        }
        return std::dynamic_pointer_cast<SettingsListController>(settings->tabs->viewControllerAt(index));
    }
    // Null when the row has no cell or its cell is of another type; tapSwitch checks for this,
    // switchOn does not.
    std::shared_ptr<SettingsListCell> cell(const std::shared_ptr<SettingsListController>& page, int row) {
        return std::dynamic_pointer_cast<SettingsListCell>(page->tableView.lock()->cellForRow(ui::IndexPath{0, row}));
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and its own checks must catch the rest.
    void tapRow(const std::shared_ptr<SettingsListController>& page, int row) {
        ASSERT_TRUE(page->tableView.lock()->tapRow(ui::IndexPath{0, row}));
        settle();
    }
    // Does not settle, unlike tapRow. A test can therefore read the flipped switch before the
    // server's answer has been handled.
    void tapSwitch(const std::shared_ptr<SettingsListController>& page, int row) {
        auto shown = cell(page, row);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(shown->switchControl.lock()->tap());
    }
    // Dereferences the cell and its switch unchecked, so the row must exist and be a settings
    // cell.
    bool switchOn(const std::shared_ptr<SettingsListController>& page, int row) {
        return cell(page, row)->switchControl.lock()->isOn();
    }
    // Looks up what the navigation controller presents at the moment of the call, and gives null
    // when that is nothing or not a confirm popup. Tests call it again after each tap instead of
    // keeping the result.
    std::shared_ptr<GenericConfirmPopupController> warning(const std::shared_ptr<SettingsListController>& page) {
        (void)page;
        return std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController());
    }
    // Asks the creator afresh on each call, so a configuration applied just before shows up
    // without opening a screen.
    static std::vector<std::string> titles(bool application) {
        std::vector<std::string> out;
        for (const auto& row : SettingCreator::settings(application)) out.push_back(row.title);
        return out;
    }

    // What this test asked the system to open.
    std::vector<fnd::URL> opened() const {
        // Copies the list, then drops the part from before the test: with 3 addresses at the start
        // and 5 now, the last 2 come back. This relies on the list only growing during a test.
        auto all = ui::Application::shared().openedURLs();
        return {all.begin() + static_cast<std::ptrdiff_t>(openedBefore), all.end()};
    }

    // Null until openSettings runs.
    std::shared_ptr<SettingsController> settings;
    std::size_t openedBefore = 0;
};

// The value is compared as it stands. Another letter case, a number, a trailing blank or an empty
// text all leave eight rows, with the deletion last.
TEST_F(SettingsScreenTest, TheConsentRowNeedsWebExactlyTrue) {
    for (const char* value : {"", "True", "1", "true "}) {
        SCOPED_TRACE(value);
        configure({{"web", value}});
        auto rows = titles(false);
        EXPECT_EQ(rows.size(), 8u);
        EXPECT_EQ(rows.back(), "Elimina account");
    }
    configure({});
    EXPECT_EQ(titles(false).size(), 8u) << "no key";
    configure({{"web", "true"}});
    auto rows = titles(false);
    // A fatal check, because the next two lines index rows 7 and 8 and would read past the end of
    // a shorter list.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[7], "Consensi");
    EXPECT_EQ(rows[8], "Elimina account");
    // The web entry is still true here, so this also shows that the application list does not
    // depend on it.
    EXPECT_EQ(titles(true), (std::vector<std::string>{"Notifiche", "E-mail delle formazioni", "Svuota la cache",
                                                      "Invia un feedback", "Valuta l'app"}));
}

// The stored number becomes a position: anything above zero is on, so 3 reads like 1, and -1 reads
// like 0.
TEST_F(SettingsScreenTest, TheMarketingSwitchFollowsTheStoredUser) {
    struct Case {
        std::int64_t marketing;
        bool on;
    } cases[] = {{0, false}, {-1, false}, {1, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marketing);
        storeAccountUser("mario", "m@example.org", c.marketing);
        // The model is built after the user is stored, so each round reads the number of its own
        // case.
        SettingsListViewModel model(false);
        EXPECT_EQ(model.settingsCellModels().value().at(5).isSwitchOn, c.on);
    }
    // With no user there is no consent to read, and the switch falls back to off.
    RealmManager::shared().deleteAll<RLM_Utenti>();
    SettingsListViewModel withoutUser(false);
    EXPECT_FALSE(withoutUser.settingsCellModels().value().at(5).isSwitchOn);
    EXPECT_FALSE(withoutUser.settingsCellModels().value().at(0).isSwitchOn) << "a standard row";
}

// The switch moves at once and the request follows, so a failure has to undo a move the user has
// already seen.
TEST_F(SettingsScreenTest, AFailedMarketingChangePutsTheSwitchBack) {
    server.route("/v1_utente/ModificaMarketing", Route(500, {}, "down", "text/plain"));
    openSettings();
    auto account = list(0);
    ASSERT_TRUE(account);
    // Off because the fixture stores the user with marketing 0.
    EXPECT_FALSE(switchOn(account, 5));
    tapSwitch(account, 5);
    // Read before the answer is handled, so this is the position of the tap and not of the server.
    EXPECT_TRUE(switchOn(account, 5));
    ASSERT_TRUE(waitForRequests("/v1_utente/ModificaMarketing", 1));
    auto request = sent("/v1_utente/ModificaMarketing").at(0);
    EXPECT_EQ(request.method, "POST");
    // The new position travels in the query, 1 for on.
    EXPECT_EQ(request.query, "marketing=1");
    EXPECT_FALSE(switchOn(account, 5)) << "the server kept the old consent";
    EXPECT_FALSE(bottomToastText().empty());
    // waitForRequests waits for the overlays but does not report one that stays, so their absence
    // is checked here.
    EXPECT_EQ(overlayCount(), 0);
}

// A successful answer carries a whole user. Both the consent and the token are taken from it: the
// session started with "user-tok" and ends with "tok-2".
TEST_F(SettingsScreenTest, AMarketingChangeTakesTheReturnedUser) {
    server.route("/v1_utente/ModificaMarketing",
                 Route(200, {}, accountProfileAnswer(accountUserJson("mario", "m@example.org", "tok-2", 1)), "application/json"));
    openSettings();
    auto account = list(0);
    tapSwitch(account, 5);
    ASSERT_TRUE(waitForRequests("/v1_utente/ModificaMarketing", 1));
    EXPECT_TRUE(switchOn(account, 5));
    EXPECT_EQ(RLM_Utenti::current()->marketing(), 1);
    EXPECT_EQ(UserSessionManager::shared().token(), "tok-2");
}

// Three answers in a row on one path decide what is stored: a value in the answer wins over the
// position sent, an answer without one stores the position sent, and a failure stores nothing.
TEST_F(SettingsScreenTest, TheLineupMailSwitchStoresWhatTheServerHolds) {
    openSettings();
    auto application = list(1);
    ASSERT_TRUE(application);
    EXPECT_FALSE(switchOn(application, 1)) << "first run";

    // The tap asks for on, yet the server says false, so the two sources can be told apart.
    server.route("/v1_lega/emailFormazioni", Route(200, {}, R"({"success":true,"data":false})", "application/json"));
    tapSwitch(application, 1);
    ASSERT_TRUE(waitForRequests("/v1_lega/emailFormazioni", 1));
    EXPECT_EQ(sent("/v1_lega/emailFormazioni").at(0).method, "POST");
    // Compared as an optional, since a stored false differs from the missing key the test started
    // with.
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(SettingCreator::lineupMailDefaultsKey), std::optional<bool>(false));

    server.route("/v1_lega/emailFormazioni", Route(200, {}, R"({"success":true})", "application/json"));
    // Put to off by hand so that the next tap surely asks for on, wherever the first answer left
    // the switch.
    cell(application, 1)->switchControl.lock()->setOn(false);
    tapSwitch(application, 1);
    // Counts run over the whole test, so the second request is awaited as 2 and the third as 3.
    ASSERT_TRUE(waitForRequests("/v1_lega/emailFormazioni", 2));
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(SettingCreator::lineupMailDefaultsKey), std::optional<bool>(true))
        << "no payload: the position sent";

    server.route("/v1_lega/emailFormazioni", Route(500, {}, "down", "text/plain"));
    // The switch stands at on after the second answer, so this tap asks for off and the failure
    // has to bring it back to on.
    tapSwitch(application, 1);
    ASSERT_TRUE(waitForRequests("/v1_lega/emailFormazioni", 3));
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(SettingCreator::lineupMailDefaultsKey), std::optional<bool>(true))
        << "a failure keeps the stored value";
    EXPECT_TRUE(switchOn(application, 1)) << "and the switch goes back";
}

// Each opened screen is popped before the next tap, so that top() speaks of the row just tapped.
TEST_F(SettingsScreenTest, RowsOpenTheirScreensAndSwitchRowsIgnoreTaps) {
    openSettings();
    auto account = list(0);
    // This taps the row and not its switch; only the switch may send the consent.
    tapRow(account, 5);
    EXPECT_TRUE(sent("/v1_utente/ModificaMarketing").empty()) << "outside the switch nothing happens";
    EXPECT_EQ(top(), settings);
    tapRow(account, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<SettingsUserAccountController>(top()));
    // Popped without animation, then settled, so the settings screen is on top again for the next
    // row.
    navigation->popViewController(false);
    settle();
    tapRow(account, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<ChangePasswordController>(top()));
    navigation->popViewController(false);
    settle();
    tapRow(account, 4);
    auto terms = std::dynamic_pointer_cast<ConditionsController>(top());
    ASSERT_TRUE(terms);
    // The same terms screen can also be presented; from the settings it is pushed and has to know
    // it.
    EXPECT_FALSE(terms->isPresented);
    navigation->popViewController(false);
    settle();
    auto application = list(1);
    tapRow(application, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<NotificationSettingsController>(top()));
}

TEST_F(SettingsScreenTest, DeclinedWarningsChangeNothing) {
    openSettings();
    auto account = list(0);
    // Row 7 is the deletion only while the consent row is absent; with that row the deletion moves
    // to 8.
    tapRow(account, 7);
    auto popup = warning(account);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->descriptionLabel.lock()->text().value_or(""), "Vuoi eliminare il tuo account? Perderai squadre e leghe");
    // The right button declines and the left one confirms, here and in the tests below.
    popup->rightButton.lock()->tap();
    settle();
    EXPECT_TRUE(sent("/v1_utente/Elimina").empty());
    EXPECT_TRUE(UserSessionManager::shared().isLoggedIn());
}

// The order is request, banner, log-out. The banner is checked first, while the settings screen is
// still there, and the onboarding only once time has passed.
TEST_F(SettingsScreenTest, AConfirmedDeletionLogsOutAfterTheToast) {
    server.route("/v1_utente/Elimina", Route(200, {}, R"({"success":true,"data":true})", "application/json"));
    openSettings();
    auto account = list(0);
    tapRow(account, 7);
    ASSERT_TRUE(warning(account));
    // The popup is looked up again and tapped in one go; nothing holds on to it after it closes.
    warning(account)->leftButton.lock()->tap();
    settle();
    ASSERT_TRUE(waitForRequests("/v1_utente/Elimina", 1));
    EXPECT_EQ(sent("/v1_utente/Elimina").at(0).method, "DELETE");
    // Success is told in the banner, a refusal in the bottom toast, which is why the next test
    // reads another helper.
    EXPECT_EQ(toastText(), "Elimina");
    EXPECT_FALSE(ToastView::currentBanner()->isError);
    EXPECT_TRUE(account->view()->isUserInteractionEnabled()) << "touches back";
    ASSERT_TRUE(analytics->events().size() >= 1u);
    // Five seconds carry the test past the banner, and the second settle lets the onboarding
    // screen finish arriving.
    settle(5);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(top()));
    EXPECT_FALSE(RLM_Login::current());
}

// Each answer has status 200, so the body alone decides. A false and a missing result read as the
// general error, a result of the wrong type as a decoding error, and a refusal with a message
// shows the server's own words.
TEST_F(SettingsScreenTest, ARefusedDeletionKeepsTheUser) {
    struct Case {
        const char* body;
        std::string expected;
    } cases[] = {
        {R"({"success":true,"data":false})", "Si è verificato un errore, riprova"},
        {R"({"success":true})", "Si è verificato un errore, riprova"},
        // An answer that does not decode reads as the platform's words, not its domain.
        {R"({"success":true,"data":"no"})", "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto."},
        {R"({"success":false,"error_msgs":[{"id":"E2","descrizione":"Non eliminabile"}]})", "Non eliminabile"},
    };
    // Opened once for all the cases: the same screen must stay usable after each refusal, which
    // the interaction checks in the loop confirm.
    openSettings();
    auto account = list(0);
    // Requests add up over the loop, so the rounds wait for 1, 2, 3 and 4.
    std::size_t count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server.route("/v1_utente/Elimina", Route(200, {}, c.body, "application/json"));
        tapRow(account, 7);
        ASSERT_TRUE(warning(account));
        warning(account)->leftButton.lock()->tap();
        settle();
        ASSERT_TRUE(waitForRequests("/v1_utente/Elimina", ++count));
        if (c.expected.empty()) {
            EXPECT_FALSE(bottomToastText().empty());
        } else {
            EXPECT_EQ(bottomToastText(), c.expected);
        }
        EXPECT_TRUE(UserSessionManager::shared().isLoggedIn());
        EXPECT_TRUE(account->view()->isUserInteractionEnabled());
        EXPECT_TRUE(navigation->navigationBar()->isUserInteractionEnabled());
        // The toast is dismissed before the next round. The first two cases expect the same text,
        // and a leftover toast would let the second pass without a new one.
        ToastView::handleTapGesture();
        settle();
    }
}

// Uses a real file in the players folder, so the popup's confirmation is followed down to the
// disk.
TEST_F(SettingsScreenTest, ClearingTheCacheEmptiesTheFoldersAndLogsOut) {
    const auto players = imageCachePath(ImageCacheFolder::players);
    // A file stream does not create folders, so the folder has to exist before the image is
    // written.
    std::filesystem::create_directories(players);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the screen opens.
    std::ofstream(players / "a.png") << "a";
    openSettings();
    auto application = list(1);
    tapRow(application, 2);
    ASSERT_TRUE(warning(application));
    EXPECT_EQ(warning(application)->descriptionLabel.lock()->text().value_or(""), "Vuoi svuotare la cache delle immagini?");
    warning(application)->leftButton.lock()->tap();
    settle(2);
    EXPECT_FALSE(std::filesystem::exists(players / "a.png"));
    // Clearing the cache ends the login as well, and the user lands on the onboarding choice.
    EXPECT_FALSE(RLM_Login::current());
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(top()));
}

// Walks the fallbacks from the last to the first: neither mail nor mail app, then a mail app
// alone, then the system's composer.
TEST_F(SettingsScreenTest, FeedbackWithoutMailOrMailAppSaysSo) {
    openSettings();
    auto application = list(1);
    tapRow(application, 3);
    EXPECT_EQ(bottomToastText(), "Nessun account e-mail configurato");
    EXPECT_TRUE(opened().empty());

    // Removes the first toast so that it does not linger into the next attempt.
    ToastView::handleTapGesture();
    settle();
    ui::Application::shared().setOpenableSchemes({"googlegmail"});
    tapRow(application, 3);
    ASSERT_EQ(opened().size(), 1u);
    const auto link = opened()[0].absoluteString();
    // A search limited to position 0 is a prefix test; the recipient and what follows are left
    // open.
    EXPECT_EQ(link.rfind("googlegmail:///co?to=", 0), 0u) << link;

    // The mail app's scheme stays openable here, so this shows that the composer is preferred when
    // both could serve.
    ui::MailComposeViewController::setCanSendMail(true);
    tapRow(application, 3);
    auto composer = std::dynamic_pointer_cast<ui::MailComposeViewController>(navigation->presentedViewController());
    ASSERT_TRUE(composer);
    // Ends the composer as if sending had failed; the error's text has to reach the user and the
    // composer has to close.
    EXPECT_TRUE(composer->finish(ui::MailComposeResult::failed, fnd::Error("invio fallito", 0)));
    settle();
    EXPECT_EQ(toastText(), "invio fallito");
    EXPECT_FALSE(navigation->presentedViewController()) << "the composer goes";
}

// Two sources can name the store identifier. The file's 111 is used while the server gives none,
// and the server's 222 replaces it once present.
TEST_F(SettingsScreenTest, StoreAndOptOutAddressesComeFromSettings) {
    EXPECT_FALSE(SettingCreator::reviewURL()) << "no identifier, no host";
    // The hosts come from the file under keys the creator names, so the expected addresses hold
    // nothing but test values.
    configureFile({{"APP_STORE_IDENTIFIER", fnd::Value("111")},
                   {SettingCreator::storeWebHostKey, fnd::Value("store.example")},
                   {SettingCreator::audienceMeasurementHostKey, fnd::Value("measure.example")}});
    EXPECT_EQ(SettingCreator::reviewURL()->absoluteString(), "https://store.example/app/id111?action=write-review");
    configure({{"drovo_appstore_identifier", "222"}});
    EXPECT_EQ(storeIdentifier(StoreApplication::drovo), "222");
    EXPECT_EQ(SettingCreator::optOutURL()->absoluteString(), "https://measure.example/priv/mobile/it/it/optout.html");

    openSettings();
    // The application row is tapped first, which fixes the order of the two addresses below. The
    // account row is then tapped through its own table while the second tab stays selected.
    tapRow(list(1), 4);
    tapRow(list(0), 6);
    auto shown = opened();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].absoluteString(), "https://store.example/app/id222?action=write-review");
    EXPECT_EQ(shown[1].absoluteString(), "https://measure.example/priv/mobile/it/it/optout.html");
}

TEST_F(SettingsScreenTest, TheSecondTabIsTheApplicationList) {
    openSettings();
    EXPECT_EQ(settings->tabs->items(), (std::vector<std::string>{"Utente", "Applicazione"}));
    EXPECT_EQ(settings->controllers.size(), 2u);
    // Taken through page() and not list(), because list(1) would select the tab and so hide
    // whether the rows exist beforehand.
    auto application = settings->page(1);
    EXPECT_EQ(application->viewModel->settingsCellModels().value().size(), 5u) << "built before it is shown";
    // Selecting the tab must show the controller that was already there, not a second one.
    EXPECT_EQ(list(1), application);
}

// The body depends only on the info passed in, so no screen or session is needed. A missing league
// or team reads "ND". The disclaimer comes out as its key and has no line break of its own, so the
// version follows it directly.
TEST(SettingsFeedbackTest, TheBodyListsTheDeviceAndTheSession) {
    SettingCreator::FeedbackInfo info{"3.1", "77", "arm64-test", "17.2", "mario", std::nullopt, std::nullopt};
    EXPECT_EQ(SettingCreator::feedbackBody(info),
              "\n\n---------------------------------\n"
              "setting_feedback_mail_disclaimer"
              "Versione: 3.1 (77)\n"
              "Device: arm64-test\n"
              "Versione iOS: 17.2\n"
              "Username: mario\n"
              "Lega: ND\n"
              "Team: ND\n");
    info.league = "Lega Amici";
    info.team = "Dream Team";
    const auto body = SettingCreator::feedbackBody(info);
    // Looks only for the two lines that changed, next to each other and in this order.
    EXPECT_NE(body.find("Lega: Lega Amici\nTeam: Dream Team\n"), std::string::npos);
}

// Four rows, one for each kind of action, are all tapped through the model. The actions that
// perform raise a shared counter, so a wrong one shows up in the total.
TEST(SettingsListModelTest, OnlyActingRowsAct) {
    int performed = 0;
    std::vector<SettingModel> rows = {
        {"a", "", SettingType::standard(), SettingAction::makePerform([&](SettingsListViewModel&) { ++performed; })},
        {"b", "", SettingType::hasSwitch([] { return true; }),
         SettingAction::makePerformSwitch([&](bool, std::function<void(bool)>) { ++performed; })},
        {"c", "", SettingType::standard(), SettingAction::none()},
        {"d", "sub", SettingType::standard(), SettingAction::makePerformWithWarning("careful", [](ui::ViewController&) {})},
    };
    // This constructor takes the rows as given and bypasses the creator.
    SettingsListViewModel model(rows);
    auto cells = model.settingsCellModels().value();
    ASSERT_EQ(cells.size(), 4u);
    // The position comes from calling the row's own closure, which answers true.
    EXPECT_TRUE(cells[1].isSwitchOn);
    EXPECT_EQ(cells[3].subtitle, "sub");
    std::vector<std::string> warnings;
    // Subscribed before the taps so that the request raised by row "d" is recorded; the first part
    // of a request is its warning text.
    model.confirmPopUp().asObservable().subscribe(
        [&](const SettingsListViewModel::ConfirmRequest& r) { warnings.push_back(r.first); });
    for (const auto& cell : cells) model.settingSelected().accept(cell.setting);
    EXPECT_EQ(performed, 1) << "the switch row and the none row do nothing when tapped";
    EXPECT_EQ(warnings, std::vector<std::string>{"careful"});
    // Two switch types are equal whatever closure they carry, even an empty one.
    EXPECT_EQ(SettingType::hasSwitch({}), SettingType::hasSwitch([] { return false; }));
}

// Points the data folder at a temporary directory, so the cache paths lead to real files that
// belong to the test.
class ImageCacheTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing is deleted when the
    // folder could not be set.
    void SetUp() override { ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path())); }
    TempDir dir;
};

// Clearing works on one level: the two files in the root go, while the News folder and its file
// stay.
TEST_F(ImageCacheTest, OnlyTheFilesDirectlyInsideGo) {
    const auto root = imageCachePath(ImageCacheFolder::root);
    std::filesystem::create_directories(root / "News");
    std::ofstream(root / "one.png") << "1";
    std::ofstream(root / "two.gif") << "2";
    std::ofstream(root / "News" / "kept.png") << "3";
    clearImageCache(ImageCacheFolder::root);
    EXPECT_FALSE(std::filesystem::exists(root / "one.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "two.gif"));
    EXPECT_TRUE(std::filesystem::exists(root / "News" / "kept.png"));
    // This folder was never created, and clearing it must not create it.
    clearImageCache(ImageCacheFolder::sponsor);
    EXPECT_FALSE(std::filesystem::exists(imageCachePath(ImageCacheFolder::sponsor))) << "a missing folder stays missing";
    EXPECT_EQ(imageCachePath(ImageCacheFolder::teamShirt).filename(), "TeamShirt");
}

} // namespace
} // namespace drovo::test
