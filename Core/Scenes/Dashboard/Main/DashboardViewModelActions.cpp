// What every tap of the dashboard opens.
#include <chrono>
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Helper/Rx/CatchShowingToast.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calculation/Calculation.hpp"
#include "Core/Scenes/Calendar/Calendar.hpp"
#include "Core/Scenes/Chat/Chat.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCollectionCellType.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardSponsorCardCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTwitchCellViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterController.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardViewModelState.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinController.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"
#include "Core/Scenes/Dashboard/Share/DashboardShareController.hpp"
#include "Core/Scenes/Dashboard/ShirtPopup/DashboardShirtPopupController.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieA.hpp"
#include "Core/Scenes/MatchDetail/MatchDetail.hpp"
#include "Core/Scenes/SetLineup/SetLineup.hpp"
#include "Core/Scenes/Shared/Shop/ShopService.hpp"
#include "Core/Scenes/Sponsors/Sponsors.hpp"
#include "Core/Scenes/Teams/Teams.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SplitViewController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {

using DashboardScreen = std::shared_ptr<ui::ViewController>;

// Null both without a login and when the login's team is not stored; callers have to handle the
// two alike.
std::shared_ptr<RLM_Fantasquadre> dashboardLoginTeam() {
    auto login = RLM_Login::current();
    return login ? RLM_Fantasquadre::find(login->id_squadra()) : nullptr;
}

// Looks the match up again by its primary key at the time of the tap, so a card built earlier
// opens the current record, or nothing if it has been removed.
std::shared_ptr<RLM_Calendario_Incontri_Incontri> dashboardStoredMatch(const std::string& pk) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(pk));
}

// Accepts null on either side, so callers can pass a factory's result or a locked weak pointer
// unchecked. Without a navigation controller nothing is shown.
void dashboardPush(const DashboardScreen& from, const std::shared_ptr<ui::ViewController>& screen) {
    if (!from || !screen) return;
    if (auto navigation = from->navigationController()) navigation->pushViewController(screen, true);
}

// The editor gets a frozen copy instead of the stored record, or null when there is no team. A
// screen that has gone in the meantime is dropped by dashboardPush.
void dashboardOpenShirtEditor(const DashboardScreen& from) {
    auto team = dashboardLoginTeam();
    auto frozen = team ? team->frozenCopy() : nullptr;
    dashboardPush(from, makeEditTeamShirtScreen(frozen));
}

// The news list beside its page in a split view on a tablet; pushed on a phone.
void dashboardOpenNewsList(const DashboardScreen& from, ui::UserInterfaceIdiom idiom,
                           const std::vector<DashboardNewsCellViewModel>& articles, std::optional<std::string> link) {
    if (from) openNewsList(*from, idiom, articles, std::move(link));
}

// The opening is queued even when already on the main thread, so it happens after the current tap
// handler or dismissal callback has returned.
void dashboardOpenURL(const std::optional<fnd::URL>& url) {
    if (!url) return;
    dispatch::Queue::main()->async([url = *url] { ui::Application::shared().open(url); });
}

// A missing key gives no URL; a value that is present goes through the URL parser as it stands.
std::optional<fnd::URL> dashboardMetaURL(const std::map<std::string, std::string>& meta, const std::string& key) {
    auto found = meta.find(key);
    if (found == meta.end()) return std::nullopt;
    return fnd::URL::fromString(found->second);
}

// Declared ahead because bindCardTaps needs it, and defined at the end of the file in a second
// unnamed namespace, which is the same namespace within one source file.
void dashboardOpenSponsorRoute(const std::shared_ptr<ui::ViewController>& from, const DashboardSponsorCardCellViewModel& sponsor);

// The screen every action starts from, none once the view model is gone.
using DashboardScreenOf = std::function<DashboardScreen()>;

// The information cards' buttons: the calendar, the team to complete, the live matchday.
void bindInformationCards(DashboardViewModel::State& s, const DashboardScreenOf& screen) {
    // Opens the first real match of the current Serie A matchday. Matches where either side rests
    // are passed over: if the first has riposo_b set and the second has neither flag, the second
    // opens. Without a timer day 0 is looked up, and without a round nothing opens.
    auto openLiveMatchDay = [screen] {
        auto from = screen();
        if (!from) return;
        auto timer = RLM_Timer::latest();
        auto& info = LeagueInfo::shared();
        auto round = RLM_Calendario_Incontri::roundOfSerieADay(timer ? timer->giornata() : 0, 0, 0);
        if (!round) return;
        for (const auto& match : round->incontri()) {
            if (!match || match->riposo_a() || match->riposo_b()) continue;
            std::optional<std::int64_t> team;
            // A battle royale match detail is opened for a given team, here the match's first one;
            // other competition types pass no team.
            if (info.competitionType() == CompetitionType::battleRoyale) team = match->id_squadra_a();
            showMatchDetail(*from, *match, team, true);
            return;
        }
    };
    // The subscription lives in the state's own bag, so the closure must not hold the state
    // strongly. `screen` keeps only a weak reference to it.
    s.relays.animatedRelay.asObservable()
        .subscribe([screen, openLiveMatchDay](const DashboardAnimatedAction& action) {
            auto from = screen();
            if (!from) return;
            switch (action) {
            case DashboardAnimatedAction::goToCalendar:
                // The calendar is addressed by position, so this index has to follow any
                // reordering of the tabs.
                if (auto tabs = from->tabBarController()) tabs->setSelectedIndex(2);
                break;
            case DashboardAnimatedAction::goToCompleteTeam: {
                auto navigation = from->navigationController();
                if (!navigation) return;
                startCreateTeam(navigation, true);
                break;
            }
            case DashboardAnimatedAction::goToLive: openLiveMatchDay(); break;
            }
        })
        .disposed(s.disposeBag);
}

// The header's buttons, with the latest news.
void bindHeaderButtons(DashboardViewModel::State& s, const DashboardScreenOf& screen) {
    // The values the closures need are copied out first; capturing `s` would leave a reference to
    // a state the closure does not keep alive.
    const auto idiomValue = s.idiom;
    auto articles = s.articles;
    // This copy goes to the shirt popup, whose choice then reaches bindShopChoices through the
    // same relay.
    auto buyShirtRelay = s.relays.buyShirtRelay;
    // withLatestFrom drops a tap while the news stream has no value. The stream starts with an
    // empty list, so the buttons already work before the first news arrives.
    s.relays.headerRelay.asObservable()
        .withLatestFrom(articles,
                        [](const DashboardHeaderAction& action, const std::vector<DashboardNewsCellViewModel>& news) {
                            return std::make_pair(action, news);
                        })
        .subscribe([screen, idiomValue,
                    buyShirtRelay](const std::pair<DashboardHeaderAction, std::vector<DashboardNewsCellViewModel>>& tap) {
            auto from = screen();
            if (!from) return;
            switch (tap.first) {
            case DashboardHeaderAction::competitionSwitch: from->present(makeCompetitionSwitchScreen(), true); break;
            case DashboardHeaderAction::settings: {
                // The team passed may be null; a missing editor is answered with a toast, so that
                // the tap does not end in silence.
                auto editor = makeEditMyTeamScreen(dashboardLoginTeam());
                if (!editor) {
                    ToastPresenter::shared()->show(localizedString("dashboard.team_edit_error"), ToastStyle::legacyError);
                    return;
                }
                dashboardPush(from, editor);
                break;
            }
            case DashboardHeaderAction::share:
                // The layout is registered before the controller is created, and on every tap; the
                // shirt popup and the win card keep the same order.
                DashboardShareController::registerLayout();
                from->present(std::make_shared<DashboardShareController>(), true);
                break;
            // No link is passed, so the list opens without a chosen article, unlike a tap on a
            // news card on a tablet.
            case DashboardHeaderAction::news: dashboardOpenNewsList(from, idiomValue, tap.second, std::nullopt); break;
            // The team's shirt warning decides between two popups. Kind none leads to the shop
            // popup; any other kind shows a confirmation whose single button continues to the
            // shirt editor, so the shop is not offered on that path.
            case DashboardHeaderAction::buyShirt: {
                auto team = dashboardLoginTeam();
                if (!team) return;
                const auto warning = team->sponsorShirtWarning();
                using Kind = RLM_Fantasquadre::SponsorShirtWarning::Kind;
                if (warning.kind == Kind::none) {
                    DashboardShirtPopupController::registerLayout();
                    from->present(std::make_shared<DashboardShirtPopupController>(
                                      std::make_shared<DashboardShirtPopupViewModel>(buyShirtRelay)),
                                  true);
                    return;
                }
                auto popup = GenericConfirmPopupController::instantiate();
                if (!popup) return;
                // Only an unfinished shirt uses the localized sentence; the remaining kinds bring
                // their own text in the warning.
                const auto description = warning.kind == Kind::shirtNotCompleted
                                             ? localizedString("dashboard.shirt_not_completed.warning")
                                             : warning.text;
                popup->configuration = ConfirmPopupConfiguration{
                    ui::AttributedString(localizedString("warning.popup_title")), ui::AttributedString(description),
                    ConfirmPopupConfiguration::DefaultButton::singleButton,
                    ConfirmPopupConfiguration::ButtonTitles{localizedString("general.proceed"), ""}};
                std::weak_ptr<ui::ViewController> weakFrom = from;
                // The presenting screen keeps the popup alive, and the popup keeps this block. A
                // strong `from` would close that circle, so the screen is locked only when the
                // button is pressed.
                popup->completionBlock = [weakFrom] { dashboardOpenShirtEditor(weakFrom.lock()); };
                from->present(popup, true);
                break;
            }
            }
        })
        .disposed(s.disposeBag);
}

// A tapped card opens what it shows (a sponsor's card hidden on a tap refreshes the dashboard).
void bindCardTaps(DashboardViewModel::State& s, const std::weak_ptr<DashboardViewModel::State>& weak,
                  const DashboardScreenOf& screen) {
    // Copied for the closure, like the articles below, so that it needs no reference into the
    // state.
    const auto idiomValue = s.idiom;
    auto articles = s.articles;
    s.selectedCell.asObservable()
        .withLatestFrom(articles, [](const DashboardCollectionCellType& cell,
                                     const std::vector<DashboardNewsCellViewModel>& news) { return std::make_pair(cell, news); })
        .subscribe([screen, idiomValue,
                    weak](const std::pair<DashboardCollectionCellType, std::vector<DashboardNewsCellViewModel>>& tap) {
            auto from = screen();
            if (!from) return;
            const auto& cell = tap.first;
            using Kind = DashboardCollectionCellType::Kind;
            switch (cell.kind) {
            case Kind::serieA: dashboardPush(from, makeLiveSerieAScreen()); break;
            case Kind::singleTeam:
            case Kind::doubleTeam: {
                // The card carries only the match's key; the record is read again and the tap is
                // ignored if it is no longer stored.
                auto match = dashboardStoredMatch(cell.teamCardId);
                if (!match) return;
                auto& info = LeagueInfo::shared();
                // Outside battle royale a card stands for one match and opens its detail. In
                // battle royale the round that contains the match is opened instead, for the
                // user's team.
                if (info.competitionType() != CompetitionType::battleRoyale) {
                    showMatchDetail(*from, *match, std::nullopt, false);
                    return;
                }
                const auto rounds = match->calendarLinkingObject();
                // The round is found through the match's back link. The list can be empty or begin
                // with null, and both are checked because front() needs an element.
                if (rounds.empty() || !rounds.front()) return;
                auto detail = RLM_CompetizioniDettaglio::find(info.competitionIdentifier());
                dashboardPush(from, makeCalendarBattleRoyaleScreen(rounds.front(), info.teamIdentifier(), detail));
                break;
            }
            case Kind::news: {
                const auto* news = cell.viewModel<DashboardNewsCellViewModel>();
                if (!news) return;
                // A tablet opens the whole list with this article's link selected, using the news
                // that was current at the tap; a phone opens just the article's page.
                if (idiomValue == ui::UserInterfaceIdiom::pad) {
                    dashboardOpenNewsList(from, idiomValue, tap.second, news->link);
                    return;
                }
                auto league = RLM_Drovo::current();
                // Without a current RLM_Drovo record the name is an empty string, and the article
                // still opens.
                openWebPage(*from, news->link, league ? league->nome() : std::string(), newsListSourceText());
                break;
            }
            case Kind::twitch: {
                // Logged before the checks, so a tap counts even when the card has no usable
                // route.
                FirebaseAnalyticsManager::shared().logEvent("event_dashboard_twitch_card_tap");
                const auto* twitch = cell.viewModel<DashboardTwitchCellViewModel>();
                if (!twitch) return;
                auto app = dashboardMetaURL(twitch->routeMeta, "app_url");
                auto web = dashboardMetaURL(twitch->routeMeta, "url");
                // Both addresses are required, even though only one is opened: a card with app_url
                // but no url does nothing.
                if (!app || !web) return;
                // The app is preferred when the system can open its address; otherwise the web
                // page is used.
                dashboardOpenURL(ui::Application::shared().canOpenURL(*app) ? app : web);
                break;
            }
            case Kind::sponsor: {
                const auto* sponsor = cell.viewModel<DashboardSponsorCardCellViewModel>();
                if (!sponsor) return;
                // The route opens first, and a card without a route can still log its tag and hide
                // itself below.
                dashboardOpenSponsorRoute(from, *sponsor);
                if (sponsor->tapTag) FirebaseAnalyticsManager::shared().logEvent(*sponsor->tapTag);
                if (sponsor->hideOnTap) {
                    // The marker has to be stored before the refresh is asked for, because the
                    // rebuilt list leaves out sponsors already marked as hidden.
                    fnd::UserDefaults::standard().set(sponsor->hiddenMarkerKey(), fnd::Value(true));
                    // This starts the same full league refresh as a pull, so the card disappears
                    // when that refresh has finished and not at the moment of the tap.
                    if (auto state = weak.lock()) state->refreshData.accept(rx::Void{});
                }
                break;
            }
            case Kind::tvShow: {
                // The model is read from the configuration at the tap, not taken from the card, so
                // a configuration changed since the list was built applies.
                auto model = ConfigurationValues::shared().tvShowCardModel();
                if (!model) return;
                if (model->videoCategoryId) {
                    auto realm = RealmManager::shared().realm();
                    auto category =
                        realm ? realm->object<VideoCategoryObject>(odb::PropertyValue(*model->videoCategoryId)) : nullptr;
                    auto tabs = from->tabBarController();
                    // Index 4 needs at least five tabs: with five the category opens there, with
                    // four the size test fails. A category that is not stored or a missing tab bar
                    // also falls through to the external link.
                    if (category && tabs && tabs->viewControllers().size() > 4) {
                        // The category is chosen before the tab is switched, so the tab appears
                        // with it already selected.
                        selectVideoCategory(tabs->viewControllers()[4], *model->videoCategoryId);
                        tabs->setSelectedIndex(4);
                        return;
                    }
                }
                if (model->externalLink) openWebPage(*from, *model->externalLink);
                break;
            }
            // The remaining kinds have no action for a tap on the card as a whole.
            default: break;
            }
        })
        .disposed(s.disposeBag);
}

// The images a card shares go to the share sheet.
void bindSharing(DashboardViewModel::State& s, const DashboardScreenOf& screen) {
    // Serves two senders through one relay: the cards, by way of shareImageRelay, and the win
    // card, which gets a copy of the relay in bindMatchCardFooters.
    s.share.asObservable()
        .subscribe([screen](const std::shared_ptr<const ui::Image>& image) {
            auto from = screen();
            if (!from || !image) return;
            // The activity item takes a pointer to a non-const image, hence the cast; nothing here
            // changes the image.
            auto sheet = makeShareActivityController(
                *from, std::vector<ui::ActivityItem>{ui::ActivityItem(std::const_pointer_cast<ui::Image>(image))});
            if (sheet) from->present(sheet, true);
        })
        .disposed(s.disposeBag);
}

// A match card's actions: the last of a burst.
void bindMatchCardActions(DashboardViewModel::State& s, const DashboardScreenOf& screen) {
    // debounce waits for 50 ms of quiet and passes on the last action. Taps at 0, 20 and 40 ms
    // give one action at about 90 ms, the third, delivered on the main thread. Without it a double
    // tap could push the same screen twice.
    s.relays.actionRelay.asObservable()
        .debounce(std::chrono::milliseconds(50), rx::MainScheduler::instance())
        .subscribe([screen](const DashboardPrimaryAction& action) {
            // Asked for after the delay, so a screen released in the meantime makes the action do
            // nothing.
            auto from = screen();
            if (!from) return;
            auto& info = LeagueInfo::shared();
            switch (action.kind) {
            case DashboardPrimaryAction::Kind::goToLive:
            case DashboardPrimaryAction::Kind::goToMatch: {
                // The action carries the match's key, not the record, so a match deleted during
                // the delay is simply not found.
                auto match = dashboardStoredMatch(action.matchId);
                if (!match) return;
                std::optional<std::int64_t> team;
                // Battle royale needs to know whose view of the match to show, here the user's own
                // team, whereas openLiveMatchDay passes the match's first team.
                if (info.competitionType() == CompetitionType::battleRoyale) team = info.teamIdentifier();
                // The two kinds differ only in this last argument, which is true for goToLive; the
                // live matchday button passes true as well.
                showMatchDetail(*from, *match, team, action.kind == DashboardPrimaryAction::Kind::goToLive);
                break;
            }
            case DashboardPrimaryAction::Kind::calculateDay: showCalculation(*from); break;
            case DashboardPrimaryAction::Kind::setLineup: {
                // The user's own line-up, with a coach's checks even for an administrator.
                auto screen = makeSetLineupScreen(info.competitionIdentifier(), info.teamIdentifier());
                // In this block `screen` is the result of the factory and hides the captured
                // lookup function. value() may be read only after this check; a failure shows its
                // error as a toast.
                if (screen.isFailure()) {
                    showLegacyErrorToast(screen.error());
                    return;
                }
                dashboardPush(from, screen.value());
                break;
            }
            }
        })
        .disposed(s.disposeBag);
}

// A match card's footers: the win card to share, the probables' and the votes' sheets.
void bindMatchCardFooters(DashboardViewModel::State& s, const DashboardScreenOf& screen) {
    // Handed to the win card's view model, so that its image goes through bindSharing to the share
    // sheet.
    auto shareRelay = s.share;
    s.relays.footerRelay.asObservable()
        .subscribe([screen, shareRelay](const DashboardFooterAction& action) {
            auto from = screen();
            if (!from) return;
            switch (action.kind) {
            case DashboardFooterAction::Kind::shareWinCard: {
                // A footer action can come without a match, and the view model may refuse the one
                // it is given; in both cases no card is presented.
                if (!action.match) return;
                auto viewModel = DashboardMatchWinViewModel::make(*action.match, shareRelay);
                if (!viewModel) return;
                DashboardMatchWinController::registerLayout();
                from->present(std::make_shared<DashboardMatchWinController>(viewModel), true);
                break;
            }
            case DashboardFooterAction::Kind::probables:
            case DashboardFooterAction::Kind::votes:
                // One factory serves both sheets: true asks for the probables, false for the
                // votes. It may return null, and then nothing is presented.
                if (auto sheet = makeDashboardFooterSheet(action.kind == DashboardFooterAction::Kind::probables, from))
                    from->present(sheet, true);
                break;
            }
        })
        .disposed(s.disposeBag);
}

// The shop's choices, once what the dashboard presents has gone.
void bindShopChoices(DashboardViewModel::State& s, const DashboardScreenOf& screen) {
    // Shared by the subscription and the request's callback, and read and written on the main
    // thread, so a plain bool is enough. It outlives a single tap, which is how a second choice
    // notices a request still running.
    auto busy = std::make_shared<bool>(false);
    s.relays.buyShirtRelay.asObservable()
        .subscribe([screen, busy](const DashboardShirtAction& action) {
            // The screen is needed only to dismiss what it presents; the callback does not capture
            // it, so the request does not depend on the screen staying alive.
            auto from = screen();
            if (!from) return;
            // The work waits for the end of the dismissal, so the activity indicator and the
            // opened page do not compete with a popup that is still closing.
            from->dismiss(true, [action, busy] {
                // The trophy store has a ready address and needs no request, so it is handled
                // before the busy check and opens even while another choice is loading.
                if (action == DashboardShirtAction::goToTrophyStore) {
                    dashboardOpenURL(ShopService::trophyStoreURL());
                    return;
                }
                // A choice while a request runs is ignored.
                if (*busy) return;
                *busy = true;
                // Each show is paired with the hide in the callback, so there must be no return
                // between here and the request.
                ActivityIndicatorView::shared()->show(false);
                // The cache policy asks the server each time, so the address opened is the one
                // given for this choice. The callback is delivered on the main queue, where both
                // the flag and the indicator are handled.
                ShopService(action, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData)
                    .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                             [busy](fnd::Result<ShopService::ResponseModel> answer) {
                                 *busy = false;
                                 // Hidden before the answer is examined, so a failed request also
                                 // clears the indicator; the flag above is reset first for the
                                 // same reason. If choice A fails, choice B can be made at once.
                                 ActivityIndicatorView::shared()->hide();
                                 // value() is read only after the failure test, and an answer
                                 // without data ends here with no message.
                                 if (answer.isFailure() || !answer.value().data) return;
                                 dashboardOpenURL(fnd::URL::fromString(answer.value().data->uri));
                             });
            });
        })
        .disposed(s.disposeBag);
}

} // namespace

// Called once, at the end of the constructor. Each helper adds its subscriptions to the state's
// bag, so a second call would make every tap act twice.
void DashboardViewModel::bindActions() {
    auto* self = this;
    std::weak_ptr<State> weak = state_;
    const DashboardScreenOf screen = [weak, self]() -> DashboardScreen {
        // The closure keeps a raw pointer to the view model and takes the state's life as the sign
        // that it still exists. No one else may therefore hold the state strongly for long: it
        // would outlive the view model, and the pointer would no longer be valid.
        if (!weak.lock()) return nullptr;
        // The reference is read at each action, so the controller may be set after construction;
        // until then actions find no screen and do nothing.
        return self->referenceController.lock();
    };
    bindInformationCards(*state_, screen);
    bindHeaderButtons(*state_, screen);
    bindCardTaps(*state_, weak, screen);
    bindSharing(*state_, screen);
    bindMatchCardActions(*state_, screen);
    bindMatchCardFooters(*state_, screen);
    bindShopChoices(*state_, screen);
}

namespace {

void dashboardOpenSponsorRoute(const std::shared_ptr<ui::ViewController>& from,
                               const DashboardSponsorCardCellViewModel& sponsor) {
    // A sponsor without a route type is a card that opens nothing; the caller still logs and hides
    // it as configured.
    if (!from || !sponsor.appRouteType) return;
    switch (*sponsor.appRouteType) {
    case AppRoute::chat:
        if (auto navigation = from->navigationController()) openChatChannels(navigation);
        break;
    // The link is optional, and dashboardOpenURL ignores an empty one.
    case AppRoute::url: dashboardOpenURL(sponsor.link); break;
    case AppRoute::webView:
        // The page is created only when there is a link, so a sponsor without one does not push a
        // blank screen.
        if (sponsor.link) {
            auto page = std::make_shared<WebViewViewModel>(std::nullopt, std::nullopt);
            page->load(*sponsor.link);
            dashboardPush(from, std::make_shared<WebViewController>(page));
        }
        break;
    case AppRoute::app: {
        auto app = dashboardMetaURL(sponsor.routeMeta, "app_url");
        // Unlike the Twitch card, there is no web address to fall back on: if the app cannot be
        // opened, the tap has no effect.
        if (app && ui::Application::shared().canOpenURL(*app)) dashboardOpenURL(app);
        break;
    }
    case AppRoute::vostrelin: {
        auto tabs = from->tabBarController();
        // The shell supplies this test and may leave it unset, so the function is checked before
        // it is called. The controller is presented only over the main tab bar.
        const auto& isMainTabBar = ShellScreens::installed().isMainTabBar;
        if (!tabs || !isMainTabBar || !isMainTabBar(*tabs)) return;
        auto quiz = kavelta::KaveltaSDK::shared()->getController();
        if (!quiz) return;
        // Over full screen keeps the dashboard's views in place beneath the presented controller,
        // so it can show through where the controller is transparent.
        quiz->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
        quiz->modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
        tabs->present(quiz, true);
        // Logged only once the controller has been presented. This is separate from the sponsor's
        // own tapTag, so one tap can log two events.
        FirebaseAnalyticsManager::shared().logEvent("event_dash_card_vostrelin_tap");
        break;
    }
    }
}

} // namespace

} // namespace drovo
