/*
 * Turns a league's ledger into the JSON replies several market kinds share, and refuses purchases
 * and bodies that break the roster or format rules. Players are sorted into role groups by
 * roleGroup, whose result indexes the counts, minimums and maximums, so these must keep the same
 * length and order: two groups in a Velandra league, four otherwise. The two registering functions
 * store lambdas that take a fresh book for each request, check the market's kind and then hand
 * over to the reply builders. Nothing here buys, releases or moves credits itself; refusals leave
 * as a thrown MarketRefusal.
 */
#include "SampleBackend/MarketsKinds.hpp"

#include "SampleBackend/TimedMarkets.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace drovo::sample {

using nlohmann::json;

namespace markets_kinds_detail {

constexpr std::size_t pageSize = 20;

} // namespace markets_kinds_detail

// A Velandra role can list several positions, so only its start is tested: "Por" gives 0 and "Dc"
// gives 1. In the other mode whatever is not "P", "D" or "C" lands in group 3, an unknown role
// included.
int roleGroup(const MarketBook& book, int playerId) {
    const auto role = book.roleOf(playerId);
    if (book.league().velandra) return role.rfind("Por", 0) == 0 ? 0 : 1;
    if (role == "P") return 0;
    if (role == "D") return 1;
    if (role == "C") return 2;
    return 3;
}

// The result is one flat list without group marks. A group with fewer than `perRole` free agents
// adds fewer entries, so a position in the list does not tell the group.
json topPlayersByRole(const MarketBook& book, std::size_t perRole) {
    std::vector<std::vector<int>> groups(book.league().velandra ? 2 : 4);
    for (int id : freeAgentsInNoAction(book)) {
        const auto group = static_cast<std::size_t>(roleGroup(book, id));
        if (group < groups.size()) groups[group].push_back(id);
    }
    json out = json::array();
    for (auto& ids : groups) {
        // The stable sort leaves players of equal quotation in the order the free agents came in,
        // so the same ledger gives the same top players.
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return book.quotationOf(a) > book.quotationOf(b); });
        for (std::size_t i = 0; i < ids.size() && i < perRole; ++i)
            out.push_back({{"id", ids[i]}, {"cost", book.quotationOf(ids[i])}});
    }
    return out;
}

namespace markets_kinds_detail {

// The roster rules per role group, as the items show them ("minrl", "maxrl").
json minimumPerRole(bool velandra) { return velandra ? json::array({3, 22}) : json::array({3, 8, 8, 6}); }
// The classic maximums add up to 32, more than rosterMaximum, so respecting each role does not
// keep a roster within 30: requireRoomInRoster needs both checks. The minimums add up to 25 in
// both modes, which is rosterMinimum.
json maximumPerRole(bool velandra) { return velandra ? json::array({4, 26}) : json::array({4, 10, 10, 8}); }

// "i" or "gli" before a count, as it is said: "gli" before the numbers read
// with a vowel first (otto, undici, ottanta...).
std::string countWithArticle(int count) {
    const std::string digits = std::to_string(count);
    // The long form covers eleven thousand, eleven million and so on: 11000 has five digits and
    // starts with "11", so it takes "gli", while 110 has three digits and takes "i".
    const bool vowel =
        digits.front() == '8' || digits == "11" || (digits.size() >= 5 && digits.size() % 3 == 2 && digits.rfind("11", 0) == 0);
    return (vowel ? "gli " : "i ") + digits;
}

} // namespace markets_kinds_detail

void requireRoomInRoster(const MarketBook& book, int teamId, const std::vector<int>& players, const std::vector<int>& leaving) {
    using namespace markets_kinds_detail;
    auto roster = book.roster(teamId);
    // Counting the leaving players out first lets a swap pass in a full roster: 30 players with 2
    // leaving have room for 2 new ones. An identifier in `leaving` that is not in the roster
    // changes nothing.
    std::erase_if(roster, [&](int id) { return std::find(leaving.begin(), leaving.end(), id) != leaving.end(); });
    if (roster.size() + players.size() > static_cast<std::size_t>(rosterMaximum))
        throw MarketRefusal{409, "MK24", "La rosa supererebbe " + countWithArticle(rosterMaximum) + " calciatori"};
    const bool velandra = book.league().velandra;
    const auto maximum = maximumPerRole(velandra);
    std::vector<int> counts(maximum.size(), 0);
    for (int id : roster)
        if (const auto group = static_cast<std::size_t>(roleGroup(book, id)); group < counts.size()) ++counts[group];
    static const char* const classicNames[] = {"portieri", "difensori", "centrocampisti", "attaccanti"};
    static const char* const velandraNames[] = {"portieri", "giocatori di movimento"};
    // Only the groups of the incoming players are tested, each player counting before the test.
    // With 3 goalkeepers and a maximum of 4, one more passes and a second is refused. A group
    // already over its maximum does not block a purchase in another group.
    for (int id : players) {
        const auto group = static_cast<std::size_t>(roleGroup(book, id));
        if (group >= counts.size()) continue;
        if (++counts[group] > maximum[group].get<int>())
            throw MarketRefusal{409, "MK27",
                                "La rosa supererebbe " + countWithArticle(maximum[group].get<int>()) + " " +
                                    (velandra ? velandraNames : classicNames)[group]};
    }
}

json rosterKeys(const MarketBook& book, int teamId) {
    const auto roster = book.roster(teamId);
    const bool velandra = book.league().velandra;
    std::vector<int> counts(velandra ? 2 : 4, 0);
    for (int id : roster) {
        const auto group = static_cast<std::size_t>(roleGroup(book, id));
        if (group < counts.size()) ++counts[group];
    }
    return {{"rstln", counts},
            {"cply", roster.size()},
            {"msltc", rosterMinimum},
            {"xsltc", rosterMaximum},
            {"minrl", markets_kinds_detail::minimumPerRole(velandra)},
            {"maxrl", markets_kinds_detail::maximumPerRole(velandra)},
            {"tcap", 0},
            {"under", {{"value", 0}, {"age", 0}}}};
}

// Integer arithmetic drops the fraction: a player who cost 15 gives back 15 * 50 / 100 = 7. The
// multiplication must stay before the division, since 50 / 100 alone would be 0. A market without
// a "frees" rule gives back 0, and type 4 ignores the percentage.
int releaseValue(const MarketBook& book, const json& market, int teamId, int playerId) {
    const auto rule = market.value("frees", json::object());
    const int type = rule.value("fType", 0);
    const int percent = rule.value("value", 50);
    switch (type) {
    case 1: return book.costOf(teamId, playerId) * percent / 100;
    case 2: return book.quotationOf(playerId) * percent / 100;
    case 3: return book.quotationOf(playerId) * 10 * percent / 100;
    case 4: return 1;
    default: return 0;
    }
}

json rosterRecord(const MarketBook& book, const json& market, int teamId) {
    const auto keys = rosterKeys(book, teamId);
    json players = json::array();
    for (int id : book.roster(teamId))
        players.push_back({{"id", id}, {"cpidf", releaseValue(book, market, teamId, id)}, {"cost", book.costOf(teamId, id)}});
    json winning = json::array();
    // One zero for each role group, so "trstl" lines up with "rstln" in either game mode.
    for (std::size_t i = 0; i < keys["rstln"].size(); ++i) winning.push_back(0);
    return {{"rstln", keys["rstln"]}, {"trstl", winning}, {"plyrs", players}, {"under", 0}, {"budg", book.credits(teamId)}};
}

std::vector<PlayerPrice> playerPrices(const json& body) {
    if (!body.is_array() || body.empty()) throw MarketRefusal{400, "MK20", "Nessun calciatore scelto"};
    std::vector<PlayerPrice> out;
    std::set<int> seen;
    for (const auto& entry : body) {
        // The order of the tests matters: `entry` is const, and reading a missing key of a const
        // JSON object with [] is undefined behaviour, so contains comes before each read. A price
        // written as 5.0 or "5" is refused too.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() || !entry.contains("cost") ||
            !entry["cost"].is_number_integer())
            throw MarketRefusal{400, "MK21", "Ogni calciatore vuole un identificativo e un prezzo"};
        const int id = entry["id"].get<int>();
        if (!seen.insert(id).second) throw MarketRefusal{400, "MK22", "Un calciatore è scelto due volte"};
        out.push_back({id, entry["cost"].get<int>()});
    }
    return out;
}

std::vector<int> playerIds(const std::vector<PlayerPrice>& prices) {
    std::vector<int> out;
    for (const auto& p : prices) out.push_back(p.id);
    return out;
}

// The filter runs before the paging, so the cursor and the page size count kept movements only.
// With 45 kept, the pages hold 20, 20 and 5, and only the first two carry "lstid".
json movementsPage(const MarketCall& call, const json& movements, const std::function<bool(const json&)>& keep) {
    using namespace markets_kinds_detail;
    json kept = json::array();
    for (auto it = movements.rbegin(); it != movements.rend(); ++it)
        if (keep(*it)) kept.push_back(*it);
    std::size_t from = 0;
    if (const auto cursor = call.query.find("lastId"); cursor != call.query.end() && !cursor->second.empty()) {
        // Starts past the end, so a cursor that matches no kept movement gives an empty page
        // without "lstid" instead of the first page again. Looking the cursor up by identifier
        // keeps the place when newer movements arrive between two requests.
        from = kept.size();
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i].value("id", std::string()) == cursor->second) from = i + 1;
    }
    json page = json::array();
    for (std::size_t i = from; i < kept.size() && i < from + pageSize; ++i) page.push_back(kept[i]);
    json out{{"oprs", page}};
    // More movements can follow only after a full page, so back() has an element here.
    if (from + pageSize < kept.size()) out["lstid"] = page.back()["id"];
    return out;
}

void addMovementLists(MarketRoutes& routes, const std::string& kind, MarketKind type, const std::string& word,
                      const std::function<bool(const json&)>& keep) {
    const std::string base = "GET v1/" + kind + "/purchases/" + word + "/";
    routes[base + "*/*"] = {[type, keep](MarketCall& call) {
        const auto book = call.book();
        // Called for its refusal alone: a market of another kind must not answer under this kind's
        // path. The returned record is not needed.
        book.marketOfKind(call.segment(1), type);
        return movementsPage(call, book.movements(call.segment(1)), keep);
    }};
    for (const char* owner : {"team", "player"}) {
        const std::string key = owner == std::string("team") ? "tid" : "pid";
        // `keep` and `key` are captured by value because the route outlives this call and the
        // loop. The inner filter may capture by reference, as movementsPage uses it up before
        // returning.
        routes[base + owner + "/*/*/*"] = {[type, keep, key](MarketCall& call) {
            const auto book = call.book();
            book.marketOfKind(call.segment(1), type);
            const auto id = call.segmentNumber(2);
            return movementsPage(call, book.movements(call.segment(1)),
                                 [&](const json& m) { return keep(m) && m.value(key, std::int64_t{0}) == id; });
        }};
    }
}

void addRosterAndFreeAgencyRoutes(MarketRoutes& routes, const std::string& prefix, MarketKind kind) {
    routes["GET " + prefix + "/action/roster/*/*"] = {[kind](MarketCall& call) {
        const auto book = call.book();
        // The roster shown is that of the asking user's team, whatever the first path segment
        // says.
        return rosterRecord(book, book.marketOfKind(call.segment(1), kind), call.teamId);
    }};
    routes["GET " + prefix + "/action/freeagency/*/*"] = {[kind](MarketCall& call) {
        // One market action a player: one in an auction or an envelope is not for sale here.
        const auto book = settled(call, advanceTimedMarkets);
        // The kind is checked on the same settled book the list is read from, so both see one
        // state of the ledger.
        book.marketOfKind(call.segment(1), kind);
        return json(freeAgentsInNoAction(book));
    }};
}

} // namespace drovo::sample
