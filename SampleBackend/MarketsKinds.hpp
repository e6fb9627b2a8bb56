#pragma once
// Replies the buying-and-releasing kinds share (standard, quotation, roster,
// token, hidden releases): the item's roster keys, the roster record, the
// release value, purchase and release bodies, and cursor-paged movements.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Markets.hpp"

namespace drovo::sample {

// The roster rules every market of the demo has: 25 to 30 players.
constexpr int rosterMinimum = 25;
constexpr int rosterMaximum = 30;

// The role group of a player (0 goalkeepers, 1 defenders or the Velandra
// outfield players, 2 midfielders, 3 strikers).
int roleGroup(const MarketBook& book, int playerId);
// The market's top players for its hub: in each role group, the free agents
// with the highest current quotations ({"id", "cost"}, the quotation as the
// cost), best first, the groups in their order.
nlohmann::json topPlayersByRole(const MarketBook& book, std::size_t perRole = 3);
// Refused (409) when the players would take the team's roster over its
// maximum ("MK24") or one role group over its own ("MK27"), the players
// `leaving` it (promised releases) counted out first.
void requireRoomInRoster(const MarketBook& book, int teamId, const std::vector<int>& players,
                         const std::vector<int>& leaving = {});
// The eight roster keys of an item record ("rstln", "cply", "msltc", ...).
nlohmann::json rosterKeys(const MarketBook& book, int teamId);
// The team's roster in a market: "rstln", "trstl", "plyrs" with each
// player's release value ("cpidf") and price, "under" and "budg".
nlohmann::json rosterRecord(const MarketBook& book, const nlohmann::json& market, int teamId);
// The roster and free-agency reads of a market whose state needs no settling:
// "GET <prefix>/action/roster/*/*" and "GET <prefix>/action/freeagency/*/*".
void addRosterAndFreeAgencyRoutes(MarketRoutes& routes, const std::string& prefix, MarketKind kind);
// What a released player gives back by the market's "frees" rule.
int releaseValue(const MarketBook& book, const nlohmann::json& market, int teamId, int playerId);

// One {"id", "cost"} element of a purchase or release body.
struct PlayerPrice {
    int id = 0;
    int cost = 0;
};
// The body as a list of players and prices: a 400 refusal for anything else,
// an empty list or a player named twice.
std::vector<PlayerPrice> playerPrices(const nlohmann::json& body);
// The players of such a list.
std::vector<int> playerIds(const std::vector<PlayerPrice>& prices);

// A page of movements after the "lastId" cursor, newest first, with the next
// page's cursor ("lstid") when more follow.
nlohmann::json movementsPage(const MarketCall& call, const nlohmann::json& movements,
                             const std::function<bool(const nlohmann::json&)>& keep);

// Registers the movements lists of a kind under "v1/<kind>/purchases/<word>/":
// the market's list and one team's ("team/") and one player's ("player/").
// `word` → which movements it keeps.
void addMovementLists(MarketRoutes& routes, const std::string& kind, MarketKind type, const std::string& word,
                      const std::function<bool(const nlohmann::json&)>& keep);

} // namespace drovo::sample
