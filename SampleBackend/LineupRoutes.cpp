// Line-ups: the roster with the saved line-up, saving (the user's own team,
// or any team for the administrator), the administrator's list, the match
// detail of a matchday and the projections and simulator.
#include "SampleBackend/SampleBackend.hpp"

#include <algorithm>
#include <set>

#include "SampleBackend/CalculationExtras.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/Scenarios.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace lineup_routes_detail {

std::vector<std::string> texts(const std::vector<int>& ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(std::to_string(id));
    return out;
}

// The league matchday the request names (a competition round), else the current one.
int roundDay(const Competition& competition, std::optional<std::int64_t> round) {
    if (round && *round >= 1 && *round <= static_cast<std::int64_t>(competition.roundDays.size()))
        return competition.roundDays[static_cast<std::size_t>(*round - 1)];
    for (int day : competition.roundDays)
        if (day >= Season::currentDay) return day;
    return competition.roundDays.empty() ? Season::currentDay : competition.roundDays.back();
}

int roundOf(const Competition& competition, int day) {
    for (std::size_t i = 0; i < competition.roundDays.size(); ++i)
        if (competition.roundDays[i] == day) return static_cast<int>(i + 1);
    return 0;
}

json lineupInfo(const Call& call, const Competition& competition, const Lineup& lineup) {
    const auto saved = call.backend.state().get(json::json_pointer(
        "/lineups/" + std::to_string(call.league->id) + "/" + std::to_string(lineup.teamId) + "/" + std::to_string(lineup.day)));
    return {{"id", lineup.teamId * 100 + lineup.day},
            {"giornata_lega", roundOf(competition, lineup.day)},
            {"giornata_serie_a", lineup.day},
            {"modulo", lineup.module},
            {"titolari", texts(lineup.starters)},
            {"panchinari", texts(lineup.bench)},
            {"capitani", saved.is_object() ? saved.value("capitani", json::array()) : json::array()},
            {"visibile", true},
            {"modifica", saved.is_object() ? saved.value("modifica", std::string()) : std::string()},
            {"azione", 0},
            {"id_utente", Season::demoUserId},
            {"is_insert", saved.is_object() && !saved.value("titolari", json::array()).empty()},
            {"tutte_comp", true},
            {"switch", 0},
            {"switchA", 0},
            {"switchB", 0},
            {"switchModulo", ""}};
}

json saveLineup(Call& call, bool admin) {
    const auto& competition = competitionNamed(call, "id_comp");
    const auto& team = teamNamed(call, "id_squadra");
    if (!admin && team.id != call.league->userTeamId) throw Refusal{"FO01", "Puoi inserire la formazione solo della tua squadra"};
    // Only an administrator of the league sets another team's line-up.
    if (admin && !call.backend.isAdministrator(*call.league, call.account) && team.id != call.league->userTeamId)
        throw Refusal{"FO03", "Solo l'amministratore della lega può inserire la formazione di un'altra squadra"};
    const int day = roundDay(competition, call.number("giornata_lega"));
    if (Season::stateOf(day) == DayState::played)
        throw Refusal{"FO02", "La giornata è già stata giocata: formazione non modificabile"};
    // A coach's line-up closes at the matchday's first kick-off, on the back-end's own
    // clock (a request's clock could be set back); the administrators set a forgotten one later.
    const bool administrator = admin && call.backend.isAdministrator(*call.league, call.account);
    if (!administrator && call.backend.ownClock() >= call.backend.season().firstKickOff(day))
        throw Refusal{"FO07", "La giornata è già iniziata: formazione non modificabile"};
    std::vector<int> starters, bench;
    for (const char* key : {"titolari", "panchinari"}) {
        if (!call.body.contains(key) || !call.body[key].is_array()) throw Refusal{"RQ02", std::string("Dato mancante: ") + key};
        for (const auto& v : call.body[key]) {
            if (!v.is_string()) throw Refusal{"FO03", "Formazione non valida"};
            try {
                (std::string(key) == "titolari" ? starters : bench).push_back(std::stoi(v.get<std::string>()));
            } catch (...) {
                throw Refusal{"FO03", "Formazione non valida"};
            }
        }
    }
    std::set<int> seen;
    for (int id : starters) seen.insert(id);
    for (int id : bench) seen.insert(id);
    if (starters.size() != 11 || seen.size() != starters.size() + bench.size())
        throw Refusal{"FO04", "La formazione deve avere undici titolari diversi"};
    const auto roster = holdingsOf(call.backend.state(), *call.league, team).roster;
    for (int id : seen)
        if (std::find(roster.begin(), roster.end(), id) == roster.end())
            throw Refusal{"FO05", "Un calciatore schierato non è nella rosa"};
    const auto module = call.text("modulo");
    const auto options = fixture(call, "options.json");
    const auto allowed =
        options.is_object() ? options.value(json::json_pointer("/data/opzioni_formazioni/moduli"), json::array()) : json::array();
    if (std::find(allowed.begin(), allowed.end(), json(module)) == allowed.end())
        throw Refusal{"FO06", "Il modulo scelto non è ammesso in questa lega"};
    call.backend.state().change([&](json& doc) {
        doc["lineups"][std::to_string(call.league->id)][std::to_string(team.id)][std::to_string(day)] = {
            {"modulo", module},
            {"titolari", call.body["titolari"]},
            {"panchinari", call.body["panchinari"]},
            {"capitani", call.body.value("capitani", json::array())},
            {"modifica", isoDate(call.now())}};
    });
    json ids = json::array();
    // A line-up counts for every competition of the matchday.
    for (const auto& c : call.league->competitions)
        if (c.id == competition.id || roundOf(c, day) > 0) ids.push_back({{"success", true}, {"id_comp", c.id}});
    return {{"ids", ids}};
}

// A grade the match detail reads as "did not play" (the player has no grade, or none yet).
constexpr double noGrade = 56;

// Event counts by position: 1 booking, 2 sending-off, 3 goal, 4 goal
// conceded, 5 penalty saved, 8 own goal, 14 assist.
json eventCounts(const Grade& g) {
    json out = json::array();
    for (int k = 0; k < 16; ++k) out.push_back(0);
    out[0] = g.yellow, out[1] = g.red, out[2] = g.goals, out[3] = g.conceded, out[4] = g.penaltiesSaved;
    out[7] = g.ownGoals, out[13] = g.assists;
    return out;
}

// A line-up player with his grade once the day's grades are known: "U" when
// he was replaced, "E" when he came on for a starter.
json matchPlayer(const Season& season, int id, int day, bool known, const char* status) {
    const Player* p = season.player(id);
    if (!p) return nullptr;
    const Grade* g = p->gradeOf(day);
    const bool played = known && g && g->minutes > 0;
    return {{"id", p->id},
            {"n", p->name},
            {"id_s", p->clubId},
            {"r", p->classicRole},
            {"vt", played ? g->vote : noGrade},
            {"fv", played ? g->fantasyVote() : 0.0},
            {"s", status},
            {"b", played ? eventCounts(*g) : eventCounts(Grade{})}};
}

// The day's grades are known once its matches are over.
bool gradesKnown(const Call& call, int day) {
    const auto state = Season::stateOf(day);
    return state == DayState::played || (state == DayState::current && call.now() >= call.backend.season().dayEnd(day));
}

// A team's side of a match, with what the round's calculation added: its
// extra points in the total and as the first of its other points ("ap"), and
// the default grade of the clubs it gave one.
json matchTeam(const Call& call, int teamId, int day, const CalculationExtras& extras) {
    const auto& season = call.backend.season();
    const auto lineup = lineupFor(season, call.backend.state(), *call.league, teamId, day);
    const bool known = gradesKnown(call, day);
    const auto fielded = known ? season.fielded(lineup, extras.defaultGradeClubs) : Fielded{};
    auto statusOf = [&](int id) {
        for (const auto& [out, in] : fielded.substitutions) {
            if (id == out) return "U";
            if (id == in) return "E";
        }
        return "";
    };
    json players = json::array();
    for (const auto* list : {&lineup.starters, &lineup.bench})
        for (int id : *list)
            if (auto p = matchPlayer(season, id, day, known, statusOf(id)); !p.is_null()) {
                if (known && extras.defaultGradeClubs.contains(p.value("id_s", 0))) {
                    constexpr double defaultGrade = 6;
                    p["vt"] = defaultGrade;
                    p["fv"] = defaultGrade;
                    p["b"] = eventCounts(Grade{});
                }
                players.push_back(p);
            }
    // The other points by kind, the administrator's first; the demo scores no modifier.
    const double bonus = known ? extras.bonusOf(teamId) : 0;
    json otherPoints = json::array({bonus});
    constexpr int otherPointKinds = 10;
    for (int kind = 1; kind < otherPointKinds; ++kind) otherPoints.push_back(0.0);
    // A team that set no line-up sends no module, and the date of none.
    if (lineup.starters.empty())
        return {{"id", teamId},
                {"t", 0.0},
                {"az", 0},
                {"ap", otherPoints},
                {"pl", json::array()},
                {"dt", "0001-01-01T00:00:00"},
                {"v", 1},
                {"sw", 0},
                {"sa", 0},
                {"sb", 0}};
    return {{"id", teamId},
            {"m", lineup.module},
            {"t", std::round((fielded.points + bonus) * 10) / 10},
            {"az", 0},
            {"ap", otherPoints},
            {"pl", players},
            {"dt", isoDate(season.dayStart(day))},
            {"v", 1},
            {"sw", 0},
            {"sa", 0},
            {"sb", 0}};
}

// A knock-out tie settled on penalties: its extra score and each side's takers.
void addShootOut(const Call& call, const Competition& competition, const FantasyMatch& match, json& formation) {
    const auto& season = call.backend.season();
    const auto& state = call.backend.state();
    const auto shootOut =
        scenarios::shootOutOf(season, competition, match, lineupFor(season, state, *call.league, match.teamA, match.day),
                              lineupFor(season, state, *call.league, match.teamB, match.day));
    if (!shootOut) return;
    formation["rsr"] = scenarios::postResult(*shootOut);
    formation["sq"][0]["rg"] = scenarios::takersJson(shootOut->home);
    formation["sq"][1]["rg"] = scenarios::takersJson(shootOut->away);
}

// A rank of 55 and above is a marker ("did not play", "no grade"), never a grade.
constexpr double firstMarkerRank = 55;

// One side of a projection: the eleven on the field score their grade and
// bonus, but for a player marked as not playing, who scores nothing; every
// other point kind is 0 in the demo. A player's answered rank is the grade he
// scores, bonus and malus counted, as the simulator shows it beside the total.
json projectedTeam(const json& team) {
    if (!team.is_object() || !team.contains("id") || !team["id"].is_number_integer())
        throw Refusal{"SI02", "Simulazione non valida"};
    json players = team.value("players", json::array());
    if (!players.is_array()) throw Refusal{"SI02", "Simulazione non valida"};
    double total = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto& p = players[i];
        if (!p.is_object() || !p.contains("id") || !p["id"].is_number_integer()) throw Refusal{"SI02", "Simulazione non valida"};
        const double rank = p.value("rank", 0.0), bonus = p.value("totBM", 0.0);
        const bool marked = rank >= firstMarkerRank;
        p = {{"id", p["id"]},
             {"rank", marked ? rank : rank + bonus},
             {"totBM", bonus},
             {"played", !marked && p.value("played", false)},
             {"malus", p.value("malus", 0.0)},
             {"bm", p.value("bm", json::array())}};
        if (i < 11 && !marked) total += rank + bonus;
    }
    const auto module = team.value("modulo", std::string());
    return {{"id", team["id"]},
            {"modulo", module},
            {"moduloS", module},
            {"fattore", 0},
            {"total", std::round(total * 10) / 10},
            {"cap", ""},
            {"players", players},
            {"bmp", 0},
            {"bmd", 0},
            {"bmc", 0},
            {"bma", 0},
            {"bmfp", 0},
            {"bmr", 0},
            {"bmcap", 0},
            {"ru", 0},
            {"sw", team.value("sw", 0)},
            {"sa", team.value("sa", 0)},
            {"sb", team.value("sb", 0)}};
}

// Goals of a fantasy score: the first at 66 points, one more every 6.
int goalsOf(double total) { return total < 66 ? 0 : 1 + static_cast<int>((total - 66) / 6); }

json projectionResult(const json& teams) {
    std::string result, sign;
    if (teams.size() == 2) {
        const int home = goalsOf(teams[0].value("total", 0.0)), away = goalsOf(teams[1].value("total", 0.0));
        result = std::to_string(home) + "-" + std::to_string(away);
        sign = home > away ? "1" : home == away ? "X" : "2";
    }
    return {{"teams", teams}, {"ris", result}, {"s", sign}, {"msg", ""}};
}

} // namespace lineup_routes_detail

void addLineupRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace lineup_routes_detail;
    routes["v1_legaFormazioni/visualizza"] = {
        Access::league,
        [](Call& call) {
            const auto& competition = competitionNamed(call, "id_comp");
            const auto& team = teamNamed(call, "id_squadra");
            const int day = roundDay(competition, call.number("giornata_lega"));
            const auto& season = call.backend.season();
            json players = json::array();
            for (int id : holdingsOf(call.backend.state(), *call.league, team).roster)
                if (const Player* p = season.player(id))
                    players.push_back(formationPlayerJson(season, *p, day, call.league->velandra));
            const auto lineup = lineupFor(season, call.backend.state(), *call.league, team.id, day);
            return json{{"calciatori", players}, {"formazione", lineupInfo(call, competition, lineup)}};
        },
        false,
        {"id_comp", "id_squadra"}};
    routes["v1_legaFormazioni/salva"] = {Access::league,
                                         [](Call& call) { return saveLineup(call, false); },
                                         true,
                                         {"id_comp", "id_squadra", "titolari", "panchinari", "modulo"}};
    routes["v1_legaFormazioni/salvaAdmin"] = {Access::league,
                                              [](Call& call) { return saveLineup(call, true); },
                                              true,
                                              {"id_comp", "id_squadra", "titolari", "panchinari", "modulo"}};
    routes["v1_legaFormazioni/Lista"] = {
        Access::league, [](Call& call) {
            json out = json::array();
            const auto saved =
                call.backend.state().get(json::json_pointer("/lineups/" + std::to_string(call.league->id)), json::object());
            for (const auto& team : call.league->teams) {
                // Every team of the demo but the user's has set its line-up for the current
                // matchday, unless one kept has no starters (a scenario's team that set none).
                const auto kept = saved.value(
                    json::json_pointer("/" + std::to_string(team.id) + "/" + std::to_string(Season::currentDay)), json());
                const bool set =
                    kept.is_object() ? !kept.value("titolari", json::array()).empty() : team.id != call.league->userTeamId;
                out.push_back({{"id", team.id}, {"a", set ? 1 : -1}});
            }
            return out;
        }};
    routes["v1_legaFormazioni/GiornateNonCalcolate"] = {
        Access::league,
        [](Call& call) {
            json out = json::array();
            const auto& competition = competitionNamed(call, "id_comp");
            for (std::size_t i = 0; i < competition.roundDays.size(); ++i)
                if (!roundCalculated(call.backend.state(), *call.league, competition, static_cast<int>(i + 1)))
                    out.push_back(static_cast<int>(i + 1));
            return out;
        },
        false,
        {"id_comp"}};
    routes["v2_legaFormazioni/formazioniLive"] = {
        Access::league,
        [](Call& call) {
            const auto competition = calculatedCompetition(call, competitionNamed(call, "id_comp"));
            const int day = roundDay(competition, call.number("giornata"));
            json formations = json::array();
            const bool calculated = roundCalculated(call.backend.state(), *call.league, competition, roundOf(competition, day));
            const auto extras =
                CalculationExtras::ofRound(call.backend.state(), *call.league, competition, roundOf(competition, day));
            for (const auto& m : competition.matches) {
                // A team resting has no line-up to face.
                if (m.day != day || isRest(m)) continue;
                json formation{
                    {"id", std::to_string(m.id)},
                    {"op", 0},
                    {"r", calculated ? std::to_string(m.goalsA) + "-" + std::to_string(m.goalsB) : "0-0"},
                    {"rsr", ""},
                    {"sq", json::array({matchTeam(call, m.teamA, day, extras), matchTeam(call, m.teamB, day, extras)})},
                    {"c", calculated}};
                if (call.backend.scenario() == scenarios::shootOut) addShootOut(call, competition, m, formation);
                formations.push_back(formation);
            }
            return json{{"giornataLega", roundOf(competition, day)},
                        {"id_competizione", competition.id},
                        {"timestamp", static_cast<double>(call.now() / 1000)},
                        {"formazioni", formations}};
        },
        false,
        {"id_comp"}};
    routes["v2_legaFormazioni/Proiezione"] = {
        Access::league,
        [](Call& call) {
            const auto& competition = competitionNamed(call, "id_comp");
            const int day = roundDay(competition, call.number("giornata"));
            json teams = json::array();
            if (call.body.is_object() && call.body.contains("teams")) {
                // A simulation: the teams as the simulator sent them, each player's
                // grade with its bonus counted for the eleven on the field.
                const auto& sent = call.body["teams"];
                if (!sent.is_array() || sent.empty() || sent.size() > 2) throw Refusal{"SI02", "Simulazione non valida"};
                for (const auto& team : sent) teams.push_back(projectedTeam(team));
            } else {
                for (const auto& m : competition.matches) {
                    if (m.day != day) continue;
                    for (int id : {m.teamA, m.teamB}) {
                        const auto lineup = lineupFor(call.backend.season(), call.backend.state(), *call.league, id, day);
                        json players = json::array();
                        for (int pid : lineup.starters) {
                            const Player* p = call.backend.season().player(pid);
                            players.push_back({{"id", pid},
                                               {"rank", p ? p->averageVote() : 6.0},
                                               {"totBM", p ? p->averageFantasyVote() - p->averageVote() : 0.0},
                                               {"played", false},
                                               {"malus", 0},
                                               {"bm", json::array()}});
                        }
                        teams.push_back(projectedTeam({{"id", id}, {"modulo", lineup.module}, {"players", players}}));
                    }
                }
            }
            return projectionResult(teams);
        },
        false,
        {"id_comp"}};
    routes["v1_legaFormazioni/simulatore"] = {
        Access::league,
        [](Call& call) {
            if (!call.league->velandra) throw Refusal{"SI01", "Il simulatore è solo per le leghe Velandra"};
            const auto sent = call.body.is_object() ? call.body.value("teams", json()) : json();
            if (!sent.is_array() || sent.empty() || sent.size() > 2) throw Refusal{"SI02", "Simulazione non valida"};
            const auto& season = call.backend.season();
            json teams = json::array();
            for (const auto& team : sent) {
                if (!team.is_object() || !team.contains("id") || !team["id"].is_number_integer() || !team.contains("players") ||
                    !team["players"].is_array())
                    throw Refusal{"SI02", "Simulazione non valida"};
                // A player plays unless the request marks him as not playing (or he
                // has never had a vote); on the field, one who does not swaps with
                // the first bench player who does.
                std::vector<json> players;
                for (const auto& p : team["players"]) {
                    if (!p.is_object() || !p.contains("id") || !p["id"].is_number_integer())
                        throw Refusal{"SI02", "Simulazione non valida"};
                    const Player* player = season.player(p["id"].get<int>());
                    const bool marked = !p.value("played", true) || p.value("rank", 0.0) >= firstMarkerRank;
                    players.push_back({{"id", p["id"]},
                                       {"rank", p.value("rank", 0)},
                                       {"played", !marked && player && player->averageVote() > 0},
                                       {"malus", 0}});
                }
                for (std::size_t i = 0; i < players.size() && i < 11; ++i) {
                    if (players[i]["played"].get<bool>()) continue;
                    for (std::size_t j = 11; j < players.size(); ++j)
                        if (players[j]["played"].get<bool>()) {
                            std::swap(players[i], players[j]);
                            break;
                        }
                }
                for (std::size_t i = 0; i < players.size(); ++i) players[i]["rank"] = static_cast<int>(i + 1);
                const auto module = team.value("modulo", std::string());
                teams.push_back({{"id", team["id"]}, {"modulo", module}, {"moduloS", module}, {"players", players}});
            }
            return json{{"teams", teams}};
        },
        true};
}

} // namespace drovo::sample
