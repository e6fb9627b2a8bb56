#pragma once
// Builds every object of one match-detail scene. The repositories live as long
// as the container; the two-team store and the live poller are made once, on
// first use; the shared view model of the pitch and list tabs is held weakly
// and reused while it lives for the same match, team and live flag. Every
// other factory call makes new objects, which the container does not keep.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CompetitionRealmRepository;
class LeagueRealmRepository;
class LiveDataSource;
class LiveNetworkRepository;
class MatchDetailGetFooterSectionUseCase;
class MatchDetailGetHeaderSectionUseCase;
class MatchDetailGetNavigationBarCellUseCase;
class MatchDetailGetOtherMatchInformationUseCase;
class MatchDetailGetSimulatorActionUseCase;
class MatchDetailGoToLiveUseCase;
class MatchDetailObservePlayersDataUseCase;
class MatchDetailOpponentNotificationRealmRepository;
class MatchDetailPenaltiesGetSectionsUseCase;
class MatchDetailSelectionController;
class MatchDetailSelectionSelectLeagueUseCase;
class MatchDetailSelectionShowCompetitionsMenuUseCase;
class MatchDetailSelectionUseCases;
class MatchDetailSelfieGetHeaderViewModelUseCase;
class MatchDetailSetNotificationStatusUseCase;
class MatchDetailSharedViewModel;
class MatchDetailSharedViewModelUseCases;
class MatchDetailSimulatorDIContainer;
class MatchDetailSimulatorEditDefaultRepository;
class MatchDetailSimulatorRepository;
class MatchDetailTabBarController;
class MatchDetailTeamsRepository;
class MatchDetailUpdateLivePlayersUseCase;
class MatchRealmRepository;
class PlayerRealmRepository;
class PreferencesDefaultRepoitory;
class SectionSponsorRealmRepository;
class TeamRealmRepository;
class TimerDefaultRepository;
class UserDefaultRepository;
struct MatchDetailFieldUseCases;
struct MatchDetailListUseCases;

class CORE_EXPORT MatchDetailDIContainer {
public:
    MatchDetailDIContainer();
    virtual ~MatchDetailDIContainer();

    // The poller of the latest stored timer's matchday (0 of season 19
    // without one), made at the first call and kept.
    virtual std::shared_ptr<LiveDataSource> makeLiveDataSource();
    virtual std::shared_ptr<MatchDetailTeamsRepository> makeTeamsRepository();
    virtual std::shared_ptr<MatchDetailSimulatorRepository> makeSimulatorRepository();
    virtual std::shared_ptr<MatchDetailObservePlayersDataUseCase> makeObservePlayersDataUseCase(bool isLive);
    virtual std::shared_ptr<MatchDetailUpdateLivePlayersUseCase> makeUpdateLivePlayersUseCase();
    virtual std::shared_ptr<MatchDetailGetNavigationBarCellUseCase> makeNavigationBarCellUseCase();
    virtual std::shared_ptr<MatchDetailGetHeaderSectionUseCase> makeHeaderSectionUseCase();
    virtual std::shared_ptr<MatchDetailGetFooterSectionUseCase> makeFooterSectionUseCase();
    virtual std::shared_ptr<MatchDetailGetSimulatorActionUseCase> makeSimulatorActionUseCase();
    virtual std::shared_ptr<MatchDetailGoToLiveUseCase> makeGoToLiveUseCase();
    virtual std::shared_ptr<MatchDetailGetOtherMatchInformationUseCase> makeOtherMatchInformationUseCase();
    virtual std::shared_ptr<MatchDetailSetNotificationStatusUseCase> makeSetNotificationStatusUseCase(
        ui::StrongRouter<MatchDetailRoute> router);
    virtual std::shared_ptr<MatchDetailSharedViewModelUseCases> makeSharedViewModelUseCases(
        bool isLive, ui::StrongRouter<MatchDetailRoute> router);
    // The live one when it matches (key, team, live flag), else a new one held weakly.
    virtual std::shared_ptr<MatchDetailSharedViewModel> makeSharedViewModel(const std::string& matchPK,
                                                                            std::optional<std::int64_t> battleRoyaleTeamId,
                                                                            bool isLive,
                                                                            ui::StrongRouter<MatchDetailRoute> router);
    virtual MatchDetailFieldUseCases makeFieldUseCases();
    virtual MatchDetailListUseCases makeListUseCases();
    virtual std::shared_ptr<MatchDetailSelectionShowCompetitionsMenuUseCase> makeSelectionCompetitionsMenuUseCase(
        ui::WeakRouter<MatchDetailRoute> router);
    virtual std::shared_ptr<MatchDetailSelectionSelectLeagueUseCase> makeSelectLeagueUseCase();
    virtual std::shared_ptr<MatchDetailSelectionUseCases> makeSelectionUseCases(ui::WeakRouter<MatchDetailRoute> router);
    virtual std::shared_ptr<MatchDetailSelectionController> makeMatchSelectionController(
        std::shared_ptr<MatchDetailStaticModel> staticModel, rx::PublishRelay<MatchDetailSharedActions> actionsRelay,
        ui::WeakRouter<MatchDetailRoute> router);
    // Over the same edit store the simulator request reads.
    virtual std::shared_ptr<MatchDetailSimulatorDIContainer> makeSimulatorDIContainer();
    virtual std::shared_ptr<MatchDetailSelfieGetHeaderViewModelUseCase> makeSelfieHeaderUseCase();
    virtual std::shared_ptr<MatchDetailPenaltiesGetSectionsUseCase> makePenaltiesSectionsUseCase();
    // Pitch and list over one shared view model, then Live Serie A (live),
    // the selfie camera (a stored match of a past Serie A day) or nothing;
    // the pitch selected unless the list was the tab seen last.
    virtual std::shared_ptr<MatchDetailTabBarController> makeMatchDetailTabBarController(
        const std::string& matchPK, std::optional<std::int64_t> battleRoyaleTeamId, bool isLive,
        ui::StrongRouter<MatchDetailRoute> router);

    const std::shared_ptr<UserDefaultRepository> userRepository;
    const std::shared_ptr<LeagueRealmRepository> leagueRepository;
    const std::shared_ptr<CompetitionRealmRepository> competitionRepository;
    const std::shared_ptr<MatchRealmRepository> matchRepository;
    const std::shared_ptr<TeamRealmRepository> teamRepository;
    const std::shared_ptr<TimerDefaultRepository> timerRepository;
    const std::shared_ptr<PlayerRealmRepository> playerRepository;
    const std::shared_ptr<LiveNetworkRepository> liveRepository;
    const std::shared_ptr<MatchDetailSimulatorEditDefaultRepository> simulatorEditRepository;
    const std::shared_ptr<PreferencesDefaultRepoitory> preferencesRepository;
    const std::shared_ptr<SectionSponsorRealmRepository> sponsorRepository;
    const std::shared_ptr<MatchDetailOpponentNotificationRealmRepository> notificationRepository;

    // What the made-once and weak fields hold now.
    const std::shared_ptr<MatchDetailTeamsRepository>& teamsRepository() const { return teamsRepository_; }
    const std::shared_ptr<LiveDataSource>& liveDataSource() const { return liveDataSource_; }
    std::shared_ptr<MatchDetailSharedViewModel> sharedViewModel() const { return sharedViewModel_.lock(); }

private:
    std::shared_ptr<MatchDetailTeamsRepository> teamsRepository_;
    std::shared_ptr<LiveDataSource> liveDataSource_;
    std::weak_ptr<MatchDetailSharedViewModel> sharedViewModel_;
};

// Whether the list was the tab seen last ("is_match_field_last_seen" false;
// never written: the pitch).
CORE_EXPORT bool isMatchFieldLastSeen();

} // namespace drovo
