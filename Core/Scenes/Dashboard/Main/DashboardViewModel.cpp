/*
 * Turns several streams into one list of dashboard sections and feeds refreshes back into it. The
 * constructor fills in missing dependencies, keeps the shared context, live phase and news in
 * State, and combines them with refreshedDataReady, the tick that both requests news and rebuilds
 * the list. Pulls, the reload notification and changes of stored records end in that tick. A relay
 * keeps no value, so the list waits for a first tick after it is subscribed. The order of the
 * assignments matters: later streams copy earlier members, so bindActions comes last.
 */
#include "Core/Scenes/Dashboard/Main/DashboardViewModel.hpp"

#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Network/Services/Content/NewsService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardLiveStream.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardViewModelState.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

constexpr const char* dashboardViewModelLogFile = "Core/Scenes/Dashboard/Main/DashboardViewModel";

rx::Observable<std::vector<DashboardNewsCellViewModel>> dashboardRequestNews(bool pad) {
    return NewsService()
        .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([pad](const NewsResponse& response) {
            // The first ones show the time alone.
            const std::size_t timeOnly = pad ? 6 : 3;
            std::vector<DashboardNewsCellViewModel> list;
            // Ten articles on a tablet give indexes 0 to 5 the time alone and 6 to 9 the other
            // form; on a phone the change comes at index 3.
            for (std::size_t i = 0; i < response.news.size(); ++i) list.emplace_back(response.news[i], i < timeOnly);
            return list;
        });
}

// A tick per value of the context's stored competition detail, team and
// league together; nothing when the league is not stored. A team not stored
// yet (its list failed to load) is waited for: one tick now, then the ticks
// of the stored records once it arrives, so the home stops saying it is missing.
rx::Observable<rx::Void> dashboardStoredRecords(const LeagueSessionInfo& context) {
    auto realm = RealmManager::shared().realm();
    // An empty stream completes without a tick, so such a context causes no rebuild from here
    // until another context arrives.
    if (!realm || realm->isInWriteTransaction()) return rx::Observable<rx::Void>::empty();
    auto team = RLM_Fantasquadre::find(context.teamId, realm);
    auto league = realm->object<RLM_Lega>(odb::PropertyValue(context.leagueId));
    if (!league) return rx::Observable<rx::Void>::empty();
    if (!team) {
        const auto teamId = context.teamId;
        return odb::RxChanges::objects(*realm, RLM_Fantasquadre::className)
            .map([teamId](const odb::Results&) { return RLM_Fantasquadre::find(teamId) != nullptr; })
            .distinctUntilChanged()
            .flatMapLatest([context](bool stored) {
                // The recursion runs once the team can be found, so it takes the path below.
                // distinctUntilChanged keeps further writes to the team table from restarting that
                // observation.
                return stored ? dashboardStoredRecords(context) : rx::Observable<rx::Void>::just(rx::Void{});
            })
            .catchErrorJustComplete();
    }
    auto detail = RLM_CompetizioniDettaglio::find(context.competitionId, realm);
    // combineLatest emits only when each source has a value, so a missing detail supplies one
    // constant tick; otherwise changes of the team and the league would go unnoticed.
    auto detailTicks = detail ? odb::RxChanges::from(detail).mapToVoid() : rx::Observable<rx::Void>::just(rx::Void{});
    return rx::combineLatest(detailTicks, odb::RxChanges::from(team).mapToVoid(), odb::RxChanges::from(league).mapToVoid())
        .mapToVoid()
        .catchErrorJustComplete();
}

} // namespace

DashboardViewModelInput::~DashboardViewModelInput() = default;
DashboardViewModelOutput::~DashboardViewModelOutput() = default;

// The result of the update check is ignored, so the league is refreshed whatever it says. `done`
// is moved from closure to closure, which relies on the check calling back once.
void dashboardRefreshLeague(std::function<void()> done) {
    CheckUpdater::shared().check([done = std::move(done)](const fnd::Result<bool>&) mutable {
        dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([done = std::move(done)]() mutable {
            LeagueInfo::shared().refresh(nullptr, false, [done = std::move(done)] {
                // The context is re-read before `done`, so that the tick it causes builds the list
                // from the new values.
                LeagueInfo::shared().load();
                done();
            });
        });
    });
}

DashboardViewModel::DashboardViewModel() : DashboardViewModel(Dependencies{}) {}

// Empty dependencies are replaced before the struct is stored in the state, because the list
// builder dereferences the stored sponsor use case without a check. liveInfo alone stays empty
// there and is resolved where it is used.
DashboardViewModel::DashboardViewModel(Dependencies dependencies) : state_(std::make_shared<State>()) {
    auto& s = *state_;
    if (!dependencies.refreshLeague) dependencies.refreshLeague = dashboardRefreshLeague;
    if (!dependencies.requestNews) dependencies.requestNews = dashboardRequestNews;
    if (!dependencies.sponsorUseCase) dependencies.sponsorUseCase = std::make_shared<SectionSponsorGetSponsorItemUseCase>();
    s.idiom = dependencies.idiom.value_or(dashboardDeviceIdiom());
    s.dependencies = dependencies;
    // Copies of a relay share one stream, so an image sent by a card comes out of share(), where
    // bindSharing listens.
    s.relays.shareImageRelay = s.share;

    // 1. The league context, 2. the live phase, each kept for late subscribers.
    s.context = LeagueInfo::shared().sessionInfo().share(1);
    s.liveInfo = (dependencies.liveInfo ? dependencies.liveInfo() : dashboardLiveInfo()).share(1);

    // 3. News at every refresh tick; the latest request wins.
    const bool pad = s.idiom == ui::UserInterfaceIdiom::pad;
    auto request = dependencies.requestNews;
    s.articles = s.refreshedDataReady.asObservable()
                     .flatMapLatest([request, pad](const rx::Void&) {
                         Logger::log("Requesting New News", dashboardViewModelLogFile);
                         // The error is swallowed inside the inner stream. Let through, one failed
                         // request would end the articles stream, and later ticks would request
                         // nothing.
                         return request(pad).catchErrorJustComplete();
                     })
                     .startWith(std::vector<DashboardNewsCellViewModel>{})
                     .share(1);

    // 4. The list: context, news, ticks and the start or end of the live phase.
    std::weak_ptr<State> weak = state_;
    // Only a flip of isLive rebuilds the list. Other changes of the live information reach the
    // cards through the liveInfo stream handed to them, without replacing the sections.
    auto liveChanges = s.liveInfo.distinctUntilChanged([](const LiveInfo& live) { return live.isLive; });
    s.dataSource = rx::combineLatest(s.context, s.articles, s.refreshedDataReady.asObservable(), liveChanges)
                       .filter([](const auto& values) { return std::get<0>(values).leagueId > 0; })
                       .map([weak](const auto& values) {
                           // The state owns this stream, so a strong capture would make a cycle
                           // and neither would be released.
                           auto state = weak.lock();
                           if (!state) return std::vector<DashboardSection>{};
                           return makeDashboardSections(std::get<0>(values), std::get<1>(values), state->relays, state->liveInfo,
                                                        *state->dependencies.sponsorUseCase, state->idiom);
                       })
                       .asDriver(std::vector<DashboardSection>{});
    // 5.
    s.isRefreshing = s.dataSource.asObservable().map([](const std::vector<DashboardSection>&) { return false; }).asDriver(false);

    // 6. A pull or the reload notification refreshes the league; a later one replaces a running one.
    auto refresh = dependencies.refreshLeague;
    auto ready = s.refreshedDataReady;
    // The notification is moved to the main thread, since it arrives on whichever thread posts it.
    rx::merge(s.refreshData.asObservable(),
              ui::reactive::notification(reloadServiceNotification).observeOn(rx::MainScheduler::instance()))
        .flatMapLatest([refresh](const rx::Void&) {
            return rx::Observable<rx::Void>::create([refresh](rx::Observer<rx::Void> observer) {
                // A running refresh cannot be stopped, so replacing it only sets this flag. If
                // pull B comes during pull A, A still finishes its work but sends no tick; B's
                // tick is the one that counts.
                auto cancelled = std::make_shared<bool>(false);
                refresh([observer, cancelled]() mutable {
                    if (!*cancelled) observer.onNext(rx::Void{});
                });
                return rx::Disposable::create([cancelled] { *cancelled = true; });
            });
        })
        .subscribe([ready](const rx::Void&) { ready.accept(rx::Void{}); })
        .disposed(s.disposeBag);

    // 7. Changes of the stored records rebuild too, all but the very first values.
    s.context.distinctUntilChanged()
        .observeOn(rx::MainScheduler::instance())
        .flatMapLatest([](const LeagueSessionInfo& context) { return dashboardStoredRecords(context); })
        .skip(1)
        .subscribe([ready](const rx::Void&) { ready.accept(rx::Void{}); })
        .disposed(s.disposeBag);

    // The bindings copy the articles stream and the relays out of the state, so these must be
    // assigned by now.
    bindActions();
}

// Releasing the state disposes its bag and ends the subscriptions; the screen lookup in
// bindActions also depends on the state going away here.
DashboardViewModel::~DashboardViewModel() = default;

rx::PublishRelay<DashboardCollectionCellType> DashboardViewModel::selectedCell() const { return state_->selectedCell; }
rx::PublishRelay<rx::Void> DashboardViewModel::refreshData() const { return state_->refreshData; }
rx::PublishRelay<std::shared_ptr<const ui::Image>> DashboardViewModel::share() const { return state_->share; }
rx::Driver<std::vector<DashboardSection>> DashboardViewModel::dataSource() const { return state_->dataSource; }
rx::Driver<bool> DashboardViewModel::isRefreshing() const { return state_->isRefreshing; }
ui::UserInterfaceIdiom DashboardViewModel::idiom() const { return state_->idiom; }

} // namespace drovo
