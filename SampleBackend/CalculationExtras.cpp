/*
 * Carries a round's extras between a calculate request, the struct and the state document, and
 * counts them into a team's points. fromRequest checks everything a client sends, keep writes the
 * result, ofRound reads it back while the round is calculated, and forget removes it. The request
 * and the state use the same two key names, so a change to one of them touches fromRequest, keep
 * and ofRound alike.
 */
#include "SampleBackend/CalculationExtras.hpp"

#include <cmath>
#include <string>

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/Season.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace calculation_extras_detail {

// Used for reading alone, for example "/calculationExtras/3/7/12". The parts are numbers, so none
// needs the escaping a JSON pointer asks for in "/" or "~".
json::json_pointer roundPath(const League& league, const Competition& competition, int round) {
    return json::json_pointer("/calculationExtras/" + std::to_string(league.id) + "/" + std::to_string(competition.id) + "/" +
                              std::to_string(round));
}

} // namespace calculation_extras_detail

CalculationExtras CalculationExtras::fromRequest(const json& body, const Season& season, const League& league) {
    CalculationExtras out;
    // A body that is no object means no extras, not a refusal. Each of the two lists may also be
    // missing on its own.
    if (!body.is_object()) return out;
    const Refusal refused{"CA04", "Bonus e malus della giornata non validi"};
    if (body.contains("altriBonus")) {
        const auto& list = body["altriBonus"];
        if (!list.is_array()) throw refused;
        for (const auto& entry : list) {
            // The types are tested before the values are read, because get would throw a JSON
            // error in place of the Refusal.
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() || !entry.contains("bonus") ||
                !entry["bonus"].is_number())
                throw refused;
            const int team = entry["id"].get<int>();
            const double bonus = entry["bonus"].get<double>();
            if (!league.team(team) || !std::isfinite(bonus)) throw refused;
            // Two entries for one team add up, as two lines of the sheet would.
            out.bonus[team] += bonus;
        }
    }
    if (body.contains("squadreSeiUfficio")) {
        const auto& list = body["squadreSeiUfficio"];
        if (!list.is_array()) throw Refusal{"CA05", "Squadre del 6 d'ufficio non valide"};
        for (const auto& club : list) {
            if (!club.is_number_integer() || !season.club(club.get<int>()))
                throw Refusal{"CA05", "Squadre del 6 d'ufficio non valide"};
            // The clubs are a set, so one named twice counts once.
            out.defaultGradeClubs.insert(club.get<int>());
        }
    }
    return out;
}

CalculationExtras CalculationExtras::ofRound(const State& state, const League& league, const Competition& competition,
                                             int round) {
    using namespace calculation_extras_detail;
    CalculationExtras out;
    // Extras may still lie in the state for a round that is not calculated; this check keeps them
    // from counting.
    if (!roundCalculated(state, league, competition, round)) return out;
    const auto kept = state.get(roundPath(league, competition, round));
    if (!kept.is_object()) return out;
    // An entry without an id, or with id 0, is passed over. The sum follows the rule of
    // fromRequest, although keep writes one entry for each team.
    for (const auto& entry : kept.value("altriBonus", json::array()))
        if (entry.is_object() && entry.value("id", 0) != 0) out.bonus[entry.value("id", 0)] += entry.value("bonus", 0.0);
    for (const auto& club : kept.value("squadreSeiUfficio", json::array()))
        if (club.is_number_integer()) out.defaultGradeClubs.insert(club.get<int>());
    return out;
}

void CalculationExtras::keep(State& state, const League& league, const Competition& competition, int round) const {
    using namespace calculation_extras_detail;
    // Started as arrays so that a round without extras is stored with empty lists, not with null.
    json bonuses = json::array();
    for (const auto& [team, value] : bonus) bonuses.push_back({{"id", team}, {"bonus", value}});
    json clubs = json::array();
    for (int club : defaultGradeClubs) clubs.push_back(club);
    // By keys, not by a pointer: a pointer would make the numbered levels arrays.
    state.change([&](json& doc) {
        doc["calculationExtras"][std::to_string(league.id)][std::to_string(competition.id)][std::to_string(round)] = {
            {"altriBonus", bonuses}, {"squadreSeiUfficio", clubs}};
    });
}

void CalculationExtras::forget(State& state, const League& league, const Competition& competition, int round) {
    state.change([&](json& doc) {
        const auto at =
            json::json_pointer("/calculationExtras/" + std::to_string(league.id) + "/" + std::to_string(competition.id));
        // The lookup comes first because indexing a missing path would create it in the document.
        if (doc.contains(at) && doc[at].is_object()) doc[at].erase(std::to_string(round));
    });
}

double CalculationExtras::bonusOf(int teamId) const {
    // find, because indexing the map would insert a zero for every team asked about and is not
    // possible in a const method.
    const auto at = bonus.find(teamId);
    return at == bonus.end() ? 0 : at->second;
}

double CalculationExtras::pointsOf(const Season& season, const Lineup& lineup) const {
    // The default-grade clubs act inside the line-up's own points and the bonus is added
    // afterwards: 72.5 points with a bonus of -2 give 70.5.
    return season.fielded(lineup, defaultGradeClubs).points + bonusOf(lineup.teamId);
}

} // namespace drovo::sample
