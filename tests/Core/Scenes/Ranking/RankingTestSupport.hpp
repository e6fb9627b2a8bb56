/*
 * Turns short tables of team rows and match days into stored database objects, so that a test can
 * state a competition in a few lines. storeRanking writes the detail with its calendar and then
 * the league with the competition; storedCompetition reads it back for the builders, and
 * makeRankingCurrent makes it the one the application shows. Storing therefore has to come first.
 * column and teams flatten a built section into text lists for comparison, and one relay per test
 * carries the sort state that its sections share.
 */
#pragma once
// Fixture of the standings tests: the calendar fixture (a real database file
// in a private folder, the virtual clock, a login of league 12) with builders
// of a competition's stored standings rows and of its calendar's matches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Scenes/Calendar/CalendarTestSupport.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Scenes/Ranking/RankingStandings.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo::test {

// Tests fill this by position, so the order of the fields is part of its use: {1, 1, 0, 0, "-", 2,
// 0.5} sets b to 2 and pen to 0.5. Add new fields at the end, or existing tables change their
// meaning without a compile error. Rows that keep the default gr all land in one section.
struct RankingRow {
    std::int64_t id = 0;
    std::int64_t pos = 0;
    double p = 0;
    double s_p = 0;
    std::string gr = "-";
    double b = 0;
    double pen = 0;
    std::int64_t g = 0;
    // Won, drawn, lost, goals scored and conceded.
    std::int64_t v = 0;
    std::int64_t n = 0;
    std::int64_t pr = 0;
    std::int64_t gf = 0;
    std::int64_t gs = 0;
};

// Filled by position too. {4, 5, 66, 66, 1, 1, "1-1", "X", "B"} is a draw in group B with 66
// points on each side and 1 standings point each. Nothing checks that result, sign and points
// agree, so a table has to keep them consistent itself.
struct RankingMatch {
    std::int64_t home = 0;
    std::int64_t away = 0;
    double homePoints = 0;
    double awayPoints = 0;
    // What the result is worth in the standings, 3 and 0 for a win or 1 and 1 for a draw;
    // homePoints and awayPoints are the scores that add up to a team's sum.
    std::int64_t homeStandingPoints = 0;
    std::int64_t awayStandingPoints = 0;
    std::string result = "0-0";
    std::string sign = "X";
    std::string group;
    // The home team rests and has no opponent; the tests give -1 as the away team.
    bool rest = false;
};

// With calculated false the matches are still stored, which lets a test show that they are not
// counted.
struct RankingDay {
    std::int64_t leagueDay = 1;
    bool calculated = true;
    std::vector<RankingMatch> matches;
};

// A win by `goals` to 0 (3 points to the winner).
inline RankingMatch rankingWin(std::int64_t winner, std::int64_t loser, double winnerPoints, double loserPoints, int goals = 1,
                               std::string group = "") {
    // The winner is always the home side, hence the sign "1" and the result written as goals to 0:
    // goals 2 gives "2-0". The two scores are free, so a win at 66 to 66 is possible.
    return {winner, loser, winnerPoints, loserPoints, 3, 0, std::to_string(goals) + "-0", "1", std::move(group)};
}

class RankingTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // The standard defaults outlive a single test, so the key is removed both before and
        // after: a value left behind would change the layout another test starts with.
        fnd::UserDefaults::standard().removeObject("is_ranking_compressed");
    }
    void TearDown() override {
        fnd::UserDefaults::standard().removeObject("is_ranking_compressed");
        CalendarTest::TearDown();
    }

    // Competition `id` of league 12 with its standings rows (in the league's
    // profile) and its detail with a calendar of those days; Serie A day = league day + 2.
    static void storeRanking(std::int64_t id, CompetitionType type, const std::vector<RankingRow>& rows,
                             const std::vector<RankingDay>& days) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = id;
        detail->id_lega = 12;
        detail->nome = "Competition " + std::to_string(id);
        detail->tipo = toRaw(type);
        auto calendar = std::make_shared<RLM_Calendario>();
        calendar->id = id;
        // Counts on across the days, so that each match of the competition gets its own key: the
        // first match of day 2 after one match on day 1 is "1_m2".
        int matchNumber = 0;
        for (const auto& day : days) {
            auto storedDay = std::make_shared<RLM_Calendario_Incontri>();
            storedDay->id = std::to_string(id) + "_" + std::to_string(day.leagueDay);
            storedDay->giornata_lega = day.leagueDay;
            storedDay->giornata_serie_a = day.leagueDay + 2;
            storedDay->calcolata = day.calculated;
            for (const auto& match : day.matches) {
                auto m = std::make_shared<RLM_Calendario_Incontri_Incontri>();
                m->pk = std::to_string(id) + "_m" + std::to_string(++matchNumber);
                m->id_competizione = id;
                m->id_squadra_a = match.home;
                m->id_squadra_b = match.away;
                m->riposo_b = match.rest;
                m->punti_a = match.homePoints;
                m->punti_b = match.awayPoints;
                m->punti_cla_a = match.homeStandingPoints;
                m->punti_cla_b = match.awayStandingPoints;
                m->risultato = match.result;
                m->segno = match.sign;
                m->gruppo = match.group;
                storedDay->incontri.append(m);
            }
            calendar->calendario_incontri.append(storedDay);
        }
        // Set even when there are no days: such a competition has an empty calendar, not a missing
        // one.
        detail->calendario = calendar;
        RealmManager::shared().saveObject(detail);

        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = id;
        competition->id_lega = 12;
        competition->tipo = toRaw(type);
        competition->nome = "Competition " + std::to_string(id);
        for (const auto& r : rows) {
            auto row = std::make_shared<RLM_Competizioni_Squadre>();
            row->id = r.id;
            row->pos = r.pos;
            row->p = r.p;
            row->s_p = r.s_p;
            row->gr = r.gr;
            row->b = r.b;
            row->pen = r.pen;
            row->g = r.g;
            row->v = r.v;
            row->n = r.n;
            row->pr = r.pr;
            row->gf = r.gf;
            row->gs = r.gs;
            competition->squadre.append(row);
        }
        auto realm = RealmManager::shared().realm();
        auto league = realm->object<RLM_Lega>(odb::PropertyValue(std::int64_t{12}));
        // The league is saved as a new object whose list is rebuilt: the other stored competitions
        // are carried over, so that a test can store several, and the one with the same id is left
        // out, so that storing it again replaces it instead of listing it twice.
        auto updated = std::make_shared<RLM_Lega>();
        updated->id = 12;
        if (league)
            for (const auto& other : league->competizioni())
                if (other && other->id() != id) updated->competizioni.append(other);
        updated->competizioni.append(competition);
        RealmManager::shared().saveObject(updated);
    }

    // Can return null, while the tests dereference the result at once: store the competition
    // first.
    static std::shared_ptr<RLM_Competizioni> storedCompetition(std::int64_t id) {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(id)) : nullptr;
    }

    // Makes the stored competition current in the login and the context, the user's team `teamId`.
    static void makeRankingCurrent(std::int64_t id, std::int64_t teamId = 0) {
        auto realm = RealmManager::shared().realm();
        // The team is written to the login before the context is loaded and switched. The queue
        // run at the end then delivers the switch to view models that are already subscribed.
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_squadra = teamId; });
        LeagueInfo::shared().load();
        LeagueInfo::shared().switchCompetition(*storedCompetition(id));
        dispatch::TestMode::runUntilIdle();
    }

    // One text of each row of a section, in order.
    template <class F>
    static std::vector<std::string> column(const RankingSection& section, F field) {
        // Keeps the order of the items, so that a comparison checks the order as well as the
        // texts.
        std::vector<std::string> out;
        for (const auto& row : section.items) out.push_back(field(row));
        return out;
    }
    static std::vector<std::string> teams(const RankingSection& section) {
        return column(section, [](const RankingCellViewModel& r) { return std::to_string(r.teamIdentifier); });
    }

    // gtest builds a new fixture object for each test, so a sort accepted in one test cannot reach
    // the next.
    rx::BehaviorRelay<RankingSortModel> relay{RankingSortModel{}};
};

} // namespace drovo::test
