// The administrator's roster market: the league's administrator assigns free
// agents to any team of a division at a price taken from its credits, and
// releases their players for a value of his choosing. Its movements are kept
// on the division's roster market.
#include "SampleBackend/MarketsKinds.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace roster_market_routes_detail {

// A movement with no "kind" counts as a purchase: page() sorts the movements by this test alone,
// so a new kind would appear among the purchases unless it is told apart here.
bool isRelease(const json& m) { return m.value("kind", std::string()) == "release"; }

// The division's running roster market; a refusal when roster management is closed.
std::string rosterMarket(const MarketBook& book, const std::string& division, std::int64_t now) {
    // The first market in the book's order that is of the roster kind, of this division and
    // running at the given moment. One that is not in its current phase is passed over, so a
    // division with none running ends at the refusal below.
    for (const auto& m : book.markets())
        if (m.value("mType", 0) == static_cast<int>(MarketKind::roster) && m.value("divis", std::string()) == division &&
            MarketBook::phaseOf(m, now) == "current")
            return m["id"];
    throw MarketRefusal{409, "MK30", "La gestione delle rose non è aperta in questa divisione"};
}

// The addresses that use this carry the division as segment 0 and the team's identifier as segment
// 1, counting the wildcards from 0: ".../free/A/70" is team 70 of division A.
const FantasyTeam& teamOfDivision(const MarketCall& call, const MarketBook& book) {
    const auto& team = book.team(static_cast<int>(call.segmentNumber(1)));
    // Every team of the demo plays in division A.
    if (call.segment(0) != "A") throw MarketRefusal{404, "MK10", "Squadra non trovata in questa divisione"};
    return team;
}

// The four kinds of movement list share this: releases or purchases, of the whole division or of
// one team or player. A null owner asks for the whole division.
json page(MarketCall& call, bool releases, const char* owner) {
    const auto book = call.book();
    json movements = json::array();
    // The movements of all the division's roster markets are gathered, whatever their phase, so
    // those of a market that has ended stay in the lists.
    for (const auto& m : book.markets())
        if (m.value("mType", 0) == static_cast<int>(MarketKind::roster) && m.value("divis", std::string()) == call.segment(0))
            for (const auto& entry : book.movements(m["id"])) movements.push_back(entry);
    const std::string key = owner ? (std::string(owner) == "team" ? "tid" : "pid") : "";
    // Segment 1 is read with an owner only, since the lists of a whole division have one wildcard
    // in their address. For "closed/player/A/12" the key is "pid" and the id 12, and the purchases
    // of player 12 remain.
    const auto id = owner ? call.segmentNumber(1) : 0;
    return movementsPage(call, movements, [&](const json& m) {
        return releases == isRelease(m) && (key.empty() || m.value(key, std::int64_t{0}) == id);
    });
}

} // namespace roster_market_routes_detail

void addRosterMarketRoutes(MarketRoutes& routes) {
    using namespace roster_market_routes_detail;
    routes["GET v1/admin/action/freeagency/*"] = {[](MarketCall& call) {
        // One market action a player: one in an auction or an envelope cannot be assigned.
        return json(freeAgentsInNoAction(settled(call, advanceTimedMarkets)));
    }};
    routes["GET v1/admin/action/roster/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        const auto& team = teamOfDivision(call, book);
        json market = json::object();
        for (const auto& m : book.markets())
            if (m.value("mType", 0) == static_cast<int>(MarketKind::roster)) market = m;
        auto out = rosterRecord(book, market, team.id);
        const auto keys = rosterKeys(book, team.id);
        // Copied last, so these four values are the ones rosterKeys gives, whatever the record
        // held under the same names.
        for (const char* key : {"msltc", "xsltc", "minrl", "maxrl"}) out[key] = keys[key];
        return out;
    }};
    routes["POST v1/admin/action/purchase/*/*"] = {[](MarketCall& call) {
        requireMarketAdmin(call);
        const auto wanted = playerPrices(call.body);
        json bought = json::array();
        // The checks and the purchases share one change of the book, so no other change comes
        // between finding a player free and buying him.
        call.change([&](MarketBook& book) {
            const auto& team = teamOfDivision(call, book);
            const auto marketId = rosterMarket(book, call.segment(0), call.now());
            // The timed markets are brought up to this moment before the players are checked, so
            // that the check below reads them as they stand now.
            advanceTimedMarkets(book, call.now());
            for (const auto& p : wanted) requireNoOtherAction(book, p.id);
            // The whole list is handed over at once, and before the first purchase, so the room is
            // judged for all the wanted players together and not one by one.
            requireRoomInRoster(book, team.id, playerIds(wanted));
            for (const auto& p : wanted) {
                book.buy(team.id, p.id, p.cost);
                book.record(marketId, {{"kind", "purchase"}, {"del", false}, {"pid", p.id}, {"tid", team.id}, {"cost", p.cost}},
                            call.now());
                bought.push_back({{"id", p.id}, {"cost", p.cost}});
            }
        });
        return bought;
    }};
    routes["PUT v1/admin/action/free/*/*"] = {[](MarketCall& call) {
        requireMarketAdmin(call);
        const auto chosen = playerPrices(call.body);
        json released = json::array();
        call.change([&](MarketBook& book) {
            const auto& team = teamOfDivision(call, book);
            const auto marketId = rosterMarket(book, call.segment(0), call.now());
            for (const auto& p : chosen) {
                // Zero is accepted and only a negative value is refused. The test comes before the
                // release, so a refused value does not reach the book for that player.
                if (p.cost < 0) throw MarketRefusal{400, "MK12", "Il valore di svincolo non è valido"};
                book.release(team.id, p.id, p.cost);
                // The value is recorded as a positive cost, as for a purchase; the "release" kind
                // is what tells page() the direction.
                book.record(marketId, {{"kind", "release"}, {"del", false}, {"pid", p.id}, {"tid", team.id}, {"cost", p.cost}},
                            call.now());
                released.push_back({{"id", p.id}, {"cost", p.cost}});
            }
        });
        return released;
    }};
    routes["GET v1/admin/purchases/closed/*"] = {[](MarketCall& call) { return page(call, false, nullptr); }};
    routes["GET v1/admin/purchases/freeagency/*"] = {[](MarketCall& call) { return page(call, true, nullptr); }};
    for (const char* owner : {"team", "player"}) {
        // The owner is captured by value: the loop's variable is gone when a request comes, while
        // the string literal it points to lasts as long as the program.
        routes[std::string("GET v1/admin/purchases/closed/") + owner + "/*/*"] = {
            [owner](MarketCall& call) { return page(call, false, owner); }};
        routes[std::string("GET v1/admin/purchases/freeagency/") + owner + "/*/*"] = {
            [owner](MarketCall& call) { return page(call, true, owner); }};
    }
}

} // namespace drovo::sample
