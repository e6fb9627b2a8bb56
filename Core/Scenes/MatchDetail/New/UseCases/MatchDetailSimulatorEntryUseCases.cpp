/*
 * Builds the simulator's request from the two teams on screen and sends it. Each scene player
 * first becomes an editable player, whose state decides whether the simulator may change the
 * grade, and then a request player derived from that. The editable lists also go into the edit
 * repository, so the request and the edit store start from the same data. The answer comes back
 * through the relay on the main queue, as a route action or an error toast.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorRepository.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoPlayer.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// The grade a player who may still play starts with in the simulator.
constexpr double simulatorDefaultGrade = 6.0;
// The rank that tells the server a player does not play.
constexpr double simulatorNotPlayingRank = 56;
// Live grades from 55 up are markers of a player without a grade, not grades.
constexpr double simulatorFirstMarkerGrade = 55;

// Only a player whose match is still to come or is deferred can be edited, starting at 6.0. The
// others, including one on the pitch now, are fixed and carry their fantaGrade.
ProjectionsInfoPlayerState simulatorEditState(const MatchDetailPlayerData& player) {
    using K = MatchDetailPlayerState::Kind;
    switch (player.state.kind) {
    case K::hasNotPlayedYet:
    case K::deferred: return ProjectionsInfoPlayerState::enabled(simulatorDefaultGrade);
    case K::unavailable:
    case K::didNotPlay:
    case K::didNotGetVote:
    case K::isPlaying:
    case K::hasPlayed: break;
    }
    return ProjectionsInfoPlayerState::notAvailable(player.fantaGrade);
}

// A player who has played keeps the bonus and malus of his live events: the
// server counts his grade and this total, so without it a goal or a card
// already scored would vanish from the what-if result. A marker (no grade, did
// not play) carries none.
double simulatorLiveBonus(const MatchDetailPlayerData& player, const ProjectionsInfoPlayerState& state) {
    // An editable player has no live bonus yet. For a fixed one the total is the difference of the
    // two grades: 6.5 with a fantaGrade of 9.5 gives 3, and 6 with 5.5 gives -0.5. A grade of 0 or
    // of 55 and more gives 0.
    if (!state.isNotAvailable()) return 0;
    if (player.grade <= 0 || player.grade >= simulatorFirstMarkerGrade) return 0;
    if (player.fantaGrade >= simulatorFirstMarkerGrade) return 0;
    return player.fantaGrade - player.grade;
}

// Keeps the order of the team's players; the state must be set before the bonus, which is computed
// from it.
std::vector<ProjectionsInfoPlayer> simulatorEditPlayers(const MatchDetailTeamState& team) {
    std::vector<ProjectionsInfoPlayer> out;
    out.reserve(team.players.size());
    for (const auto& player : team.players) {
        ProjectionsInfoPlayer edit;
        edit.state = simulatorEditState(player);
        edit.name = player.name;
        edit.id = player.id;
        edit.events = player.events;
        edit.grade = player.grade;
        edit.totalBonus = simulatorLiveBonus(player, edit.state);
        out.push_back(std::move(edit));
    }
    return out;
}

// The rank depends on the state: a fixed player sends his plain grade, with the bonus apart in
// totBM, an enabled one the grade chosen in the simulator, and a disabled one 56.
ProjectionsInfoResultPlayer simulatorRequestPlayer(const ProjectionsInfoPlayer& player) {
    ProjectionsInfoResultPlayer out;
    out.id = player.id;
    switch (player.state.kind) {
    case ProjectionsInfoPlayerState::Kind::notAvailable: out.rank = player.grade; break;
    case ProjectionsInfoPlayerState::Kind::enabled: out.rank = player.state.grade.value_or(0); break;
    case ProjectionsInfoPlayerState::Kind::disabled: out.rank = simulatorNotPlayingRank; break;
    }
    out.totBM = player.totalBonus;
    // Only a fixed player with a real grade counts as having played: 6.5 gives true, a marker such
    // as 56 gives false, and an enabled player gives false whatever his grade.
    out.played = player.state.isNotAvailable() && player.grade < simulatorFirstMarkerGrade;
    out.malus = 0;
    out.bm = player.events;
    return out;
}

// Joins the line-up on screen with the captain and switch data of the team's detail. Without a
// detail those fields keep their defaults, and only formationAfterSwitch is set explicitly.
ProjectionsInfoResultTeam simulatorSide(std::int64_t id, const MatchDetailTeamState& team,
                                        const std::optional<MatchDetailTeam>& detail,
                                        const std::vector<ProjectionsInfoPlayer>& editPlayers) {
    ProjectionsInfoResultTeam side;
    side.id = id;
    side.formation = team.formation;
    for (const auto& player : editPlayers) side.players.push_back(simulatorRequestPlayer(player));
    if (detail) {
        side.captains = detail->captainInfo.value_or("");
        side.switchState = static_cast<std::int64_t>(detail->switchState);
        side.switchFieldPlayerId = detail->switchFieldPlayerId;
        side.switchBenchPlayerId = detail->switchBenchPlayerId;
        side.formationAfterSwitch = detail->switchFormation;
    } else {
        side.formationAfterSwitch = std::string();
    }
    return side;
}

} // namespace

ProjectionsInfoResult MatchDetailGetSimulatorRequestUseCase::execute(const MatchDetailStaticModel& staticModel,
                                                                     const MatchDetailTeamState& firstTeam,
                                                                     const MatchDetailTeamState& secondTeam) const {
    ProjectionsInfoResult request;
    // The first team goes in first and the second after it. The lists are only read while the
    // sides are built, because they are moved into the edit store at the end.
    auto homePlayers = simulatorEditPlayers(firstTeam);
    request.teams.push_back(
        simulatorSide(staticModel.firstTeamIdentifier(), firstTeam, staticModel.firstTeamDetail, homePlayers));
    std::vector<ProjectionsInfoPlayer> awayPlayers;
    // A battle royale has no single opponent, so a side without players and with a fixed formation
    // takes the second place. Another one-team match sends one team only. In both cases
    // awayPlayers stays empty, which also clears the away players of an earlier simulation from
    // the edit store.
    if (staticModel.battleRoyaleState.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer) {
        ProjectionsInfoResultTeam placeholder;
        placeholder.formation = "343";
        placeholder.formationAfterSwitch = std::string();
        request.teams.push_back(std::move(placeholder));
    } else if (!staticModel.isOneTeamMatch) {
        awayPlayers = simulatorEditPlayers(secondTeam);
        request.teams.push_back(
            simulatorSide(staticModel.secondTeamIdentifier(), secondTeam, staticModel.secondTeamDetail, awayPlayers));
    }
    if (repository_) {
        repository_->setHomePlayers(std::move(homePlayers));
        repository_->setAwayPlayers(std::move(awayPlayers));
    }
    return request;
}

void MatchDetailSimulateResultUseCase::execute(const MatchDetailStaticModel& staticModel, const ProjectionsInfoResult& request,
                                               bool fromField, const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
                                               std::function<void()> finished) const {
    // Even with nothing to send, finished runs on a later main-queue turn, so callers never see it
    // run inside their own call.
    if (!repository_) {
        if (finished) dispatch::Queue::main()->async(std::move(finished));
        return;
    }
    // The relay and the callback are held by value, because the answer may come after execute has
    // returned. Both run in one main-queue block, so the action is on the relay before finished is
    // called.
    auto deliver = [relay = actionsRelay, finished = std::move(finished)](MatchDetailSharedActions action) {
        dispatch::Queue::main()->async([relay, finished, action = std::move(action)] {
            relay.accept(action);
            if (finished) finished();
        });
    };
    ActivityIndicatorView::shared()->show();
    repository_->simulate(staticModel.competitionId, staticModel.leagueDay, request,
                          [deliver, fromField](fnd::Result<ProjectionsInfoResult> result) {
                              // The overlay shown before the request is hidden on success and on
                              // failure alike, ahead of the action that opens the simulator or
                              // shows the toast.
                              ActivityIndicatorView::shared()->hide();
                              if (result)
                                  deliver(MatchDetailSharedActions::goToSimulator(
                                      std::make_shared<const ProjectionsInfoResult>(std::move(result.value()))));
                              else
                                  deliver(MatchDetailSharedActions::showToast(ToastView::ToastType::error,
                                                                              result.error().localizedDescription(), fromField));
                          });
}

} // namespace drovo
