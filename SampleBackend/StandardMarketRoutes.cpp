// The standard market: the team buys free agents at the price it types and
// releases its players for the credits it types for each, within its credits.
#include "SampleBackend/MarketsKinds.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace standard_market_routes_detail {

constexpr MarketKind kind = MarketKind::standard;

// A movement without a kind counts as no release, so it falls in the purchases' list.
bool isRelease(const json& m) { return m.value("kind", std::string()) == "release"; }

} // namespace standard_market_routes_detail

void addStandardMarketRoutes(MarketRoutes& routes) {
    using namespace standard_market_routes_detail;
    routes["GET v1/standard/action/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        const auto& market = book.marketOfKind(call.segment(1), kind);
        auto out = rosterKeys(book, call.teamId);
        out["mkt"] = market;
        out["budg"] = book.credits(call.teamId);
        out["plyrs"] = topPlayersByRole(book);
        return out;
    }};
    addRosterAndFreeAgencyRoutes(routes, "v1/standard", kind);
    routes["POST v1/standard/action/purchase/*/*"] = {[](MarketCall& call) {
        const auto wanted = playerPrices(call.body);
        json bought = json::array();
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            // The market returned is not needed here: the id is only looked up as a standard
            // market before anything else is done.
            book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            // Brings the timed markets up to the present before the checks below, which then judge
            // players and credits as they stand now.
            advanceTimedMarkets(book, call.now());
            for (const auto& p : wanted) requireNoOtherAction(book, p.id);
            requireRoomInRoster(book, call.teamId, playerIds(wanted));
            // The basket is priced whole before the first buy: with 10 credits, prices of 6 and 5
            // add up to 11 and are refused, though either alone would pass.
            int total = 0;
            for (const auto& p : wanted) {
                if (p.cost < 1) throw MarketRefusal{400, "MK23", "Il prezzo deve essere almeno di un credito"};
                total += p.cost;
            }
            if (total > book.credits(call.teamId)) throw MarketRefusal{409, "MK14", "Crediti insufficienti"};
            // Reached only when each price and the total have passed, so none of the refusals
            // above can leave part of the basket bought. Each player gets a movement of his own.
            for (const auto& p : wanted) {
                book.buy(call.teamId, p.id, p.cost);
                book.record(marketId,
                            {{"kind", "purchase"}, {"del", false}, {"pid", p.id}, {"tid", call.teamId}, {"cost", p.cost}},
                            call.now());
                bought.push_back({{"id", p.id}, {"cost", p.cost}});
            }
        });
        return bought;
    }};
    routes["PUT v1/standard/action/free/*/*"] = {[](MarketCall& call) {
        const auto chosen = playerPrices(call.body);
        json released = json::array();
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            for (const auto& p : chosen) {
                // The team gets back the credits typed for the player.
                if (p.cost < 0) throw MarketRefusal{400, "MK12", "Il valore di svincolo non è valido"};
                // One value goes to the book, the movement and the reply. Zero is accepted, a
                // release for nothing, whereas a purchase needs at least 1.
                const int value = p.cost;
                book.release(call.teamId, p.id, value);
                book.record(marketId, {{"kind", "release"}, {"del", false}, {"pid", p.id}, {"tid", call.teamId}, {"cost", value}},
                            call.now());
                released.push_back({{"id", p.id}, {"cost", value}});
            }
        });
        return released;
    }};
    // Purchases only: a release is listed with the releases.
    addMovementLists(routes, "standard", kind, "closed", [](const json& m) { return !isRelease(m); });
    // The exact complement of the filter above: a movement passes one of the two, never both.
    addMovementLists(routes, "standard", kind, "freeagency", isRelease);
}

} // namespace drovo::sample
