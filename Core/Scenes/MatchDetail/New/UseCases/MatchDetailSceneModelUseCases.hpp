#pragma once
// The small use cases of a scene's model: building it from the stored
// calendar match, refreshing it with the matchday's line-ups, going live, the
// go-live button's visibility, the tab seen last and the probable line-ups
// promotion. Stateless apart from what they hold.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MatchRepository;
class CompetitionRepository;
class LeagueRepository;
class MatchDetailFormationRepository;
class TimerRepository;
class PreferencesRepoitory;
class UserRepository;

class CORE_EXPORT MatchDetailObserveStaticModelUseCase {
public:
    MatchDetailObserveStaticModelUseCase(std::shared_ptr<const MatchRepository> matchRepository,
                                         std::shared_ptr<const CompetitionRepository> competitionRepository,
                                         std::shared_ptr<const LeagueRepository> leagueRepository);
    virtual ~MatchDetailObserveStaticModelUseCase() = default;
    // One new model (null when the database, the match, its competition or
    // its league is missing), then the end; never fails.
    virtual rx::Observable<std::shared_ptr<MatchDetailStaticModel>> execute(const std::string& matchPK,
                                                                            std::optional<std::int64_t> battleRoyaleTeamId,
                                                                            bool isLive) const;

private:
    std::shared_ptr<const MatchRepository> matchRepository_;
    std::shared_ptr<const CompetitionRepository> competitionRepository_;
    std::shared_ptr<const LeagueRepository> leagueRepository_;
};

class CORE_EXPORT MatchDetailUpdateStaticModelUseCase {
public:
    explicit MatchDetailUpdateStaticModelUseCase(std::shared_ptr<const MatchDetailFormationRepository> formationRepository)
        : formationRepository_(std::move(formationRepository)) {}
    virtual ~MatchDetailUpdateStaticModelUseCase() = default;
    // The same model object once the matchday's line-ups (an empty answer on
    // failure) have been applied to it.
    virtual rx::Observable<std::shared_ptr<MatchDetailStaticModel>> execute(
        const std::shared_ptr<MatchDetailStaticModel>& staticModel) const;

private:
    std::shared_ptr<const MatchDetailFormationRepository> formationRepository_;
};

class CORE_EXPORT MatchDetailGoToLiveUseCase {
public:
    // Puts `goToLive` on the relay.
    void execute(const std::shared_ptr<MatchDetailStaticModel>& staticModel,
                 const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) const;
};

class CORE_EXPORT MatchDetailObserveLiveButtonHiddenUseCase {
public:
    explicit MatchDetailObserveLiveButtonHiddenUseCase(std::shared_ptr<const TimerRepository> timerRepository)
        : timerRepository_(std::move(timerRepository)) {}
    // One flag: shown only outside live mode, on the current matchday, once
    // its line-up deadline has passed.
    rx::Observable<bool> execute(const MatchDetailStaticModel& staticModel) const;
    bool isHidden(const MatchDetailStaticModel& staticModel) const;

private:
    std::shared_ptr<const TimerRepository> timerRepository_;
};

class CORE_EXPORT MatchDetailSetLastSeenUseCase {
public:
    explicit MatchDetailSetLastSeenUseCase(std::shared_ptr<PreferencesRepoitory> preferencesRepository)
        : preferencesRepository_(std::move(preferencesRepository)) {}
    void execute(bool isField) const;

private:
    std::shared_ptr<PreferencesRepoitory> preferencesRepository_;
};

// A tab's compact mode, stored per tab.
class CORE_EXPORT MatchDetailGetCompactModeUseCase {
public:
    explicit MatchDetailGetCompactModeUseCase(std::shared_ptr<const PreferencesRepoitory> preferencesRepository)
        : preferencesRepository_(std::move(preferencesRepository)) {}
    bool execute(bool isField) const;

private:
    std::shared_ptr<const PreferencesRepoitory> preferencesRepository_;
};

class CORE_EXPORT MatchDetailSetCompactModeUseCase {
public:
    explicit MatchDetailSetCompactModeUseCase(std::shared_ptr<PreferencesRepoitory> preferencesRepository)
        : preferencesRepository_(std::move(preferencesRepository)) {}
    void execute(bool isCompact, bool isField) const;

private:
    std::shared_ptr<PreferencesRepoitory> preferencesRepository_;
};

class CORE_EXPORT MatchDetailShowProbablePromoPopupUseCase {
public:
    MatchDetailShowProbablePromoPopupUseCase(std::shared_ptr<const PreferencesRepoitory> preferencesRepository,
                                             std::shared_ptr<const UserRepository> userRepository,
                                             ui::StrongRouter<MatchDetailRoute> router)
        : preferencesRepository_(std::move(preferencesRepository)),
          userRepository_(std::move(userRepository)),
          router_(std::move(router)) {}
    virtual ~MatchDetailShowProbablePromoPopupUseCase() = default;
    // The promotion's route, when the configuration names its picture
    // ("promo_probable_live") and it has not been shown on this installation.
    virtual void execute();

private:
    std::shared_ptr<const PreferencesRepoitory> preferencesRepository_;
    std::shared_ptr<const UserRepository> userRepository_;
    ui::StrongRouter<MatchDetailRoute> router_;
};

} // namespace drovo
