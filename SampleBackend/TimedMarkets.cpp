/*
 * Applies what the clock has decided for auctions, sealed bids and trades when a request arrives,
 * and holds the checks on credits, roster places and engaged players that the market routes share.
 * The settling functions try an advance on a copy of the book and repeat it on the real state only
 * when the copy changed. A new bid is weighed with stakesOf, which treats the team's leading bids
 * and unopened envelopes as already won, while refusalToTake looks at the present roster and
 * credits alone.
 */
#include "SampleBackend/TimedMarkets.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include "SampleBackend/SampleBackend.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace timed_markets_detail {

int classicRoleNumber(const std::string& code) {
    if (code == "P") return 1;
    if (code == "D") return 2;
    if (code == "C") return 3;
    if (code == "A") return 4;
    return 0;
}

// A code missing from the table gives 0, which marketRoles takes as "no role" and leaves out.
int velandraRoleNumber(const std::string& code) {
    static const std::map<std::string, int> numbers{{"Por", 6}, {"Dd", 7}, {"Ds", 8}, {"Dc", 9}, {"E", 10},  {"M", 11},
                                                    {"C", 12},  {"T", 13}, {"W", 14}, {"A", 15}, {"Pc", 16}, {"B", 19}};
    auto it = numbers.find(code);
    return it == numbers.end() ? 0 : it->second;
}

} // namespace timed_markets_detail

int rivalTeam(const MarketBook& book) {
    for (const auto& team : book.league().teams)
        if (!book.coached(team.id)) return team.id;
    return 0;
}

std::vector<int> marketRoles(const MarketBook& book, int playerId) {
    using namespace timed_markets_detail;
    std::vector<int> out;
    const auto role = book.roleOf(playerId);
    if (!book.league().velandra) {
        if (int n = classicRoleNumber(role)) out.push_back(n);
        return out;
    }
    // A role text may hold several codes: "Dd;E" is split at the semicolon and gives {7, 10}.
    std::stringstream codes(role);
    for (std::string code; std::getline(codes, code, ';');)
        if (int n = velandraRoleNumber(code)) out.push_back(n);
    return out;
}

std::vector<int> leagueRoles(const League& league) {
    if (!league.velandra) return {1, 2, 3, 4};
    return {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19};
}

json itemRosterKeys(const MarketBook& book, int teamId, int budget) {
    auto keys = rosterKeys(book, teamId);
    keys["budg"] = budget;
    return keys;
}

json rosterReply(const json& market, const MarketBook& book, int teamId, int budget, const std::vector<int>& winning) {
    auto out = rosterRecord(book, market, teamId);
    // Sized like "rstln" so the two arrays line up group by group. A player whose group lies
    // outside is not counted; the cast makes a negative group a huge number, so the same test
    // catches it.
    std::vector<int> winningPerGroup(out["rstln"].size(), 0);
    for (int id : winning) {
        const auto group = static_cast<std::size_t>(roleGroup(book, id));
        if (group < winningPerGroup.size()) ++winningPerGroup[group];
    }
    out["trstl"] = winningPerGroup;
    out["budg"] = budget;
    return out;
}
MarketBook settled(const MarketCall& call, const std::function<bool(MarketBook&, std::int64_t)>& advance) {
    // Read once, so the trial on the copy and the run on the state judge the same instant.
    const auto now = call.now();
    bool due = false;
    {
        auto copy = call.book();
        due = advance(copy, now);
    }
    // The advance is run anew on the state rather than the copy being written back, so it works
    // from whatever the state holds by then.
    if (due) call.change([&](MarketBook& book) { advance(book, now); });
    // A fresh book (one that points into a copy must not be copied itself).
    return call.book();
}

bool advanceTimedMarkets(MarketBook& book, std::int64_t now) {
    // Seeding comes before the loop, so an auction it opens can already have its due steps taken
    // in this same pass.
    bool changed = seedSmartAuctions(book, now);
    // One step at a time, the earliest of all first: the order across kinds is the clock's.
    for (int guard = 0; guard < 100000; ++guard) {
        // The search starts afresh for each step, because the step just taken may have changed
        // what is due next or what it will find.
        std::optional<TimedStep> first;
        for (const auto& m : book.markets()) {
            std::optional<TimedStep> step;
            const int type = m.value("mType", 0);
            if (type == static_cast<int>(MarketKind::smartAuction)) step = nextSmartAuctionStep(book, m, now);
            else if (type == static_cast<int>(MarketKind::sealedBids)) step = nextSealedBidStep(book, m, now);
            // Strictly earlier only: at one instant the older market keeps its place.
            if (step && (!first || step->at < first->at)) first = std::move(step);
        }
        if (!first) break;
        // Taken only after the walk over the markets has ended, so the step may change the book
        // without disturbing that iteration.
        first->take(book);
        changed = true;
    }
    // Kept in its own variable so the trades advance even when `changed` is already true; written
    // straight into the `||` they would be skipped. They run after the auction and envelope steps,
    // not interleaved with them by instant.
    const bool trades = advanceTrades(book, now);
    return changed || trades;
}

Stakes stakesOf(const MarketBook& book, int teamId, const std::string& except) {
    Stakes out;
    const auto key = std::to_string(teamId);
    for (const auto& m : book.markets()) {
        const auto data = book.data(m.value("id", std::string()));
        if (data.contains("auctions") && data["auctions"].is_array())
            for (const auto& a : data["auctions"]) {
                if (a.value("closed", false) || a.value("id", std::string()) == except) continue;
                // The last bid is the leading one, so an open auction must hold at least one bid.
                // A team that has been outbid has nothing at stake in it.
                const auto& last = a["bids"].back();
                if (last["tid"].get<int>() != teamId) continue;
                out.coming.push_back(a["pid"].get<int>());
                out.credits += last["cost"].get<int>();
                // An auction keeps the promised releases in an object keyed by team id as text,
                // since several teams bid in it; an envelope belongs to one team and keeps a plain
                // player id, with 0 for none.
                if (a.contains("pidf") && a["pidf"].contains(key)) out.leaving.push_back(a["pidf"][key]["id"].get<int>());
            }
        if (data.contains("envelopes") && data["envelopes"].is_array())
            for (const auto& e : data["envelopes"]) {
                if (e.value("closed", false) || e["tid"].get<int>() != teamId || e.value("id", std::string()) == except) continue;
                out.coming.push_back(e["pid"].get<int>());
                out.credits += e["cost"].get<int>();
                if (e.value("pidf", 0) != 0) out.leaving.push_back(e["pidf"].get<int>());
            }
    }
    return out;
}

// A team with 200 credits that leads one auction at 30 and has an unopened envelope of 20 can
// still bid 150.
int creditsToBid(const MarketBook& book, int teamId, const std::string& except) {
    return book.credits(teamId) - stakesOf(book, teamId, except).credits;
}

void requireRoomForBid(const MarketBook& book, int teamId, int playerId, int cost, const std::string& except, int promised,
                       int refund) {
    auto stakes = stakesOf(book, teamId, except);
    // With 100 credits, 40 of them held by other bids, and a refund of 10, a cost of 70 passes and
    // 71 is refused.
    if (cost > book.credits(teamId) - stakes.credits + refund) throw MarketRefusal{409, "AB011", "Crediti insufficienti"};
    // The new player and the promised release join those of the other stakes, so the roster is
    // checked as it would be if the team won everything at once.
    stakes.coming.push_back(playerId);
    if (promised) stakes.leaving.push_back(promised);
    requireRoomInRoster(book, teamId, stakes.coming, stakes.leaving);
}

// Only a MarketRefusal becomes false; an error of another type still reaches the caller.
bool hasRoomForBid(const MarketBook& book, int teamId, int playerId, int cost, const std::string& except, int promised,
                   int refund) {
    try {
        requireRoomForBid(book, teamId, playerId, cost, except, promised, refund);
        return true;
    } catch (const MarketRefusal&) {
        return false;
    }
}

std::optional<std::string> refusalToTake(const MarketBook& book, int teamId, int playerId, int cost, int promised, int refund) {
    if (book.ownerOf(playerId) != 0) return "Il calciatore non è più svincolato";
    // The promise was made when the bid was placed, so the player may have left the roster since;
    // the bid cannot then count on his place or his refund.
    if (promised) {
        const auto roster = book.roster(teamId);
        if (std::find(roster.begin(), roster.end(), promised) == roster.end()) return "Il calciatore promesso non è più in rosa";
    }
    // Credits held by the team's other running bids are not taken off here, unlike in
    // requireRoomForBid: what is being settled is weighed against what the team really has.
    if (cost > book.credits(teamId) + refund) return "Crediti insufficienti";
    try {
        requireRoomInRoster(book, teamId, {playerId}, promised ? std::vector<int>{promised} : std::vector<int>{});
    } catch (const MarketRefusal& refusal) {
        return refusal.message;
    }
    return std::nullopt;
}

void settleTimedMarkets(SampleBackend& backend, const League& seated, std::int64_t now) {
    // The league as everyone plays it, as the markets host settles it: the seated copy
    // of a caller would make the caller's team the one the other side faces.
    const League* plain = backend.leagueByToken(seated.token);
    // The league found by token is used only when its id matches; otherwise, or when none is
    // found, the caller's own copy serves.
    const League& league = plain && plain->id == seated.id ? *plain : seated;
    bool due = false;
    {
        MarketBook copy(backend.season(), league, backend.state().snapshot(), backend.marketAnchor(), true);
        due = advanceTimedMarkets(copy, now);
    }
    if (!due) return;
    // The steps are worked out again on the live document inside the change; the trial copy only
    // told whether there was a reason to write.
    backend.state().change([&](json& doc) {
        MarketBook book(backend.season(), league, doc, backend.marketAnchor());
        advanceTimedMarkets(book, now);
    });
}

std::set<int> playersInOpenActions(const MarketBook& book, const std::string& except) {
    std::set<int> out;
    for (const auto& m : book.markets()) {
        const auto id = m.value("id", std::string());
        if (id == except) continue;
        const auto data = book.data(id);
        for (const char* list : {"auctions", "envelopes"}) {
            if (!data.contains(list) || !data[list].is_array()) continue;
            // An entry without "closed" counts as open, so a record must be marked closed before
            // its player is free for another action.
            for (const auto& entry : data[list])
                if (!entry.value("closed", false) && entry.contains("pid")) out.insert(entry["pid"].get<int>());
        }
    }
    return out;
}

std::vector<int> freeAgentsInNoAction(const MarketBook& book) {
    const auto engaged = playersInOpenActions(book);
    auto agents = book.freeAgents();
    std::erase_if(agents, [&](int id) { return engaged.count(id) > 0; });
    return agents;
}

void requireNoOtherAction(const MarketBook& book, int playerId, const std::string& except) {
    if (playersInOpenActions(book, except).count(playerId))
        throw MarketRefusal{409, "AB015", "Il calciatore è già impegnato in un'altra operazione di mercato"};
}

// Only JSON integers pass: 3.0 and "3" are refused just like a missing key.
std::int64_t requiredNumber(const json& object, const std::string& key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer())
        throw MarketRefusal{400, "RQ02", "Dato mancante: " + key};
    return object[key].get<std::int64_t>();
}

std::optional<std::pair<int, int>> playerAndCost(const json& body, const std::string& key) {
    // Absent and null both mean that no player was given, while {"id": 7} is refused with a
    // message naming "cost".
    if (!body.is_object() || !body.contains(key) || body[key].is_null()) return std::nullopt;
    const auto& entry = body[key];
    return std::pair<int, int>{static_cast<int>(requiredNumber(entry, "id")), static_cast<int>(requiredNumber(entry, "cost"))};
}

// A null in the market does not hide a default: defaults {a: 1, b: 2} under market {a: null, b: 5}
// give {a: 1, b: 5}. The merge goes one level deep, so an object in the market replaces the
// default object whole.
json withDefaults(const json& market, const json& defaults) {
    json out = defaults;
    for (const auto& [key, value] : market.items())
        if (!value.is_null()) out[key] = value;
    return out;
}

nlohmann::json movementsPageOf(const MarketBook& book, const std::string& marketId, const std::string& what,
                               const std::function<bool(const nlohmann::json&)>& keep,
                               nlohmann::json (*row)(const nlohmann::json&)) {
    nlohmann::json rows = nlohmann::json::array();
    const auto all = book.movements(marketId);
    // Movements are walked from the back to put the latest recorded first. Every match goes into
    // the one reply.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->value("kind", std::string()) == what && keep(*it)) rows.push_back(row(*it));
    return {{"auct", rows}};
}

void addMovementsBySubjectRoutes(MarketRoutes& routes, const std::string& prefix, const std::string& what,
                                 std::function<MarketBook(MarketCall&)> open, nlohmann::json (*row)(const nlohmann::json&)) {
    // The handler outlives this call, so it captures `what`, `open` and `row` by value; the inner
    // filter is used up within one request and can capture by reference.
    routes[prefix + "player/*/*/*"] = {[what, open, row](MarketCall& call) {
        const auto book = open(call);
        const auto player = call.segmentNumber(2);
        return movementsPageOf(
            book, call.segment(1), what, [&](const nlohmann::json& m) { return m.value("pid", 0) == player; }, row);
    }};
    routes[prefix + "team/*/*/*"] = {[what, open, row](MarketCall& call) {
        const auto book = open(call);
        const auto team = call.segmentNumber(2);
        return movementsPageOf(
            book, call.segment(1), what, [&](const nlohmann::json& m) { return m.value("tid", 0) == team; }, row);
    }};
}

} // namespace drovo::sample
