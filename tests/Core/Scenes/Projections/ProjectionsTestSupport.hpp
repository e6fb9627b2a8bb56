/*
 * Builds projection answers as text in three layers: players go into a team, teams into a record,
 * the record into an envelope. Most values are strings pasted in as they are, so a test can write
 * 6.5 where a whole number belongs, which typed fields would not allow. Nothing is checked or
 * escaped, so a caller who wants a readable record must pass valid JSON.
 */
#pragma once
// JSON of projection answers for the projection and simulator tests: a
// player, a team with every required key (overridable), a whole envelope.
#include <string>
#include <vector>

namespace drovo::test {

// rank, malus and bm are pasted without quotes: "[3,1]" becomes an array and "0.5" a number. Only
// played is a real bool, so it comes out as true or false.
inline std::string projectionPlayerJson(std::int64_t id, const std::string& rank = "6", bool played = true,
                                        const std::string& malus = "0", const std::string& bm = "[]") {
    return "{\"id\":" + std::to_string(id) + ",\"rank\":" + rank + ",\"totBM\":0,\"played\":" + (played ? "true" : "false") +
           ",\"malus\":" + malus + ",\"bm\":" + bm + "}";
}

// modulo, moduloS and cap get their quotes from json(), so they are given bare, as in 12;34. The
// other text members are raw JSON and would need quotes of their own.
struct ProjectionTeamJson {
    std::int64_t id = 101;
    std::string modulo = "343";
    std::string moduloS = "343";
    std::string total = "72.0";
    std::string cap = "";
    std::vector<std::string> players;
    std::string fattore = "0";
    std::string bmfp = "0";
    std::string sw = "0";
    std::string sa = "0";
    std::string sb = "0";
    // Written as is after the other keys (",\"sm\":\"352\"").
    std::string extra;
    // extra lands right before the closing brace and must therefore start with a comma. Keep the
    // spelling of the "total" part: a records test removes it by exact match.
    std::string json() const {
        std::string list;
        for (const auto& p : players) list += (list.empty() ? "" : ",") + p;
        return "{\"id\":" + std::to_string(id) + ",\"modulo\":\"" + modulo + "\",\"moduloS\":\"" + moduloS +
               "\",\"fattore\":" + fattore + ",\"total\":" + total + ",\"cap\":\"" + cap + "\",\"players\":[" + list +
               "],\"bmp\":0,\"bmd\":0,\"bmc\":0,\"bma\":0,\"bmfp\":" + bmfp + ",\"bmr\":0,\"bmcap\":0,\"ru\":0,\"sw\":" + sw +
               ",\"sa\":" + sa + ",\"sb\":" + sb + extra + "}";
    }
};

// Here extra follows "msg" at record level, which is where "adv" belongs; a team's extra would put
// it inside that team.
inline std::string projectionJson(const std::vector<ProjectionTeamJson>& teams, const std::string& ris = "2-1",
                                  const std::string& extra = "") {
    std::string list;
    for (const auto& t : teams) list += (list.empty() ? "" : ",") + t.json();
    return "{\"teams\":[" + list + "],\"ris\":\"" + ris + "\",\"s\":\"1\",\"msg\":\"Proiezione\"" + extra + "}";
}

// Both flags are fixed to true, so a test that needs a refused or empty reply writes its envelope
// by hand.
inline std::string projectionEnvelope(const std::string& data) {
    return "{\"data\":" + data + ",\"success\":true,\"update\":true}";
}

} // namespace drovo::test
