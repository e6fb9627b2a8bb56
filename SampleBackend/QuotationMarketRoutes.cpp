// The quotation market: players bought at their quotation, a number of
// purchases per team, releases at the market's release value, and movements
// the league's administrators may cancel (which puts the team's player and
// credits back).
#include "SampleBackend/MarketsKinds.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace quotation_market_routes_detail {

// The routes below pass this kind along with the market id of the path, so a market is looked up
// by both.
constexpr MarketKind kind = MarketKind::quotation;

bool isRelease(const json& m) { return m.value("kind", std::string()) == "release"; }

// The purchases the market allows the team: its own number, else the
// market's fixed one; none for a market without a limit.
std::optional<int> purchaseLimit(const json& market, int teamId) {
    // Team ids are stored as text here, hence the conversion. The team's own entry wins even when
    // it is lower than the market's number, and an entry without "mprch" allows 0 purchases.
    for (const auto& custom : market.value("cprtm", json::array()))
        if (custom.value("tid", std::string()) == std::to_string(teamId)) return custom.value("mprch", 0);
    const auto rule = market.value("prchs", json::object());
    // Only pType 1 carries a number; with "value" absent it allows 0, while another pType, or no
    // rule, means no limit.
    if (rule.value("pType", 0) == 1) return rule.value("value", 0);
    return std::nullopt;
}

// Counts the recorded purchases that still stand, so cancelling one gives it back while releasing
// the player does not. With a limit of 5 and six purchases, two of them cancelled, 4 count and 1
// is left.
int purchasesLeft(const MarketBook& book, const json& market, int teamId) {
    const auto limit = purchaseLimit(market, teamId);
    if (!limit) return 999;
    int made = 0;
    for (const auto& m : book.movements(market["id"]))
        if (m.value("kind", std::string()) == "purchase" && !m.value("del", false) && m.value("tid", 0) == teamId) ++made;
    // Floored at 0, since a limit set below what the team has already bought would otherwise give
    // a negative number.
    return std::max(0, *limit - made);
}

// Reads credits, roster and purchases from the book as it stands, so the routes that change
// something call it after their last change.
json itemRecord(const MarketBook& book, const json& market, int teamId) {
    auto out = rosterKeys(book, teamId);
    out["mkt"] = market;
    out["budg"] = book.credits(teamId);
    out["prchs"] = purchasesLeft(book, market, teamId);
    out["plyrs"] = topPlayersByRole(book);
    return out;
}

} // namespace quotation_market_routes_detail

void addQuotationMarketRoutes(MarketRoutes& routes) {
    using namespace quotation_market_routes_detail;
    routes["GET v1/playerquotation/action/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        return itemRecord(book, book.marketOfKind(call.segment(1), kind), call.teamId);
    }};
    addRosterAndFreeAgencyRoutes(routes, "v1/playerquotation", kind);
    routes["GET v1/playerquotation/action/purchase/*/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        const auto& market = book.marketOfKind(call.segment(1), kind);
        // The team comes from the path here, not from the call as in the other routes, so the
        // count can be asked for another team.
        const auto teamId = static_cast<int>(call.segmentNumber(2));
        book.team(teamId);
        return json(purchasesLeft(book, market, teamId));
    }};
    routes["POST v1/playerquotation/action/purchase/*/*"] = {[](MarketCall& call) {
        const auto wanted = playerPrices(call.body);
        json reply;
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            // A copy, used for the limit while the book changes; the reply fetches the market from
            // the book again.
            const auto market = book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            advanceTimedMarkets(book, call.now());
            for (const auto& p : wanted) requireNoOtherAction(book, p.id);
            // The basket is weighed whole before the first purchase: purchasesLeft counts recorded
            // movements, so asked inside the loop it would shrink with each player.
            if (static_cast<int>(wanted.size()) > purchasesLeft(book, market, call.teamId))
                throw MarketRefusal{409, "MK26", "Hai esaurito gli acquisti di questo mercato"};
            requireRoomInRoster(book, call.teamId, playerIds(wanted));
            for (const auto& p : wanted) {
                const int quotation = book.quotationOf(p.id);
                if (!quotation) throw MarketRefusal{404, "MK11", "Calciatore non trovato"};
                // The price sent must match the current quotation exactly: 17 sent for a quotation
                // of 18 is refused. A quotation of 0 counts as no such player.
                if (p.cost != quotation)
                    throw MarketRefusal{400, "MK25",
                                        "Il prezzo non è la quotazione del calciatore (" + std::to_string(quotation) + ")"};
                book.buy(call.teamId, p.id, quotation);
                book.record(marketId,
                            {{"kind", "purchase"}, {"del", false}, {"pid", p.id}, {"tid", call.teamId}, {"cost", quotation}},
                            call.now());
            }
            reply = itemRecord(book, book.market(marketId), call.teamId);
        });
        return reply;
    }};
    routes["PUT v1/playerquotation/action/free/*/*"] = {[](MarketCall& call) {
        const auto chosen = playerPrices(call.body);
        json reply;
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            const auto market = book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            for (const auto& p : chosen) {
                const int value = releaseValue(book, market, call.teamId, p.id);
                // Read before the release, while the player is still the team's. The movement
                // keeps both figures: a player paid 20 and released for 10 is recorded with cost
                // 10 and paid 20, which cancelling needs.
                const int paid = book.costOf(call.teamId, p.id);
                book.release(call.teamId, p.id, value);
                book.record(
                    marketId,
                    {{"kind", "release"}, {"del", false}, {"pid", p.id}, {"tid", call.teamId}, {"cost", value}, {"paid", paid}},
                    call.now());
            }
            reply = itemRecord(book, book.market(marketId), call.teamId);
        });
        return reply;
    }};
    routes["DELETE v1/playerquotation/action/cancel/*/*/*"] = {[](MarketCall& call) {
        // An administrator's act: the list marks it "Annullata dall'admin".
        requireMarketAdmin(call);
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            auto& m = book.movement(marketId, call.segment(2));
            if (m.value("del", false)) throw MarketRefusal{409, "MK27", "Il movimento è già annullato"};
            const int team = m.value("tid", 0), player = m.value("pid", 0), cost = m.value("cost", 0);
            // Undone as it was done, for the team that made it: the player and the credits go back.
            if (isRelease(m)) {
                // The team may have spent the credits since. Cancelling a release that gave 10 is
                // refused at 7 credits; at 15 it leaves 5 and the player returns at the price
                // first paid, not at the release value.
                if (book.credits(team) < cost) throw MarketRefusal{409, "MK14", "Crediti insufficienti"};
                book.setCredits(team, book.credits(team) - cost);
                book.buy(team, player, m.value("paid", 0), false);
            } else {
                // The full price of the purchase goes back, not the market's release value.
                book.release(team, player, cost);
            }
            // The movement is marked, not erased: purchasesLeft then skips it and a second cancel
            // gets the 409 above.
            m["del"] = true;
        });
        return json(true);
    }};
    // Purchases only: a release is listed with the releases.
    addMovementLists(routes, "playerquotation", kind, "closed", [](const json& m) { return !isRelease(m); });
    addMovementLists(routes, "playerquotation", kind, "freeagency", isRelease);
}

} // namespace drovo::sample
