/*
 * Runs the main screen's tabs and ties the shared services to them. Loading the view installs the
 * custom bar, then starts chat push registration, the quiz library and the observers; each
 * appearance refreshes the notification counts, the navigation bar and the advertising consent.
 * Tab taps pass a gate that checks the team's terms and its sponsor shirt. Side menu choices come
 * back through delegate calls, which push a screen, hand the navigation stack to a module or
 * switch league. Callbacks that need the controller hold it weakly and do nothing once it is gone.
 */
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <atomic>
#include <cctype>
#include <mutex>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Adv/AdvertisingManager.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Model/AnalyticsEvent.hpp"
#include "Core/Network/Services/Account/AnnouncementsCenterCountResponse.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Calculation/Calculation.hpp"
#include "Core/Scenes/Calendar/Calendar.hpp"
#include "Core/Scenes/Chat/Chat.hpp"
#include "Core/Scenes/Communications/Communications.hpp"
#include "Core/Scenes/Dashboard/Dashboard.hpp"
#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineups.hpp"
#include "Core/Scenes/Ranking/Ranking.hpp"
#include "Core/Scenes/SetLineup/SetLineup.hpp"
#include "Core/Scenes/Settings/Settings.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorTapPerformer.hpp"
#include "Core/Scenes/Sponsors/Sponsors.hpp"
#include "Core/Scenes/Teams/Teams.hpp"
#include "Core/Shell/MainTabBar.hpp"
#include "Core/Shell/QuizFloatingButtonHost.hpp"
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Core/View/Components/Game/BellView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/ViewControllers/MainBaseController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/Popups/WarningController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/KaveltaUserAuthCallback.hpp"
#include "KaveltaSDK/QuizStatusType.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/MediatedNetworkMetadata.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {

// The mutex and the value it guards are function statics, so they are built on first use and do
// not depend on the order in which globals are initialised. Reach the value only with this lock
// held.
std::mutex& mainTabBarQuizEnvironmentMutex() {
    static std::mutex mutex;
    return mutex;
}
std::optional<VostrelinEnvironment>& mainTabBarQuizEnvironmentValue() {
    static std::optional<VostrelinEnvironment> value;
    return value;
}

void mainTabBarLog(const std::string& line) { Logger::log(line, MainTabBarController::logFile); }

// The quiz library keeps its answerer for good; this one holds nothing of the
// tab bar, so the tab bar can go while the library stays.
class MainTabBarQuizAuthAnswerer : public kavelta::KaveltaUserAuthCallback {
public:
    // Both questions get the same answer: the session's user is set again. The refresh arguments
    // are not needed, since nothing from the earlier authentication is reused.
    void askUserAuth() override { answer(); }
    void askUserRefresh(const std::string&, kavelta::Auth::AuthType, kavelta::Auth::AuthStatus) override { answer(); }

private:
    static void answer() {
        // The session is read at the moment the library asks, not when the answerer is made, so an
        // answer after a change of user carries the new identifier and name.
        auto& session = UserSessionManager::shared();
        kavelta::KaveltaSDK::shared()->setUser(
            std::to_string(session.identifier()), session.username(), kavelta::Auth::AuthType::AUTH_WITH_USER_ID,
            [](kavelta::Auth::AuthResultStatus, std::optional<fnd::Error> error) {
                if (error) mainTabBarLog("**** Error during KaveltaUserAuthCallback setUser " + error->localizedDescription());
            });
    }
};

std::string mainTabBarUppercased(std::string text) {
    // The cast to unsigned char matters: passing toupper a negative char other than EOF is
    // undefined, and bytes above 127 can be negative where char is signed.
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool mainTabBarShowsLegend(CompetitionType type) {
    // Only these four competition types bring the legend button to the ranking tab. A type added
    // later falls under default and shows none until it is listed here.
    switch (type) {
    case CompetitionType::calendar:
    case CompetitionType::groups:
    case CompetitionType::roundTripGroups:
    case CompetitionType::roundTripGroupsWithDecisiveFinal: return true;
    default: return false;
    }
}

std::shared_ptr<ui::ViewController> mainTabBarRoot(std::shared_ptr<ui::ViewController> root, const char* title,
                                                   const char* image) {
    // The item is taken by reference, so the changes land on the controller's own tab item. The
    // image name also forms the accessibility identifier: "tab_bar_home" gives
    // "MainTabBar.tab_bar_home".
    auto& item = root->tabBarItem();
    item.title = title;
    item.image = ui::Image::named(image);
    item.accessibilityIdentifier = std::string("MainTabBar.") + image;
    return root;
}

} // namespace

// ---- process-wide

std::optional<VostrelinEnvironment> MainTabBarController::quizEnvironment() {
    // The value is returned as a copy made under the lock, so the caller can use it without
    // holding anything.
    std::lock_guard lock(mainTabBarQuizEnvironmentMutex());
    return mainTabBarQuizEnvironmentValue();
}

void MainTabBarController::setQuizEnvironment(std::optional<VostrelinEnvironment> environment) {
    // setupLiveQuiz reads the environment when a tab bar loads its view. A value meant for that
    // initialisation must be set before then, as setting it here does not initialise the library
    // again.
    std::lock_guard lock(mainTabBarQuizEnvironmentMutex());
    mainTabBarQuizEnvironmentValue() = environment;
}

std::shared_ptr<MainTabBarController> MainTabBarController::instantiate() {
    // Works only after registerScene has stored a builder under the same storyboard and scene
    // identifier.
    return ui::LayoutBuilderRegistry::shared().instantiate<MainTabBarController>(storyboard, sceneIdentifier);
}

void MainTabBarController::registerScene() {
    ui::LayoutBuilderRegistry::shared().registerScene(storyboard, sceneIdentifier, [] {
        auto tabs = std::make_shared<MainTabBarController>();
        // The order fixes the tab indexes, with Home at 0 and Classifica at 3. Keep dashboardTab
        // and rankingTab in agreement when tabs are added or moved, since selection and the legend
        // button rely on them.
        tabs->setViewControllers({
            mainTabBarRoot(makeDashboardScreen(), "Home", "tab_bar_home"),
            mainTabBarRoot(makeTeamListScreen(), "Squadre", "tab_bar_teams"),
            mainTabBarRoot(makeCalendarScreen(), "Calendario", "tab_bar_calendar"),
            mainTabBarRoot(makeRankingScreen(), "Classifica", "tab_bar_ranking"),
            mainTabBarRoot(makeVideosScreen(), "Video", "tab_bar_videos"),
        });
        return std::static_pointer_cast<ui::ViewController>(tabs);
    });
}

// ---- creation

MainTabBarController::MainTabBarController()
    : chatMenuBarButton(std::make_shared<ui::BarButtonItem>(ui::Image::named("chat.icon"), ui::BarButtonItem::Style::plain,
                                                            ui::BarButtonItem::Action{})),
      customTabBar(std::make_shared<MainTabBar>(ui::Rect{})),
      bellView(std::make_shared<BellView>()) {
    // The chat button has an empty action at this point. Its action needs a weak pointer to the
    // controller, and shared_from_this cannot be used inside a constructor, so setupObservers
    // fills it in later.
    chatMenuBarButton->accessibilityIdentifier = "MainTabBar.chat";
    bellView->accessibilityIdentifier = "MainTabBar.bell";
}

MainTabBarController::~MainTabBarController() = default;

const std::shared_ptr<ui::Button>& MainTabBarController::sideMenuButton() {
    // Built on first request, when the controller is already owned by a shared pointer and
    // shared_from_this works. The action captures it weakly because the controller owns the
    // button, and a strong capture would keep both alive for good.
    if (!sideMenuButton_) {
        sideMenuButton_ = std::make_shared<ui::Button>(ui::Rect{0, 0, 30, 30});
        sideMenuButton_->setImage(ui::Image::named("tab_bar_hamburger_icon"), ui::controlStateNormal);
        sideMenuButton_->setTintColor(ui::Color::white());
        sideMenuButton_->accessibilityIdentifier = "MainTabBar.sideMenu";
        std::weak_ptr<MainTabBarController> weak = std::static_pointer_cast<MainTabBarController>(shared_from_this());
        sideMenuButton_->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
            if (auto self = weak.lock()) self->loadSideMenu();
        });
    }
    return sideMenuButton_;
}

const ui::BarButtonItemPtr& MainTabBarController::sideMenuBarButton() {
    if (!sideMenuBarButton_) sideMenuBarButton_ = std::make_shared<ui::BarButtonItem>(sideMenuButton());
    return sideMenuBarButton_;
}

const ui::BarButtonItemPtr& MainTabBarController::bellBarButtonView() {
    // The tap recogniser is added within this guard, so it is attached once. Adding it on every
    // call would make one tap push several announcement screens, as handleNavigationItem asks for
    // this item each time it rebuilds the bar.
    if (!bellBarButtonView_) {
        bellBarButtonView_ = std::make_shared<ui::BarButtonItem>(bellView);
        std::weak_ptr<MainTabBarController> weak = std::static_pointer_cast<MainTabBarController>(shared_from_this());
        bellView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
            if (auto self = weak.lock()) self->loadAnnouncementCenter();
        }));
    }
    return bellBarButtonView_;
}

const ui::BarButtonItemPtr& MainTabBarController::rankingLegendButton() {
    // handleNavigationItem asks for this button only when a legend applies, so a controller that
    // never shows one never builds it.
    if (!rankingLegendButton_) {
        std::weak_ptr<MainTabBarController> weak = std::static_pointer_cast<MainTabBarController>(shared_from_this());
        rankingLegendButton_ = std::make_shared<ui::BarButtonItem>(ui::Image::named("infoIcon"), ui::BarButtonItem::Style::plain,
                                                                   [weak](ui::BarButtonItem&) {
                                                                       if (auto self = weak.lock()) self->loadRankingLegend();
                                                                   });
        rankingLegendButton_->accessibilityIdentifier = "MainTabBar.rankingLegend";
    }
    return rankingLegendButton_;
}

// ---- life cycle

void MainTabBarController::viewDidLoad() {
    ui::TabBarController::viewDidLoad();
    // The custom bar goes in before any step that reads the selection: handleNavigationItem takes
    // the title from this bar's selected item.
    setTabBar(customTabBar);
    overrideUserInterfaceStyle = ui::UserInterfaceStyle::light;
    setSelectedIndex(dashboardTab);
    // This shared pointer points at the delegate interface but shares the controller's existing
    // reference count. Making a new shared pointer from the bare this would start a second count
    // and destroy the object twice.
    delegate = std::shared_ptr<ui::TabBarControllerDelegate>(shared_from_this(), this);
    registerChatPushToken();
    setupLiveQuiz();
    // The sponsor cards' chat and live-quiz routes, and the quiz's floating
    // button, open from the tab bar.
    std::weak_ptr<MainTabBarController> weakTabs = std::static_pointer_cast<MainTabBarController>(shared_from_this());
    hostQuizFloatingButton(std::static_pointer_cast<MainTabBarController>(shared_from_this()), [weakTabs] {
        if (auto self = weakTabs.lock()) self->presentLiveQuiz();
    });
    // These openers are stored through static setters, outside the controller, so they capture it
    // weakly. After it has gone, a tap on a sponsor card finds nothing to lock and opens nothing.
    SectionSponsorTapPerformer::setChatOpener([weakTabs](const std::shared_ptr<ui::ViewController>&) {
        if (auto self = weakTabs.lock())
            if (auto navigation = self->navigationController()) openChatChannels(navigation);
    });
    SectionSponsorTapPerformer::setLiveQuizPresenter([weakTabs](const std::shared_ptr<ui::ViewController>&) {
        if (auto self = weakTabs.lock()) self->presentLiveQuiz();
    });
    // The dashboard was selected above, so the bar is built without the legend. viewWillAppear
    // builds it again from the real selection.
    handleNavigationItem(false);
    // A right swipe anywhere opens the side menu.
    std::weak_ptr<MainTabBarController> weak = std::static_pointer_cast<MainTabBarController>(shared_from_this());
    auto swipe = std::make_shared<ui::SwipeGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->loadSideMenu();
    });
    // The delegate lets gestureRecognizerShouldReceiveTouch refuse touches that land on a range
    // slider.
    swipe->delegate = std::shared_ptr<ui::GestureRecognizerDelegate>(shared_from_this(), this);
    view()->addGestureRecognizer(swipe);
    setupTabBarItemAppearance();
    setupObservers();
}

void MainTabBarController::viewWillAppear(bool animated) {
    ui::TabBarController::viewWillAppear(animated);
    // Runs on each appearance, without animation, so the bar is back even if a screen pushed on
    // the same stack had hidden it.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
    requestNotificationCounts();
    handleNavigationItem(isRankingSelected());
    consentStep();
}

void MainTabBarController::viewDidAppear(bool animated) {
    ui::TabBarController::viewDidAppear(animated);
    // Checked on every appearance, not just the first, so the full-screen warning is presented
    // again whenever the tabs reappear while the configuration still demands an update.
    if (!ConfigurationValues::shared().shouldDoForceUpdate()) return;
    auto warning = std::make_shared<WarningController>(WarningType::appUpdate, nullptr);
    warning->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    warning->modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    present(warning, true);
}

unsigned MainTabBarController::supportedInterfaceOrientations() const {
    // The three orientation methods must agree: a pad may rotate to all but upside down and starts
    // in the orientation it already has, while other devices stay in portrait and do not rotate.
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) return ui::orientationAllButUpsideDown;
    return ui::orientationPortrait;
}

bool MainTabBarController::shouldAutorotate() const {
    return traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad;
}

ui::InterfaceOrientation MainTabBarController::preferredInterfaceOrientationForPresentation() const {
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad)
        return ui::Application::shared().statusBarOrientation();
    return ui::InterfaceOrientation::portrait;
}

bool MainTabBarController::isRankingSelected() const { return selectedIndex() == rankingTab; }

// ---- start-up steps

void MainTabBarController::registerChatPushToken() {
    auto client = services::ChatClient::shared();
    const auto userId = std::to_string(UserSessionManager::shared().identifier());
    auto pending = client->pendingPushToken();
    // Without a pending token there is nothing to register, so the chat client is not connected at
    // all.
    if (!pending) return;
    auto user = RLM_Utenti::current();
    std::optional<std::string> accessToken;
    // With no stored user the access token stays empty, and the connection below is still
    // attempted with the identifier alone.
    if (user) accessToken = user->sendbirdToken();

    // The lambda owns the client and a copy of the token and captures nothing of the controller,
    // so a registration under way can finish after the tab bar has gone.
    auto registerToken = [client, token = *pending] {
        client->registerDevicePushToken(
            token, false, [client](services::PushTokenRegistrationStatus status, const std::optional<fnd::Error>& error) {
                if (error) {
                    mainTabBarLog(std::string("**** Sendbird register token status ") + services::toString(status));
                    Logger::logError(*error);
                } else {
                    mainTabBarLog("**** Sendbird token is successfully registered.");
                }
                // Both outcomes close the web socket, including the path that found the user
                // already current and made no new connection here.
                client->disconnectWebSocket({});
            });
    };
    // Connecting is skipped only when the client's current user is this session's user. No user,
    // or a different one, goes through connect first, so the token is not registered under another
    // account.
    if (auto current = client->currentUser(); current && current->userId == userId) {
        registerToken();
        return;
    }
    client->connect(userId, accessToken,
                    [userId, registerToken](const std::optional<services::ChatUser>&, const std::optional<fnd::Error>& error) {
                        // A failed login is logged and the token is not registered. This method
                        // does not retry; it runs again only when a tab bar loads its view.
                        if (error) {
                            Logger::logError(*error);
                            return;
                        }
                        mainTabBarLog("**** User " + userId + " logged to Sendbird");
                        registerToken();
                    });
}

void MainTabBarController::setupLiveQuiz() {
    if (!quizAuthAnswerer_) quizAuthAnswerer_ = std::make_shared<MainTabBarQuizAuthAnswerer>();
    kavelta::KaveltaSDK::shared()->initialize(
        VostrelinKeys::appKey(quizEnvironment()),
        [](const kavelta::QuizStatusEntityPtr& status) {
            // A null status is ignored. Every other status is logged, but only the two
            // call-to-action clicks are also sent as analytics events.
            if (!status) return;
            mainTabBarLog("Vostrelin status " + kavelta::toRaw(status->status));
            if (status->status == kavelta::QuizStatusType::CTAClicked)
                FirebaseAnalyticsManager::shared().logEvent(AnalyticsEvent::vostrelinCtaTap);
            else if (status->status == kavelta::QuizStatusType::CTAPregameClicked)
                FirebaseAnalyticsManager::shared().logEvent(AnalyticsEvent::vostrelinCtaPregameTap);
        },
        quizAuthAnswerer_);
}

void MainTabBarController::setupObservers() {
    std::weak_ptr<MainTabBarController> weak = std::static_pointer_cast<MainTabBarController>(shared_from_this());
    // Delivered on the main queue because the handler presents a controller, which is user
    // interface work.
    maintenanceObserver_ = fnd::NotificationCenter::defaultCenter().addObserver(
        ConfigurationValues::maintenanceEnabledNotification, dispatch::Queue::main(), [weak](const fnd::Notification&) {
            if (auto self = weak.lock()) self->enableMaintenance();
        });
    // On return to the foreground both loads get another chance. The handler talks only to the
    // shared LeagueInfo, so it needs no pointer to the controller.
    foregroundObserver_ = fnd::NotificationCenter::defaultCenter().addObserver(
        ui::Notifications::willEnterForeground, dispatch::Queue::main(), [](const fnd::Notification&) {
            LeagueInfo::shared().retryTeamsLoad();
            LeagueInfo::shared().retryLeagueDataLoad();
        });
    // A repeat of the same competition type is dropped, and the rest move to the main scheduler
    // before the bar is touched. The change matters on the ranking tab, where the legend button
    // may have to appear or go. The subscription sits in the controller's bag and ends with it.
    disposeBag.insert(LeagueInfo::shared()
                          .competitionTypeSubject()
                          .asObservable()
                          .distinctUntilChanged()
                          .observeOn(rx::MainScheduler::instance())
                          .subscribe([weak](const CompetitionType&) {
                              if (auto self = weak.lock()) self->handleNavigationItem(self->isRankingSelected());
                          }));
    chatMenuBarButton->action = [weak](ui::BarButtonItem&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto navigation = self->navigationController()) openChatChannels(navigation);
    };
}

void MainTabBarController::setupTabBarItemAppearance() {
    // Both calls set the same font, so a title keeps its face and size whichever state the flag
    // selects. The setter is static and therefore works on the shared appearance, not on one item.
    const auto font = latoFont(LatoFace::bold, 11);
    ui::TabBarItem::setAppearanceTitleFont(font, false);
    ui::TabBarItem::setAppearanceTitleFont(font, true);
}

// ---- counts and consent

void MainTabBarController::requestNotificationCounts() {
    std::weak_ptr<MainTabBarController> weak = std::static_pointer_cast<MainTabBarController>(shared_from_this());
    // The request works on a utility queue and answers on the main queue, where the bell can be
    // updated directly.
    AnnouncementsCenterCountService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                              [weak](fnd::Result<AnnouncementsCenterCountService::ResponseModel> result) {
                                                  auto self = weak.lock();
                                                  if (!self) return;
                                                  // The list stays empty when the request fails or
                                                  // brings no data. It is still passed on, so old
                                                  // counts are cleared rather than left standing.
                                                  std::vector<AnnouncementsCenterCountResponse> counts;
                                                  if (result.isSuccess() && result.value().data) counts = *result.value().data;
                                                  self->updateNotificationCount(counts);
                                              });
}

void MainTabBarController::updateNotificationCount(const std::vector<AnnouncementsCenterCountResponse>& counts) {
    currentNotificationCount.clear();
    // Set to zero first because the current league may be absent from the list. With league 12
    // current, counts of 3 for league 7 and 5 for league 12 leave both in the map and 5 on the
    // bell; without an entry for 12 the bell stays at 0. The full map is kept for the side menu
    // and for a later change of league.
    bellView->showUnreadCount(0);
    const auto current = LeagueInfo::shared().leagueIdentifier();
    for (const auto& element : counts) {
        currentNotificationCount[element.leagueId] = element.count;
        if (element.leagueId == current) bellView->showUnreadCount(static_cast<int>(element.count));
    }
}

void MainTabBarController::consentStep() {
    // The text must be exactly "true"; a missing value compares unequal and counts as false.
    bool web = ConfigurationValues::shared().value(ConfigurationKey::web) == std::optional<std::string>("true");
    bool authorised = services::TrackingAuthorization::shared()->status() == services::TrackingAuthorizationStatus::authorized;
    // Consent is requested when either condition holds. Otherwise the choice already stored is
    // applied without asking for it here.
    if (web || authorised) AdvertisingManager::shared()->requestConsent(shared_from_this());
    else AdvertisingManager::shared()->applyStoredConsent();
}

// ---- bar

void MainTabBarController::handleNavigationItem(bool isRanking) {
    auto item = tabBar()->selectedItem;
    // Without a selected item or a title there is nothing to name the page, so the bar is left as
    // it was.
    if (!item || !item->title) return;
    std::vector<ui::BarButtonItemPtr> right{chatMenuBarButton, bellBarButtonView()};
    // The legend needs both the ranking tab and a fitting competition type. The list is rebuilt on
    // each call, so leaving the tab removes the button without a separate step.
    if (isRanking && mainTabBarShowsLegend(LeagueInfo::shared().competitionType())) right.push_back(rankingLegendButton());
    auto league = RLM_Drovo::current();
    std::string title = league ? league->nome() : "";
    // The league's name is the title and the tab's name goes with it in capitals, as in
    // "CLASSIFICA" for the ranking. With no current league the title is empty and the tab's name
    // is still shown.
    setNavigationTitle(*this, title, mainTabBarUppercased(*item->title), std::vector<ui::BarButtonItemPtr>{sideMenuBarButton()},
                       right, false);
}

// ---- tab gate

bool MainTabBarController::shouldSelect(ui::TabBarController&, ui::ViewController&) {
    // The terms come before the shirt. This test is also false when there is no team at all, which
    // is why the branch has to tell a failed load from a team that is truly missing.
    if (!currentTeamHasAcceptedTerms()) {
        // A team list that failed to load is no proof that the user has no team.
        if (!RLM_Fantasquadre::current() && LeagueInfo::shared().teamsLoadFailed()) {
            ToastPresenter::shared()->showOn(localizedString("team_load_error"), ToastStyle::legacyError, view());
            // The tap is refused, but the load starts again, so a later tap can succeed once the
            // team has arrived.
            LeagueInfo::shared().retryTeamsLoad();
            return false;
        }
        ToastPresenter::shared()->showOn(localizedString("team_creation_error"), ToastStyle::legacyError, view());
        return false;
    }
    // Answers false after presenting the shirt popup, so the tab stays where it is while the user
    // deals with the warning.
    return checkShirtCompletion();
}

void MainTabBarController::didSelect(ui::TabBarController&, ui::ViewController& tab) {
    // The gate is checked again here, and checkShirtCompletion is more than a question: with a
    // warning pending it presents the popup.
    if (!currentTeamHasAcceptedTerms() || !checkShirtCompletion()) return;
    const auto& items = tabBar()->items;
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index].get() == &tab.tabBarItem()) {
            handleNavigationItem(index == rankingTab);
            return;
        }
}

bool MainTabBarController::checkShirtCompletion() {
    auto team = RLM_Fantasquadre::current();
    // No team means no shirt to complete, so this check lets the tap through. The missing team is
    // caught by the terms check, which runs first in both callers.
    if (!team) return true;
    auto warning = team->sponsorShirtWarning();
    using Kind = RLM_Fantasquadre::SponsorShirtWarning::Kind;
    if (warning.kind == Kind::none) return true;
    auto popup = GenericConfirmPopupController::instantiate();
    // Even when the popup cannot be built the answer is false: a pending warning blocks the tab
    // whether or not it could be shown.
    if (!popup) return false;
    std::optional<ui::AttributedString> title;
    std::string description;
    if (warning.kind == Kind::shirtNotCompleted) {
        title = ui::AttributedString(localizedString("warning.popup_title"));
        description = localizedString("dashboard.shirt_not_completed.warning");
    } else {
        // Any other kind of warning brings its own text, shown under an empty title in place of
        // the localised pair.
        title = ui::AttributedString("");
        description = warning.text;
    }
    popup->configuration = ConfirmPopupConfiguration{
        title, ui::AttributedString(description), ConfirmPopupConfiguration::DefaultButton::singleButton,
        ConfirmPopupConfiguration::ButtonTitles{localizedString("general.proceed"), ""}};
    std::weak_ptr<MainTabBarController> weak = std::static_pointer_cast<MainTabBarController>(shared_from_this());
    // The popup can stay open for some time, so the controller, the navigation stack and the team
    // are all looked up again when the button is pressed. If the team has gone by then, the shirt
    // editor is given null.
    popup->completionBlock = [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto navigation = self->navigationController();
        if (!navigation) return;
        auto stored = RLM_Fantasquadre::current();
        auto frozen = stored ? stored->frozenCopy() : nullptr;
        navigation->pushViewController(makeEditTeamShirtScreen(frozen), true);
    };
    present(popup, true);
    return false;
}

bool MainTabBarController::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, ui::Point point) {
    auto host = recognizer.view();
    auto touched = host ? host->hitTest(point) : nullptr;
    // Dragging a slider to the right looks like the swipe that opens the side menu, so touches on
    // it are refused. A point that hits no view casts to null and is accepted.
    return !std::dynamic_pointer_cast<ui::RangeSlider>(touched);
}

// ---- actions

void MainTabBarController::loadSideMenu() {
    auto self = std::static_pointer_cast<MainTabBarController>(shared_from_this());
    // The menu gets the counts from the last answer, so opening it makes no request here. It holds
    // the controller weakly as its delegate and reports back through the two side menu methods
    // below.
    present(SideMenuController::make(currentNotificationCount, std::weak_ptr<SideMenuControllerDelegate>(self)), true);
}

void MainTabBarController::loadAnnouncementCenter() {
    if (auto navigation = navigationController()) navigation->pushViewController(makeAnnouncementsCenterScreen(), true);
}

void MainTabBarController::loadRankingLegend() {
    if (auto navigation = navigationController()) navigation->pushViewController(makeRankingLegendScreen(), true);
}

void MainTabBarController::presentLiveQuiz() {
    auto quiz = kavelta::KaveltaSDK::shared()->getController();
    // The library may have no quiz controller to give, and then nothing is presented. The side
    // menu, the sponsor cards and the floating button all come through here.
    if (!quiz) return;
    quiz->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    quiz->modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
    present(quiz, true);
}

void MainTabBarController::enableMaintenance() { present(std::make_shared<MaintenanceController>(), true); }

void MainTabBarController::sideMenuController(SideMenuController& menu, const RLM_Drovo& league) {
    // Only screens derived from MainBaseController can reload. The cast gives null for any other
    // selected screen, and the reload is skipped.
    if (auto root = std::dynamic_pointer_cast<MainBaseController>(selectedViewController())) root->reloadCompetition();
    // The bell uses the counts already held, with no new request. A league that is not in the map
    // shows 0.
    auto found = currentNotificationCount.find(league.id());
    bellView->showUnreadCount(found == currentNotificationCount.end() ? 0 : static_cast<int>(found->second));
    // The new league's team may not have accepted the terms, and the gate checks only taps, so the
    // user is moved to the dashboard here. This must precede the next line, which names the
    // selected tab in the bar.
    if (!currentTeamHasAcceptedTerms()) setSelectedIndex(dashboardTab);
    handleNavigationItem(isRankingSelected());
    menu.dismiss(true);
}

void MainTabBarController::sideMenuDidSelectItem(SideMenuItemType item) {
    auto navigation = navigationController();
    // Captures the navigation pointer by reference, which is fine as the lambda is used only
    // within this call. Without a stack the screen is still built, since arguments are evaluated
    // first, and then dropped.
    auto push = [&](std::shared_ptr<ui::ViewController> screen) {
        if (navigation) navigation->pushViewController(std::move(screen), true);
    };
    auto webPage = [](WebViewContent content) {
        return std::make_shared<WebViewController>(std::make_shared<WebViewViewModel>(content, ""));
    };
    // A missing value or text that is not a URL opens nothing. The flag decides whether the system
    // is first asked if it can open the address: the support page asks, the chat support link goes
    // straight to open.
    auto openConfigured = [](ConfigurationKey key, bool checkFirst) {
        auto text = ConfigurationValues::shared().value(key);
        auto url = text ? fnd::URL::fromString(*text) : std::nullopt;
        if (!url) return;
        auto& application = ui::Application::shared();
        if (checkFirst && !application.canOpenURL(*url)) return;
        application.open(*url);
    };
    switch (item) {
    case SideMenuItemType::leagueProfile: return push(makeLeagueProfileScreen());
    case SideMenuItemType::partecipants: return push(makeParticipantsScreen());
    case SideMenuItemType::rulesOptions: return push(webPage(WebViewContent::rules));
    case SideMenuItemType::competitions: return push(makeCompetitionsScreen());
    case SideMenuItemType::divisions: return push(webPage(WebViewContent::divisions));
    case SideMenuItemType::honorList: return push(makeHonoursListScreen());
    case SideMenuItemType::comunications: return push(makeCommunicationsListScreen());
    case SideMenuItemType::documents: return push(makeDocumentsListScreen());
    case SideMenuItemType::adminLog: return push(makeAdminLogScreen());
    case SideMenuItemType::credits: return push(makeCreditsScreen());
    case SideMenuItemType::joinLeague: return push(makeJoinLeagueScreen());
    case SideMenuItemType::formations: return push(makeSetLineupAdminScreen());
    case SideMenuItemType::stats: return push(makeStatisticsMenuScreen());
    case SideMenuItemType::calculus:
        // Entries handled by a module pass it the stack and let it push its own screens, so they
        // test the stack themselves and do not go through push.
        if (navigation) openCalculation(navigation);
        return;
    case SideMenuItemType::roster:
    case SideMenuItemType::movements:
        // The module pushes onto a stack; without one it opens nothing.
        if (!navigation) {
            Logger::log("Gestione rose: no navigation controller to open it on");
            return;
        }
        openMarketsRosters(navigation);
        return;
    case SideMenuItemType::penalties: return push(makePenaltiesExtraPointsScreen());
    case SideMenuItemType::infermeria:
        if (navigation) openMedicalList(navigation);
        return;
    case SideMenuItemType::settings: return push(makeSettingsScreen());
    case SideMenuItemType::vostrelin: return presentLiveQuiz();
    case SideMenuItemType::markets:
        // The list's screens keep the coordinator.
        if (navigation) openMarkets(navigation);
        return;
    case SideMenuItemType::support: return openConfigured(ConfigurationKey::supportPageURL, true);
    case SideMenuItemType::whatsapp: return openConfigured(ConfigurationKey::whatsappSupport, false);
    case SideMenuItemType::travimont: return openSiblingApp(SiblingApp::travimont);
    case SideMenuItemType::drovo: return openSiblingApp(SiblingApp::drovo);
    case SideMenuItemType::news: return openSiblingApp(SiblingApp::brindavello);
    case SideMenuItemType::playersList:
    case SideMenuItemType::releasedPlayers:
        // Two entries share one list, and the comparison tells them apart: true for the released
        // players, false for the full list.
        if (navigation) openPlayersList(navigation, item == SideMenuItemType::releasedPlayers);
        return;
    case SideMenuItemType::logout:
        if (navigation) startOnBoarding(navigation);
        return;
    default:
        // The other entries open screens of features still to come.
        mainTabBarLog("No destination yet for side menu entry " + std::to_string(static_cast<int>(item)));
        return;
    }
}

bool currentTeamHasAcceptedTerms() {
    // Answers for the current league's team, so the result can change when the league does.
    auto team = RLM_Fantasquadre::current();
    if (!team) return false;
    // The first coach whose tipo is 0 decides, and later ones are not looked at: with types 1, 0,
    // 0 the second coach's nota_legale is the answer. A team without such a coach counts as not
    // accepted, so the gate stays shut.
    for (const auto& coach : team->all())
        if (coach->tipo() == 0) return coach->nota_legale();
    return false;
}

} // namespace drovo
