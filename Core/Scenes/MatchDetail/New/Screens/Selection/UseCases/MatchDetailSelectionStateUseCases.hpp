#pragma once
// The sheet's state: the selected league and competition as stored, their
// matches of the Serie A day (one entry per team in a battle royale opened
// for a team) and, on a live scene once the line-ups have closed, the user's
// favourites of the day; and the league step that brings another league's
// data up to date before its competitions are offered. Main thread, reads
// through frozen copies.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct Competition;
struct League;
struct MatchDetailStaticModel;
struct MatchDetailSelectionMatchModel;
struct MatchDetailSelectionState;
struct Match;
class MatchRepository;
class TeamRepository;
class LeagueRepository;
class CompetitionRepository;
class UserRepository;
class TimerRepository;
class MatchDetailSelectionFavouritesRepository;
class RLM_Drovo;

class CORE_EXPORT MatchDetailSelectionGetCompetitionMatchesUseCase {
public:
    MatchDetailSelectionGetCompetitionMatchesUseCase(
        std::shared_ptr<const MatchRepository> matchRepository, std::shared_ptr<const TeamRepository> teamRepository,
        std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouritesRepository,
        std::shared_ptr<const UserRepository> userRepository);
    virtual ~MatchDetailSelectionGetCompetitionMatchesUseCase() = default;

    // Empty without a competition or a league.
    virtual std::vector<MatchDetailSelectionMatchModel> execute(const std::optional<Competition>& competition,
                                                                const std::optional<League>& league, std::int64_t championshipDay,
                                                                const MatchDetailStaticModel& staticModel) const;
    // Every team once: the first match of each first team (by first
    // appearance), then the first match of each team that is only ever second.
    static std::vector<Match> battleRoyaleEntries(const std::vector<Match>& matches);

private:
    std::shared_ptr<const MatchRepository> matchRepository_;
    std::shared_ptr<const TeamRepository> teamRepository_;
    std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouritesRepository_;
    std::shared_ptr<const UserRepository> userRepository_;
};

class CORE_EXPORT MatchDetailSelectionGetStateUseCase {
public:
    MatchDetailSelectionGetStateUseCase(std::shared_ptr<const LeagueRepository> leagueRepository,
                                        std::shared_ptr<const CompetitionRepository> competitionRepository,
                                        std::shared_ptr<const UserRepository> userRepository,
                                        std::shared_ptr<const TimerRepository> timerRepository,
                                        std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouritesRepository);
    virtual ~MatchDetailSelectionGetStateUseCase() = default;

    virtual MatchDetailSelectionState execute(const MatchDetailStaticModel& staticModel, std::int64_t leagueId,
                                              std::optional<std::int64_t> competitionId,
                                              const MatchDetailSelectionGetCompetitionMatchesUseCase& matchesUseCase) const;

private:
    std::shared_ptr<const LeagueRepository> leagueRepository_;
    std::shared_ptr<const CompetitionRepository> competitionRepository_;
    std::shared_ptr<const UserRepository> userRepository_;
    std::shared_ptr<const TimerRepository> timerRepository_;
    std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouritesRepository_;
};

class MatchDetailSelectionLeagueRefreshRepository {
public:
    virtual ~MatchDetailSelectionLeagueRefreshRepository() = default;
    // The completion runs on the main queue once the refresh has ended, whatever its outcome.
    virtual void refresh(const RLM_Drovo& league, std::function<void()> completion) = 0;
};

// The shared current-league context's refresh of that league, without rebuilding the context.
class CORE_EXPORT MatchDetailSelectionLeagueRefreshDefaultRepository final : public MatchDetailSelectionLeagueRefreshRepository {
public:
    void refresh(const RLM_Drovo& league, std::function<void()> completion) override;
};

class CORE_EXPORT MatchDetailSelectionSelectLeagueUseCase
    : public std::enable_shared_from_this<MatchDetailSelectionSelectLeagueUseCase> {
public:
    MatchDetailSelectionSelectLeagueUseCase(std::shared_ptr<const CompetitionRepository> competitionRepository,
                                            std::shared_ptr<MatchDetailSelectionLeagueRefreshRepository> leagueRefreshRepository);
    virtual ~MatchDetailSelectionSelectLeagueUseCase() = default;

    // Nothing for the league already shown; otherwise loading on, the league
    // refreshed when it is one of the user's, then loading off, the league and
    // its first competition (none without one) selected, in that order.
    virtual void execute(std::int64_t leagueId, const rx::BehaviorRelay<bool>& loadingRelay,
                         const rx::BehaviorRelay<std::int64_t>& leagueRelay,
                         const rx::BehaviorRelay<std::optional<std::int64_t>>& competitionRelay);

private:
    std::shared_ptr<const CompetitionRepository> competitionRepository_;
    std::shared_ptr<MatchDetailSelectionLeagueRefreshRepository> leagueRefreshRepository_;
};

} // namespace drovo
