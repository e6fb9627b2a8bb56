#pragma once
// The live merge of a scene's two team states: every player takes his live
// grade, a fantasy grade computed with the league's options, his state and
// events from the live store; then each team's pre-declared switch is
// decided and, once its starter's club has played (or plays, or is
// suspended) and the starter did not play from the start, applied through the
// switch engine (a new engine object per call). Runs on the caller's thread
// (main); holds no state of its own.
#include <memory>
#include <utility>

#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/Players/SwitchType.hpp"
#include "CoreExport.hpp"

namespace tresk {
class SwitchLineupOutput;
}

namespace drovo {

class LiveRepository;
class MatchDetailOptionsRepository;
class LeagueRepository;
class MatchDetailTeamsRepository;
struct LiveSerieAPlayer;

class CORE_EXPORT MatchDetailUpdateLivePlayersUseCase {
public:
    MatchDetailUpdateLivePlayersUseCase(std::shared_ptr<const LiveRepository> liveRepository,
                                        std::shared_ptr<const MatchDetailOptionsRepository> optionsRepository,
                                        std::shared_ptr<const LeagueRepository> leagueRepository,
                                        std::shared_ptr<MatchDetailTeamsRepository> matchDetailTeamsRepository);
    ~MatchDetailUpdateLivePlayersUseCase();

    // Merges and switches both teams in the store (home first); answers (home, away).
    std::pair<MatchDetailTeamState, MatchDetailTeamState> execute() const;

    // One player, in place; nothing without live data.
    void mergeLiveData(MatchDetailPlayerData& player) const;
    double liveFantaGrade(const LiveSerieAPlayer& record, const MatchDetailPlayerData& player) const;
    // Decides and applies the first pending switch of the team, in place.
    void applySwitch(MatchDetailTeamState& team) const;
    void buildClassicSwitchLineup(MatchDetailTeamState& team, const MatchDetailPlayerData& outgoing,
                                  const MatchDetailPlayerData& incoming, SwitchType switchType) const;
    void buildVelandraSwitchLineup(MatchDetailTeamState& team, const MatchDetailPlayerData& outgoing,
                                   const MatchDetailPlayerData& incoming, SwitchType switchType) const;
    static void applySwitchOutput(const tresk::SwitchLineupOutput& output, MatchDetailTeamState& team,
                                  const MatchDetailPlayerData& outgoing, const MatchDetailPlayerData& incoming,
                                  SwitchType switchType);
    static std::vector<MatchDetailPlayerData> startersFromSwitchOutput(const std::vector<std::int32_t>& identifiers,
                                                                       const MatchDetailTeamState& team);

    struct Rules;

private:
    void mergeLiveData(MatchDetailPlayerData& player, Rules& rules) const;
    double liveFantaGrade(const LiveSerieAPlayer& record, const MatchDetailPlayerData& player, Rules& rules) const;
    void mergeTeam(MatchDetailTeamState& team, Rules& rules) const;

    std::shared_ptr<const LiveRepository> liveRepository_;
    std::shared_ptr<const MatchDetailOptionsRepository> optionsRepository_;
    std::shared_ptr<const LeagueRepository> leagueRepository_;
    std::shared_ptr<MatchDetailTeamsRepository> matchDetailTeamsRepository_;
};

} // namespace drovo
