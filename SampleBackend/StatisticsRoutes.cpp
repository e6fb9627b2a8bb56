// Players and figures: the players list, a team's players' statistics, its
// best line-up, the head-to-head of two teams, and the weekly pools.
#include "SampleBackend/SampleBackend.hpp"

#include <algorithm>

#include "SampleBackend/Replies.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace statistics_routes_detail {

// Sums for one side, home or away, of a single player. The votes are kept as a plain sum and
// divided only in average(), so adding a grade never needs the earlier mean.
struct Tally {
    int played = 0, yellow = 0, red = 0, own = 0, goals = 0, conceded = 0, saved = 0, assists = 0;
    // The malus is summed just as malus() returns it; a route that wants another sign flips it
    // when it writes the reply.
    double votes = 0, bonus = 0, malus = 0;
};

// Home and away figures of a player over the played matchdays.
std::pair<Tally, Tally> tallies(const Season& season, const Player& p) {
    // Both start at zero through the member defaults, so a player without a counted grade yields
    // two empty tallies rather than an error.
    Tally home, away;
    for (const auto& g : p.grades) {
        // A grade counts only with minutes on the pitch and on a matchday in the played state, so
        // a day in any other state leaves the averages untouched.
        if (g.minutes == 0 || Season::stateOf(g.day) != DayState::played) continue;
        bool atHome = false;
        // The grade does not say where the match was, so the day's matches are searched for one
        // with the player's club at home. If none is found the grade goes to the away side, also
        // when the club has no match that day.
        for (const auto* m : season.matchesOf(g.day))
            if (m->home == p.clubId) atHome = true;
        Tally& t = atHome ? home : away;
        t.played++, t.yellow += g.yellow, t.red += g.red, t.own += g.ownGoals, t.goals += g.goals;
        t.conceded += g.conceded, t.saved += g.penaltiesSaved, t.assists += g.assists, t.votes += g.vote;
        t.bonus += g.bonus(), t.malus += g.malus();
    }
    // Home comes first; callers unpack the pair by position as h and a, so the order must not
    // change.
    return {home, away};
}

// The season's events by kind, element k the count of kind k (warned,
// banned, goal made, goal suffered, saved penalty, then the kinds the demo
// does not tell, own goal at 7 and assist at 13).
json eventCounts(const Tally& h, const Tally& a) {
    json out = json::array();
    // All fifteen places are filled with 0 before any is set. Assigning by index to a shorter
    // array would pad the gaps with null, and kinds without a figure here must read as 0.
    for (int k = 0; k < 15; ++k) out.push_back(0);
    out[0] = h.yellow + a.yellow;
    out[1] = h.red + a.red;
    out[2] = h.goals + a.goals;
    out[3] = h.conceded + a.conceded;
    out[4] = h.saved + a.saved;
    out[7] = h.own + a.own;
    out[13] = h.assists + a.assists;
    return out;
}

// The mean vote to two decimals: votes of 19 over 3 matches give 6.333, times 100 and rounded 633,
// so 6.33. With nothing played the result is 0, which avoids a division by zero.
double average(const Tally& t) { return t.played ? std::round(t.votes / t.played * 100) / 100 : 0; }

} // namespace statistics_routes_detail

// Fills the table by path; an entry already under the same path is replaced. The handlers capture
// nothing and take league, season and state from the call, and the names listed at the end of an
// entry are the parameters its handler reads.
void addStatisticsRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace statistics_routes_detail;
    // Season data the update check fetches before anyone has signed in.
    routes["v1_calciatori/lista"] = {Access::open, [](Call& call) { return call.backend.playersList(); }};
    // One row for each roster player, in roster order. Keys ending in _c carry the home figure and
    // those ending in _f the away one, both from tallies().
    routes["v1_Statistiche/Statistiche"] = {
        Access::league,
        [](Call& call) {
            const auto& team = teamNamed(call, "id_squadra");
            const auto& season = call.backend.season();
            json out = json::array();
            for (int id : team.roster) {
                const Player* p = season.player(id);
                // A roster id the season does not know is left out, so the reply can have fewer
                // rows than the roster has ids.
                if (!p) continue;
                const auto [h, a] = tallies(season, *p);
                // May be null; the row then carries an empty club name instead of failing.
                const Club* club = season.club(p->clubId);
                out.push_back({{"id_c", p->id},
                               {"n", p->name},
                               {"s", club ? club->name : ""},
                               {"r", call.league->velandra ? p->velandraRoles : p->classicRole},
                               {"g_c", h.played},
                               {"g_f", a.played},
                               {"vt", p->averageVote()},
                               {"vt_c", average(h)},
                               {"vt_f", average(a)},
                               {"amm_c", h.yellow},
                               {"amm_f", a.yellow},
                               {"esp_c", h.red},
                               {"esp_f", a.red},
                               {"au_c", h.own},
                               {"au_f", a.own},
                               {"gf_c", h.goals},
                               {"gf_f", a.goals},
                               {"gs_c", h.conceded},
                               {"gs_f", a.conceded},
                               {"rp_c", h.saved},
                               {"rp_f", a.saved},
                               {"rs_c", 0},
                               {"rs_f", 0},
                               {"rf_c", 0},
                               {"rf_f", 0},
                               {"ass_c", h.assists},
                               {"ass_f", a.assists},
                               {"asss_c", 0},
                               {"asss_f", 0},
                               {"assg_c", 0},
                               {"assg_f", 0},
                               {"tit_c", h.played},
                               {"tit_f", a.played},
                               {"pan_c", 0},
                               {"pan_f", 0},
                               {"tri_c", 0},
                               // Malus points go out negative: the application adds them to the grades.
                               {"tri_f", 0},
                               {"b_c", h.bonus},
                               {"b_f", a.bonus},
                               {"m_c", -h.malus},
                               {"m_f", -a.malus},
                               {"gdv_c", 0},
                               {"gdv_f", 0},
                               {"gdp_c", 0},
                               {"gdp_f", 0}});
            }
            return out;
        },
        false,
        {"id_squadra"}};
    // Picks each role on its own: gather the roster's players of that role, sort them, take the
    // first few. The role is the classic one in every league, because the shape is written in
    // those letters.
    routes["v1_Statistiche/TopTeam"] = {Access::league,
                                        [](Call& call) {
                                            const auto& team = teamNamed(call, "id_squadra");
                                            const auto& season = call.backend.season();
                                            // The best 4-3-3 of the roster (a module the league allows) by average fantasy vote.
                                            const std::pair<const char*, int> shape[] = {{"P", 1}, {"D", 4}, {"C", 3}, {"A", 3}};
                                            json players = json::array();
                                            // Summed unrounded over the picked players and rounded
                                            // once at the end, so small rounding errors do not add
                                            // up.
                                            double total = 0;
                                            for (const auto& [role, count] : shape) {
                                                std::vector<const Player*> ofRole;
                                                for (int id : team.roster)
                                                    if (const Player* p = season.player(id); p && p->classicRole == role)
                                                        ofRole.push_back(p);
                                                // The stable sort keeps players with equal averages
                                                // in roster order, so the same roster and grades
                                                // give the same line-up on each request.
                                                std::stable_sort(ofRole.begin(), ofRole.end(),
                                                                 [](const Player* a, const Player* b) {
                                                                     // The comparison must stay strict: with >= two equal
                                                                     // players would each come before the other, which
                                                                     // the sort does not permit.
                                                                     return a->averageFantasyVote() > b->averageFantasyVote();
                                                                 });
                                                // Stops at the count or at the end of the list,
                                                // whichever comes first. A roster with two defenders
                                                // gives two entries for "D", so the team may have
                                                // fewer than eleven players while "m" stays "433".
                                                for (int i = 0; i < count && i < static_cast<int>(ofRole.size()); ++i) {
                                                    const Player* p = ofRole[static_cast<std::size_t>(i)];
                                                    const auto [h, a] = tallies(season, *p);
                                                    const Club* club = season.club(p->clubId);
                                                    total += p->averageFantasyVote();
                                                    players.push_back({{"r", p->classicRole},
                                                                       {"nome", p->name},
                                                                       {"voto", p->averageVote()},
                                                                       {"fv", p->averageFantasyVote()},
                                                                       {"tot_B", h.bonus + a.bonus},
                                                                       {"tot_M", h.malus + a.malus},
                                                                       {"sq", club ? club->code : ""},
                                                                       {"id_c", p->id},
                                                                       {"seq", eventCounts(h, a)}});
                                                }
                                            }
                                            return json{{"m", "433"}, {"tot", std::round(total * 100) / 100}, {"team", players}};
                                        },
                                        false,
                                        {"id_squadra"}};
    // Sets two teams side by side, one row per round. Each side is worked out separately by
    // figures(), so the teams need not have met in that round.
    routes["v1_statistiche/confronto"] = {
        Access::league,
        [](Call& call) {
            const auto& first = teamNamed(call, "id_squadra_a");
            const auto& second = teamNamed(call, "id_squadra_b");
            const auto competition = calculatedCompetition(call, competitionNamed(call, "id_competizione"));
            // Every round of the competition, in order: each team's own match of
            // the day, its competition points and its fantasy points; a round not
            // calculated, or one a team does not play, has no outcome.
            auto figures = [&](int team, int round) {
                // The row for a round without an outcome; "-" tells it apart from a defeat, which
                // also has 0 points.
                json out{{"id", team}, {"punti", 0}, {"somma_punti", 0}, {"segno", "-"}};
                for (const auto& m : competition.matches) {
                    if (m.round != round || !m.played || (m.teamA != team && m.teamB != team)) continue;
                    // The team may stand on either side of the match, so goals and points are read
                    // from its own point of view.
                    const bool isA = m.teamA == team;
                    const int goals = isA ? m.goalsA : m.goalsB, against = isA ? m.goalsB : m.goalsA;
                    // With goals 2 to 1 team A gets 3 and "V" while team B gets 0 and "P"; at 1 to
                    // 1 both get 1 and "N".
                    out["punti"] = goals > against ? 3 : goals == against ? 1 : 0;
                    // Fantasy points to one decimal: 71.25 becomes 712.5, rounds to 713 and goes
                    // out as 71.3.
                    out["somma_punti"] = std::round((isA ? m.pointsA : m.pointsB) * 10) / 10;
                    out["segno"] = goals > against ? "V" : goals == against ? "N" : "P";
                }
                return out;
            };
            json out = json::array();
            // Rounds are numbered from 1 while the list starts at 0, so index 0 is round 1. Only
            // the length of roundDays is used here.
            for (std::size_t i = 0; i < competition.roundDays.size(); ++i) {
                const int round = static_cast<int>(i + 1);
                out.push_back({{"giornata", round},
                               {"calcolata", roundCalculated(call.backend.state(), *call.league, competition, round)},
                               {"sq_a", figures(first.id, round)},
                               {"sq_b", figures(second.id, round)}});
            }
            return out;
        },
        false,
        {"id_squadra_a", "id_squadra_b", "id_competizione"}};
    routes["v1_legaschedina/archivio"] = {Access::league, [](Call& call) {
                                              // A local copy of the league's coupons, with an
                                              // empty array as the fallback. The keys added below
                                              // go into the reply alone and are not written back
                                              // to the state.
                                              json out = call.backend.state().get(
                                                  json::json_pointer("/pools/" + std::to_string(call.league->id)), json::array());
                                              // Coupons kept by earlier versions lack the stake and the outcome: read as not yet calculated.
                                              for (auto& coupon : out)
                                                  if (coupon.is_object())
                                                      for (const char* key : {"pagato", "calcolata", "vincita"})
                                                          if (!coupon.contains(key)) coupon[key] = 0;
                                              return out;
                                          }};
    // Stores a coupon for the league's user team on the current matchday. The list it appends to
    // is the one the archive route reads, so the path and the keys must stay the same in both.
    routes["v1_legaschedina/gioca"] = {Access::league,
                                       [](Call& call) {
                                           const auto column = call.text("colonna");
                                           // Checked before the state is touched, so a refused
                                           // coupon leaves nothing behind. The test is by
                                           // character: "1X|2" passes, while "1x" or a column with
                                           // a space is refused.
                                           if (column.empty() || column.find_first_not_of("1X2|;") != std::string::npos)
                                               throw Refusal{"SC01", "Schedina non valida"};
                                           call.backend.state().change([&](json& doc) {
                                               auto& list = doc["pools"][std::to_string(call.league->id)];
                                               // The first coupon of a league finds a null here,
                                               // since indexing a missing key creates it empty; it
                                               // is made an array before anything is appended.
                                               if (!list.is_array()) list = json::array();
                                               // The id follows from the list's length before the
                                               // append: 800 for the first coupon, 802 for the
                                               // third. Ids stay distinct only while coupons are
                                               // never removed from the list.
                                               list.push_back({{"id", 800 + static_cast<int>(list.size())},
                                                               {"id_squadra", call.league->userTeamId},
                                                               {"giornata", Season::currentDay},
                                                               {"colonna", column},
                                                               {"colonna_vincente", ""},
                                                               {"vincente", false},
                                                               {"pagato", 1},
                                                               {"calcolata", 0},
                                                               {"vincita", 0}});
                                           });
                                           return json(true);
                                       },
                                       true,
                                       {"colonna"}};
}

} // namespace drovo::sample
