// Consent management with its forms, and the services that receive the
// consent: the mediated network's metadata, audience measurement and the
// network that is only started.
#include <gtest/gtest.h>

#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/LogFileAudienceMeasurement.hpp"
#include "Platform/Services/LogFileConsentManagement.hpp"
#include "Platform/Services/LogFileLaunchAdNetwork.hpp"
#include "Platform/Services/LogFileMediatedNetworkMetadata.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/Services/RecordingAudienceMeasurement.hpp"
#include "Platform/Services/RecordingConsentManagement.hpp"
#include "Platform/Services/RecordingLaunchAdNetwork.hpp"
#include "Platform/Services/RecordingMediatedNetworkMetadata.hpp"
#include "Platform/Services/ServiceError.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"
#include "ServiceTestSupport.hpp"
#include "support/ui/UIDriver.hpp"

namespace {

using drovo::test::ServiceTest;
using services::ConsentKeys;
using services::RecordingConsentManagement;

// Every test gets a key window whose root is the plain controller `screen`, because a form is
// presented over that controller and is then found as the window's top presented one. Consent
// values go into a UserDefaults file in the test's own temporary folder, where the tests read them
// back through `defaults`.
class Consent : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The shared application object outlives a single test, so it is reset before the new
        // window becomes key. State from an earlier test would otherwise still be there when
        // `topPresentedController` is asked.
        ui::Application::shared().reset();
        screen = std::make_shared<ui::ViewController>();
        window = std::make_shared<ui::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the window goes first, then the application state, and the base
        // fixture last.
        window.reset();
        ui::Application::shared().reset();
        ServiceTest::TearDown();
    }
    // Makes a completion that adds one entry to `answers`: note("load") called with an error of
    // code 7 adds "load error 7", and without an error just "load". It keeps the bare pointer
    // `what` and `this`, so pass string literals and let no completion run after the fixture is
    // gone. It also checks that the answer arrives on the main queue.
    services::ConsentManagement::Completion note(const char* what) {
        return [this, what](const std::optional<fnd::Error>& e) {
            EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
            answers.push_back(std::string(what) + (e ? " error " + std::to_string(e->code()) : ""));
        };
    }

    drovo::test::TempDir folder;
    fnd::UserDefaults defaults{folder.path() / "UserDefaults.json"};
    std::shared_ptr<RecordingConsentManagement> consent = std::make_shared<RecordingConsentManagement>(&defaults);
    std::shared_ptr<ui::ViewController> screen;
    std::shared_ptr<ui::Window> window;
    std::vector<std::string> answers;
};

TEST_F(Consent, CompletingTheFormWritesTheValuesSetAndRemovesTheOneSetToNone) {
    // Without this, loadAndPresentIfRequired would answer without showing a form, as a later test
    // checks.
    consent->setFormRequired(true);
    // The four values are, in order, vendor consents, additional consent, the TC string and
    // whether GDPR applies, as the reads further down show. They are only prepared here; finishing
    // a form is what writes them.
    consent->setConsentValues({std::string(80, '1'), std::string("2~3234.1~dv.33"), std::string("CPXxRfAPXxRfAAfKABENB"), 1});
    consent->loadAndPresentIfRequired(screen, note("form"));
    dispatch::TestMode::advance(1);
    // An ASSERT, because nothing after this line makes sense without a form on screen.
    ASSERT_TRUE(consent->form());
    EXPECT_EQ(consent->formKind(), RecordingConsentManagement::FormKind::consent);
    EXPECT_EQ(window->topPresentedController(), consent->form());
    EXPECT_TRUE(answers.empty()) << "the completion waits for the person";
    EXPECT_FALSE(defaults.hasValue(ConsentKeys::vendorConsents)) << "nothing is stored before the form is done";

    EXPECT_TRUE(consent->completeForm());
    // Asked before the queue has moved on: the form counts as done from the first call, not from
    // the moment its completion runs. A second call therefore finds nothing to complete and cannot
    // cause a second answer.
    EXPECT_FALSE(consent->completeForm()) << "completed once";
    dispatch::TestMode::advance(1);
    EXPECT_EQ(answers, std::vector<std::string>{"form"});
    EXPECT_EQ(defaults.string(ConsentKeys::vendorConsents), std::string(80, '1'));
    EXPECT_EQ(defaults.string(ConsentKeys::additionalConsent), std::optional<std::string>("2~3234.1~dv.33"));
    EXPECT_EQ(defaults.string(ConsentKeys::tcString), std::optional<std::string>("CPXxRfAPXxRfAAfKABENB"));
    // Read as an integer because this value is stored as a number, while the other three are
    // strings.
    EXPECT_EQ(defaults.integer(ConsentKeys::gdprApplies), std::optional<std::int64_t>(1)) << "a number";
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // The person changes the choices: the string now set to none goes.
    consent->setConsentValues({std::string(80, '0'), std::nullopt, std::string("CPXxRfAPXxRfAAfKABENB"), 1});
    // The other kind of form takes the same road to the store: its completion writes the values
    // that are set at that time. The 80 ones become 80 zeros, and the key of the value that is now
    // none is removed instead of keeping its earlier text.
    consent->presentPrivacyOptionsForm(screen, note("privacy"));
    dispatch::TestMode::advance(1);
    consent->completeForm();
    dispatch::TestMode::advance(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"form", "privacy"}));
    EXPECT_EQ(defaults.string(ConsentKeys::vendorConsents), std::string(80, '0'));
    EXPECT_FALSE(defaults.hasValue(ConsentKeys::additionalConsent)) << "set to none: removed";
    EXPECT_TRUE(defaults.hasValue(ConsentKeys::tcString));
    EXPECT_TRUE(defaults.hasValue(ConsentKeys::gdprApplies));
}

TEST_F(Consent, ThePrivacyOptionsFormClosesByItsButton) {
    // Zero is a value and not the absence of one, so the last check expects a stored 0, where none
    // would have left no key.
    consent->setConsentValues({std::nullopt, std::nullopt, std::nullopt, 0});
    consent->presentPrivacyOptionsForm(screen, note("privacy"));
    dispatch::TestMode::advance(1);
    EXPECT_EQ(consent->formKind(), RecordingConsentManagement::FormKind::privacyOptions);
    // Instead of calling completeForm, this test taps the button on the form's own controller. The
    // close button must end the form like a completion without an error: the values are stored and
    // the answer is plain "privacy".
    drovo::test::UIDriver driver(consent->form());
    EXPECT_TRUE(driver.tap(services::PlaceholderScreenController::closeButtonIdentifier)) << "the person closes it";
    dispatch::TestMode::advance(1);
    EXPECT_EQ(answers, std::vector<std::string>{"privacy"});
    EXPECT_EQ(defaults.integer(ConsentKeys::gdprApplies), std::optional<std::int64_t>(0));
}

TEST_F(Consent, AFormEndingInAnErrorStoresNothing) {
    // Seeded so that a wrong write would show. The TC string is none in the values below, so a
    // form that ended well would have removed "old" and written "1" as vendor consents. With the
    // error neither happens.
    defaults.set(ConsentKeys::tcString, fnd::Value("old"));
    consent->setConsentValues({std::string("1"), std::nullopt, std::nullopt, std::nullopt});
    consent->presentPrivacyOptionsForm(screen, note("privacy"));
    dispatch::TestMode::advance(1);
    consent->completeForm(fnd::Error("consent", 5));
    dispatch::TestMode::advance(1);
    EXPECT_EQ(answers, std::vector<std::string>{"privacy error 5"});
    EXPECT_EQ(defaults.string(ConsentKeys::tcString), std::optional<std::string>("old"));
    EXPECT_FALSE(defaults.hasValue(ConsentKeys::vendorConsents));
}

TEST_F(Consent, WithoutARequiredFormTheCompletionComesAtOnceOnALaterTurn) {
    // Whether a form is needed is settled when the call is made: the requirement set on the next
    // line no longer touches this call, which ends without an error.
    consent->loadAndPresentIfRequired(screen, note("not required"));
    consent->setFormRequired(true);
    // The scripted failure takes the place of the form, so the second call ends with code 7 and
    // nothing is presented.
    consent->scriptFormLoadFailure(fnd::Error("consent", 7));
    consent->loadAndPresentIfRequired(screen, note("load"));
    // Even an answer that needs no person is queued and not given inside the call, so callers can
    // rely on their completion never running before the call returns.
    EXPECT_TRUE(answers.empty());
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"not required", "load error 7"}));
    EXPECT_FALSE(consent->form());
    EXPECT_EQ(consent->formPresentations(), 0u);
}

TEST_F(Consent, OneFormAtATimeAndNeverWithoutAController) {
    // Three calls and two refusals: the first has no controller to present on, the third comes
    // while the form of the second is still open. Both refusals are answered while "first" keeps
    // waiting for its form.
    consent->presentPrivacyOptionsForm(nullptr, note("no controller"));
    consent->presentPrivacyOptionsForm(screen, note("first"));
    consent->presentPrivacyOptionsForm(screen, note("second"));
    dispatch::TestMode::advance(1);
    // Starts with a space so that it can be joined to a label in the same shape as `note` builds
    // it.
    auto cannot = " error " + std::to_string(services::ServiceError::cannotPresentCode);
    EXPECT_EQ(answers, (std::vector<std::string>{"no controller" + cannot, "second" + cannot}));
    // The refused call has not disturbed the open form, which can still be completed and answers
    // without an error.
    consent->completeForm();
    dispatch::TestMode::advance(1);
    EXPECT_EQ(answers.back(), "first");
}

TEST_F(Consent, InformationUpdatesAreHeldOrScripted) {
    // With nothing scripted, the request is held until the test releases it. The script on the
    // next line serves the request made after it and not this one, which is why "scripted" is
    // answered first.
    consent->requestConsentInfoUpdate({}, note("held"));
    consent->scriptInfoUpdate(std::optional<fnd::Error>(fnd::Error("consent", 2)));
    consent->requestConsentInfoUpdate({true}, note("scripted"));
    drain();
    EXPECT_EQ(answers, std::vector<std::string>{"scripted error 2"});
    // Releasing with no error lets the held update succeed, and the answer still needs a drain to
    // arrive.
    EXPECT_TRUE(consent->heldInfoUpdates().releaseNext(std::nullopt));
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"scripted error 2", "held"}));
    ASSERT_EQ(consent->infoUpdates().size(), 2u);
    // Requests are recorded in the order they were made, whatever order they are answered in, so
    // index 1 is the call made with `{true}`.
    EXPECT_TRUE(consent->infoUpdates()[1].tagForUnderAgeOfConsent);
}

TEST_F(Consent, TheProgramBindingRequiresNoFormAndCannotShowThePrivacyOptions) {
    services::LogFileConsentManagement binding(logFile());
    // The binding lets the update and the form step end without an error, so a caller's consent
    // flow runs through to its end with no form on screen. Only the explicit wish to open the
    // privacy options is answered with an error.
    binding.requestConsentInfoUpdate({}, note("update"));
    binding.loadAndPresentIfRequired(screen, note("form"));
    binding.presentPrivacyOptionsForm(screen, note("privacy"));
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"update", "form",
                                                 "privacy error " + std::to_string(services::ServiceError::notAvailableCode)}));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST(ConsentReceivers, MetadataTakesEffectWhenCommitted) {
    services::RecordingMediatedNetworkMetadata metadata;
    metadata.set("gdpr.consent", fnd::Value(true));
    EXPECT_TRUE(metadata.committed().empty());
    metadata.commit();
    // A value set after a commit waits for the next one: the committed table still says true until
    // commit is called again.
    metadata.set("gdpr.consent", fnd::Value(false));
    EXPECT_EQ(metadata.committed().at("gdpr.consent"), fnd::Value(true));
    metadata.commit();
    EXPECT_EQ(metadata.committed().at("gdpr.consent"), fnd::Value(false));
    EXPECT_EQ(metadata.commitCount(), 2u);
}

TEST(ConsentReceivers, MeasurementSendsTheLabelsAsTheyAreAtEachEvent) {
    services::RecordingAudienceMeasurement measurement;
    // The measurement keeps this very object and not a copy, as the pointer comparison below
    // shows. A label changed later through `registered` is therefore seen by the next event.
    auto configuration = std::make_shared<services::MeasurementPublisherConfiguration>("12345678");
    configuration->setPersistentLabel("cs_ucfr", "0");
    measurement.addClient(configuration);
    measurement.start();
    auto registered = measurement.publisherConfiguration("12345678");
    ASSERT_EQ(registered, configuration);
    EXPECT_EQ(measurement.publisherConfiguration("other"), nullptr);
    registered->setPersistentLabel("cs_ucfr", "1");
    measurement.notifyHiddenEvent();
    // The labels are copied when an event happens: the start keeps "0" although the same
    // configuration says "1" by now. Each record is looked up by publisher identifier and then by
    // label name.
    ASSERT_EQ(measurement.startLabels().size(), 1u);
    EXPECT_EQ(measurement.startLabels()[0].at("12345678").at("cs_ucfr"), "0");
    ASSERT_EQ(measurement.hiddenEvents().size(), 1u);
    EXPECT_EQ(measurement.hiddenEvents()[0].at("12345678").at("cs_ucfr"), "1");

    services::RecordingLaunchAdNetwork network;
    network.start("asset-key");
    EXPECT_EQ(network.starts(), std::vector<std::string>{"asset-key"});
}

// Takes the log file and its text from the base fixture; the bindings need no window or form.
class ConsentReceiverBindings : public ServiceTest {};

TEST_F(ConsentReceiverBindings, TheProgramBindingsOnlyLog) {
    services::LogFileMediatedNetworkMetadata metadata(logFile());
    services::LogFileAudienceMeasurement measurement(logFile());
    services::LogFileLaunchAdNetwork network(logFile());
    metadata.set("gdpr.consent", fnd::Value(false));
    metadata.commit();
    auto configuration = std::make_shared<services::MeasurementPublisherConfiguration>("12345678");
    configuration->setPersistentLabel("cs_ucfr", "0");
    measurement.addClient(configuration);
    // Although events only end up as log lines, a registered configuration can still be looked up,
    // so code that changes a label through the lookup works with this binding too.
    EXPECT_EQ(measurement.publisherConfiguration("12345678"), configuration);
    measurement.notifyHiddenEvent();
    network.start("a-secret-asset-key");
    auto text = logText();
    EXPECT_NE(text.find("gdpr.consent = false"), std::string::npos) << text;
    // The labels are logged as JSON, nested by publisher identifier.
    EXPECT_NE(text.find(R"(hidden event, labels {"12345678":{"cs_ucfr":"0"}})"), std::string::npos) << text;
    // The start may be logged, but the key handed to it must not appear in the text.
    EXPECT_EQ(text.find("a-secret-asset-key"), std::string::npos) << text;
}

} // namespace

namespace {

// What the stand-ins answer on their own account is in the device's language.
TEST(ServiceErrors, TheStandInsOwnTextsAreItalian) {
    // Pairs an error with its full expected text, including where the argument goes: "chat" ends
    // up after the colon and before the full stop.
    struct Case {
        fnd::Error error;
        const char* text;
    } cases[] = {
        {services::ServiceError::notAvailable("chat"), "Non disponibile su questo dispositivo: chat."},
        {services::ServiceError::cannotPresent("Modulo del consenso"), "Impossibile mostrare: Modulo del consenso."},
        {services::ServiceError::noFill(), "Nessun annuncio da mostrare."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.localizedDescription(), c.text);
}

} // namespace
