/*
 * Gathers what the selection sheet needs to draw itself and carries out the change to another
 * league. The state is a snapshot: league and competition are read first, the matches are derived
 * from them, and favourites are added when the scene allows it. Choosing a league runs the other
 * way, writing to relays after an optional refresh that may finish later. Missing repositories or
 * records leave the matching part of the state empty, so callers get a usable state in each case.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionStateUseCases.hpp"

#include <algorithm>
#include <set>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserRepository.hpp"
#include "Core/Manager/Timer/TimerRepository.hpp"
#include "Core/Persistence/Repositories/CompetitionRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Repositories/TeamRepository.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionFavouritesRepository.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

MatchDetailSelectionGetCompetitionMatchesUseCase::MatchDetailSelectionGetCompetitionMatchesUseCase(
    std::shared_ptr<const MatchRepository> matchRepository, std::shared_ptr<const TeamRepository> teamRepository,
    std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouritesRepository,
    std::shared_ptr<const UserRepository> userRepository)
    : matchRepository_(std::move(matchRepository)),
      teamRepository_(std::move(teamRepository)),
      favouritesRepository_(std::move(favouritesRepository)),
      userRepository_(std::move(userRepository)) {}

// Picks a match to stand for each team in two passes. For (1,2), (3,1), (1,4), (5,2) the first
// pass takes (1,2), (3,1) and (5,2) for teams 1, 3 and 5; the second takes (1,2) again for team 2
// and (1,4) for team 4. The same match can therefore appear twice, once for each side, and the
// result must not be reduced to distinct matches.
std::vector<Match> MatchDetailSelectionGetCompetitionMatchesUseCase::battleRoyaleEntries(const std::vector<Match>& matches) {
    std::vector<Match> out;
    std::set<std::int64_t> firsts;
    for (const auto& match : matches)
        if (firsts.insert(match.firstTeamId).second) out.push_back(match);
    // Needs the complete set of first teams, so it cannot be merged into the loop above: a team
    // seen second early on may still come first in a later match.
    std::set<std::int64_t> seconds;
    for (const auto& match : matches)
        if (!firsts.contains(match.secondTeamId) && seconds.insert(match.secondTeamId).second) out.push_back(match);
    return out;
}

// Reads the competition's matches of the day and makes one row model per match, or per team in a
// battle royale. The guard covers each pointer and optional dereferenced below, so a new
// dependency used here belongs in it too.
std::vector<MatchDetailSelectionMatchModel> MatchDetailSelectionGetCompetitionMatchesUseCase::execute(
    const std::optional<Competition>& competition, const std::optional<League>& league, std::int64_t championshipDay,
    const MatchDetailStaticModel& staticModel) const {
    std::vector<MatchDetailSelectionMatchModel> out;
    if (!competition || !league || !matchRepository_ || !favouritesRepository_ || !userRepository_) return out;
    auto matches = matchRepository_->matches(*competition, championshipDay);
    const auto& state = staticModel.battleRoyaleState;
    // A battle royale opened on a single match is listed match by match, like other competitions;
    // the remaining states list it by team.
    const bool battleRoyale =
        competition->type == CompetitionType::battleRoyale && state.kind != MatchDetailBattleRoyalState::Kind::battleRoyaleMatch;
    // Set just for a container opened on a team; otherwise no team is handed to the models as the
    // marked one.
    std::optional<std::int64_t> markedTeam;
    if (state.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer) markedTeam = state.teamId;
    if (battleRoyale) matches = battleRoyaleEntries(matches);
    const std::optional<std::string> selectedMatch = staticModel.match.primaryIdentifier;
    // Lives outside the loop so that one and the same vector is passed to each make call; declared
    // inside, it would start empty for every match.
    std::vector<std::int64_t> listed;
    for (const auto& match : matches)
        out.push_back(MatchDetailSelectionMatchModel::make(match, listed, battleRoyale, markedTeam, selectedMatch,
                                                           *favouritesRepository_, *userRepository_, *league, *competition,
                                                           championshipDay));
    return out;
}

MatchDetailSelectionGetStateUseCase::MatchDetailSelectionGetStateUseCase(
    std::shared_ptr<const LeagueRepository> leagueRepository, std::shared_ptr<const CompetitionRepository> competitionRepository,
    std::shared_ptr<const UserRepository> userRepository, std::shared_ptr<const TimerRepository> timerRepository,
    std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouritesRepository)
    : leagueRepository_(std::move(leagueRepository)),
      competitionRepository_(std::move(competitionRepository)),
      userRepository_(std::move(userRepository)),
      timerRepository_(std::move(timerRepository)),
      favouritesRepository_(std::move(favouritesRepository)) {}

// Order matters: the matches need the league and competition already in the state, and the
// favourites need both the flag and the day. Favourites are shown when the scene is live, a timer
// exists and its phase says deployClosed; without a timer they stay hidden.
MatchDetailSelectionState MatchDetailSelectionGetStateUseCase::execute(
    const MatchDetailStaticModel& staticModel, std::int64_t leagueId, std::optional<std::int64_t> competitionId,
    const MatchDetailSelectionGetCompetitionMatchesUseCase& matchesUseCase) const {
    MatchDetailSelectionState state;
    // Read now: the passing of time alone does not build a new state.
    state.showFavourites = staticModel.isLive && timerRepository_ && timerRepository_->matchdayPhase().deployClosed;
    // Without an id the competition stays unset, and the matches use case then returns an empty
    // list.
    if (competitionId && competitionRepository_) state.currentCompetition = competitionRepository_->competition(*competitionId);
    if (leagueRepository_) state.currentLeague = leagueRepository_->storedLeague(leagueId);
    state.championshipDay = staticModel.match.championshipDay;
    state.matches = matchesUseCase.execute(state.currentCompetition, state.currentLeague, state.championshipDay, staticModel);
    // Skipped when favourites are hidden, which saves the query. The day is that of the open
    // match, the same one used for the matches above.
    if (state.showFavourites && favouritesRepository_ && userRepository_)
        state.favouriteMatches = favouritesRepository_->favourites(state.championshipDay, userRepository_->userIdentifier());
    state.isOneTeamMatch = staticModel.isOneTeamMatch;
    return state;
}

void MatchDetailSelectionLeagueRefreshDefaultRepository::refresh(const RLM_Drovo& league, std::function<void()> completion) {
    LeagueInfo::shared().refresh(&league, false, std::move(completion));
}

MatchDetailSelectionSelectLeagueUseCase::MatchDetailSelectionSelectLeagueUseCase(
    std::shared_ptr<const CompetitionRepository> competitionRepository,
    std::shared_ptr<MatchDetailSelectionLeagueRefreshRepository> leagueRefreshRepository)
    : competitionRepository_(std::move(competitionRepository)), leagueRefreshRepository_(std::move(leagueRefreshRepository)) {}

// Switches the relays to another league, refreshing its data first when possible. leagueRelay
// keeps the old id until the final step has run, so during a refresh observers still see the
// previous league together with the loading flag.
void MatchDetailSelectionSelectLeagueUseCase::execute(std::int64_t leagueId, const rx::BehaviorRelay<bool>& loadingRelay,
                                                      const rx::BehaviorRelay<std::int64_t>& leagueRelay,
                                                      const rx::BehaviorRelay<std::optional<std::int64_t>>& competitionRelay) {
    if (leagueId == leagueRelay.value()) return;
    loadingRelay.accept(true);
    // The refresh may end after this object is gone, so the closure holds it weakly. Instances
    // have to be owned by a shared_ptr; otherwise lock() gives null and no competitions are found.
    std::weak_ptr<MatchDetailSelectionSelectLeagueUseCase> weak = weak_from_this();
    // Copies the relays, since the references passed to execute may no longer be valid when a
    // later completion runs. If the use case is gone by then, loading is still switched off and
    // the league still selected, with no competition.
    auto rest = [weak, leagueId, loadingRelay, leagueRelay, competitionRelay] {
        std::vector<Competition> competitions;
        // Read after the refresh, so competitions it brought in are included.
        if (auto self = weak.lock(); self && self->competitionRepository_)
            for (auto& competition : self->competitionRepository_->competitions(leagueId))
                if (!competition.isDeleted) competitions.push_back(std::move(competition));
        loadingRelay.accept(false);
        leagueRelay.accept(leagueId);
        // The first one not deleted wins, in repository order: with 4 deleted, then 9 and 12, the
        // id 9 is selected. While leagueRelay is being updated above, this relay still holds the
        // previous league's competition, so code reacting to the league alone must not pair the
        // two.
        competitionRelay.accept(competitions.empty() ? std::nullopt : std::optional<std::int64_t>(competitions.front().id));
    };
    // A league with no stored entry cannot be refreshed. The final step then runs directly, and
    // the relays are already updated when execute returns.
    auto entry = RLM_Drovo::find(leagueId);
    auto frozen = entry ? entry->frozenCopy() : nullptr;
    if (frozen && leagueRefreshRepository_) leagueRefreshRepository_->refresh(*frozen, rest);
    else rest();
}

} // namespace drovo
