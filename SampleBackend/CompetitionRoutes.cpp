// Competitions: the detail with its calendar, the administrator's changes
// (enable, delete, order, reset, penalties), calculation, and the honours of
// past seasons.
#include "SampleBackend/SampleBackend.hpp"

#include <algorithm>

#include "SampleBackend/CalculationExtras.hpp"
#include "SampleBackend/Honours.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/Scenarios.hpp"
#include "SampleBackend/UserOrders.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace competition_routes_detail {

// Answers from the season's own competitions, overlaid with what the state holds for the league:
// disabled competitions, penalties, and rounds calculated or cancelled by hand. A handler first
// finds the competition the request names, then checks the other values, and writes last, so a
// refusal leaves the state alone. Most changes answer with the league's profile, built after the
// write. The honours are not stored: past seasons are worked out from today's competitions, with
// ids that the list and the detail derive in the same way.
std::string key(const Call& call) { return std::to_string(call.league->id); }

// A competition's register. An entry's value is its "bonus" less its
// "malus", so the register keeps a penalty as its size (3 for a penalty of 3
// points, which the request carries as -3). Entries kept by earlier versions
// of the demo lack their date, carry a team name or keep the penalty signed:
// read with the date of the reading, without the name and with the size, so
// the register always reads.
json penaltiesOf(const Call& call, int competitionId) {
    // The register is kept by league and then by competition, and an empty array stands in until
    // the first penalty. The repairs below are made on this copy, so reading does not rewrite the
    // state.
    auto list = call.backend.state().get(json::json_pointer("/penalties/" + key(call) + "/" + std::to_string(competitionId)),
                                         json::array());
    if (!list.is_array()) return json::array();
    for (auto& entry : list) {
        // An entry that is not an object is passed on as it is, since the field operations below
        // would throw on it.
        if (!entry.is_object()) continue;
        entry.erase("nome");
        if (!entry.contains("data") || !entry["data"].is_number()) entry["data"] = call.now();
        // An entry kept as -3 is read as 3, while one already kept as 3 is left alone, so both
        // forms give the same reply.
        if (entry.contains("malus") && entry["malus"].is_number_integer() && entry["malus"].get<std::int64_t>() < 0)
            entry["malus"] = -entry["malus"].get<std::int64_t>();
    }
    return list;
}

// The calendar's ties settled on penalties carry their shoot-out's score.
void addShootOuts(const Call& call, const Competition& competition, json& detail) {
    // Writes into the detail passed in, which must already hold its calendar: days under "cale"
    // and "cinc", and each day's matches under "inc". A row is paired with its match by id, and
    // gets "resr" when shootOutOf() returns a result for the two line-ups of that matchday.
    const auto& season = call.backend.season();
    const auto& state = call.backend.state();
    for (auto& day : detail["cale"]["cinc"])
        for (auto& row : day["inc"])
            for (const auto& m : competition.matches)
                if (row.value("id", 0) == m.id)
                    if (const auto shootOut =
                            scenarios::shootOutOf(season, competition, m, lineupFor(season, state, *call.league, m.teamA, m.day),
                                                  lineupFor(season, state, *call.league, m.teamB, m.day)))
                        row["resr"] = scenarios::postResult(*shootOut);
}

} // namespace competition_routes_detail

// Adds the routes by path. The administrators' guard comes last, since it works on routes that are
// already in the map.
void addCompetitionRoutes(std::map<std::string, MainRoute>& routes) {
    using namespace competition_routes_detail;
    routes["v2_legaCompetizioni/completa"] = {
        Access::league,
        [](Call& call) {
            // The detail and the shoot-outs are both built from this one value, so the rows and
            // the matches they are paired with carry the same ids.
            const auto competition = calculatedCompetition(call, competitionNamed(call, "id"));
            auto detail = competitionDetailJson(call.backend.season(), *call.league, competition);
            // Shoot-outs are added in their own scenario alone, and after the detail is built,
            // because they are written into its rows.
            if (call.backend.scenario() == scenarios::shootOut) addShootOuts(call, competition, detail);
            return detail;
        },
        false,
        {"id"}};
    routes["v2_LegaCompetizioni/VNP"] = {Access::league,
                                         [](Call& call) {
                                             const auto& competition = competitionNamed(call, "id");
                                             // Only a battle royale has rounds to show.
                                             return competition.type == 3 ? scenarios::battleRoyaleDays(competition)
                                                                          : json::array();
                                         },
                                         false,
                                         {"id"}};
    routes["v1_legaCompetizioni/abilita"] = {Access::league,
                                             [](Call& call) {
                                                 const auto& c = competitionNamed(call, "id");
                                                 // A competition is enabled as long as its id is
                                                 // missing from this list, so enabling means erasing
                                                 // the id. For one that is already enabled nothing is
                                                 // erased and the call still succeeds.
                                                 call.backend.state().change([&](json& doc) {
                                                     auto& list = doc["disabledCompetitions"][key(call)];
                                                     if (!list.is_array()) list = json::array();
                                                     for (auto it = list.begin(); it != list.end(); ++it)
                                                         if (*it == c.id) {
                                                             list.erase(it);
                                                             // The erase makes the iterator invalid, so the loop
                                                             // must end here. One match is enough, because the
                                                             // elimina route does not add an id twice.
                                                             break;
                                                         }
                                                 });
                                                 return leagueProfileJson(call);
                                             },
                                             true,
                                             {"id"}};
    routes["v1_legaCompetizioni/elimina"] = {Access::league,
                                             [](Call& call) {
                                                 const auto& c = competitionNamed(call, "id");
                                                 // The competition is switched off by listing its id.
                                                 // Its penalties and calculated rounds stay in the
                                                 // state, and the abilita route brings it back with
                                                 // them.
                                                 call.backend.state().change([&](json& doc) {
                                                     auto& list = doc["disabledCompetitions"][key(call)];
                                                     if (!list.is_array()) list = json::array();
                                                     // Keeps an id in the list at most once, which the
                                                     // abilita route counts on when it erases a single
                                                     // match.
                                                     if (std::find(list.begin(), list.end(), c.id) == list.end())
                                                         list.push_back(c.id);
                                                 });
                                                 return leagueProfileJson(call);
                                             },
                                             true,
                                             {"id"}};
    routes["v1_legaCalcolo/resetta"] = {Access::league,
                                        [](Call& call) {
                                            competitionNamed(call, "id_competizione");
                                            return leagueProfileJson(call);
                                        },
                                        true,
                                        {"id_competizione"}};
    routes["v1_legaCompetizioni/ordina"] = {
        Access::league,
        [](Call& call) {
            const auto order = call.text("ordine");
            if (order.empty()) throw Refusal{"RQ02", "Dato mancante: ordine"};
            // Competition ids of the league joined by ";", each once.
            std::vector<int> named;
            // "12;7" gives the piece "12" from 0 to 2 and "7" from 3 to 4, then ends with from at
            // 5. Because the test is <= and not <, a trailing ";" yields one more piece, an empty
            // one, which is then refused.
            for (std::size_t from = 0; from <= order.size();) {
                // Without a further ";" find returns npos, and the minimum brings that down to the
                // end of the text.
                const auto to = std::min(order.find(';', from), order.size());
                const auto piece = order.substr(from, to - from);
                // Fewer than ten digits keep the number within an int, so std::stoi cannot throw.
                // A piece that fails the test becomes id 0 and goes through the same check as an
                // unknown competition.
                const bool digits = !piece.empty() && piece.size() < 10 &&
                                    std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
                const int id = digits ? std::stoi(piece) : 0;
                const bool known = std::any_of(call.league->competitions.begin(), call.league->competitions.end(),
                                               [&](const Competition& c) { return c.id == id; });
                // An id the league does not have, or one named twice, refuses the whole order.
                // Competitions left out are not an error.
                if (!known || std::find(named.begin(), named.end(), id) != named.end())
                    throw Refusal{"RQ03", "Ordine delle competizioni non valido"};
                named.push_back(id);
                from = to + 1;
            }
            // The order is stored as the text that was sent, now that each piece has been checked,
            // and under the account, so members of one league can have different orders.
            user_orders::setCompetitionOrder(call.backend.state(), call.account, call.league->id, order);
            // Built after the order is stored, so that it is made from the new state. Just two of
            // its parts are sent back.
            auto profile = userProfileJson(call);
            return json{{"utente", profile["utente"]}, {"drovo", profile["drovo"]}};
        },
        true,
        {"ordine"}};
    routes["v1_legaCompetizioni/listaPenalizzazioni"] = {
        Access::league,
        [](Call& call) { return penaltiesOf(call, competitionNamed(call, "id_competizione").id); },
        false,
        {"id_competizione"}};
    routes["v1_legaCompetizioni/Penalizzazione"] = {
        Access::league,
        [](Call& call) {
            const auto& c = competitionNamed(call, "id_competizione");
            const auto& team = teamNamed(call, "id_squadra");
            // A penalty is a negative "malus", extra points a positive "bonus": one of the two, the other 0.
            const auto malus = call.number("malus"), bonus = call.number("bonus");
            // Exactly one of the two must be other than 0. With -3 and 0 the last comparison is
            // false against true and passes; 0 and 0, or -3 and 2, make both sides equal and are
            // refused. A missing number is caught first, before the values are read.
            if (!malus || !bonus || *malus > 0 || *bonus < 0 || (*malus == 0) == (*bonus == 0))
                throw Refusal{"PE01", "Valore della penalizzazione non valido"};
            // The sign is turned here, so a request's -3 is kept as 3. The id is a placeholder
            // until the size of the register is known.
            json entry = {{"id", 0},         {"id_competizione", c.id},       {"id_squadra", team.id}, {"malus", -*malus},
                          {"bonus", *bonus}, {"motivo", call.text("motivo")}, {"data", call.now()}};
            call.backend.state().change([&](json& doc) {
                auto& list = doc["penalties"][key(call)][std::to_string(c.id)];
                if (!list.is_array()) list = json::array();
                // The first entry of a competition gets 700, the next 701. The ids stay distinct
                // because these routes add to the register and take nothing out. The entry is
                // captured by reference, so the reply carries the same id as the register.
                entry["id"] = 700 + static_cast<int>(list.size());
                list.push_back(entry);
            });
            return entry;
        },
        true,
        {"id_squadra", "id_competizione", "malus", "bonus", "motivo"}};
    routes["v1_legaCalcolo/giornate"] = {
        Access::league,
        [](Call& call) {
            const auto& c = competitionNamed(call, "id_competizione");
            json out = json::array();
            for (std::size_t i = 0; i < c.roundDays.size(); ++i) {
                // The competition counts its own rounds from 1, while roundDays gives the
                // championship matchday of each. If roundDays starts with 3, the first row has "g"
                // 1 and "ga" 3.
                const int day = c.roundDays[i];
                const bool done = roundCalculated(call.backend.state(), *call.league, c, static_cast<int>(i + 1));
                out.push_back({{"g", static_cast<int>(i + 1)}, {"ga", day}, {"c", done}});
                // The field "r" is added in the scenario of the postponed match alone, and just
                // for matchdays that have such matches; other rows go without it instead of
                // holding an empty list.
                if (call.backend.scenario() == scenarios::postponedMatch)
                    if (auto postponed = scenarios::postponedMatchesJson(call.backend.season(), call.backend.base(), day);
                        !postponed.empty())
                        out.back()["r"] = postponed;
            }
            return out;
        },
        false,
        {"id_competizione"}};
    routes["v1_legaCalcolo/moduli"] = {
        Access::league,
        [](Call& call) {
            const auto& c = competitionNamed(call, "id_competizione");
            const auto round = call.number("giornata");
            // Round 1 is roundDays[0]. A round that is missing or out of range falls back to the
            // current matchday here, whereas the calculation routes refuse it.
            const int day = round && *round >= 1 && *round <= static_cast<std::int64_t>(c.roundDays.size())
                                ? c.roundDays[static_cast<std::size_t>(*round - 1)]
                                : Season::currentDay;
            json out = json::array();
            // Goes through the league's teams, whether or not they play in the competition named;
            // the competition serves to turn the round into a matchday.
            for (const auto& team : call.league->teams)
                out.push_back({{"id", team.id},
                               {"m", lineupFor(call.backend.season(), call.backend.state(), *call.league, team.id, day).module}});
            return out;
        },
        false,
        {"id_competizione", "giornata"}};
    // Calculating and cancelling are mirror images, so one handler does both. The flag is captured
    // by value because the handler runs long after the loop variable is gone.
    for (const char* path : {"v1_legaCalcolo/calcola", "v1_legaCalcolo/annulla"}) {
        const bool calculate = std::string(path) == "v1_legaCalcolo/calcola";
        routes[path] = {
            Access::league,
            [calculate](Call& call) {
                const auto& c = competitionNamed(call, "id_competizione");
                const auto round = call.number("giornata_lega");
                // The range is tested on the 64-bit number, before the casts below narrow it and
                // use it as an index.
                if (!round || *round < 1 || *round > static_cast<std::int64_t>(c.roundDays.size()))
                    throw Refusal{"CA01", "Giornata non valida"};
                const int day = c.roundDays[static_cast<std::size_t>(*round - 1)];
                // A matchday is calculated once its matches are over, with the grades they gave.
                const auto dayState = Season::stateOf(day);
                // A future matchday is refused outright, and the current one until its end has
                // passed on the call's clock. Earlier matchdays go straight through, also when
                // they were calculated before.
                if (calculate && (dayState == DayState::future ||
                                  (dayState == DayState::current && call.now() < call.backend.season().dayEnd(day))))
                    throw Refusal{"CA02", "Le partite della giornata non sono ancora finite: potrai calcolarla al termine"};
                // Cancelling asks for a round that counts as calculated, so cancelling the same
                // round twice in a row is meant to end in this refusal.
                if (!calculate && !roundCalculated(call.backend.state(), *call.league, c, static_cast<int>(*round)))
                    throw Refusal{"CA03", "La giornata non è calcolata"};
                // The extras sent with a calculation count in its results until it is cancelled.
                const auto extras = calculate ? CalculationExtras::fromRequest(call.body, call.backend.season(), *call.league)
                                              : CalculationExtras{};
                // The competition's records change with its results: the stamp its summary
                // carries passes every copy downloaded before, so the detail is asked for again.
                const auto changed = call.backend.replyState(call.league) + 1;
                // By now the checks are done and the extras are read from the body, so an
                // exception from either leaves the marks and the stamp untouched.
                call.backend.state().change([&](json& doc) {
                    doc["competitionChanged"][key(call)][std::to_string(c.id)] = changed;
                    // The two lists are held by reference while other keys are added to the
                    // document. That works because the objects of nlohmann::json are std::map by
                    // default, whose elements do not move.
                    auto& calculated = doc["calculated"][key(call)][std::to_string(c.id)];
                    auto& cancelled = doc["cancelled"][key(call)][std::to_string(c.id)];
                    // A competition's first calculation finds null here. Both lists are made
                    // arrays before they are searched or added to.
                    for (auto* list : {&calculated, &cancelled})
                        if (!list->is_array()) *list = json::array();
                    auto& add = calculate ? calculated : cancelled;
                    auto& drop = calculate ? cancelled : calculated;
                    // A round ends up in one list and out of the other. Calculating round 5 puts
                    // it in "calculated"; cancelling moves it to "cancelled"; calculating again
                    // moves it back. The search before adding keeps a repeated calculation from
                    // listing it twice.
                    if (std::find(add.begin(), add.end(), *round) == add.end()) add.push_back(*round);
                    if (auto at = std::find(drop.begin(), drop.end(), *round); at != drop.end()) drop.erase(at);
                });
                // The extras are written in a step of their own after the marks, under the same
                // league, competition and round. A new calculation hands over the extras of its
                // own request, and a cancellation drops what was kept.
                if (calculate) extras.keep(call.backend.state(), *call.league, c, static_cast<int>(*round));
                else CalculationExtras::forget(call.backend.state(), *call.league, c, static_cast<int>(*round));
                // Built last, after the marks and the extras are both written, so the profile is
                // made from the final state.
                return leagueProfileJson(call);
            },
            true,
            {"id_competizione", "giornata_lega"}};
    }

    routes["v1_legaAlbo/Stagioni"] = {
        Access::league, [](Call& call) {
            // Each past season lists the league's present competitions, without the battle
            // royales. The id sent for each is derived from the competition and the season
            // together, and the competizione route finds it again by deriving it the same way.
            json out = json::array();
            for (const auto& past : pastSeasons()) {
                json competitions = json::array();
                for (const auto& c : call.league->competitions)
                    if (c.type != 3) // a battle royale runs for the first time this season
                        competitions.push_back({{"id", archivedCompetitionId(c, past.id)},
                                                {"n", c.name},
                                                {"t", competitionFormat(c)},
                                                {"desc", competitionDescription(c)},
                                                {"v", true},
                                                {"state", 1}});
                out.push_back({{"v", true}, {"id", past.id}, {"comp", competitions}, {"st", past.label}});
            }
            return out;
        }};
    routes["v1_legaAlbo/competizione"] = {
        Access::league,
        [](Call& call) {
            // Both numbers may be missing. An empty optional equals no integer, so in that case
            // the search below finds nothing.
            const auto season = call.number("id_a_s"), competition = call.number("id_a_c");
            // The derived id is not taken apart: each pair of competition and past season is tried
            // until both numbers fit. The pointer stays good after the loop because it points into
            // the league's own list, not at a copy.
            const Competition* c = nullptr;
            for (const auto& candidate : call.league->competitions)
                for (const auto& past : pastSeasons())
                    if (candidate.type != 3 && season == past.id && competition == archivedCompetitionId(candidate, past.id))
                        c = &candidate;
            // Past this point both numbers are known to be present, which the dereferences below
            // depend on.
            if (!c) throw Refusal{"AL01", "Competizione dell'albo non trovata"};
            // Gives the final table and the matches of that season, from which the rest of the
            // reply is filled.
            const auto ended = archived(*call.league, *c, static_cast<int>(*season));
            json teams = json::array();
            for (const auto& row : ended.table) {
                // The team is used straight away, so the rows of an archived table must name teams
                // of this league.
                const auto* team = call.league->team(row.teamId);
                teams.push_back({{"id_s_a", row.teamId},
                                 {"n", team->name},
                                 {"pl", ""},
                                 {"f_a", call.backend.usernamePlaying(team->userId, call.account, team->owner)},
                                 {"l", teamLogoName(*team)},
                                 {"pt", row.points},
                                 {"m_pt", row.averagePoints},
                                 {"pos", row.position}});
            }
            // The record's matches are the final's, not the rounds before it.
            json matches = json::array();
            // A competition without a round named "Finale" sends an empty list.
            for (const auto& m : ended.matches)
                if (m.round == "Finale")
                    matches.push_back({{"id", m.id},
                                       {"id_a_c", *competition},
                                       {"id_a", m.teamA},
                                       {"id_b", m.teamB},
                                       {"tot_a", m.pointsA},
                                       {"tot_b", m.pointsB},
                                       {"g_a", m.goalsA},
                                       {"g_b", m.goalsB},
                                       {"descr", "<b>" + m.round + "</b>"}});
            // An administrator's note from the site's hall of fame page, else the format.
            const auto note = call.backend.siteForms().honoursNote(call.league->token, static_cast<int>(*season),
                                                                   static_cast<int>(*competition));
            // The note takes the place of the description alone; the name, the format and the
            // results stay those of the competition.
            return json{{"id", *competition},
                        {"n", c->name},
                        {"t", competitionFormat(*c)},
                        {"desc", note.value_or(competitionDescription(*c))},
                        {"v", true},
                        {"state", 1},
                        {"sq", teams},
                        {"inc", matches}};
        },
        false,
        {"id_a_s", "id_a_c"}};
    routes["v1_LegaAlbo/Palmares"] = {
        Access::league, [](Call& call) {
            // Each coach's trophies: the past competitions their team won.
            json out = json::array();
            // One row for each team, including those without a trophy, whose "tit" is 0.
            for (const auto& team : call.league->teams) {
                int trophies = 0;
                for (const auto& past : pastSeasons())
                    for (const auto& c : call.league->competitions) {
                        // A battle royale runs for the first time this season.
                        if (c.type == 3) continue;
                        // The archive is worked out again for every team, so the counts add up
                        // only if archived() gives the same table each time for the same
                        // competition and season.
                        const auto ended = archived(*call.league, c, past.id);
                        // The table's first row is the winner. An empty table gives nobody a
                        // trophy, and testing for it first keeps front() from being called on an
                        // empty list.
                        if (!ended.table.empty() && ended.table.front().teamId == team.id) ++trophies;
                    }
                // The number of seasons adds the present one to the past ones: three past seasons
                // give 4. The first label is read with front(), so there must be at least one past
                // season.
                out.push_back({{"id", team.userId},
                               {"id_l", call.league->id},
                               {"f_a", call.backend.usernamePlaying(team.userId, call.account, team.owner)},
                               {"tit", trophies},
                               {"st_i", pastSeasons().front().label},
                               {"st_f", "2024/25"},
                               {"num_st", static_cast<int>(pastSeasons().size()) + 1}});
            }
            return out;
        }};
    // A competition's order is each account's own; the rest of its changes are the administrators'.
    guardAdministratorRoutes(routes, {"v1_legaCompetizioni/abilita", "v1_legaCompetizioni/elimina", "v1_legaCalcolo/resetta",
                                      "v1_legaCompetizioni/Penalizzazione", "v1_legaCalcolo/calcola", "v1_legaCalcolo/annulla"});
}

} // namespace drovo::sample
