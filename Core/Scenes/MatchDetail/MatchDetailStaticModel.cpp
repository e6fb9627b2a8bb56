/*
 * Builds the model of one opened match from its match, competition and league, then takes in
 * line-ups whenever a formation answer arrives. `make` settles the team identifiers and the battle
 * royale state, and `update` relies on both: the identifiers pick the entry of the answer, and the
 * state decides whether one team or two are copied out of it. `make` leaves `dataState` at
 * loading, so a scene waits until `update` turns it to loaded or unavailable.
 */
#include "Core/Scenes/MatchDetail/MatchDetailStaticModel.hpp"

#include "Core/Model/Competition.hpp"
#include "Core/Model/League.hpp"

namespace drovo {

MatchDetailStaticModel MatchDetailStaticModel::make(const Match& match, const Competition& competition,
                                                    const League& league, bool isLive,
                                                    std::optional<std::int64_t> battleRoyaleTeamId) {
    MatchDetailStaticModel out;
    out.match = match;
    out.matchId = match.id;
    out.competitionId = competition.id;
    out.leagueId = league.id;
    out.leagueDay = match.leagueDay;
    out.isLive = isLive;
    out.teamIdentifiers = {match.firstTeamId, match.secondTeamId};
    // The passed team counts for a battle royale alone; for other competition types it is ignored
    // and the type decides `isOneTeamMatch`.
    if (competition.type == CompetitionType::battleRoyale) {
        if (battleRoyaleTeamId) {
            out.isOneTeamMatch = true;
            out.battleRoyaleState = MatchDetailBattleRoyalKind::battleRoyaleContainer;
            out.battleRoyaleTeamId = *battleRoyaleTeamId;
            // Replaces the pair set above, so team 7 gives {7, 0}; the 0 sends `update` into its
            // one-team search.
            out.teamIdentifiers = {*battleRoyaleTeamId, 0};
        } else {
            out.battleRoyaleState = MatchDetailBattleRoyalKind::battleRoyaleMatch;
        }
    } else {
        const auto type = competition.type;
        out.isOneTeamMatch = type == CompetitionType::oneVersusAll || type == CompetitionType::formulaOne ||
                             type == CompetitionType::highlander;
    }
    return out;
}

void MatchDetailStaticModel::update(const std::optional<FormationResponse>& response) {
    if (!response) {
        dataState = MatchDetailDataState::unavailable;
        return;
    }
    const std::int64_t first = teamIdentifiers.empty() ? 0 : teamIdentifiers[0];
    const std::int64_t second = teamIdentifiers.size() < 2 ? 0 : teamIdentifiers[1];
    const MatchDetail* found = nullptr;
    for (const auto& candidate : response->formations) {
        const auto& teams = candidate.teams;
        // With both sides known the order matters: {7, 9} does not accept an entry that lists 9
        // before 7.
        if (first != 0 && second != 0) {
            if (teams.size() >= 2 && teams[0].id == first && teams[1].id == second) found = &candidate;
        } else {
            // {7, 0} looks for 7 and {0, 9} for 9. An entry with a single team has to be that
            // team; a longer one may have it in either of its first two places.
            const std::int64_t wanted = first > 0 ? first : second;
            if (teams.size() == 1 ? teams[0].id == wanted
                                  : teams.size() >= 2 && (teams[0].id == wanted || teams[1].id == wanted))
                found = &candidate;
        }
        if (found) break;
    }
    if (!found) {
        dataState = MatchDetailDataState::unavailable;
        return;
    }
    // A copy, since `found` points into the response, which the model does not own.
    matchDetail = *found;
    const auto& teams = found->teams;
    if (battleRoyaleState == MatchDetailBattleRoyalKind::battleRoyaleContainer) {
        // Cleared first, so that an entry without the team does not leave the line-up of an
        // earlier answer in place.
        firstTeamDetail.reset();
        for (const auto& team : teams)
            if (team.id == battleRoyaleTeamId) {
                firstTeamDetail = team;
                break;
            }
    } else {
        firstTeamDetail = teams.empty() ? std::nullopt : std::optional<MatchDetailTeam>(teams[0]);
        secondTeamDetail = teams.size() < 2 ? std::nullopt : std::optional<MatchDetailTeam>(teams[1]);
    }
    dataState = MatchDetailDataState::loaded;
}

} // namespace drovo
