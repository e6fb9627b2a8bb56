/*
 * Builds the model a match-detail scene shares, then fills in line-ups when an answer arrives.
 * `make` fixes the team identifiers and the battle-royale state, and `update` relies on both: the
 * identifiers find the match in the answer, the state decides how its teams are taken.
 */
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/League/League.hpp"

namespace drovo {

MatchDetailStaticModel MatchDetailStaticModel::make(const Match& match, const Competition& competition, const League& league,
                                                    bool isLive, std::optional<std::int64_t> battleRoyaleTeamId) {
    using Kind = MatchDetailBattleRoyalState::Kind;
    MatchDetailStaticModel out;
    out.match = match;
    out.matchId = match.id;
    out.competitionId = competition.id;
    out.leagueId = league.id;
    out.leagueDay = match.leagueDay;
    out.isLive = isLive;
    out.teamIdentifiers = {match.firstTeamId, match.secondTeamId};
    out.teamStates = match.teamsState;
    if (competition.type == CompetitionType::battleRoyale) {
        if (battleRoyaleTeamId) {
            out.isOneTeamMatch = true;
            out.battleRoyaleState = {Kind::battleRoyaleContainer, *battleRoyaleTeamId};
            // Opened for team 9 of a pairing 7 v 9, the identifiers become {9, 0} and the states
            // the second side's and `absent`; `match` keeps the whole pairing.
            out.teamIdentifiers = {*battleRoyaleTeamId, 0};
            out.teamStates = {*battleRoyaleTeamId == match.firstTeamId ? match.teamsState.first : match.teamsState.second,
                              MatchTeamState::absent};
        } else {
            out.battleRoyaleState = {Kind::battleRoyaleMatch, 0};
        }
    } else {
        const auto type = competition.type;
        out.isOneTeamMatch =
            type == CompetitionType::oneVersusAll || type == CompetitionType::formulaOne || type == CompetitionType::highlander;
    }
    return out;
}

void MatchDetailStaticModel::update(const std::optional<FormationResponse>& response) {
    if (!response) {
        dataState = MatchDetailDataState::unavailable;
        return;
    }
    // A battle royale opened for one team searches with 0 as its second identifier.
    const MatchDetail* found = MatchDetail::find(firstTeamIdentifier(), secondTeamIdentifier(), response->formations);
    if (!found) {
        dataState = MatchDetailDataState::unavailable;
        return;
    }
    matchDetail = *found;
    const auto& teams = found->teams;
    if (battleRoyaleState.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer) {
        // Cleared first, so a team missing from the found match leaves no earlier line-up behind,
        // though the state still becomes `loaded`.
        firstTeamDetail.reset();
        for (const auto& team : teams)
            if (team.id == battleRoyaleState.teamId) {
                firstTeamDetail = team;
                break;
            }
    } else {
        // Here sides go by position in the answer; a missing one is emptied.
        firstTeamDetail = teams.empty() ? std::nullopt : std::optional<MatchDetailTeam>(teams[0]);
        secondTeamDetail = teams.size() < 2 ? std::nullopt : std::optional<MatchDetailTeam>(teams[1]);
    }
    dataState = MatchDetailDataState::loaded;
}

} // namespace drovo
