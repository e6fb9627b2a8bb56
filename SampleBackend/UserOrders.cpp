/*
 * Keeps a separate list order for each account in the shared state and applies a league order to a
 * list of leagues. The setters write under the account's own entry. The getters read that entry
 * first, then the older shared one for the demo account only, and turn anything of the wrong type
 * into an empty value. Sorting takes the order as an argument, so it never touches the state.
 */
#include "SampleBackend/UserOrders.hpp"

#include <algorithm>
#include <limits>

#include "SampleBackend/Accounts.hpp"
#include "SampleBackend/Season.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::sample::user_orders {

using nlohmann::json;

namespace {

json::json_pointer accountPath(int account, const std::string& rest) {
    return json::json_pointer("/userOrders/" + std::to_string(account) + "/" + rest);
}

// Before orders were kept per account, the one order every account shared
// was the demo account's.
json sharedBefore(const State& state, int account, const std::string& path) {
    // The null given to other accounts fails the callers' type checks, so they end up with an
    // empty order.
    return account == accounts::demoKey ? state.get(json::json_pointer(path)) : json();
}

} // namespace

json leagueOrder(const State& state, int account) {
    auto order = state.get(accountPath(account, "leagues"));
    if (!order.is_object()) order = sharedBefore(state, account, "/leagueOrder");
    return order.is_object() ? order : json::object();
}

void setLeagueOrder(State& state, int account, const json& order) {
    // Replaces the whole league order but leaves the account's "competitions" alone. The id is
    // turned into text because a number would index an array instead of naming an object's member.
    state.change([&](json& doc) { doc["userOrders"][std::to_string(account)]["leagues"] = order; });
}

std::string competitionOrder(const State& state, int account, int leagueId) {
    const auto league = std::to_string(leagueId);
    auto order = state.get(accountPath(account, "competitions/" + league));
    // A saved "" is still a string, so it counts as the account's choice and the old shared order
    // stays hidden.
    if (!order.is_string()) order = sharedBefore(state, account, "/competitionOrder/" + league);
    return order.is_string() ? order.get<std::string>() : std::string();
}

void setCompetitionOrder(State& state, int account, int leagueId, const std::string& order) {
    state.change(
        [&](json& doc) { doc["userOrders"][std::to_string(account)]["competitions"][std::to_string(leagueId)] = order; });
}

std::vector<const League*> ordered(const json& order, std::vector<const League*> leagues) {
    auto placeOf = [&](const League* league) {
        const auto key = std::to_string(league->id);
        // A league without a usable place gets the largest int and sorts last. With places 2 for
        // league 5 and 1 for league 9, the list 3, 5, 9 becomes 9, 5, 3.
        if (!order.is_object() || !order.contains(key) || !order[key].is_object()) return std::numeric_limits<int>::max();
        const auto& place = order[key];
        return place.contains("ordine") && place["ordine"].is_number_integer() ? place["ordine"].get<int>()
                                                                               : std::numeric_limits<int>::max();
    };
    // Stability matters: leagues without a place all tie, and must keep the order they came in.
    std::stable_sort(leagues.begin(), leagues.end(), [&](const League* a, const League* b) { return placeOf(a) < placeOf(b); });
    return leagues;
}

} // namespace drovo::sample::user_orders
