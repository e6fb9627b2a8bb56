#pragma once
// Each account's own orders, kept in the state under "/userOrders/<account>":
// "leagues", the side menu's league list (per league id its "ordine", its
// place from 1, and "visibile"), and "competitions", per league id the
// league's competitions as their ids joined by ";". One account reordering
// its lists leaves every other account's as it was.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace drovo::sample {

class State;
struct League;

namespace user_orders {

// The account's league order (an object keyed by league id; empty when it
// never chose one).
nlohmann::json leagueOrder(const State& state, int account);
void setLeagueOrder(State& state, int account, const nlohmann::json& order);

// The account's order of the league's competitions ("" when it never chose one).
std::string competitionOrder(const State& state, int account, int leagueId);
void setCompetitionOrder(State& state, int account, int leagueId, const std::string& order);

// The leagues as the order places them: those it names by their place, then
// the others in the order given.
std::vector<const League*> ordered(const nlohmann::json& order, std::vector<const League*> leagues);

} // namespace user_orders
} // namespace drovo::sample
