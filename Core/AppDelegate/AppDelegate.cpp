/*
 * Turns what happens to the application from outside (launch, opened addresses, pushes, moves
 * between background and foreground) into screens, stored values and reloads. A tapped push goes
 * through handlePush, which picks a destination by payload type; when that destination belongs to
 * another league or competition, confirm asks first and LeagueInfo makes the switch before the
 * screen opens. New screens go through showFromRoot, which pushes them on the root navigation or
 * leaves them with the loading screen while that is on top. The foreground path hangs on
 * shouldRefreshData, set in applicationWillEnterForeground and used up by refreshAfterForeground,
 * and on times kept in the user defaults. Helpers that find no window, navigation or stored record
 * mostly return quietly, so a step may end with nothing shown.
 */
#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Core/AppDelegate/ForegroundComebackManager.hpp"
#include "Core/AppDelegate/StartupResources.hpp"
#include "Core/Helper/InfoPlist.hpp"
#include "Core/Helper/PushPreferences.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Adv/AdvertisingManager.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Links/DynamicLinkManager.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Push/CurrentOpponentNotificationScope.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Persistence/DatabaseNotices.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Chat/Chat.hpp"
#include "Core/Scenes/Communications/Communications.hpp"
#include "Core/Scenes/MatchDetail/MatchDetail.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/Shell/LoadingScreen/UserProfileRefresh.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/CrashReporting.hpp"
#include "Platform/Services/Messaging.hpp"
#include "Platform/UI/ApplicationMain.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

void appDelegateLog(const std::string& line) { Logger::log(line, AppDelegate::logFile); }

// A payload value read as a decimal integer: only a text of an optional sign
// and digits counts.
std::optional<std::int64_t> appDelegateDecimal(const fnd::Value::Object& payload, const std::string& key) {
    auto found = payload.find(key);
    if (found == payload.end() || !found->second.asString()) return std::nullopt;
    return parseDecimalInteger(*found->second.asString());
}

// A missing key and a value that is not a text both give nullopt, while an empty text comes back
// as a present, empty string. Callers that need content must test for both, as the web page push
// does with its link.
std::optional<std::string> appDelegateText(const fnd::Value::Object& payload, const std::string& key) {
    auto found = payload.find(key);
    if (found == payload.end() || !found->second.asString()) return std::nullopt;
    return *found->second.asString();
}

std::string appDelegateUpper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values
    // other than EOF, and a byte of a UTF-8 letter can be negative as a plain char. The work is
    // byte by byte: in the C locale only a to z change, and multi-byte letters stay as they are.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Null when there is no key window yet or its root is some other kind of controller, so each
// caller tests the result before using it.
std::shared_ptr<MainNavigationController> appDelegateRootNavigation() {
    auto window = ui::Application::shared().keyWindow();
    if (!window) return nullptr;
    return std::dynamic_pointer_cast<MainNavigationController>(window->rootViewController());
}

// Posted only once new data is in place: after a league switch that reported no error, and at the
// end of reloadAllData.
void appDelegatePostReload() {
    fnd::NotificationCenter::defaultCenter().post(fnd::Notification{LoadingScreenController::reloadServiceNotification, {}});
}

// A database that can only be read is told once, in words: the program goes
// on with what it has, but nothing it stores now lasts.
void appDelegateObserveStorageNotices() {
    // Function-local statics are initialised once, so calling this function again adds no second
    // observer and no doubled toast.
    static const auto token = fnd::NotificationCenter::defaultCenter().addObserver(
        databaseReadOnlyNotification, dispatch::Queue::main(), [](const fnd::Notification&) {
            ToastPresenter::shared()->show(localizedString("database_read_only"), ToastStyle::legacyError);
        });
    (void)token;
    // A full disk likewise, again now and then while it stays full.
    static const auto full = fnd::NotificationCenter::defaultCenter().addObserver(
        databaseFullNotification, dispatch::Queue::main(), [](const fnd::Notification&) {
            ToastPresenter::shared()->show(localizedString("database_full"), ToastStyle::legacyError);
        });
    (void)full;
    // Settings that cannot be saved are told once too: the program goes on with them in memory.
    static bool preferencesTold = false;
    const auto tellPreferences = [] {
        // exchange sets the flag and returns its earlier value, so the first call shows the toast
        // and later ones leave here. The observer and the direct call below both arrive on the
        // main queue, which is why a plain bool is enough.
        if (std::exchange(preferencesTold, true)) return;
        ToastPresenter::shared()->show(localizedString("preferences_not_saved"), ToastStyle::legacyError);
    };
    static const auto preferences =
        fnd::NotificationCenter::defaultCenter().addObserver(fnd::UserDefaults::saveFailedNotification, dispatch::Queue::main(),
                                                             [tellPreferences](const fnd::Notification&) { tellPreferences(); });
    (void)preferences;
    // A save that failed before anyone listened.
    if (fnd::UserDefaults::standard().isSaveFailing()) dispatch::Queue::main()->async(tellPreferences);
}

// The words of the server's refusal of the session it last ended: every
// request of that session still under way is refused with them.
std::string& appDelegateEndedSessionRefusal() {
    // Empty until a session has been refused. The toast filter tests for that first, so before any
    // refusal it holds back nothing.
    static std::string words;
    return words;
}

// A session the main back-end no longer holds (ended there, or never known)
// ends here too, once, from whatever shows: the stored login goes and the
// onboarding opens; the rest of what is stored stays for the next login. A
// refusal of a token the program no longer holds changes nothing. The screens
// of the ended session would still tell each refusal in a toast, over the
// onboarding: no screen of it is left to tell it to, so until a session starts
// again those toasts are held back (this handler runs before the refused
// requests' completions).
void appDelegateEndRefusedSessions() {
    // All three conditions must hold: some words are recorded, the toast says exactly those words,
    // and no token is set. A different message is still shown over the onboarding, and as soon as
    // a login sets a token the same words are shown again.
    ToastPresenter::setHoldBack([](const std::string& text) {
        const auto& words = appDelegateEndedSessionRefusal();
        return !words.empty() && text == words && UserSessionManager::shared().token().empty();
    });
    // The refusal is turned into words at once and copied with the token into the block, because
    // both parameters are references that need not outlive the call. The session, the navigation
    // and the recorded words are then touched on the main queue only.
    NetworkError::setSessionRefusedHandler([](const std::string& userToken, const fnd::Error& refusal) {
        dispatch::Queue::main()->async([userToken, words = errorToastText(refusal)] {
            auto& session = UserSessionManager::shared();
            // With the token already gone, a further refusal only updates the recorded words, so a
            // late refusal worded differently is held back too.
            const bool ended = session.token().empty();
            if (ended) appDelegateEndedSessionRefusal() = words;
            // Makes the ending happen once. If three requests sent with token A are refused, the
            // first block clears A and the other two find an empty token and stop here. If the
            // person has meanwhile logged in with token B, a refusal of A does not match and
            // leaves B alone.
            if (ended || session.token() != userToken || !RLM_Login::current()) return;
            auto navigation = appDelegateRootNavigation();
            auto top = navigation ? navigation->topViewController() : nullptr;
            // forceLogout needs a screen to work from. Without one nothing has been changed yet,
            // so a later refusal of the same token can still end the session.
            if (!top) return;
            appDelegateLog("The server ended the session: back to the onboarding");
            // What covers the stack (a popup, a sheet, the side menu) goes with it.
            if (navigation->presentedViewController()) navigation->dismiss(false);
            // Must come before the check of RLM_Login below, which reads whether the stored login
            // really went. Only then are the token cleared and the words recorded, so memory and
            // database agree on whether somebody is logged in.
            forceLogout(*top);
            // Its token opens nothing any more; a login that could not be removed keeps it.
            if (RLM_Login::current()) return;
            session.setToken({});
            appDelegateEndedSessionRefusal() = words;
        });
    });
}

// Both ends count: for a competition running from day 5 to day 12, days 5 and 12 are inside and
// day 13 is not.
bool appDelegateMatchDayInside(const RLM_Competizioni& competition, std::int64_t day) {
    return competition.giornata_inizio() <= day && competition.giornata_fine() >= day;
}

} // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

// Null when no delegate is set or the one set is of another type.
std::shared_ptr<AppDelegate> AppDelegate::current() { return std::dynamic_pointer_cast<AppDelegate>(ui::applicationDelegate()); }

// ---- launch

bool AppDelegate::didFinishLaunching(ui::Application& application, const fnd::Value::Object&) {
    const auto launchTime = fnd::Date::now();
    // The hooks, the storage observers and the refusal handler are installed before the session is
    // restored and any service is started, so a notice or refusal caused by those later steps
    // finds its listener.
    installStartupHooks(*this);
    appDelegateObserveStorageNotices();
    appDelegateEndRefusedSessions();
    // The vendor services need no configuration of their own here: their
    // stand-ins are installed by the program before launch.
    if (auto check = RLM_Check::stored()) ConfigurationValues::shared().update(*check);
    // Once the window shows: the stored data was set aside, hence the login asked again.
    if (takeDatabaseMovedAsideNotice())
        dispatch::Queue::main()->async(
            [] { ToastPresenter::shared()->show(localizedString("database_moved_aside"), ToastStyle::legacyError); });
    else if (takeStoredLoginDroppedNotice())
        dispatch::Queue::main()->async(
            [] { ToastPresenter::shared()->show(localizedString("stored_login_dropped"), ToastStyle::legacyError); });
    UserSessionManager::shared().restoreSession();
    AdvertisingManager::shared()->start();
    // shared_from_this requires the delegate to be owned by a shared_ptr already; main.cpp meets
    // this by creating it with make_shared. A delegate built on the stack would throw here.
    services::UserNotificationCenter::shared()->setDelegate(
        std::static_pointer_cast<services::UserNotificationCenterDelegate>(shared_from_this()));
    // The receiver is set before registration is asked for, so that the answer, a device token or
    // an error, has an object to go to.
    application.setRemoteNotificationReceiver(std::static_pointer_cast<ui::RemoteNotificationReceiver>(shared_from_this()));
    application.registerForRemoteNotifications();
    services::ChatInitParams params;
    params.applicationId = infoPlistString(fnd::InfoKey::sendbirdAppID).value_or("");
    params.isLocalCachingEnabled = true;
    params.logLevel = 4;
    // A failed start of the chat is only logged. Launch goes on and still returns true.
    services::ChatClient::shared()->initialize(params, [](const std::optional<fnd::Error>& error) {
        if (error) Logger::logError(*error);
    });
    updateStoredVersion();
    // Measures the synchronous part of the launch only; blocks queued above, such as the toasts,
    // run after this line and are not in the figure.
    appDelegateLog("Application Launch Time: " + std::to_string(fnd::Date::now().timeIntervalSince(launchTime)));
    return true;
}

// True when the text has at least two dot-separated parts, the first a number up to 2 and the
// second a number up to 3. "2.3.1" splits into 2, 3 and 1 and gives true; "2.4" and "3.0" give
// false. A text without a dot, or with a part among the first two that is not a decimal integer,
// gives false, so an unreadable version never causes a reset.
bool AppDelegate::storedVersionNeedsReset(const std::string& stored) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs once more after the last dot, so the tail is stored as well: "2.3" pushes "2", then
    // "3", then leaves because no further dot is found. A text without dots yields itself as the
    // single part.
    for (;;) {
        auto dot = stored.find('.', start);
        parts.push_back(stored.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) return false;
    auto major = parseDecimalInteger(parts[0]);
    auto minor = parseDecimalInteger(parts[1]);
    return major && minor && *major <= 2 && *minor <= 3;
}

void AppDelegate::updateStoredVersion() {
    auto& defaults = fnd::UserDefaults::standard();
    const auto bundle = fnd::Bundle::main();
    const auto current = bundle->shortVersionString().value_or("");
    // Read before the new version is written below; the other way round the stored version would
    // always equal the current one and the reset could not happen.
    const auto stored = defaults.string(versionKey);
    // On a first start nothing is stored, so there is no reset. An unchanged version skips it as
    // well, which keeps a repeated start from clearing the league data each time.
    if (stored && *stored != current && storedVersionNeedsReset(*stored)) LeagueInfo::shared().reset(false);
    defaults.set(versionKey, fnd::Value(current));
    defaults.set(buildKey, fnd::Value(bundle->buildNumber().value_or("")));
}

// ---- addresses

bool AppDelegate::openURL(ui::Application&, const fnd::URL& url, const fnd::Value::Object&) {
    // The test is for "fb" anywhere in the scheme, so "fb123" matches. It comes before the link
    // manager, which therefore never sees such an address.
    if (url.scheme().value_or("").find("fb") != std::string::npos) {
        appDelegateLog("Opened Facebook URL: " + url.absoluteString());
        return true;
    }
    if (auto manager = DynamicLinkManager::make(url)) {
        appDelegateLog("Attempting to Dynamic Link: " + url.absoluteString());
        // Handling may finish later, so the callback holds the delegate weakly and does nothing if
        // it is gone or if the link led to no screen.
        std::weak_ptr<AppDelegate> weak = weak_from_this();
        manager->handle([weak](const std::shared_ptr<ui::ViewController>& screen) {
            if (auto self = weak.lock(); self && screen) self->showFromRoot(screen);
        });
        return true;
    }
    // An address that neither branch took is written to the log and still reported as handled.
    appDelegateLog("Attempting to open: " + url.absoluteString());
    return true;
}

bool AppDelegate::openURL(ui::Application&, const fnd::URL& url, const std::optional<std::string>& sourceApplication,
                          const fnd::Value&) {
    appDelegateLog(url.absoluteString());
    appDelegateLog(sourceApplication.value_or(""));
    return true;
}

// Unlike openURL, this answers false when the activity carries no web address or the link manager
// does not recognise it, telling the caller that the activity was not taken.
bool AppDelegate::continueUserActivity(ui::Application&, const ui::UserActivity& activity) {
    appDelegateLog("Continue UserActivity for: " + (activity.webpageURL ? activity.webpageURL->absoluteString() : std::string()));
    if (!activity.webpageURL) return false;
    auto manager = DynamicLinkManager::make(*activity.webpageURL);
    if (!manager) return false;
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    manager->handle([weak](const std::shared_ptr<ui::ViewController>& screen) {
        if (auto self = weak.lock(); self && screen) self->showFromRoot(screen);
    });
    return true;
}

// ---- remote notifications

void AppDelegate::didRegisterForRemoteNotifications(const fnd::Data& deviceToken) {
    // The returned manager is not used; the call is made for what reaching the shared instance
    // does, ahead of the token being passed on.
    FirebaseMessagingManager::shared();
    services::Messaging::shared()->setDeviceToken(deviceToken, services::DeviceTokenType::unknown);
    services::ChatClient::shared()->registerDevicePushToken(
        deviceToken, false, [](services::PushTokenRegistrationStatus status, const std::optional<fnd::Error>& error) {
            if (!error) {
                appDelegateLog("**** Sendbird token is successfully registered.");
                return;
            }
            appDelegateLog(std::string("**** Sendbird register token status ") + services::toString(status));
            Logger::logError(*error);
        });
}

void AppDelegate::didFailToRegisterForRemoteNotifications(const fnd::Error& error) {
    appDelegateLog("Remote notifications not available: " + error.localizedDescription());
}

void AppDelegate::didReceiveRemoteNotification(const fnd::Value::Object&) {
    auto& application = ui::Application::shared();
    // Only pushes that arrive in the background are counted; in any other state the stored counter
    // and the badge stay as they are.
    if (application.applicationState() != ui::ApplicationState::background) return;
    auto& defaults = fnd::UserDefaults::standard();
    const auto counter = iFSPushCounter(defaults) + 1;
    defaults.set(pushCounterKey, fnd::Value(counter));
    // The badge is read back from the defaults after the write, so icon and stored counter come
    // from one value.
    application.applicationIconBadgeNumber = static_cast<int>(iFSPushCounter(defaults));
}

void AppDelegate::willPresentNotification(services::UserNotificationCenter&, const services::UserNotification&,
                                          std::function<void(unsigned options)> completionHandler) {
    // The completion is tested first because calling an empty std::function throws
    // std::bad_function_call.
    if (completionHandler) completionHandler(services::presentationAlert | services::presentationSound);
}

void AppDelegate::didReceiveNotificationResponse(services::UserNotificationCenter&,
                                                 const services::NotificationResponse& response,
                                                 std::function<void()> completionHandler) {
    // The completion is called as soon as handlePush returns. A popup it opened or a league switch
    // begun from there may still be going on by then.
    handlePush(response.notification.userInfo);
    if (completionHandler) completionHandler();
}

void AppDelegate::handlePush(const fnd::Value::Object& userInfo) {
    appDelegateLog("Handling Push");
    // Chat pushes are recognised by their key before the type is read, so they need no "type".
    // handleChatPush relies on this test, since it fetches the key with at(), which throws when
    // the key is missing.
    if (userInfo.count("sendbird")) {
        handleChatPush(userInfo);
        return;
    }
    const auto type = appDelegateDecimal(userInfo, "type");
    // Drops a payload whose type is missing, not a decimal text, or outside 1 to 7, before
    // anything is shown.
    if (!type || *type < 1 || *type > 7) return;
    const auto link = appDelegateText(userInfo, "link");
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    switch (*type) {
    case 1:
    case 3: {
        // Both types open a web page and differ only in the two texts of its model. With "titolo"
        // set to "Mercato", type 1 gives "NEWS" and "MERCATO", and type 3 gives "MERCATO" and an
        // empty second text.
        if (!link || link->empty()) return;
        const auto title = appDelegateUpper(appDelegateText(userInfo, "titolo").value_or(""));
        auto model =
            *type == 1 ? std::make_shared<WebViewViewModel>(std::optional<std::string>("NEWS"), std::optional<std::string>(title))
                       : std::make_shared<WebViewViewModel>(std::optional<std::string>(title), std::optional<std::string>(""));
        model->load(fnd::URL::fromString(*link));
        showFromRoot(std::make_shared<WebViewController>(model));
        return;
    }
    case 2: {
        const auto player = appDelegateDecimal(userInfo, "id").value_or(0);
        // The team in use is tried first: when it has the player, no switch is needed and the
        // match opens without a question.
        if (auto team = RLM_Fantasquadre::current(); team && team->playerIds().count(player)) {
            openCurrentMatchDetail();
            return;
        }
        // Looks through the user's leagues for a team holding the player and asks about the first
        // one found, then returns, so one push never opens several popups. When no team has the
        // player, nothing is shown.
        for (const auto& entry : RLM_Utenti::currentUserLeagues(false)) {
            auto realm = RealmManager::shared().realm();
            if (!realm) {
                Logger::log("Error: the database cannot be opened", "Core/Manager/RealmManager");
                continue;
            }
            auto team = RLM_Fantasquadre::find(entry->id_squadra(), realm);
            if (!team || !team->playerIds().count(player)) continue;
            confirm(localizedString("announcement_push_different_league", {entry->nome()}), [weak, entry] {
                ActivityIndicatorView::shared()->show(false);
                // The match opens only from the completion, after the switch has succeeded,
                // because openCurrentMatchDetail reads the current login and league. On an error
                // the toast is all that happens, and no reload is posted.
                LeagueInfo::shared().switchLeague(*entry, [weak](std::optional<fnd::Error> error) {
                    ActivityIndicatorView::shared()->hide();
                    if (error) {
                        ToastPresenter::shared()->show(errorToastText(*error), ToastStyle::error);
                        return;
                    }
                    appDelegatePostReload();
                    if (auto self = weak.lock()) self->openCurrentMatchDetail();
                });
            });
            return;
        }
        return;
    }
    case 4: {
        std::optional<fnd::URL> url;
        if (link) url = fnd::URL::fromString(*link);
        if (!url) return;
        // Keeps the next applicationDidBecomeActive from starting a splash or a reload on top of
        // the address being opened. The flag is raised again by the next
        // applicationWillEnterForeground.
        shouldRefreshData = false;
        auto& application = ui::Application::shared();
        if (application.canOpenURL(*url)) application.open(*url);
        return;
    }
    case 5: {
        const auto user = appDelegateDecimal(userInfo, "idUtente").value_or(0);
        const auto league = appDelegateDecimal(userInfo, "idLega").value_or(0);
        // The push names the user it was meant for; when somebody else is logged in it stops here,
        // before any league is looked up or switched.
        if (user != UserSessionManager::shared().identifier()) {
            ToastPresenter::shared()->show(localizedString("announcement_push_user_invalid"), ToastStyle::error);
            return;
        }
        if (auto login = RLM_Login::current(); login && login->id_lega() == league) {
            openAnnouncementsCenter();
            return;
        }
        // A missing or unreadable "idLega" has become 0, so it skips the lookup and ends at the
        // toast below, as does a league that is not stored.
        if (league > 0)
            if (auto entry = RLM_Drovo::find(league)) {
                askToSwitchLeague(entry);
                return;
            }
        ToastPresenter::shared()->show(localizedString("announcement_push_cant_find_league"), ToastStyle::error);
        return;
    }
    case 6: return;
    case 7: {
        const auto player = appDelegateDecimal(userInfo, "id");
        if (!player) {
            services::CrashReporting::shared()->recordError(fnd::Error("Nessuna id calciatore nella push", 0));
            openCurrentMatchDetail();
            return;
        }
        // The alert records say which league and competition the player matters in, which the push
        // itself does not. Without a record the case is reported and the current match is opened
        // instead.
        auto records = OpponentNotificationObject::activeAlerts(*player, currentOpponentNotificationScope());
        if (records.empty()) {
            services::CrashReporting::shared()->recordError(fnd::Error("Nessuna notifica su db per giocatore nella push", 0));
            openCurrentMatchDetail();
            return;
        }
        auto currentLeague = RLM_Drovo::current();
        const auto leagueId = currentLeague ? currentLeague->id() : 0;
        auto login = RLM_Login::current();
        auto competition = RLM_Competizioni::find(leagueId, login ? login->id_competizione() : 0);
        // Records of the current league win over all others, as they need no league switch. Say
        // the current league is 10 with competition 3, and the records are (league 10, competition
        // 5) and (league 20, competition 8): kept holds only the first, no kept record has
        // competition 3, so the question is about competition 5 and league 20 is not considered.
        decltype(records) kept;
        for (const auto& record : records)
            if (record->leagueId() == leagueId) kept.push_back(record);
        if (!kept.empty()) {
            if (competition &&
                std::any_of(kept.begin(), kept.end(), [&](const auto& r) { return r->competitionId() == competition->id(); })) {
                openCurrentMatchDetail();
                return;
            }
            auto realm = RealmManager::shared().realm();
            auto other = realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(kept.front()->competitionId())) : nullptr;
            if (!other) return;
            confirm(localizedString("announcement_push_different_competition", {other->nome()}), [weak, other] {
                LeagueInfo::shared().switchCompetition(*other);
                if (auto self = weak.lock()) self->openCurrentMatchDetail();
            });
            return;
        }
        // Reached only when no record belongs to the current league. Both the league and the
        // competition must be stored, otherwise there is nothing to name or switch to and the push
        // ends without a screen.
        const auto& first = records.front();
        auto entry = RLM_Drovo::find(first->leagueId());
        auto target = entry ? RLM_Competizioni::find(first->leagueId(), first->competitionId()) : nullptr;
        if (!entry || !target) return;
        auto self = shared_from_this();
        confirm(localizedString("announcement_push_different_league", {entry->nome()}), [self, entry, target] {
            ActivityIndicatorView::shared()->show(false);
            LeagueInfo::shared().switchLeague(*entry, [self, target](std::optional<fnd::Error> error) {
                ActivityIndicatorView::shared()->hide();
                if (error) {
                    ToastPresenter::shared()->show(errorToastText(*error), ToastStyle::legacyError);
                    return;
                }
                // The competition can be chosen only once the league switch has succeeded. The
                // reload is posted after both, so its listeners do not find the new league with
                // its earlier competition.
                LeagueInfo::shared().switchCompetition(*target);
                appDelegatePostReload();
                self->openCurrentMatchDetail();
            });
        });
        return;
    }
    default: return;
    }
}

// Shows the question and returns at once; the action travels with the popup as its completion
// block. Without a window, a root controller or a popup the action is dropped and never runs, so
// callers must not put work in it that has to happen anyway.
void AppDelegate::confirm(const std::string& text, std::function<void()> action) {
    auto window = ui::Application::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return;
    auto popup = GenericConfirmPopupController::instantiate();
    if (!popup) return;
    ConfirmPopupConfiguration configuration;
    ui::TextAttributes attributes;
    attributes.font = latoFont(LatoFace::bold, 15);
    configuration.description = ui::AttributedString(text, attributes);
    configuration.defaultButton = ConfirmPopupConfiguration::DefaultButton::right;
    popup->configuration = configuration;
    popup->completionBlock = std::move(action);
    root->present(popup, true);
}

void AppDelegate::askToSwitchLeague(const std::shared_ptr<RLM_Drovo>& league) {
    // Holds the delegate strongly, through the popup and the league switch, so it still exists
    // when the announcements are to be opened.
    auto self = shared_from_this();
    confirm(localizedString("announcement_push_different_league", {league->nome()}), [self, league] {
        ActivityIndicatorView::shared()->show(false);
        LeagueInfo::shared().switchLeague(*league, [self](std::optional<fnd::Error> error) {
            ActivityIndicatorView::shared()->hide();
            if (error) {
                ToastPresenter::shared()->show(errorToastText(*error), ToastStyle::legacyError);
                return;
            }
            appDelegatePostReload();
            self->openAnnouncementsCenter();
        });
    });
}

void AppDelegate::openAnnouncementsCenter() { showFromRoot(makeAnnouncementsCenterScreen()); }

void AppDelegate::openCurrentMatchDetail() {
    auto timer = RLM_Timer::latest();
    // With no timer stored, the first match day is assumed.
    const std::int64_t day = timer ? timer->giornata() : 1;
    if (auto competition = RLM_Competizioni::find(0, 0); competition && appDelegateMatchDayInside(*competition, day)) {
        openMatchDetail(competition->id(), day);
        return;
    }
    auto login = RLM_Login::current();
    // The competition looked up above does not cover the day, so the first of the league's
    // competitions that does is offered, and the loop ends with that one question. If none covers
    // it, nothing opens.
    for (const auto& competition : RLM_Competizioni::ordered(login ? login->id_lega() : 0)) {
        if (!appDelegateMatchDayInside(*competition, day)) continue;
        auto self = shared_from_this();
        confirm(localizedString("announcement_push_different_competition", {competition->nome()}), [self, competition, day] {
            // The switch comes first because openMatchDetail takes the team and the competition
            // type from LeagueInfo, not from its arguments.
            LeagueInfo::shared().switchCompetition(*competition);
            self->openMatchDetail(competition->id(), day);
        });
        return;
    }
}

void AppDelegate::openMatchDetail(std::int64_t competitionId, std::int64_t matchDay) {
    auto calendar = RLM_Calendario::forCompetition(competitionId);
    if (!calendar) return;
    std::shared_ptr<RLM_Calendario_Incontri> round;
    // Takes the first round, in list order, whose giornata_serie_a is not before the wanted day.
    // With rounds on days 3, 5 and 8, day 4 gives the round of day 5, and day 9 gives none, which
    // ends the method.
    for (const auto& candidate : calendar->calendario_incontri())
        if (candidate && candidate->giornata_serie_a() >= matchDay) {
            round = candidate;
            break;
        }
    if (!round) return;
    auto& league = LeagueInfo::shared();
    const auto team = league.teamIdentifier();
    std::shared_ptr<RLM_Calendario_Incontri_Incontri> match;
    // The user's team may be on either side of the match. If it plays in none of the round's
    // matches, no screen is opened.
    for (const auto& candidate : round->incontri())
        if (candidate && (candidate->id_squadra_a() == team || candidate->id_squadra_b() == team)) {
            match = candidate;
            break;
        }
    if (!match) return;
    // Stays empty for every other competition type; only a battle royale passes the team on to the
    // screen.
    std::optional<std::int64_t> battleRoyaleTeam;
    if (league.competitionType() == CompetitionType::battleRoyale) battleRoyaleTeam = team;
    auto navigation = appDelegateRootNavigation();
    if (!navigation) return;
    // A match detail anywhere in the stack, not only on top, stops a second one from being pushed,
    // even if it shows another match.
    for (const auto& screen : navigation->viewControllers())
        if (isMatchDetailScreen(screen)) return;
    showFromRoot(makeMatchDetailScreen(navigation, match->pk(), battleRoyaleTeam, true));
}

void AppDelegate::handleChatPush(const fnd::Value::Object& userInfo) {
    const auto identifier = UserSessionManager::shared().identifier();
    // Identifier 0 is treated as nobody logged in.
    if (identifier == 0) return;
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto login = RLM_Login::current(realm);
    // The login must exist and its user must be stored as well; both are read from the same realm.
    if (!login || !realm->object<RLM_Utenti>(odb::PropertyValue(login->id()))) return;
    const auto& chat = userInfo.at("sendbird");
    // Each level is checked before the next is read, so a chat payload that is no object, or one
    // without a recipient object, is ignored.
    const auto* recipient = chat.asObject() ? chat.find("recipient") : nullptr;
    const auto* recipientObject = recipient ? recipient->asObject() : nullptr;
    if (!recipientObject) return;
    const auto recipientId = appDelegateDecimal(*recipientObject, "id");
    // A push for another account on the same device goes no further; the recipient's id must be a
    // decimal text equal to the identifier of the session.
    if (!recipientId || *recipientId != identifier) return;
    auto navigation = appDelegateRootNavigation();
    if (!navigation) return;
    // With the channels screen already in the stack, no second connection is started.
    for (const auto& screen : navigation->viewControllers())
        if (isChatChannelsScreen(screen)) return;
    auto connect = chatPushConnection(navigation);
    // Still loading: the loading screen connects once it has finished.
    if (auto loading = std::dynamic_pointer_cast<LoadingScreenController>(navigation->topViewController())) {
        loading->coordinatorToLoad = connect;
        return;
    }
    // Runs the same block that the loading screen would have been given, so both ways open the
    // chat alike.
    connect();
}

void AppDelegate::showFromRoot(const std::shared_ptr<ui::ViewController>& screen) {
    auto navigation = appDelegateRootNavigation();
    if (!navigation || !screen) return;
    // While the loading screen is on top the new screen is left with it instead of being pushed
    // over it. There is one slot, so a second screen arriving during loading replaces the first.
    if (auto loading = std::dynamic_pointer_cast<LoadingScreenController>(navigation->topViewController())) {
        loading->viewControllerToLoad = screen;
        return;
    }
    navigation->pushViewController(screen, true);
}

// ---- life cycle

void AppDelegate::applicationDidEnterBackground(ui::Application&) {
    appDelegateLog("Application Did Enter Background");
    // This time is what refreshAfterForeground later measures the absence from.
    fnd::UserDefaults::standard().set(lastTimeBackgroundKey, fnd::Value(fnd::Date::now().timeIntervalSince1970()));
}

void AppDelegate::applicationWillEnterForeground(ui::Application&) {
    appDelegateLog("Application Will Enter Foreground");
    shouldRefreshData = true;
    // A start-up check that never answered is asked for again at once: the
    // screens that need its addresses and players wait for it.
    CheckUpdater::shared().retryIfFailed();
}

void AppDelegate::applicationDidBecomeActive(ui::Application& application) {
    appDelegateLog("Application Did Become Active");
    // Runs on each activation, whereas the refresh below needs the flag. An activation without a
    // preceding applicationWillEnterForeground does not raise that flag.
    ForegroundComebackManager(application).handleComeback();
    if (shouldRefreshData) refreshAfterForeground();
}

double AppDelegate::splashInterval() {
    const auto text = ConfigurationValues::shared().string(ConfigurationKey::splashFrequency);
    if (text.empty()) return defaultSplashSeconds;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be a finite number. "30" gives 30, while "30s" stops at the s, "abc"
    // reads nothing and "inf" is not finite, so those three fall back to the default.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return defaultSplashSeconds;
    return value;
}

void AppDelegate::refreshAfterForeground() {
    // Cleared before any of the returns below, so one return to the foreground leads to at most
    // one splash or reload.
    shouldRefreshData = false;
    const double interval = splashInterval();
    const double now = fnd::Date::now().timeIntervalSince1970();
    auto& defaults = fnd::UserDefaults::standard();
    // A splash never recorded counts as time 0, in 1970, so with any ordinary interval it is due.
    const double lastSplash = defaults.doubleValue(LoadingScreenController::lastTimeSponsorLoadingKey).value_or(0);
    if (now - lastSplash > interval) {
        if (auto loading = LoadingScreenController::instantiate()) {
            appDelegateLog("Loading Sponsor");
            // The splash is shown for itself, without the loading of a start. The return below
            // also skips the reload, so splash and reload do not follow from the same activation.
            loading->shouldLoadInitialData = false;
            if (auto navigation = appDelegateRootNavigation()) navigation->pushViewController(loading, false);
            return;
        }
    }
    const double lastBackground = defaults.doubleValue(lastTimeBackgroundKey).value_or(0);
    // An absence of exactly backgroundReloadSeconds is still too short. With no stored time the
    // absence is counted from 1970, which lets the reload go ahead.
    if (now - lastBackground <= backgroundReloadSeconds) return;
    if (!UserSessionManager::shared().isLoggedIn()) return;
    auto user = RLM_Utenti::current();
    // A user without leagues has nothing to reload.
    if (!user || user->drovo().empty()) return;
    appDelegateLog("Reloading Data");
    reloadAllData();
}

// Works in two stages: the update check first, then the profile and the league data side by side,
// and the reload notification on the main queue once both have finished.
void AppDelegate::reloadAllData() {
    dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([] {
        auto group = std::make_shared<dispatch::Group>();
        // enter must come before the block is queued and before notify, since a group with nothing
        // entered notifies at once and the second stage would not wait for the check. The blocks
        // hold the group, which keeps it alive after this function has returned.
        group->enter();
        // The result of the check is ignored: leave is called on failure too, so a failed check
        // delays the second stage but does not cancel it.
        dispatch::Queue::main()->async([group] { CheckUpdater::shared().check([group](fnd::Result<bool>) { group->leave(); }); });
        group->notify(dispatch::Queue::global(dispatch::QoS::defaultQoS), [] {
            auto second = std::make_shared<dispatch::Group>();
            // One enter for each of the two requests below, and each must leave exactly once. A
            // missing leave would keep the notification from ever being posted, and an extra one
            // would unbalance the group.
            second->enter();
            second->enter();
            refreshUserProfile(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                               [second](std::optional<fnd::Error>) { second->leave(); });
            LeagueInfo::shared().refresh(nullptr, true, [second] { second->leave(); });
            // Posted even when the profile refresh reports an error, as that error is dropped; the
            // screens then reload with what is stored.
            second->notify(dispatch::Queue::main(), [] { appDelegatePostReload(); });
        });
    });
}

} // namespace drovo
