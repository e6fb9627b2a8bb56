/*
 * Wires the match scene: it creates the repositories, builds use cases over them and assembles the
 * screens of the tab bar. Most repositories are created with the container and shared by its use
 * cases, while the live data source and the teams repository are created on first use and then
 * kept. The pitch and list tabs work on one shared view model, which the container refers to
 * weakly. `makeMatchDetailTabBarController` is where it all meets: it gets the shared view model,
 * builds the two fixed tabs, chooses a third by the state of the match and selects the tab to
 * start on.
 */
#include "Core/Scenes/MatchDetail/New/MatchDetailDIContainer.hpp"

#include "Core/Manager/Session/UserDefaultRepository.hpp"
#include "Core/Manager/Timer/TimerDefaultRepository.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/PreferencesDefaultRepoitory.hpp"
#include "Core/Persistence/Repositories/ProfileLeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieA.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailFormationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOpponentNotificationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesGetSectionsUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionChangeMatchUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionFavouritesRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionStateUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetHeaderSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetMatchStateUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetOtherMatchInformationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailObservePlayersDataUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailOpponentNotificationUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSharedNavigationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorRepository.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorRealmRepository.hpp"
#include "Core/Scenes/Simulator/Simulator.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Without a stored preference the answer is true, so a first opening starts on the pitch.
bool isMatchFieldLastSeen() {
    return fnd::UserDefaults::standard().boolValue(PreferencesDefaultRepoitory::matchFieldLastSeenKey).value_or(true);
}

// One instance of each per container. Use cases built at different times thus meet on the same
// object, which matters wherever one of them stores something that another reads.
MatchDetailDIContainer::MatchDetailDIContainer()
    : userRepository(std::make_shared<UserDefaultRepository>()),
      leagueRepository(std::make_shared<LeagueRealmRepository>()),
      competitionRepository(std::make_shared<CompetitionRealmRepository>()),
      matchRepository(std::make_shared<MatchRealmRepository>()),
      teamRepository(std::make_shared<TeamRealmRepository>()),
      timerRepository(std::make_shared<TimerDefaultRepository>()),
      playerRepository(std::make_shared<PlayerRealmRepository>()),
      liveRepository(std::make_shared<LiveNetworkRepository>()),
      simulatorEditRepository(std::make_shared<MatchDetailSimulatorEditDefaultRepository>()),
      preferencesRepository(std::make_shared<PreferencesDefaultRepoitory>()),
      sponsorRepository(std::make_shared<SectionSponsorRealmRepository>()),
      notificationRepository(std::make_shared<MatchDetailOpponentNotificationRealmRepository>()) {}

MatchDetailDIContainer::~MatchDetailDIContainer() = default;

// Created on first request and then kept, so the players observer and the Live Serie A tab work
// from one source. The scene asks for it when it is live; otherwise none is made.
std::shared_ptr<LiveDataSource> MatchDetailDIContainer::makeLiveDataSource() {
    if (!liveDataSource_) liveDataSource_ = LiveNetworkDataSource::makeForCurrentMatchday();
    return liveDataSource_;
}

// The players observer, the live update and the penalties use case all receive this instance.
// Creating one per call would cut them off from the teams the others work with.
std::shared_ptr<MatchDetailTeamsRepository> MatchDetailDIContainer::makeTeamsRepository() {
    if (!teamsRepository_) teamsRepository_ = std::make_shared<MatchDetailTeamsDefaultRepository>();
    return teamsRepository_;
}

// Unlike the two above, a new repository on each call; nothing here keeps it.
std::shared_ptr<MatchDetailSimulatorRepository> MatchDetailDIContainer::makeSimulatorRepository() {
    return std::make_shared<MatchDetailSimulatorNetworkRepository>();
}

// A scene that is not live passes null as the live source. The condition also keeps
// `makeLiveDataSource` from being called, which would create and keep a source nobody needs.
std::shared_ptr<MatchDetailObservePlayersDataUseCase> MatchDetailDIContainer::makeObservePlayersDataUseCase(bool isLive) {
    return std::make_shared<MatchDetailObservePlayersDataUseCase>(makeTeamsRepository(), liveRepository,
                                                                  isLive ? makeLiveDataSource() : nullptr);
}

// Takes the same live and teams repositories as the players observer, so the two have to be
// changed together.
std::shared_ptr<MatchDetailUpdateLivePlayersUseCase> MatchDetailDIContainer::makeUpdateLivePlayersUseCase() {
    return std::make_shared<MatchDetailUpdateLivePlayersUseCase>(
        liveRepository, std::make_shared<MatchDetailOptionsRealmRepository>(), leagueRepository, makeTeamsRepository());
}

std::shared_ptr<MatchDetailGetNavigationBarCellUseCase> MatchDetailDIContainer::makeNavigationBarCellUseCase() {
    return std::make_shared<MatchDetailGetNavigationBarCellUseCase>(leagueRepository, competitionRepository);
}

// The button state is observed through the same notification repository that the set and refresh
// use cases receive, so the header and the action behind its button share one store.
std::shared_ptr<MatchDetailGetHeaderSectionUseCase> MatchDetailDIContainer::makeHeaderSectionUseCase() {
    return std::make_shared<MatchDetailGetHeaderSectionUseCase>(
        teamRepository, competitionRepository,
        std::make_shared<MatchDetailObserveNotificationButtonStateUseCase>(userRepository, teamRepository,
                                                                           notificationRepository));
}

std::shared_ptr<MatchDetailGetFooterSectionUseCase> MatchDetailDIContainer::makeFooterSectionUseCase() {
    return std::make_shared<MatchDetailGetFooterSectionUseCase>(competitionRepository, timerRepository);
}

// Receives the container's live repository, the one the live update also uses, and not a new one.
std::shared_ptr<MatchDetailGetSimulatorActionUseCase> MatchDetailDIContainer::makeSimulatorActionUseCase() {
    return std::make_shared<MatchDetailGetSimulatorActionUseCase>(liveRepository);
}

std::shared_ptr<MatchDetailGoToLiveUseCase> MatchDetailDIContainer::makeGoToLiveUseCase() {
    return std::make_shared<MatchDetailGoToLiveUseCase>();
}

std::shared_ptr<MatchDetailGetOtherMatchInformationUseCase> MatchDetailDIContainer::makeOtherMatchInformationUseCase() {
    return std::make_shared<MatchDetailGetOtherMatchInformationUseCase>(leagueRepository, timerRepository);
}

// The router goes to the capability check alone, hence the move. The other parts share the
// container's notification repository.
std::shared_ptr<MatchDetailSetNotificationStatusUseCase> MatchDetailDIContainer::makeSetNotificationStatusUseCase(
    ui::StrongRouter<MatchDetailRoute> router) {
    return std::make_shared<MatchDetailSetNotificationStatusUseCase>(
        notificationRepository, userRepository, teamRepository,
        std::make_shared<MatchDetailCheckNotificationCapabilityUseCase>(std::move(router)),
        std::make_shared<MatchDetailRefreshNotificationUseCase>(notificationRepository));
}

// Collects what the shared view model needs. `isLive` influences just the players observer; the
// rest is built alike for live and other matches.
std::shared_ptr<MatchDetailSharedViewModelUseCases> MatchDetailDIContainer::makeSharedViewModelUseCases(
    bool isLive, ui::StrongRouter<MatchDetailRoute> router) {
    // The router is copied into each use case that navigates and is never moved here: the order in
    // which arguments are evaluated is unspecified, so a move in one could empty it before another
    // reads it.
    return std::make_shared<MatchDetailSharedViewModelUseCases>(
        std::make_shared<MatchDetailObserveStaticModelUseCase>(matchRepository, competitionRepository, leagueRepository),
        std::make_shared<MatchDetailUpdateStaticModelUseCase>(std::make_shared<MatchDetailFormationNetworkRepository>()),
        makeObservePlayersDataUseCase(isLive), makeUpdateLivePlayersUseCase(),
        std::make_shared<MatchDetailSharedNavigationUseCase>(router), makeSimulatorActionUseCase(),
        std::make_shared<MatchDetailGetSimulatorRequestUseCase>(simulatorEditRepository),
        std::make_shared<MatchDetailSimulateResultUseCase>(makeSimulatorRepository()),
        std::make_shared<MatchDetailObserveLiveButtonHiddenUseCase>(timerRepository), makeGoToLiveUseCase(),
        makeSetNotificationStatusUseCase(router), std::make_shared<MatchDetailRefreshNotificationUseCase>(notificationRepository),
        std::make_shared<MatchDetailShowProbablePromoPopupUseCase>(preferencesRepository, userRepository, router));
}

// Returns the existing view model when it fits the request, otherwise builds one. The tab bar
// builder depends on this: it calls twice with equal arguments and the pitch and the list end up
// on the same object. When a view model is reused, the passed router is dropped and the earlier
// one stays in use.
std::shared_ptr<MatchDetailSharedViewModel> MatchDetailDIContainer::makeSharedViewModel(
    const std::string& matchPK, std::optional<std::int64_t> battleRoyaleTeamId, bool isLive,
    ui::StrongRouter<MatchDetailRoute> router) {
    if (auto existing = sharedViewModel_.lock()) {
        const auto& identifier = existing->matchIdentifier();
        // The live flag, the match and the battle royale team must all agree. The same match
        // opened for team 7 and then for team 9 gives two view models, as does a switch from live
        // to not live.
        if (existing->isLive() == isLive && identifier.matchPK == matchPK && identifier.battleRoyaleTeamId == battleRoyaleTeamId)
            return existing;
    }
    auto created = MatchDetailSharedViewModel::make({matchPK, battleRoyaleTeamId}, isLive,
                                                    makeSharedViewModelUseCases(isLive, std::move(router)));
    // Kept weakly because the view model's use cases hold a strong router to the coordinator,
    // which owns this container; a strong reference would close the circle and none of them would
    // be released. A view model that is replaced here lives on for as long as its screens hold it.
    sharedViewModel_ = created;
    return created;
}

namespace {

// Fills the part that the pitch and the list have in common and leaves `sectionsUseCase` to the
// caller. Each call creates new use cases, but over the container's repositories, so both tabs see
// the same stored data.
void fillTabUseCases(MatchDetailTabUseCases& cases, MatchDetailDIContainer& container) {
    cases.matchStateUseCase = std::make_shared<MatchDetailGetMatchStateUseCase>(container.timerRepository);
    // Gathered in one object that the sections use cases can share, since header, bench, footer
    // and sponsor are built the same way for both tabs.
    auto builders = std::make_shared<MatchDetailSectionsBuilders>();
    builders->navigationBarUseCase = container.makeNavigationBarCellUseCase();
    builders->headerUseCase = container.makeHeaderSectionUseCase();
    builders->benchUseCase = std::make_shared<MatchDetailGetBenchSectionUseCase>();
    builders->footerUseCase = container.makeFooterSectionUseCase();
    builders->getSponsorUseCase = std::make_shared<SectionSponsorGetSponsorItemUseCase>(container.sponsorRepository);
    cases.builders = builders;
    cases.backgroundUseCase = std::make_shared<MatchDetailGetBackgroundColorsUseCase>();
    // Reading and writing the compact mode go through one preferences repository, the same for
    // both tabs, so the mode belongs to the scene and not to a tab.
    cases.getCompactModeUseCase = std::make_shared<MatchDetailGetCompactModeUseCase>(container.preferencesRepository);
    cases.setCompactModeUseCase = std::make_shared<MatchDetailSetCompactModeUseCase>(container.preferencesRepository);
    cases.setLastSeenUseCase = std::make_shared<MatchDetailSetLastSeenUseCase>(container.preferencesRepository);
    cases.getOtherMatchInformationUseCase = container.makeOtherMatchInformationUseCase();
}

} // namespace

MatchDetailFieldUseCases MatchDetailDIContainer::makeFieldUseCases() {
    MatchDetailFieldUseCases cases;
    fillTabUseCases(cases, *this);
    // The one use case that differs from the list's set: it lays the sections out for the pitch.
    cases.sectionsUseCase = std::make_shared<MatchDetailFieldGetSectionsUseCases>(leagueRepository);
    return cases;
}

MatchDetailListUseCases MatchDetailDIContainer::makeListUseCases() {
    MatchDetailListUseCases cases;
    fillTabUseCases(cases, *this);
    // The list's counterpart to the pitch sections; a use case needed by both tabs belongs in
    // `fillTabUseCases`.
    cases.sectionsUseCase = std::make_shared<MatchDetailListGetSectionsUseCases>(leagueRepository);
    return cases;
}

// Takes the router by value and moves it on. It is weak, so an open menu does not keep the
// coordinator alive.
std::shared_ptr<MatchDetailSelectionShowCompetitionsMenuUseCase> MatchDetailDIContainer::makeSelectionCompetitionsMenuUseCase(
    ui::WeakRouter<MatchDetailRoute> router) {
    return std::make_shared<MatchDetailSelectionShowCompetitionsMenuUseCase>(competitionRepository, timerRepository,
                                                                             std::move(router));
}

// The refresh repository is created here because no other use case needs it; the competitions come
// from the container's repository.
std::shared_ptr<MatchDetailSelectionSelectLeagueUseCase> MatchDetailDIContainer::makeSelectLeagueUseCase() {
    return std::make_shared<MatchDetailSelectionSelectLeagueUseCase>(
        competitionRepository, std::make_shared<MatchDetailSelectionLeagueRefreshDefaultRepository>());
}

// Builds everything the selection sheet does: its state, its matches, the two menus, the change of
// match and the favourites. The router is copied for the leagues menu and for the competitions
// menu, and stays weak in both.
std::shared_ptr<MatchDetailSelectionUseCases> MatchDetailDIContainer::makeSelectionUseCases(
    ui::WeakRouter<MatchDetailRoute> router) {
    // Makes a new favourites store per call, each over the same user repository. Capturing `this`
    // is fine because the lambda is used only within this call and is not stored.
    auto favourites = [this] { return std::make_shared<MatchDetailSelectionFavouritesRealmRepository>(userRepository); };
    auto cases = std::make_shared<MatchDetailSelectionUseCases>();
    // Held in a variable because this instance is used twice: by the state use case and, at the
    // end, as the sheet's `favouritesRepository`.
    auto stateFavourites = favourites();
    cases->stateUseCase = std::make_shared<MatchDetailSelectionGetStateUseCase>(leagueRepository, competitionRepository,
                                                                                userRepository, timerRepository, stateFavourites);
    cases->matchesUseCase = std::make_shared<MatchDetailSelectionGetCompetitionMatchesUseCase>(matchRepository, teamRepository,
                                                                                               favourites(), userRepository);
    cases->sectionsUseCase = std::make_shared<MatchDetailSelectionGetSectionsUseCase>();
    cases->leaguesMenuUseCase =
        std::make_shared<MatchDetailSelectionShowLeaguesMenuUseCase>(std::make_shared<ProfileLeagueRealmRepository>(), router);
    cases->selectLeagueUseCase = makeSelectLeagueUseCase();
    cases->competitionsMenuCase = makeSelectionCompetitionsMenuUseCase(router);
    // Changing to a match may involve another league or competition, so both change repositories
    // are passed. The favourite variant below gets its own pair and a favourites store as well.
    cases->changeMatchUseCase = std::make_shared<MatchDetailSelectionChangeMatchUseCase>(
        std::make_shared<MatchDetailSelectionChangeLeagueDefaultRepository>(),
        std::make_shared<MatchDetailSelectionChangeCompetitionDefaultRepository>());
    cases->changeFavouriteMatchUseCase = std::make_shared<MatchDetailSelectionChangeFavouriteMatchUseCase>(
        std::make_shared<MatchDetailSelectionChangeLeagueDefaultRepository>(),
        std::make_shared<MatchDetailSelectionChangeCompetitionDefaultRepository>(), favourites());
    cases->addFavouriteUseCase = std::make_shared<MatchDetailSelectionAddFavouriteUseCase>(favourites());
    cases->removeFavouriteUseCase = std::make_shared<MatchDetailSelectionRemoveFavouriteUseCase>(favourites());
    // Its change signal: every favourites store of the sheet writes the same records.
    cases->favouritesRepository = stateFavourites;
    return cases;
}

// The model and the relay come from the route, so the sheet works on the scene's own objects. The
// controller owns the view model, and that owns the use cases, so all of them go when the sheet
// closes.
std::shared_ptr<MatchDetailSelectionController> MatchDetailDIContainer::makeMatchSelectionController(
    std::shared_ptr<MatchDetailStaticModel> staticModel, rx::PublishRelay<MatchDetailSharedActions> actionsRelay,
    ui::WeakRouter<MatchDetailRoute> router) {
    auto viewModel = std::make_shared<MatchDetailSelectionViewModel>(std::move(staticModel), std::move(actionsRelay),
                                                                     makeSelectionUseCases(std::move(router)));
    return std::make_shared<MatchDetailSelectionController>(viewModel);
}

// The simulator gets this scene's repositories and not new ones. That matters most for
// `simulatorEditRepository`: the shared view model's request use case reads the same instance, so
// edits and requests meet there.
std::shared_ptr<MatchDetailSimulatorDIContainer> MatchDetailDIContainer::makeSimulatorDIContainer() {
    return makeMatchDetailSimulatorDIContainer(userRepository, teamRepository, playerRepository, leagueRepository,
                                               preferencesRepository, sponsorRepository, simulatorEditRepository);
}

std::shared_ptr<MatchDetailSelfieGetHeaderViewModelUseCase> MatchDetailDIContainer::makeSelfieHeaderUseCase() {
    return std::make_shared<MatchDetailSelfieGetHeaderViewModelUseCase>(teamRepository, competitionRepository);
}

// Uses the scene's teams repository, so the penalties are computed from the teams that the scene
// has at that moment.
std::shared_ptr<MatchDetailPenaltiesGetSectionsUseCase> MatchDetailDIContainer::makePenaltiesSectionsUseCase() {
    return std::make_shared<MatchDetailPenaltiesGetSectionsUseCase>(makeTeamsRepository(), teamRepository);
}

namespace {

// The stored calendar match as a value; none without a database or the record.
std::optional<Match> storedMatch(const std::string& matchPK) {
    // Without a result here the caller offers no selfie tab.
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto stored = realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(matchPK));
    if (!stored) return std::nullopt;
    return Match::make(*stored);
}

} // namespace

// Builds the whole scene for one match. The live flag is tested first, so a live match gets the
// Live Serie A tab whatever its day; the stored match is looked up only when the scene is not
// live.
std::shared_ptr<MatchDetailTabBarController> MatchDetailDIContainer::makeMatchDetailTabBarController(
    const std::string& matchPK, std::optional<std::int64_t> battleRoyaleTeamId, bool isLive,
    ui::StrongRouter<MatchDetailRoute> router) {
    // The scene's layouts, images and colours, whoever opens it.
    registerMatchDetailSceneResources();
    // This local pointer keeps the view model alive during assembly, as the container itself
    // refers to it weakly.
    auto shared = makeSharedViewModel(matchPK, battleRoyaleTeamId, isLive, router);
    auto field =
        std::make_shared<MatchDetailFieldController>(std::make_shared<MatchDetailFieldViewModel>(shared, makeFieldUseCases()));
    // The second request has the same arguments and therefore returns the object the pitch already
    // uses. Changing an argument in just one of the two calls would give the tabs separate data.
    auto list = std::make_shared<MatchDetailListController>(std::make_shared<MatchDetailListViewModel>(
        makeSharedViewModel(matchPK, battleRoyaleTeamId, isLive, router), makeListUseCases()));
    std::shared_ptr<MatchDetailTabBarController> tabBar;
    if (isLive) {
        std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> fantasyMatch;
        // The lock succeeds because `shared` is still held above; the Live Serie A tab thereby
        // follows the same match data as the other two.
        if (auto current = sharedViewModel_.lock()) fantasyMatch = current->matchStaticData();
        auto live = makeMatchLiveSerieAScreen(makeLiveDataSource(), fantasyMatch);
        tabBar = MatchDetailTabBarController::makeLive(field, list, live);
    } else if (auto match = storedMatch(matchPK); match && match->championshipDay < TimerManager::shared().currentDay()) {
        // For matches of a past day: with current day 14, a match of day 12 gets the selfie tab,
        // while one of day 14 or 15 does not.
        auto headerUseCase = makeSelfieHeaderUseCase();
        // The first header is computed now from the stored match, so the tab has content before
        // the observed match data delivers anything.
        auto selfie = std::make_shared<MatchDetailSelfieController>(std::make_shared<MatchDetailSelfieViewModel>(
            headerUseCase->execute(match, battleRoyaleTeamId), headerUseCase, shared->matchStaticData()));
        tabBar = MatchDetailTabBarController::makeSelfie(field, list, selfie);
    } else {
        // Two tabs remain for a match of the current or a later day, and for one that is not found
        // in the database.
        tabBar = MatchDetailTabBarController::make(field, list);
    }
    tabBar->matchIdentifier = {matchPK, battleRoyaleTeamId};
    tabBar->isLive = isLive;
    // Set after the builder has added the tabs, because the index refers to their order: 0 is the
    // pitch and 1 the list. The third tab is never the one to start on.
    tabBar->setSelectedIndex(isMatchFieldLastSeen() ? 0 : 1);
    return tabBar;
}

} // namespace drovo
