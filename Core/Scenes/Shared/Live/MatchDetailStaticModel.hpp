#pragma once
// The match a match-detail scene shows: which match (its fantasy teams'
// identifiers, home first, then away when there is one, and what each side
// is), whether it shows a single team or a battle royale, and the line-ups of
// its teams once the line-ups request found them. A scene shares one model
// and changes it in place (`update`).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct Competition;
struct League;

// `failed`: the line-ups could not be asked (no answer, or an error); told
// as a failure, never as a match without line-ups.
enum class MatchDetailDataState { loading, unavailable, loaded, failed };

// A battle royale opened for one team (`battleRoyaleContainer`, with that
// team), not a battle royale, or a battle royale opened as a match.
struct MatchDetailBattleRoyalState {
    enum class Kind { battleRoyaleContainer, none, battleRoyaleMatch };
    Kind kind = Kind::none;
    std::int64_t teamId = 0;
    bool operator==(const MatchDetailBattleRoyalState&) const = default;
};

struct CORE_EXPORT MatchDetailStaticModel {
    // (first, second); a missing second side is 0.
    std::vector<std::int64_t> teamIdentifiers;
    Match match{};
    std::int64_t matchId = 0;
    std::int64_t competitionId = 0;
    std::int64_t leagueId = 0;
    std::int64_t leagueDay = 0;
    bool isLive = false;
    MatchDetailBattleRoyalState battleRoyaleState{};
    std::optional<MatchDetail> matchDetail{};
    std::optional<MatchDetailTeam> firstTeamDetail{};
    std::optional<MatchDetailTeam> secondTeamDetail{};
    bool isOneTeamMatch = false;
    MatchDetailDataState dataState = MatchDetailDataState::loading;
    // (first, second).
    std::pair<MatchTeamState, MatchTeamState> teamStates{MatchTeamState::normal, MatchTeamState::normal};

    static MatchDetailStaticModel make(const Match& match, const Competition& competition, const League& league, bool isLive,
                                       std::optional<std::int64_t> battleRoyaleTeamId);
    // Finds this match among the answer's matches and takes its line-ups;
    // none, or no such match: `unavailable` (earlier line-ups stay).
    void update(const std::optional<FormationResponse>& response);

    std::int64_t firstTeamIdentifier() const { return teamIdentifiers.empty() ? 0 : teamIdentifiers[0]; }
    std::int64_t secondTeamIdentifier() const { return teamIdentifiers.size() < 2 ? 0 : teamIdentifiers[1]; }
};

} // namespace drovo
