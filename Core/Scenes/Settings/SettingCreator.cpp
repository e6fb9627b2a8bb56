/*
 * Builds the rows of the two settings lists and holds the work behind each of them. settings()
 * pairs localised texts with a type and an action; the helpers in the unnamed namespace run later,
 * when a row's action is invoked. The three server calls here share one course: show the shared
 * activity indicator, send on a utility queue, take the reply on the main queue, hide the
 * indicator, then report a failure as a toast. Work that can outlive the list holds it weakly, so
 * a reply may find it gone. The feedback mail and the store and opt-out addresses are put together
 * from the session, the device and the configuration at the time of use.
 */
#include "Core/Scenes/Settings/SettingCreator.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Helper/InfoPlist.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Adv/AdvertisingManager.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"
#include "Core/Scenes/Settings/ImageCacheFolder.hpp"
#include "Core/Scenes/Settings/NotificationSettingsController.hpp"
#include "Core/Scenes/Settings/SettingsServices.hpp"
#include "Core/Scenes/Settings/SettingsUserAccountController.hpp"
#include "Core/Scenes/Settings/SettingsUserInfoController.hpp"
#include "Core/Scenes/Shared/Account/MarketingService.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/Foundation/URLComponents.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/ConsentManagement.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/MailComposeViewController.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

// An empty subtitle key skips the lookup and leaves the subtitle empty, which makes the list cell
// hide that label.
SettingModel settingRow(const std::string& titleKey, const std::string& subtitleKey, SettingType type, SettingAction action) {
    return {localizedString(titleKey), subtitleKey.empty() ? std::string() : localizedString(subtitleKey), std::move(type),
            std::move(action)};
}

// Gives null once the list is gone, so a late reply can ask for the view without keeping the
// screen alive.
std::shared_ptr<ui::View> settingViewOf(const std::weak_ptr<ui::ViewController>& weak) {
    auto list = weak.lock();
    return list ? list->view() : nullptr;
}

// The session ends and the onboarding starts on the list's stack.
void settingLogoutToOnboarding(const std::weak_ptr<ui::ViewController>& weak) {
    // The logout comes before the list is looked up: the session ends even when the screen has
    // gone, and only the onboarding is then skipped.
    UserSessionManager::logout();
    auto list = weak.lock();
    auto navigation = list ? list->navigationController() : nullptr;
    if (!navigation) return;
    startOnBoarding(navigation);
}

// The navigation bar is switched along with the list's view because it lies outside that view:
// blocking the view alone would leave Back usable. A call with false needs a later call with true.
void settingSetTouches(ui::ViewController& list, bool enabled) {
    list.view()->setUserInteractionEnabled(enabled);
    if (auto navigation = list.navigationController()) navigation->navigationBar()->setUserInteractionEnabled(enabled);
}

// An absent URL does nothing and shows no message, so callers can pass on what optOutURL() and
// reviewURL() give.
void settingOpenOutside(const std::optional<fnd::URL>& url) {
    if (url) ui::Application::shared().open(*url);
}

// An empty host means the setting is not configured and gives no URL. The path has to start with a
// slash, as it follows a host.
std::optional<fnd::URL> settingHttpsURL(const std::string& host, const std::string& path,
                                        const std::optional<std::string>& query = std::nullopt) {
    if (host.empty()) return std::nullopt;
    fnd::URLComponents components;
    components.setScheme("https");
    components.setHost(host);
    components.setPath(path);
    if (query) components.setQuery(query);
    return components.url();
}

// The switch has already moved when this runs, so only a failure has to touch it. Switching on
// sends 1; if that fails, setPosition(false) puts the switch back.
void settingMarketingSwitch(bool isOn, std::function<void(bool)> setPosition) {
    ActivityIndicatorView::shared()->show(false);
    // The service is a temporary that ends with this statement, so the reply handler keeps its own
    // copies of the position and the callback.
    MarketingService(MarketingRequest{isOn ? 1 : 0})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [isOn, setPosition](fnd::Result<MarketingService::ResponseModel> result) {
                     ActivityIndicatorView::shared()->hide();
                     if (result.isFailure()) {
                         ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::error);
                         // The server keeps the old consent: so does the switch.
                         if (setPosition) setPosition(!isOn);
                     }
                     // A returned user went to the session when the reply was stored.
                 });
}

// Works like the marketing switch, but also keeps the outcome in the user defaults, where the
// row's check reads it. A failure leaves the stored value alone, so the next build of the list
// shows the old position.
void settingLineupMailSwitch(bool isOn, std::function<void(bool)> setPosition) {
    ActivityIndicatorView::shared()->show(false);
    MailNotificationsService(MailNotificationsRequest{isOn})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [isOn, setPosition](fnd::Result<MailNotificationsService::ResponseModel> result) {
                     ActivityIndicatorView::shared()->hide();
                     if (result.isFailure()) {
                         ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::error);
                         if (setPosition) setPosition(!isOn);
                         return;
                     }
                     // The server's answer wins over the request, and a reply without data counts
                     // as agreement. Asked for on and answered false, it stores false and turns
                     // the switch off; asked for on with no data, it stores true and moves
                     // nothing.
                     const bool held = result.value().data.value_or(isOn);
                     fnd::UserDefaults::standard().set(SettingCreator::lineupMailDefaultsKey, fnd::Value(held));
                     if (held != isOn && setPosition) setPosition(held);
                 });
}

// Touches stay blocked from the request to its reply, so the user can neither leave the list nor
// ask for a second deletion meanwhile.
void settingDeleteAccount(ui::ViewController& list) {
    FirebaseAnalyticsManager::shared().logEvent(AnalyticsEvent::deleteAccountTap);
    ActivityIndicatorView::shared()->show(false);
    settingSetTouches(list, false);
    // The handler holds the list weakly: a pending request does not prolong the screen's life, and
    // each later use has to cope with its absence.
    std::weak_ptr<ui::ViewController> weak = list.shared_from_this();
    DeleteAccountService().request(
        dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
        [weak](fnd::Result<DeleteAccountService::ResponseModel> result) {
            ActivityIndicatorView::shared()->hide();
            // Handled on a later turn, once the overlay has been asked to go.
            dispatch::Queue::main()->async([weak, result] {
                // Touches come back before the result is examined, so every outcome below leaves
                // the screen usable.
                if (auto list = weak.lock()) settingSetTouches(*list, true);
                if (result.isFailure()) {
                    // A server's refusal reads as its message, a platform failure as its words.
                    ToastPresenter::shared()->showOn(errorToastText(result.error()), ToastStyle::error, settingViewOf(weak));
                    return;
                }
                const auto& response = result.value();
                // A successful exchange is not yet a deletion: only data holding true counts, and
                // missing data is read as a refusal.
                if (response.data.value_or(false)) {
                    // The logout is handed to the toast as its callback instead of being run here,
                    // and it too holds the list weakly.
                    ToastPresenter::shared()->showOn(localizedString("setting_deleteAccount_confirm"), ToastStyle::legacySuccess,
                                                     settingViewOf(weak), [weak] { settingLogoutToOnboarding(weak); });
                    return;
                }
                // A refusal without an error of its own falls back to the general text with code
                // 0.
                auto error = response.error().value_or(fnd::Error(localizedString("general.error"), 0));
                ToastPresenter::shared()->showOn(errorToastText(error), ToastStyle::error, settingViewOf(weak));
            });
        });
}

// Clearing the cache also ends the session. The folders are emptied first, then the user is sent
// to the onboarding.
void settingClearCache(ui::ViewController& list) {
    for (auto folder : allImageCacheFolders()) clearImageCache(folder);
    settingLogoutToOnboarding(list.shared_from_this());
}

// A missing, empty or malformed address, or a list outside a navigation stack, ends this quietly
// before any screen is made.
void settingPrivacyPage(ui::ViewController& list) {
    auto address = ConfigurationValues::shared().value(ConfigurationKey::privacy);
    if (!address || address->empty()) return;
    auto url = fnd::URL::fromString(*address);
    if (!url) return;
    auto navigation = list.navigationController();
    if (!navigation) return;
    auto model = std::make_shared<WebViewViewModel>(std::optional<std::string>("Privacy Policy"), std::nullopt);
    model->load(url);
    navigation->pushViewController(std::make_shared<WebViewController>(std::move(model)), true);
}

void settingTermsPage(ui::ViewController& list) {
    if (auto navigation = list.navigationController()) navigation->pushViewController(makeConditionsScreen(false), true);
}

// The form is presented over the list, and its end is passed to the advertising manager with or
// without an error. The manager is held weakly, so an open form does not keep it alive.
void settingConsentForm(ui::ViewController& list) {
    auto consent = services::ConsentManagement::shared();
    if (!consent) return;
    std::weak_ptr<AdvertisingManager> weak = AdvertisingManager::shared();
    consent->presentPrivacyOptionsForm(list.shared_from_this(), [weak](const std::optional<fnd::Error>& error) {
        if (auto manager = weak.lock()) manager->consentEditDidFinish(error);
    });
}

// Tries three ways in turn: the system's mail composer, a link into an installed mail application,
// and finally an error toast.
void settingFeedbackMail(ui::ViewController& list) {
    const auto address = infoPlistString(SettingCreator::feedbackAddressKey).value_or("");
    const auto subject = SettingCreator::feedbackSubject();
    const auto body = SettingCreator::feedbackBody(SettingCreator::currentFeedbackInfo());
    // The composer may be presented only when the device can send mail, so this is asked before
    // one is created.
    if (ui::MailComposeViewController::canSendMail()) {
        auto composer = std::make_shared<ui::MailComposeViewController>();
        // The cast gives null when the list does not implement the mail delegate.
        composer->mailComposeDelegate = std::dynamic_pointer_cast<ui::MailComposeViewControllerDelegate>(list.shared_from_this());
        composer->setToRecipients({address});
        composer->setSubject(subject);
        // The false marks the body as plain text, which suits its line breaks.
        composer->setMessageBody(body, false);
        list.present(composer, true);
        return;
    }
    fnd::URLComponents components;
    components.setScheme("googlegmail");
    components.setHost("");
    components.setPath("/co");
    // Passing query items leaves the escaping of spaces and line breaks in the subject and body to
    // the components.
    components.setQueryItems(std::vector<fnd::URLQueryItem>{{"to", address}, {"subject", subject}, {"body", body}});
    auto link = components.url();
    auto& application = ui::Application::shared();
    // No link is formed or no installed application takes the scheme: both lead to the toast. iOS
    // also answers no for a scheme that the application's property list does not declare.
    if (link && application.canOpenURL(*link)) {
        application.open(*link);
        return;
    }
    ToastPresenter::shared()->show(localizedString("setting_feedback_error"), ToastStyle::error);
}

} // namespace

// The order of the calls below is the order of the returned rows. Screens are not created here: a
// navigate action holds a function that makes a new one each time it is called.
std::vector<SettingModel> SettingCreator::settings(bool isApplicationList) {
    std::vector<SettingModel> rows;
    if (isApplicationList) {
        rows.push_back(
            settingRow("setting_push_title", "setting_push_subtitle", SettingType::standard(),
                       SettingAction::makeNavigate([] { return std::make_shared<NotificationSettingsController>(); })));
        // The check reads the stored value when it is called, not when the row is made; a value
        // never stored counts as off.
        rows.push_back(settingRow("setting_mail_title", "setting_mail_subtitle", SettingType::hasSwitch([] {
                                      return fnd::UserDefaults::standard().boolValue(lineupMailDefaultsKey).value_or(false);
                                  }),
                                  SettingAction::makePerformSwitch(settingLineupMailSwitch)));
        // settingClearCache asks nothing itself. The warning travels in the action, and whoever
        // runs the row has to show it first.
        rows.push_back(
            settingRow("setting_cache_title", "setting_cache_subtitle", SettingType::standard(),
                       SettingAction::makePerformWithWarning(localizedString("setting_cache_warning"), settingClearCache)));
        rows.push_back(settingRow("setting_feedback_title", "setting_feedback_subtitle", SettingType::standard(),
                                  SettingAction::makePerformController(settingFeedbackMail)));
        // The address is worked out at the tap, so it follows the configuration of that moment.
        rows.push_back(settingRow("setting_review_title", "setting_review_subtitle", SettingType::standard(),
                                  SettingAction::makePerform([](SettingsListViewModel&) { settingOpenOutside(reviewURL()); })));
        return rows;
    }
    rows.push_back(settingRow("setting_account_title", "setting_account_subtitle", SettingType::standard(),
                              SettingAction::makeNavigate([] { return std::make_shared<SettingsUserAccountController>(); })));
    rows.push_back(settingRow("setting_password_title", "setting_password_subtitle", SettingType::standard(),
                              SettingAction::makeNavigate([] { return makeChangePasswordScreen(); })));
    rows.push_back(settingRow("setting_profile_title", "setting_profile_subtitle", SettingType::standard(),
                              SettingAction::makeNavigate([] { return std::make_shared<SettingsUserInfoController>(); })));
    rows.push_back(settingRow("setting_privacy_title", "", SettingType::standard(),
                              SettingAction::makePerformController(settingPrivacyPage)));
    rows.push_back(
        settingRow("setting_terms_title", "", SettingType::standard(), SettingAction::makePerformController(settingTermsPage)));
    // No current user reads as off; otherwise a marketing value above 0 is on, so 1 shows on and 0
    // off.
    rows.push_back(settingRow("setting_commercial_title", "setting_commercial_subtitle", SettingType::hasSwitch([] {
                                  auto user = RLM_Utenti::current();
                                  return user && user->marketing() > 0;
                              }),
                              SettingAction::makePerformSwitch(settingMarketingSwitch)));
    rows.push_back(settingRow("setting_optout_title", "setting_optout_subtitle", SettingType::standard(),
                              SettingAction::makePerform([](SettingsListViewModel&) { settingOpenOutside(optOutURL()); })));
    // The comparison is between optionals, so a missing value is simply unequal and the row is
    // left out. It is decided at each build of the list.
    if (ConfigurationValues::shared().value(ConfigurationKey::web) == std::optional<std::string>("true"))
        rows.push_back(settingRow("setting_consent_title", "setting_consent_subtitle", SettingType::standard(),
                                  SettingAction::makePerformController(settingConsentForm)));
    rows.push_back(settingRow(
        "setting_deleteAccount_title", "setting_deleteAccount_subtitle", SettingType::standard(),
        SettingAction::makePerformWithWarning(localizedString("setting_deleteAccount_warning"), settingDeleteAccount)));
    return rows;
}

// Takes a snapshot for one mail. A missing version or build becomes an empty string, while league
// and team stay unset so that feedbackBody() can tell them apart from an empty name.
SettingCreator::FeedbackInfo SettingCreator::currentFeedbackInfo() {
    // The machine field without its zero padding, read once.
    static const std::string machine = [] {
        std::string out;
        // Zero characters are dropped wherever they stand, so a four-character field holding "ab"
        // and two zeros gives "ab".
        for (char c : fnd::Device::unameMachine())
            if (c != '\0') out.push_back(c);
        return out;
    }();
    FeedbackInfo info;
    info.version = ApplicationKeys::appVersion().value_or("");
    info.build = ApplicationKeys::buildNumber().value_or("");
    info.machine = machine;
    info.systemVersion = fnd::Device::current().systemVersion();
    info.username = UserSessionManager::shared().username();
    if (auto league = RLM_Drovo::current()) info.league = league->nome();
    // The team is looked up by the login's id_squadra(), so it stays unset without a login as well
    // as without a matching team.
    if (auto login = RLM_Login::current())
        if (auto team = RLM_Fantasquadre::find(login->id_squadra())) info.team = team->nome();
    return info;
}

// The leading line breaks leave room to write above the rule. Version "5.1" with build "20" gives
// "Versione: 5.1 (20)", and an unset league gives "Lega: ND".
std::string SettingCreator::feedbackBody(const FeedbackInfo& info) {
    std::string body = "\n\n---------------------------------\n";
    // No line break is added here: the one before "Versione" has to come from the localised text.
    body += localizedString("setting_feedback_mail_disclaimer");
    body += "Versione: " + info.version + " (" + info.build + ")\n";
    body += "Device: " + info.machine + "\n";
    body += "Versione iOS: " + info.systemVersion + "\n";
    body += "Username: " + info.username + "\n";
    body += "Lega: " + info.league.value_or("ND") + "\n";
    body += "Team: " + info.team.value_or("ND") + "\n";
    return body;
}

// The bundle name fills the placeholder of the localised subject.
std::string SettingCreator::feedbackSubject() {
    return localizedString("setting_feedback_subject", {fnd::StringFormat::Argument(ApplicationKeys::bundleName())});
}

std::optional<fnd::URL> SettingCreator::optOutURL() {
    return settingHttpsURL(infoPlistString(audienceMeasurementHostKey).value_or(""), "/priv/mobile/it/it/optout.html");
}

// Without an identifier the path would name no application, so there is no URL. Identifier "42"
// gives the path "/app/id42".
std::optional<fnd::URL> SettingCreator::reviewURL() {
    const auto identifier = storeIdentifier(StoreApplication::drovo);
    if (identifier.empty()) return std::nullopt;
    return settingHttpsURL(infoPlistString(storeWebHostKey).value_or(""), "/app/id" + identifier, "action=write-review");
}

// The result may be empty, and callers have to test for it as reviewURL() does.
std::string storeIdentifier(StoreApplication) {
    auto configured = ConfigurationValues::shared().string(ConfigurationKey::drovoAppIdentifier);
    if (!configured.empty()) return configured;
    return infoPlistString("APP_STORE_IDENTIFIER").value_or("");
}

} // namespace drovo
