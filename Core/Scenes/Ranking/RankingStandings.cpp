/*
 * Builds the standings sections in one of two ways: from the rows stored with the competition, or
 * from totals summed over the calculated matchdays of a range. The second way fills a table keyed
 * by team, applies bonus and penalty, ranks the teams of each group and then joins the result back
 * to the stored rows. Both ways share the row order, the search for the highest and lowest sums,
 * and the placing of rows into sections. The extremes have to be collected and finished before the
 * first row is built, because each row receives them.
 */
#include "Core/Scenes/Ranking/RankingStandings.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Core/Persistence/LatestCalculatedRound.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Scenes/Shared/Competitions/CalendarGroupPhase.hpp"

namespace drovo {

namespace {

using RankingStandingsRows = std::vector<std::shared_ptr<RLM_Competizioni_Squadre>>;
using RankingStandingsBounds = std::pair<std::optional<double>, std::optional<double>>;

// An unknown raw type reads as `none`, which counts as ungrouped below.
CompetitionType rankingStandingsType(const RLM_Competizioni& competition) {
    return competitionTypeFromRaw(competition.tipo()).value_or(CompetitionType::none);
}

bool rankingStandingsGrouped(CompetitionType type) {
    return type == CompetitionType::groups || type == CompetitionType::roundTripGroups ||
           type == CompetitionType::roundTripGroupsWithDecisiveFinal;
}

// The stored rows stably sorted by group (plain text order).
RankingStandingsRows rankingStandingsRows(const RLM_Competizioni& competition) {
    RankingStandingsRows rows;
    for (auto& row : competition.squadre())
        if (row) rows.push_back(std::move(row));
    // Stability keeps the stored order inside a group, and that order decides between equal teams
    // later on. Groups compare as text, so "B10" comes before "B2".
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->gr() < b->gr(); });
    return rows;
}

// Highest and lowest of a set of values; none when fewer than two distinct values exist overall.
struct RankingStandingsExtremes {
    // Stays false until finish() is called, so bounds() gives nothing before that.
    bool marked = false;
    // Each pair holds the highest value first and the lowest second.
    std::map<std::string, std::pair<double, double>> byGroup;
    std::optional<std::pair<double, double>> overall;

    void add(const std::string& group, double value) {
        auto [it, inserted] = byGroup.try_emplace(group, value, value);
        if (!inserted) it->second = {std::max(it->second.first, value), std::min(it->second.second, value)};
        overall = overall ? std::make_pair(std::max(overall->first, value), std::min(overall->second, value))
                          : std::make_pair(value, value);
    }
    // With a single distinct value every row would be both highest and lowest, so nothing is
    // marked. The count spans all groups: with A at 70 and 70 and B at 60 and 65, three distinct
    // values exist and A gets 70 for both bounds.
    void finish(std::size_t distinctValues) { marked = distinctValues >= 2; }
    RankingStandingsBounds bounds(bool grouped, const std::string& group) const {
        if (!marked) return {};
        if (grouped) {
            auto it = byGroup.find(group);
            if (it == byGroup.end()) return {};
            return {it->second.first, it->second.second};
        }
        if (!overall) return {};
        return {overall->first, overall->second};
    }
};

// Appends the row to the first section of the same group and header kind, or a new one.
void rankingStandingsPlace(std::vector<RankingSection>& sections, RankingSectionViewModel section, RankingCellViewModel row) {
    // Rows arrive sorted by group, so sections are created in that order, and the first row's
    // model stands for the whole section.
    for (auto& existing : sections)
        if (existing.model == section) {
            existing.items.push_back(std::move(row));
            return;
        }
    sections.push_back(RankingSection{std::move(section), {std::move(row)}});
}

// A group text with no recognisable phase is not knock-out, so its matches count.
bool rankingStandingsKnockOut(const std::string& group) {
    auto phase = calendarGroupPhaseOfGroup(group);
    return phase && *phase != CalendarGroupPhase::standard;
}

// Adds one team's side of a match to its totals, creating the entry at its first counted match.
// The group is taken from that match and not changed by later ones.
void rankingStandingsAddSide(RankingStandingsTable& table, std::int64_t team, const std::string& group, std::int64_t points,
                             double matchPoints, std::int64_t goals, std::int64_t received, int outcome) {
    auto it = table.find(team);
    if (it == table.end()) {
        // Identifiers of zero or less get no entry, so such a side is dropped while its opponent
        // still counts.
        if (team <= 0) return;
        RankingDayCalculusModel model;
        model.teamId = team;
        model.group = group;
        it = table.emplace(team, std::move(model)).first;
    }
    auto& model = it->second;
    model.points += points;
    model.matchPoints += matchPoints;
    model.playedGames += 1;
    model.goals += goals;
    model.goalsReceived += received;
    // An outcome of -2 matches no branch: the match adds to games played, points and goals but not
    // to won, drawn or lost.
    if (outcome == 0) model.nullGames += 1;
    else if (outcome > 0) model.wonGames += 1;
    else if (outcome < 0 && outcome != -2) model.lostGames += 1;
}

// +1 won, 0 draw, -1 lost, -2 no sign.
int rankingStandingsOutcome(const std::string& sign, bool home) {
    if (sign == "X") return 0;
    // The sign names the winning side, so "1" gives +1 to the home team and -1 to the away team.
    if (sign == "1") return home ? 1 : -1;
    if (sign == "2") return home ? -1 : 1;
    return -2;
}

} // namespace

// Only ever adds to the table, so passing the same matchday twice counts it twice.
void accumulateMatchday(const RLM_Calendario_Incontri& matchday, RankingStandingsTable& table) {
    if (!matchday.calcolata()) return;
    for (const auto& match : matchday.incontri()) {
        // A rest on either side drops the match for both teams.
        if (!match || match->riposo_a() || match->riposo_b()) continue;
        const auto group = match->gruppo();
        if (rankingStandingsKnockOut(group)) continue;
        const auto [homeGoals, awayGoals] = match->score();
        const auto sign = match->segno();
        rankingStandingsAddSide(table, match->id_squadra_a(), group, match->punti_cla_a(), match->punti_a(), homeGoals, awayGoals,
                                rankingStandingsOutcome(sign, true));
        // The goals are swapped for the away team: a 2-1 match adds 2 scored and 1 conceded at
        // home, 1 scored and 2 conceded away.
        rankingStandingsAddSide(table, match->id_squadra_b(), group, match->punti_cla_b(), match->punti_b(), awayGoals, homeGoals,
                                rankingStandingsOutcome(sign, false));
    }
}

// Both ends of the range are included and compare with the league matchday. Without a calendar, or
// with `fromDay` above `toDay`, the table stays empty.
RankingStandingsTable accumulateStandings(const RLM_Competizioni& competition, std::int64_t fromDay, std::int64_t toDay) {
    RankingStandingsTable table;
    if (auto calendar = RLM_Calendario::forCompetition(competition.id()))
        for (const auto& day : calendar->calendario_incontri())
            if (day && day->giornata_lega() >= fromDay && day->giornata_lega() <= toDay) accumulateMatchday(*day, table);
    // The stored bonus and penalty are the season's: once, whatever the range.
    const bool oneVersusAll = rankingStandingsType(competition) == CompetitionType::oneVersusAll;
    for (const auto& row : competition.squadre()) {
        if (!row) continue;
        auto it = table.find(row->id());
        if (it == table.end()) continue;
        const double adjustment = row->b() - row->pen();
        // One-versus-all ranks by sums, so the adjustment goes there unrounded. Elsewhere it goes
        // to whole points and the cast drops the fraction: 1.5 adds 1 and -1.5 takes away 1.
        if (oneVersusAll) it->second.matchPoints += adjustment;
        else it->second.points += static_cast<std::int64_t>(adjustment);
    }
    return table;
}

std::optional<std::int64_t> rankingLastCalculatedLeagueDay(std::int64_t competitionId) {
    auto day = latestCalculated(std::nullopt, competitionId == 0 ? std::nullopt : std::optional<std::int64_t>(competitionId));
    if (!day) return std::nullopt;
    return day->giornata_lega();
}

std::vector<RankingSection> storedStandingSections(const RLM_Competizioni& competition,
                                                   const rx::BehaviorRelay<RankingSortModel>& sortingRelay) {
    const auto type = rankingStandingsType(competition);
    const bool grouped = rankingStandingsGrouped(type);
    const auto rows = rankingStandingsRows(competition);
    RankingStandingsExtremes extremes;
    std::set<double> distinct;
    for (const auto& row : rows) {
        // Without groups all values share the "-" bucket, and bounds() reads the overall pair
        // instead.
        extremes.add(grouped ? row->gr() : "-", row->s_p());
        distinct.insert(row->s_p());
    }
    extremes.finish(distinct.size());
    std::vector<RankingSection> sections;
    for (const auto& row : rows) {
        const auto [highest, lowest] = extremes.bounds(grouped, row->gr());
        rankingStandingsPlace(sections, RankingSectionViewModel(*row, type, sortingRelay),
                              RankingCellViewModel(*row, type, highest, lowest));
    }
    return sections;
}

// Totals and ranks are worked out from the calendar, but the output follows the stored rows. Rows
// therefore leave here in stored order with their position attached; rankingSortedSections does
// the visible ordering.
std::vector<RankingSection> computedStandingSections(const RLM_Competizioni& competition, std::int64_t fromDay,
                                                     std::int64_t toDay,
                                                     const rx::BehaviorRelay<RankingSortModel>& sortingRelay) {
    const auto type = rankingStandingsType(competition);
    const bool grouped = rankingStandingsGrouped(type);
    const auto table = accumulateStandings(competition, fromDay, toDay);
    const auto rows = rankingStandingsRows(competition);

    // Per group key, the totals in the stored order of the teams (then any
    // team of the calendar that has no stored row), ranked by a stable sort.
    std::map<std::string, std::vector<const RankingDayCalculusModel*>> byKey;
    std::set<std::int64_t> taken;
    // The gathered pointers refer to entries of `table`, which is const and outlives them. `taken`
    // lets the second pass skip teams the first has already added.
    auto gather = [&](const RankingDayCalculusModel& model) {
        if (!taken.insert(model.teamId).second) return;
        byKey[grouped ? model.group : "-"].push_back(&model);
    };
    for (const auto& row : competition.squadre())
        if (row)
            if (auto it = table.find(row->id()); it != table.end()) gather(it->second);
    // Teams without a stored row still take a place in the ranking although no row is built for
    // them, so the printed positions can skip a number.
    for (const auto& [id, model] : table) gather(model);

    std::map<std::string, std::map<std::int64_t, std::int64_t>> ranks;
    for (auto& [key, models] : byKey) {
        std::stable_sort(models.begin(), models.end(), [](const RankingDayCalculusModel* a, const RankingDayCalculusModel* b) {
            // Two teams on 10 points with sums of 700.5 and 698 are split by the sum; goal
            // difference is read only when both are equal.
            if (a->points != b->points) return a->points > b->points;
            if (a->matchPoints != b->matchPoints) return a->matchPoints > b->matchPoints;
            return a->goals - a->goalsReceived > b->goals - b->goalsReceived;
        });
        auto& positions = ranks[key];
        // Positions run 1, 2, 3 without sharing, so two fully equal teams still get different
        // numbers.
        for (std::size_t k = 0; k < models.size(); ++k) positions[models[k]->teamId] = static_cast<std::int64_t>(k + 1);
    }

    RankingStandingsExtremes extremes;
    std::set<double> distinct;
    for (const auto& [id, model] : table) {
        extremes.add(model.group, model.matchPoints);
        distinct.insert(model.matchPoints);
    }
    extremes.finish(distinct.size());

    std::vector<RankingSection> sections;
    for (const auto& row : rows) {
        const auto key = grouped ? row->gr() : std::string("-");
        std::optional<RankingDayCalculusModel> statistics;
        if (auto it = table.find(row->id()); it != table.end()) statistics = it->second;
        std::optional<std::int64_t> position;
        // The ranks are keyed by the group text of the matches, so a grouped row finds its
        // position only when its `gr` is the same text.
        if (auto group = ranks.find(key); group != ranks.end())
            if (auto it = group->second.find(row->id()); it != group->second.end()) position = it->second;
        const auto [highest, lowest] = extremes.bounds(grouped, row->gr());
        rankingStandingsPlace(sections, RankingSectionViewModel(*row, type, sortingRelay),
                              RankingCellViewModel(*row, statistics, position, type, highest, lowest));
    }
    return sections;
}

} // namespace drovo
