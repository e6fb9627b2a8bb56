#pragma once
// The line-ups of a competition's league day as the main API answers them
// ("v2_legaFormazioni/formazioniLive"): every match of the day with the
// line-up of its one or two teams, their players with grades and events, the
// totals, the captains and each team's pre-declared switch. Plain values,
// read only from JSON (nothing writes them back): the field tables are in
// MatchDetailRecordsCoding.hpp, which only .cpp files include.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/View/Components/Forms/DropdownItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

// How a team's pre-declared switch ended ("sw", 0 to 3; any other value
// fails the whole answer).
enum class MatchDetailSwitchState { notEvaluated = 0, executed = 1, notExecuted = 2, executedWithFormationChange = 3 };

// One player of a fantasy team's line-up.
struct CORE_EXPORT MatchDetailPlayer {
    // "E": came in by a substitution; "U": was taken out.
    enum class PlayerStatus { entered, replaced };

    std::int64_t id = 0;
    std::int64_t championshipTeamId = 0;
    // Capitalised word by word on each side of an apostrophe ("Ab'Cdef").
    std::string name{};
    std::vector<PlayerRole> roles{};
    double vote = 0;
    double fantaVote = 0;
    std::optional<double> malus{};
    std::optional<PlayerStatus> status{};
    // From the counts of "b" by position, then one `malus` for a negative malus.
    std::vector<LiveSerieAPlayerEventType> events{};
    // "C" captain, "V" vice-captain, empty otherwise (set by the team).
    std::string specialRole{};
    bool operator==(const MatchDetailPlayer&) const = default;

    // Each segment between apostrophes capitalised word by word (first
    // character upper case, the rest lower case, Unicode-aware).
    static std::string normalizedName(const std::string& name);
    // The events of the counts by position (1 `yellowCard` ... 16
    // `manOfTheMatch`; later positions are ignored), then one `malus` when
    // the malus is present and below 0.
    static std::vector<LiveSerieAPlayerEventType> eventsOfCounts(const std::vector<std::int64_t>& counts,
                                                                 std::optional<double> malus);
};

// One penalty taker of a shoot-out, in kicking order.
struct MatchDetailPenaltyTaker {
    std::int64_t id = 0;
    bool hasScored = false;
    bool operator==(const MatchDetailPenaltyTaker&) const = default;
};

// One fantasy team's line-up for a match: the first eleven players are the
// starters, the rest the bench.
struct CORE_EXPORT MatchDetailTeam {
    std::int64_t id = 0;
    // Formation codes separated by ";"; the first is the one shown.
    std::optional<std::string> modules{};
    double totalPoints = 0;
    // The captain's identifier, ";", the vice-captain's.
    std::optional<std::string> captainInfo{};
    std::int64_t actionType = 0;
    std::vector<double> otherPoints{};
    std::vector<MatchDetailPlayer> players{};
    // "yyyy-MM-dd'T'HH:mm:ss" in UTC; `noLineupDate` for no line-up.
    std::string lastModifyDate{};
    std::int64_t visible = 0;
    MatchDetailSwitchState switchState = MatchDetailSwitchState::notEvaluated;
    std::int64_t switchFieldPlayerId = 0;
    std::int64_t switchBenchPlayerId = 0;
    // "-" or empty: no formation after the switch.
    std::string switchFormation = "-";
    std::vector<MatchDetailPenaltyTaker> penaltyTakers{};
    bool operator==(const MatchDetailTeam&) const = default;

    static constexpr const char* noLineupDate = "0001-01-01T00:00:00";

    // Action type to how the line-up was entered (each text ends with a blank).
    static const std::map<std::int64_t, std::string>& actionDescriptions();
    // The text of `actionType`; none outside the table.
    std::optional<std::string> actionText() const;
    // Sets the players' "C" and "V" from `captainInfo` (a player named in both is "C").
    void applyCaptainInfo();

    // "dd/MM/yyyy HH:mm:ss" in the device's zone; none for no line-up or an unreadable date.
    std::optional<std::string> lineupDate() const;
    // "Formazione " and the action text (nothing when it has none); none for no line-up.
    std::optional<std::string> lineupDescription() const;
    // The non-zero other points by position.
    std::map<std::int64_t, double> otherPointsByIndex() const;
    // `visible` above 0, or the line-up deadline with closing has passed on the server clock.
    bool isVisible() const;
    // The starters' grades below 55; none with fewer than 11 players.
    std::optional<double> startersVotesSum() const;
    // The first code of `modules`.
    std::optional<std::string> firstModule() const;
};

// One match of the day: two teams, or one for a match of a single team.
struct CORE_EXPORT MatchDetail : DropdownItem {
    std::string id{};
    // Carried as received.
    std::int64_t option = 0;
    // "2-1": home goals, "-", away goals.
    std::string result{};
    // "1-0|S" (extra time), "5-4|R" (penalties), "0-0|T" (walkover) or empty.
    std::string postResult{};
    std::vector<MatchDetailTeam> teams{};
    bool calculated = false;

    MatchDetail() = default;
    MatchDetail(const MatchDetail&) = default;
    MatchDetail(MatchDetail&&) = default;
    MatchDetail& operator=(const MatchDetail&) = default;
    MatchDetail& operator=(MatchDetail&&) = default;
    bool operator==(const MatchDetail& o) const {
        return id == o.id && option == o.option && result == o.result && postResult == o.postResult && teams == o.teams &&
               calculated == o.calculated;
    }

    // The stored teams' names: one team in the competitions where teams play
    // alone, else "home - away", or a lone side followed by " (RIPOSO)".
    std::string title() const override;
    std::string identifier() const override { return id; }

    // "2 - 1".
    std::string resultText() const;
    // With extra time added, or the shoot-out score.
    std::string finalResultText() const;
    // The extra-time or penalties line, the walkover text alone, or none.
    std::optional<std::string> postResultText() const;

    // Both identifiers non-zero: the first match with those two teams in that
    // order; otherwise the first whose only team, or first or second team, is
    // the one identifier above 0 (the first when above 0, else the second).
    static const MatchDetail* find(std::int64_t firstTeamId, std::int64_t secondTeamId, const std::vector<MatchDetail>& in);
};

// Every match of a competition's league day with its line-ups.
struct FormationResponse {
    std::int64_t leagueDay = 0;
    std::int64_t competitionIdentifier = 0;
    double timestamp = 0;
    std::vector<MatchDetail> formations{};
    bool operator==(const FormationResponse&) const = default;
};

// The score line of a score text and an extra text ("2-2" with "1-0|S").
struct CORE_EXPORT MatchResultTexts {
    // "home - away" of the numbers between the "-" (missing ones are 0).
    static std::string scoreLine(const std::string& result);
    static std::string finalScoreLine(const std::string& result, const std::string& postResult);
    static std::optional<std::string> postResultLine(const std::string& result, const std::string& postResult);
};

} // namespace drovo
