#pragma once
// The match a match-detail scene shows: which match (its fantasy teams'
// identifiers, home first, then away when there is one), whether it shows a
// single team, and the line-ups of its teams once the line-ups request found
// them. Scenes share one model and change it in place (`update`).
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/MatchDetail/MatchDetailRecords.hpp"
#include "Core/Scenes/MatchDetail/Match.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct Competition;
struct League;

enum class MatchDetailDataState { loading, unavailable, loaded };

// A battle royale opened for one team (`battleRoyaleContainer`), opened as a
// match, or no battle royale.
enum class MatchDetailBattleRoyalKind { none, battleRoyaleContainer, battleRoyaleMatch };

struct CORE_EXPORT MatchDetailStaticModel {
    // (first, second); a missing second side is 0.
    std::vector<std::int64_t> teamIdentifiers;
    Match match{};
    std::int64_t matchId = 0;
    std::int64_t competitionId = 0;
    std::int64_t leagueId = 0;
    std::int64_t leagueDay = 0;
    bool isLive = false;
    MatchDetailBattleRoyalKind battleRoyaleState = MatchDetailBattleRoyalKind::none;
    // The team of a `battleRoyaleContainer`.
    std::int64_t battleRoyaleTeamId = 0;
    std::optional<MatchDetail> matchDetail{};
    std::optional<MatchDetailTeam> firstTeamDetail{};
    std::optional<MatchDetailTeam> secondTeamDetail{};
    bool isOneTeamMatch = false;
    MatchDetailDataState dataState = MatchDetailDataState::loading;

    static MatchDetailStaticModel make(const Match& match, const Competition& competition, const League& league,
                                       bool isLive, std::optional<std::int64_t> battleRoyaleTeamId);
    // Finds this match among the answer's matches and takes its line-ups;
    // none, or no such match: `unavailable` (earlier line-ups stay).
    void update(const std::optional<FormationResponse>& response);
};

} // namespace drovo
