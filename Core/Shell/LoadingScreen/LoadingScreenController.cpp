/*
 * Draws the sponsor's or the default card over a progress bar, waits for a fixed set of
 * asynchronous steps and then moves on. viewDidLoad picks the card from the stored data and starts
 * the start-up or the reload steps. Each step reports through stepEnded, which adds to the bar and
 * to a count; updateProgress compares that count with the expected one on the main queue and
 * finishes once. loadingDidFinish then either leads to showNextScreen, which picks onboarding,
 * tracking consent or the main interface, or pops this screen to uncover what lies below. Step
 * callbacks hold the screen weakly, so a late answer finds nothing to update.
 */
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"

#include <algorithm>

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/CurrentLeagueRefresh.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/LatestCalculatedRound.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Scenes/Calendar/Calendar.hpp"
#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"
#include "Core/Shell/LoadingScreen/DoubleTeamLoadingView.hpp"
#include "Core/Shell/LoadingScreen/ShirtLoadingView.hpp"
#include "Core/Shell/LoadingScreen/UserProfileRefresh.hpp"
#include "Core/Shell/LoadingScreen/WizardLoadingView.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
#include "Core/ViewControllers/Popups/WarningController.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinator.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/CrashReporting.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {

// The static cast relies on each weak pointer passed here coming from a LoadingScreenController's
// own weak_from_this. A screen that is gone gives null, which callers must test before use.
std::shared_ptr<LoadingScreenController> loadingScreenLock(const std::weak_ptr<ui::ViewController>& weak) {
    return std::static_pointer_cast<LoadingScreenController>(weak.lock());
}

// These types get a card built on the latest calculated round. The others, highlander apart, get
// one built on a single match.
bool loadingScreenIsRankingType(CompetitionType type) {
    return type == CompetitionType::oneVersusAll || type == CompetitionType::formulaOne || type == CompetitionType::battleRoyale;
}

} // namespace

LoadingScreenController::LoadingScreenController() : BaseViewController(ClassName("LoadingScreenController")) {}

// Stops timers that may still be pending when the screen goes away early, for instance before the
// 3 seconds or the 20-second watchdog have run out.
LoadingScreenController::~LoadingScreenController() {
    if (watchdogTimer) watchdogTimer->invalidate();
    if (minimumTimer_) minimumTimer_->invalidate();
}

std::shared_ptr<LoadingScreenController> LoadingScreenController::instantiate() {
    return std::dynamic_pointer_cast<LoadingScreenController>(
        ui::LayoutBuilderRegistry::shared().instantiateScene(storyboard, sceneIdentifier));
}

void LoadingScreenController::registerScene() {
    ui::LayoutBuilderRegistry::shared().registerScene(storyboard, sceneIdentifier,
                                                      [] { return std::make_shared<LoadingScreenController>(); });
}

void LoadingScreenController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "LoadingScreen";
    root->setBackgroundColor(colorFromHex(defaultBackgroundHex));
    // A shade over the screen's colour (the sponsor's, or the default one), darker at the bottom.
    auto gradient = std::make_shared<GradientView>();
    gradient->accessibilityIdentifier = "LoadingScreen.gradient";
    gradient->firstColor = ui::Color::clear();
    gradient->secondColor = ui::Color(0, 0, 0, 0.3);
    layout::fill(gradient, *root);
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "LoadingScreen.container";
    auto progress = std::make_shared<ui::ProgressView>();
    progress->accessibilityIdentifier = "LoadingScreen.progress";
    progress->progressTintColor = ui::Color::white();
    progress->trackTintColor = ui::Color::grey(1, 0.3);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{container, progress}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(view);
    }
    // The card keeps its size, centred, narrower only on a screen too small for it.
    auto cardWidth = layout::widthOf(*container, 360);
    // Being below the required priority, this width gives way to the 15-point leading margin. On a
    // screen 375 points wide, 360 centred would leave 7.5 points a side, so the card shrinks to
    // 345 and the bar, 50 narrower, to 295.
    cardWidth->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*container, *root, {}, layout::edges::centerX),
        layout::equal(container->centerYAnchor(), root->centerYAnchor(), -42),
        cardWidth,
        layout::atLeast(container->leadingAnchor(), root->leadingAnchor(), 15),
        layout::heightOf(*container, 520),
        layout::atLeast(container->topAnchor(), root->safeAreaTopAnchor()),
        layout::below(*progress, *container, 60),
        layout::edgesTo(*progress, *root, {}, layout::edges::centerX),
        layout::widthAs(*progress, *container, -50),
        layout::heightOf(*progress, 6),
    });
    // The outlets are weak: the view tree owns these views, so code that runs later locks them and
    // copes with null.
    gradientView = gradient;
    containerView = container;
    progressView = progress;
    setView(std::move(root));
}

// shouldLoadInitialData must be set before the view loads, because the choice of steps is made
// here once. The league information is loaded first, since the start-up steps later ask it whether
// a league was entered.
void LoadingScreenController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    LeagueInfo::shared().load();
    applyLeagueCustomRoles();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // Runs once, and is invalidated as soon as the last step has been handled, so it fires only
    // when loading takes more than 20 seconds.
    watchdogTimer = dispatch::Timer::scheduled(dispatch::Queue::main(), watchdogSeconds, false, [weak](dispatch::Timer&) {
        if (auto self = loadingScreenLock(weak)) self->watchdogFired();
    });
    // Written on every load of this screen, in seconds since 1970, before it is known whether a
    // sponsor will be found.
    fnd::UserDefaults::standard().set(lastTimeSponsorLoadingKey, fnd::Value(fnd::Date::now().timeIntervalSince1970()));
    chooseLoadingView();
    if (shouldLoadInitialData) loadInitialData();
    else reloadData();
}

// The navigation bar is hidden while this screen is in front; viewWillDisappear brings it back for
// whatever follows.
void LoadingScreenController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void LoadingScreenController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// ---- the card

std::string LoadingScreenController::eventName(const std::string& name) {
    // The prefix "event_sponsor_progress_" takes 23 of the 39 places, leaving 16 for the name, a
    // "_" and the id. "Blue Sky" with id 12 gives "event_sponsor_progress_Blue_Sky_12", 34 long
    // and uncut; a name of 16 or more leaves no room for the id.
    std::string out = name;
    std::replace(out.begin(), out.end(), ' ', '_');
    if (out.size() > 39) out.resize(39);
    return out;
}

// Fills the choice step by step and returns it as it stands at the first thing missing. The
// sponsor is set last, so a non-null sponsor guarantees that login, team and timer are there too;
// chooseLoadingView dereferences them on that promise. Keep this order when adding conditions.
LoadingScreenController::SponsorChoice LoadingScreenController::chooseSponsor() {
    SponsorChoice choice;
    auto realm = RealmManager::shared().realm();
    if (!realm) return choice;
    choice.login = RLM_Login::current(realm);
    if (!choice.login) return choice;
    auto team = RLM_Fantasquadre::find(choice.login->id_squadra(), realm);
    if (!team) return choice;
    choice.team = team->detachedCopy();
    choice.timer = RLM_Timer::latest(realm);
    if (!choice.timer) return choice;
    // A team without shirt data, or with a sponsor id of zero or less, counts as having no
    // sponsor.
    auto meta = choice.team->maglia_meta();
    if (!meta || meta->sponsor_id() <= 0) return choice;
    auto sponsor = realm->object<RLM_Sponsor>(odb::PropertyValue(meta->sponsor_id()));
    if (!sponsor) return choice;
    // The sponsor's days: up to the stored limit, every day when the limit
    // is missing or not a whole number.
    std::int64_t limit = choice.timer->giornata();
    if (auto update = realm->object<RLM_Update>(odb::PropertyValue(std::int64_t{0})))
        if (auto parsed = parseDecimalInteger(update->matchDays())) limit = *parsed;
    // With the timer on day 12, a stored limit of 10 gives the default card and a limit of 12
    // still shows the sponsor. Without a usable limit the timer's own day is the limit, so 12 < 12
    // is false and the sponsor stays.
    if (limit < choice.timer->giornata()) return choice;
    if (sponsor->img().empty() || choice.team->maglia_sponsor().empty()) return choice;
    choice.sponsor = sponsor;
    return choice;
}

// Picks the most specific card the stored data supports: ranking, previous match, next match, and
// failing those the shirt card. A missing competition or one the team is eliminated from goes
// straight to the shirt.
std::shared_ptr<ui::View> LoadingScreenController::makeLoadingView(const RLM_Timer& timer, const RLM_Fantasquadre& team,
                                                                   const RLM_Sponsor& sponsor, const RLM_Login& login) {
    auto realm = RealmManager::shared().realm();
    auto competition = RLM_Competizioni::find(login.id_lega(), login.id_competizione(), realm);
    // An unknown raw type becomes none, which is neither a ranking type nor highlander, so such a
    // competition is still tried for a match card.
    const auto type =
        competition ? competitionTypeFromRaw(competition->tipo()).value_or(CompetitionType::none) : CompetitionType::none;
    const std::int64_t day = timer.giornata();
    auto opponentOf = [&](const RLM_Calendario_Incontri_Incontri& match) -> std::shared_ptr<RLM_Fantasquadre> {
        // Takes whichever side is not the user's team. The result is null when that side has no
        // stored team, and the card is then made with a null opponent.
        const auto other = match.id_squadra_a() == team.id() ? match.id_squadra_b() : match.id_squadra_a();
        auto found = RLM_Fantasquadre::find(other, realm);
        return found ? found->detachedCopy() : nullptr;
    };
    if (competition && !competition->eliminata()) {
        if (loadingScreenIsRankingType(type)) {
            auto round = latestCalculated(login.id_lega(), login.id_competizione());
            const auto squads = competition->squadre();
            const bool listed =
                std::any_of(squads.begin(), squads.end(), [&](const auto& row) { return row && row->id() == team.id(); });
            // The ranking card needs the day right after the latest calculated round: if that
            // round was day 11, day 12 qualifies and day 13 falls back to the shirt. The team must
            // also appear both in that round and in the competition's list.
            if (timer.termine_inserimento() > 0 && round && round->match(team.id()) && day == round->giornata_serie_a() + 1 &&
                listed)
                return makeLastDayRankingLoadingView(&sponsor, team, *competition);
        } else if (type != CompetitionType::highlander) {
            // While the timer's value is this high the previous match is preferred; if it can't be
            // used, control goes on to the next match below.
            if (timer.termine_inserimento() >= 172800000) {
                auto previous = RLM_Calendario_Incontri::roundOfSerieADay(day - 1, login.id_lega(), login.id_competizione());
                auto match = previous ? previous->match(team.id()) : nullptr;
                // For day 12 the round must really be that of day 11, and neither side may have
                // been resting. The next match further down has no such test for rest.
                if (match && previous->giornata_serie_a() + 1 == day && !match->riposo_a() && !match->riposo_b()) {
                    auto opponent = opponentOf(*match);
                    return DoubleTeamLoadingView::make(sponsor, team, opponent.get(), *match, false);
                }
            }
            auto next = RLM_Calendario_Incontri::roundOfSerieADay(day, login.id_lega(), login.id_competizione());
            if (auto match = next ? next->match(team.id()) : nullptr) {
                auto opponent = opponentOf(*match);
                return DoubleTeamLoadingView::make(sponsor, team, opponent.get(), *match, true);
            }
        }
    }
    // Also reached by highlander competitions, and by the others when no round or match fits.
    return ShirtLoadingView::make(sponsor, team);
}

void LoadingScreenController::chooseLoadingView() {
    auto choice = chooseSponsor();
    if (choice.sponsor) {
        view()->setBackgroundColor(colorFromHex(choice.sponsor->colore_back()));
        if (auto bar = progressView.lock()) {
            bar->progressTintColor = colorFromHex(choice.sponsor->colore_barra());
            bar->trackTintColor = colorFromHex(choice.sponsor->colore_barra_back());
        }
        // Safe to dereference all four because chooseSponsor sets the sponsor only after the other
        // three.
        embedLoadingView(makeLoadingView(*choice.timer, *choice.team, *choice.sponsor, *choice.login));
        Logger::logEvent("event_sponsor_progress");
        Logger::logEvent(
            eventName("event_sponsor_progress_" + choice.sponsor->nome() + "_" + std::to_string(choice.sponsor->id())));
        return;
    }
    Logger::logEvent("event_no_sponsor_progress_load_tap");
    embedLoadingView(std::make_shared<WizardLoadingView>());
    view()->setBackgroundColor(colorFromHex(defaultBackgroundHex));
}

// Does nothing without a container or a card. An earlier card would not be removed, so this is
// meant to run once for each loaded view.
void LoadingScreenController::embedLoadingView(const std::shared_ptr<ui::View>& loadingView) {
    auto container = containerView.lock();
    if (!container || !loadingView) return;
    loadingView->translatesAutoresizingMaskIntoConstraints = false;
    // Gives the card the container's current size at once; the edge constraints then keep it in
    // step with later layout.
    loadingView->setFrame(container->bounds());
    container->addSubview(loadingView);
    layout::activate({
        layout::edgesTo(*loadingView, *container),
    });
}

// ---- the steps

void LoadingScreenController::timerUpdate() { stepEnded("Timer Waited +0.20%", 0.20f); }

// Only records an error. The steps go on, and the screen still waits for the missing ones.
void LoadingScreenController::watchdogFired() { services::CrashReporting::shared()->recordError(fnd::Error(watchdogDomain, 0)); }

// The share moves the bar, while the count alone decides when loading is over. The shares of each
// path add up to 0.90 (0.20 + 0.20 + 0.25 + 0.25, or 0.20 + 0.20 + 0.50 when not logged in), so
// updateProgress sets the full bar itself.
void LoadingScreenController::stepEnded(const char* logText, float share) {
    Logger::log(logText);
    percentual += share;
    ++endedSteps_;
    updateProgress();
}

// The minimum display time and the update check run side by side. The remaining steps wait for the
// check, whatever its result, and not for the timer.
void LoadingScreenController::loadInitialData() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    minimumTimer_ = dispatch::Timer::scheduled(dispatch::Queue::main(), minimumDisplaySeconds, false, [weak](dispatch::Timer&) {
        if (auto self = loadingScreenLock(weak)) self->timerUpdate();
    });
    // Read once and captured below, so that the expected count and the branch taken later agree
    // even if the session changes meanwhile.
    const bool loggedIn = UserSessionManager::shared().isLoggedIn();
    // Logged in: timer, update check, profile and league. Otherwise a single not-logged step
    // replaces the last two. A step added or removed must change this number, or the screen ends
    // too early or never.
    expectedSteps_ = loggedIn ? 4 : 3;
    auto group = std::make_shared<dispatch::Group>();
    group->enter();
    CheckUpdater::shared().check([weak, group](fnd::Result<bool>) {
        if (auto self = loadingScreenLock(weak)) self->stepEnded("Update Service +0.20%", 0.20f);
        // Left even when the screen is gone, so the group is never stuck waiting.
        group->leave();
    });
    group->notify(dispatch::Queue::main(), [weak, loggedIn] {
        auto self = loadingScreenLock(weak);
        if (!self) return;
        if (!loggedIn) {
            self->stepEnded("User Not Logged +0.50%", 0.50f);
            return;
        }
        // Shared by the two league refresh paths below, of which exactly one runs, so the league
        // step is counted once.
        auto leagueRefreshed = [weak] {
            if (auto screen = loadingScreenLock(weak)) screen->stepEnded("Drovo Update +0.25%", 0.25f);
        };
        // A login whose league was never entered (the app ended between the
        // two) enters the first visible league once the profile is in, as the
        // login would have: a tab bar without a league refuses every tab.
        const bool leagueEntered = LeagueInfo::shared().leagueIdentifier() > 0;
        refreshUserProfile(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                           [weak, leagueEntered, leagueRefreshed](std::optional<fnd::Error>) {
                               // An error in the profile refresh is not looked at: the step counts
                               // as ended and loading goes on with the stored data.
                               if (auto screen = loadingScreenLock(weak)) screen->stepEnded("User Profile +0.25%", 0.25f);
                               if (leagueEntered) return;
                               std::shared_ptr<RLM_Drovo> first;
                               if (auto user = RLM_Utenti::current())
                                   for (const auto& league : user->drovo())
                                       if (league && league->visibile()) {
                                           // A detached copy, because the league is needed again
                                           // in a later callback, after this loop's objects are
                                           // gone.
                                           first = league->detachedCopy();
                                           break;
                                       }
                               if (first) {
                                   Logger::log("Entering league " + std::to_string(first->id()) + ", never entered at login");
                                   // Its profile may be stored without the competitions it
                                   // names: asked for again, the competitions come with it.
                                   if (auto stamps = RLM_DrovoUpdateCheck::find(first->id())) stamps->setProfileStamp(0);
                               }
                               // Capturing first keeps the object behind the raw pointer alive
                               // until the refresh completes. With no visible league it is null,
                               // and the refresh is still made so that its step ends.
                               LeagueInfo::shared().refresh(first.get(), true, [first, leagueRefreshed] {
                                   // Asks again whether a league has been entered in the meantime,
                                   // so as not to replace it. Entering comes before the step is
                                   // counted, so the next screen can't open ahead of it.
                                   if (first && LeagueInfo::shared().leagueIdentifier() <= 0) enterLeague(*first);
                                   leagueRefreshed();
                               });
                           });
        // With a league already entered, its refresh needn't wait for the profile, and the two run
        // at the same time.
        if (leagueEntered) LeagueInfo::shared().refresh(nullptr, true, leagueRefreshed);
    });
}

// Differs from the start-up steps in that both refreshes start whether or not someone is logged
// in, so four steps are always expected, and a notification is posted when both are done.
void LoadingScreenController::reloadData() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    minimumTimer_ = dispatch::Timer::scheduled(dispatch::Queue::main(), minimumDisplaySeconds, false, [weak](dispatch::Timer&) {
        if (auto self = loadingScreenLock(weak)) self->timerUpdate();
    });
    expectedSteps_ = 4;
    Logger::log("Starting Reloading Data");
    if (UserSessionManager::shared().isLoggedIn()) FirebaseMessagingManager::shared().refreshSubscriptions();
    auto group = std::make_shared<dispatch::Group>();
    group->enter();
    CheckUpdater::shared().check([weak, group](fnd::Result<bool>) {
        if (auto self = loadingScreenLock(weak)) self->stepEnded("Update Service +0.20%", 0.20f);
        group->leave();
    });
    group->notify(dispatch::Queue::global(dispatch::QoS::defaultQoS), [weak] {
        auto second = std::make_shared<dispatch::Group>();
        // Both entries are made before either refresh starts; otherwise a quick first answer could
        // empty the group and post the notification too soon.
        second->enter();
        second->enter();
        refreshUserProfile(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                           [weak, second](std::optional<fnd::Error>) {
                               // The group is left before the screen is looked up, so the
                               // notification is posted even if the screen has gone. It doesn't
                               // wait for the 3-second timer either.
                               second->leave();
                               if (auto screen = loadingScreenLock(weak)) screen->stepEnded("User Profile +0.25%", 0.25f);
                           });
        LeagueInfo::shared().refresh(nullptr, true, [weak, second] {
            second->leave();
            if (auto screen = loadingScreenLock(weak)) screen->stepEnded("Drovo Update +0.25%", 0.25f);
        });
        second->notify(dispatch::Queue::main(), [] {
            fnd::NotificationCenter::defaultCenter().post(fnd::Notification{reloadServiceNotification, {}});
        });
    });
}

// Moves the check to the main queue, holding the screen strongly until it has run. The counts are
// read there and not at the time of the call.
void LoadingScreenController::updateProgress() {
    auto self = std::static_pointer_cast<LoadingScreenController>(shared_from_this());
    dispatch::Queue::main()->async([self] {
        // Two steps can end before either of their blocks runs. Both blocks then see 4 of 4; the
        // first sets finished_ and the second stops here, so the next screen is opened once.
        if (self->finished_) return;
        auto bar = self->progressView.lock();
        if (self->endedSteps_ < self->expectedSteps_) {
            if (bar) bar->setProgress(self->percentual, true);
            return;
        }
        self->finished_ = true;
        if (bar) bar->setProgress(1.0, true);
        Logger::log("Fully Loaded");
        if (self->watchdogTimer) self->watchdogTimer->invalidate();
        // The strong capture keeps the screen alive through the delay.
        dispatch::Queue::main()->asyncAfter(finishDelaySeconds, [self] { self->loadingDidFinish(); });
    });
}

void LoadingScreenController::loadingDidFinish() {
    if (shouldLoadInitialData) {
        showNextScreen();
        return;
    }
    auto navigation = navigationController();
    if (!navigation) return;
    fadeTransition(*navigation->view(), fadeSeconds);
    // Pops only when this screen is on top, so that a screen pushed above it meanwhile isn't
    // removed in its place. The pop is not animated because the fade stands in for it.
    if (navigation->topViewController().get() == this) navigation->popViewController(false);
}

// ---- the next screen

void LoadingScreenController::showNextScreen() {
    // Maintenance comes first, then a forced update, then the screen chosen from the login,
    // consent and league state. It can run twice in one start, as the end of the tracking flow
    // calls it again.
    auto& configuration = ConfigurationValues::shared();
    auto navigation = navigationController();
    std::shared_ptr<ui::ViewController> root = navigation;
    if (!root) root = std::make_shared<MainNavigationController>();
    auto self = std::static_pointer_cast<LoadingScreenController>(shared_from_this());

    if (configuration.isMaintenanceEnabled()) {
        present(std::make_shared<MaintenanceController>(), true);
        return;
    }
    enum class Next { onboarding, tracking, screen };
    Next next = Next::screen;
    std::shared_ptr<ui::ViewController> screen;
    if (!UserSessionManager::shared().isLoggedIn()) {
        next = Next::onboarding;
    } else if (!fnd::Device::current().isiOSAppOnMac() &&
               services::TrackingAuthorization::shared()->status() == services::TrackingAuthorizationStatus::notDetermined) {
        // Asked for only while the status is undetermined, and never for an iOS app running on a
        // Mac. Once the user has answered, the second call passes this test and reaches the main
        // interface.
        next = Next::tracking;
    } else {
        auto user = RLM_Utenti::current();
        // A user without leagues, or no stored user at all, is sent to join one instead of to the
        // tab bar.
        if (!user || user->drovo().empty()) {
            screen = makeJoinLeagueScreen();
        } else {
            screen = MainTabBarController::instantiate();
            if (!screen) return;
        }
    }
    // Overrides whichever of the three was chosen: the warning is presented over this screen and
    // no flow is started.
    if (configuration.shouldDoForceUpdate()) {
        auto warning = std::make_shared<WarningController>(WarningType::appUpdate, nullptr);
        warning->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
        warning->modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
        present(warning, true);
        return;
    }
    switch (next) {
    case Next::screen: {
        if (!navigation) return;
        navigation->setNavigationBarHidden(false, true);
        fadeTransition(*view(), fadeSeconds);
        std::vector<std::shared_ptr<ui::ViewController>> stack{screen};
        if (viewControllerToLoad) stack.push_back(viewControllerToLoad);
        // Cleared once handed over, so that a pending screen or flow isn't opened a second time.
        viewControllerToLoad.reset();
        // Moved into a local before the stack changes. The member is then set to null explicitly,
        // since a moved-from std::function is left in an unspecified state.
        auto start = std::move(coordinatorToLoad);
        coordinatorToLoad = nullptr;
        // Replaces the whole stack, which takes this screen out of it; going back can't return to
        // the loading card.
        navigation->setViewControllers(std::move(stack), false);
        // Started after the new stack is set, so the flow finds the next screen already in place.
        if (start) start();
        return;
    }
    case Next::onboarding: {
        // Held in a member so the flow's coordinator isn't released when this method returns.
        nextFlow_ = startOnBoarding(root, viewControllerToLoad, true);
        return;
    }
    case Next::tracking: {
        tracking_ = std::make_shared<TrackingCoordinator>(root);
        // Set before the trigger, so that a flow ending at once still reports back here.
        tracking_->trackingDelegate = std::static_pointer_cast<TrackingCoordinatorDelegate>(self);
        tracking_->trigger(TrackingRoute::main(TrackingOrigin::loading));
        return;
    }
    }
}

void LoadingScreenController::trackingCoordinatorDidFinish(std::optional<TrackingOrigin>) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    std::shared_ptr<ui::ViewController> presenter = navigationController();
    if (!presenter) presenter = shared_from_this();
    // The coordinator is released in the completion and not before, since it may be the caller of
    // this method and its screens are still being dismissed.
    presenter->dismiss(true, [weak] {
        auto self = loadingScreenLock(weak);
        if (!self) return;
        self->tracking_.reset();
        if (self->shouldLoadInitialData) {
            self->showNextScreen();
            return;
        }
        self->shouldLoadInitialData = false;
        self->loadingDidFinish();
    });
}

} // namespace drovo
