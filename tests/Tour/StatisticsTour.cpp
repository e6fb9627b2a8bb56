// The league's statistics and a player's figures as a person reads them: the
// comparison's last five results coloured by outcome, the top team's malus
// (a sending-off counts) and its players' home games, a player's card with
// his age and each detail's caption, and the line-up editor's chances of
// playing, each player's own, with a bench rule that adds up.
#include "TourSupport.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "SampleBackend/Replies.hpp"

namespace drovo::tour {
namespace statistics_tour_detail {

// The player of that name among the ids (names repeat across the clubs).
const sample::Player* named(const sample::Season& season, const std::vector<int>& among, const std::string& name) {
    for (int id : among)
        if (const auto* p = season.player(id); p && p->name == name) return p;
    return nullptr;
}

// The player of that name when no other has it.
const sample::Player* onlyNamed(const sample::Season& season, const std::string& name) {
    const sample::Player* found = nullptr;
    for (const auto& p : season.players())
        if (p.name == name) {
            if (found) return nullptr;
            found = &p;
        }
    return found;
}

// The outcome colour of a comparison strip's slot, as the screen paints it.
ui::RGBA signColour(const std::string& sign) {
    if (sign == "V") return {158 / 255.0, 233 / 255.0, 154 / 255.0};
    if (sign == "P") return {227 / 255.0, 114 / 255.0, 115 / 255.0};
    if (sign == "N") return {188 / 255.0, 210 / 255.0, 238 / 255.0};
    return {236 / 255.0, 237 / 255.0, 241 / 255.0};
}

bool near(const ui::RGBA& a, const ui::RGBA& b) {
    return std::abs(a.red - b.red) < 0.03 && std::abs(a.green - b.green) < 0.03 && std::abs(a.blue - b.blue) < 0.03;
}

// A team's outcome on a round of the competition as calculated ("-" without a match).
std::string signOf(const sample::Competition& competition, int team, int round) {
    for (const auto& m : competition.matches) {
        if (m.round != round || !m.played || (m.teamA != team && m.teamB != team)) continue;
        const int mine = m.teamA == team ? m.goalsA : m.goalsB, theirs = m.teamA == team ? m.goalsB : m.goalsA;
        return mine > theirs ? "V" : mine == theirs ? "N" : "P";
    }
    return "-";
}

// Whole years from a "YYYY-MM-DD" birth date to a moment (epoch milliseconds).
int ageAt(const std::string& birth, std::int64_t at) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(birth.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return -1;
    const std::time_t seconds = static_cast<std::time_t>(at / 1000);
    std::tm now{};
    gmtime_r(&seconds, &now);
    return now.tm_year + 1900 - y - (m > now.tm_mon + 1 || (m == now.tm_mon + 1 && d > now.tm_mday) ? 1 : 0);
}

} // namespace statistics_tour_detail

using statistics_tour_detail::named;
using statistics_tour_detail::onlyNamed;

TEST_F(TourTest, TheStatisticsAndAPlayersFiguresTellTheSeasonAsTheLeaguesRulesCountIt) {
    const auto& season = backend().season();
    const auto& league = *season.league(7);
    const int lastPlayed = sample::Season::currentDay - 1;
    const auto& roster = league.team(70)->roster;
    login();

    // The comparison: each strip's five slots are the team's last five results, the latest first.
    openFromSideMenu("Statistiche");
    run("tap CONFRONTI");
    auto comparison = run("wait 3");
    ASSERT_EQ(comparison.name(), "StatisticsComparisonsController") << comparison.text;
    const auto rightName = comparison.textsOf("StatisticsComparisonsController.rightTeamName");
    ASSERT_EQ(rightName.size(), 1u) << comparison.text;
    int rightTeam = 0;
    for (const auto& team : league.teams)
        if (team.name == rightName.front()) rightTeam = team.id;
    ASSERT_NE(rightTeam, 0) << comparison.text;
    const auto calculated = sample::calculatedCompetition(season, backend().state(), league, league.competitions.front());
    const auto picture = shot("comparison.png");
    ASSERT_GT(picture.width, 0);
    const auto screen = shownRectsOf(comparison, "#StatisticsComparisonsController.scrollView");
    ASSERT_FALSE(screen.empty()) << comparison.text;
    const double scale = picture.width / screen.front().size.width;
    std::vector<std::string> outcomes;
    for (const auto& [strip, team] : {std::pair{std::string("leftLastFive"), 70}, {std::string("rightLastFive"), rightTeam}}) {
        const auto rects = shownRectsOf(comparison, "#StatisticsComparisonsController." + strip);
        ASSERT_EQ(rects.size(), 1u) << comparison.text;
        const auto& r = rects.front();
        const double slot = (r.size.width - 4 * 4) / 5;
        for (int i = 0; i < 5; ++i) {
            const auto sign = statistics_tour_detail::signOf(calculated, team, lastPlayed - i);
            outcomes.push_back(sign);
            const int x = static_cast<int>((r.origin.x + i * (slot + 4) + slot / 2) * scale);
            const int y = static_cast<int>((r.origin.y + r.size.height / 2) * scale);
            EXPECT_TRUE(statistics_tour_detail::near(picture.pixel(x, y), statistics_tour_detail::signColour(sign)))
                << strip << " slot " << i << " (round " << lastPlayed - i << ", " << sign << ")";
        }
    }
    EXPECT_NE(std::count(outcomes.begin(), outcomes.end(), "-"), static_cast<long>(outcomes.size()));
    run("back");
    run("wait 1");

    // The top team: each player's malus is his bookings, sendings-off, own
    // goals and goals conceded as the league's options count them.
    run("tap TOPTEAM");
    const auto top = run("wait 3");
    ASSERT_EQ(top.name(), "StatisticsTopTeamController") << top.text;
    const auto names = top.textsOf("StatisticsTopTeamCell.name");
    const auto malus = top.textsOf("StatisticsTopTeamCell.malus");
    ASSERT_EQ(names.size(), malus.size()) << top.text;
    ASSERT_GE(names.size(), 5u) << top.text;
    int sentOff = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto* player = named(season, roster, names[i]);
        ASSERT_TRUE(player) << names[i];
        double expected = 0;
        for (const auto& g : player->grades) {
            if (g.minutes == 0 || sample::Season::stateOf(g.day) != sample::DayState::played) continue;
            expected += 0.5 * g.yellow + 1.0 * g.red + 2.0 * g.ownGoals + 1.0 * g.conceded;
            sentOff += g.red;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", expected);
        EXPECT_EQ(malus[i], text) << names[i];
    }
    EXPECT_GT(sentOff, 0) << "a player of the top team was sent off\n" << top.text;
    run("back");
    run("wait 1");

    // Appearances at home: the matches a player played where his club was at home.
    run("tap PRESENZE");
    run("wait 3");
    const auto homeGames = run("tap CASA");
    const auto listed = homeGames.textsOf("StatisticsPlayersAttendanceCell.name");
    const auto played = homeGames.textsOf("StatisticsPlayersAttendanceCell.gamesPlayed");
    ASSERT_FALSE(listed.empty()) << homeGames.text;
    ASSERT_EQ(listed.size(), played.size()) << homeGames.text;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto* player = named(season, roster, listed[i]);
        ASSERT_TRUE(player) << listed[i];
        int atHome = 0, all = 0;
        for (const auto& g : player->grades) {
            if (g.minutes == 0 || sample::Season::stateOf(g.day) != sample::DayState::played) continue;
            ++all;
            for (const auto* m : season.matchesOf(g.day)) atHome += m->home == player->clubId;
        }
        EXPECT_EQ(played[i], std::to_string(atHome)) << listed[i];
        // Clubs play about half of their matches at home: not nearly all of them.
        if (all >= 8) {
            EXPECT_LE(atHome * 4, all * 3) << listed[i] << ": " << atHome << " at home of " << all;
        }
    }
    run("back");
    run("wait 1");
    run("back");
    run("wait 1");

    // A player's card: his age to today and each detail under its caption.
    auto list = openFromSideMenu("Lista giocatori");
    const sample::Player* player = nullptr;
    for (const auto& name : list.textsOf("PlayersListCell.nameLabel"))
        if (!player) player = onlyNamed(season, name);
    ASSERT_TRUE(player) << list.text;
    run("tap " + player->name);
    const auto card = run("wait 3");
    ASSERT_EQ(card.name(), "PlayerDetailController") << card.text;
    EXPECT_EQ(
        card.textsOf("PlayerDetail.age"),
        std::vector<std::string>{std::to_string(statistics_tour_detail::ageAt(player->birthDate, sample::SampleBackend::now()))})
        << card.text;
    EXPECT_EQ(card.textsOf("PlayerDetail.foot"), std::vector<std::string>{player->foot == "destro" ? "Destro" : "Sinistro"})
        << card.text;
    EXPECT_EQ(card.textsOf("PlayerDetail.height"), std::vector<std::string>{std::to_string(player->height)}) << card.text;
    for (const auto& caption : {"Età", "Piede", "Altezza (cm)", "Quotazione"})
        EXPECT_TRUE(card.shows(caption)) << caption << "\n" << card.text;
    run("back");
    run("wait 1");
    run("back");
    run("wait 1");

    // The line-up editor: a starter's alternatives each with his own chance of
    // playing, higher for one who played more of the last matchdays.
    run("tap Home");
    run("scroll DashboardController.collectionView 300");
    run("wait 1");
    run("tap Schiera la formazione");
    const auto editor = run("wait 3");
    ASSERT_EQ(editor.name(), "SetLineupController") << editor.text;
    const auto starters = editor.textsOf("SetLineupFieldPlayerCell.name");
    ASSERT_GE(starters.size(), 2u) << editor.text;
    run("tap " + starters[1]);
    const auto choices = run("wait 2");
    const auto offered = choices.textsOf("SetLineupChoosePlayerCell.name");
    const auto chances = choices.textsOf("SetLineupPlayerDetailsView.percentageLabel");
    ASSERT_EQ(offered.size(), chances.size()) << choices.text;
    std::map<int, std::vector<int>> byAppearances;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const auto* p = named(season, roster, offered[i]);
        ASSERT_TRUE(p) << offered[i];
        int recent = 0;
        for (int d = lastPlayed; d > lastPlayed - 10; --d)
            if (const auto* g = p->gradeOf(d); g && g->minutes > 0) ++recent;
        byAppearances[recent].push_back(std::stoi(chances[i]));
    }
    ASSERT_GE(byAppearances.size(), 2u) << "players of different appearances\n" << choices.text;
    int lastHighest = -1;
    for (const auto& [recent, shown] : byAppearances) {
        EXPECT_GT(*std::min_element(shown.begin(), shown.end()), lastHighest) << recent << " of the last 10\n" << choices.text;
        lastHighest = *std::max_element(shown.begin(), shown.end());
    }
    run("back");
    run("wait 1");

    // The bench rule: as many on the bench as its order names, role by role.
    run("tap SetLineupController.benchInfoButton");
    const auto bench = run("wait 2");
    EXPECT_EQ(bench.textsOf("SetLineupBenchInfoController.totalLabel"), std::vector<std::string>{"7"}) << bench.text;
    int roles = 0;
    for (const auto* outlet : {"gkLabel", "defendersLabel", "midfieldersLabel", "attackersLabel"})
        for (const auto& count : bench.textsOf(std::string("SetLineupBenchInfoController.") + outlet)) roles += std::stoi(count);
    EXPECT_EQ(roles, 7) << bench.text;
}

} // namespace drovo::tour
