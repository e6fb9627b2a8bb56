/*
 * Turns a loaded scene model into the two team states and the summary the scene shows. `update`
 * builds each side with `teamState`, stores both, and then lets `dataState` judge the pair by
 * their states alone. The two builders are static and touch no stored state, so the stored sides
 * change here in `update` only.
 */
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"

#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The checks run in order of precedence: what the calendar says about the side, then whether there
// is a line-up, then whether it may be seen. The players are built only when all three pass; the
// earlier exits return an empty team that carries just its state.
MatchDetailTeamState MatchDetailTeamsDefaultRepository::teamState(MatchTeamState side, const MatchDetailTeam* detail,
                                                                  bool isLive) {
    using State = MatchDetailTeamState::State;
    switch (side) {
    case MatchTeamState::resting: return MatchDetailTeamState::empty(State::unavailable);
    case MatchTeamState::ghost: return MatchDetailTeamState::empty(State::ghost);
    case MatchTeamState::absent: return MatchDetailTeamState::empty(State::absent);
    case MatchTeamState::normal: break;
    }
    // Tested before visibility, so a side without modules is unavailable even when it is also
    // hidden.
    if (!detail || !detail->modules) return MatchDetailTeamState::empty(State::unavailable);
    if (!detail->isVisible()) return MatchDetailTeamState::empty(State::hidden);
    MatchDetailTeamState out;
    out.state = State::available;
    // Keeps the part before the first semicolon: "3-4-3;4-4-2" gives "3-4-3". Without a semicolon
    // `find` returns npos and the whole text is kept.
    out.formation = detail->modules->substr(0, detail->modules->find(';'));
    out.formationAfterSwitch = detail->switchFormation;
    MatchDetailPlayerSwitchState switched = MatchDetailPlayerSwitchState::notEvaluated;
    switch (detail->switchState) {
    case MatchDetailSwitchState::notEvaluated: switched = MatchDetailPlayerSwitchState::notEvaluated; break;
    case MatchDetailSwitchState::executed: switched = MatchDetailPlayerSwitchState::executed; break;
    case MatchDetailSwitchState::notExecuted: switched = MatchDetailPlayerSwitchState::notExecuted; break;
    // For the players this is an ordinary executed switch; the change of formation is recorded on
    // the team, whose formation from the modules is replaced here.
    case MatchDetailSwitchState::executedWithFormationChange:
        switched = MatchDetailPlayerSwitchState::executed;
        out.formation = detail->switchFormation;
        out.formationWasChangedBySwitch = true;
        break;
    }
    out.players.reserve(detail->players.size());
    // The order of the stored players carries meaning: indexes 0 to 10 pass false for the second
    // argument and index 11, the twelfth player, is the first to pass true. Only the two players
    // named by the switch get its state; the others are marked as not applicable.
    for (std::size_t i = 0; i < detail->players.size(); ++i) {
        const auto& player = detail->players[i];
        const bool inSwitch = player.id == detail->switchFieldPlayerId || player.id == detail->switchBenchPlayerId;
        out.players.emplace_back(player, i >= 11, isLive, inSwitch ? switched : MatchDetailPlayerSwitchState::notApplicable);
    }
    return out;
}

// One side worth showing is enough for `loaded`: hidden with available is loaded, hidden with
// unavailable is `unavailableOrHidden`. Ghost and absent sides also count as loaded, since only
// hidden and unavailable are tested.
MatchDetailPlayersDataState MatchDetailTeamsDefaultRepository::dataState(const MatchDetailStaticModel& model,
                                                                         MatchDetailTeamState::State first,
                                                                         MatchDetailTeamState::State second) {
    using State = MatchDetailTeamState::State;
    using Kind = MatchDetailPlayersDataState::Kind;
    const auto loaded = MatchDetailPlayersDataState::loaded(model.match.primaryIdentifier);
    if (model.isOneTeamMatch) return first == State::hidden ? MatchDetailPlayersDataState::of(Kind::hidden) : loaded;
    if (first == State::hidden && second == State::hidden) return MatchDetailPlayersDataState::of(Kind::hidden);
    if ((first == State::hidden && second == State::unavailable) || (first == State::unavailable && second == State::hidden))
        return MatchDetailPlayersDataState::of(Kind::unavailableOrHidden);
    if (first == State::unavailable && second == State::unavailable) return MatchDetailPlayersDataState::of(Kind::unavailable);
    return loaded;
}

// The sides are replaced during the call itself and not on subscription, so `firstTeam` and
// `secondTeam` give the new states as soon as it returns.
rx::Observable<MatchDetailPlayersDataState> MatchDetailTeamsDefaultRepository::update(const MatchDetailStaticModel& model) {
    first_ = teamState(model.teamStates.first, model.firstTeamDetail ? &*model.firstTeamDetail : nullptr, model.isLive);
    // A one-team match builds its only side.
    second_ = model.isOneTeamMatch
                  ? MatchDetailTeamState::empty(MatchDetailTeamState::State::unavailable)
                  : teamState(model.teamStates.second, model.secondTeamDetail ? &*model.secondTeamDetail : nullptr, model.isLive);
    return rx::Observable<MatchDetailPlayersDataState>::just(dataState(model, first_.state, second_.state));
}

} // namespace drovo
