// The hidden-releases market: while it runs each team marks players of its
// roster for release, kept secret from the other teams, each with the credits
// it promises back; when the market closes (on the program's clock) the
// releases are carried out and shown to everyone.
#include "SampleBackend/MarketsKinds.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace hidden_release_market_routes_detail {

constexpr MarketKind kind = MarketKind::hiddenReleases;

// A record carries two separate marks, "state" and "del". A withdrawn release keeps "open" with
// "del" set, so it counts neither as pending here nor as done below.
bool isPending(const json& m) { return m.value("state", std::string()) == "open" && !m.value("del", false); }
bool isDone(const json& m) { return m.value("state", std::string()) == "closed"; }

// Counts against the team's limit. Withdrawn and settled releases drop out, so withdrawing one
// frees its place again.
int pendingOf(const MarketBook& book, const std::string& marketId, int teamId) {
    int count = 0;
    for (const auto& m : book.movements(marketId))
        if (isPending(m) && m.value("tid", 0) == teamId) ++count;
    return count;
}

// Once the market is over its pending releases are carried out.
void settle(const MarketCall& call, const std::string& marketId) {
    // Nothing here runs on a timer: the GET handlers call settle first and only then take their
    // own book, so the answer is built after the releases. Keep that order in any new handler.
    const auto look = call.book();
    // An unknown market is passed over quietly here, and the handler's own lookup deals with it
    // afterwards.
    if (!look.hasMarket(marketId) || MarketBook::phaseOf(look.market(marketId), call.now()) != "expired") return;
    // A read-only look comes first, so that change is entered only when there is work. Settling
    // leaves no release pending, so later reads stop here.
    bool pending = false;
    for (const auto& m : look.movements(marketId)) pending = pending || isPending(m);
    if (!pending) return;
    call.change([&](MarketBook& book) {
        for (const auto& m : book.movements(marketId)) {
            // Tested again on the book handed to the change, since the look above was taken before
            // it.
            if (!isPending(m)) continue;
            auto& entry = book.movement(marketId, m["id"]);
            const int team = m.value("tid", 0), player = m.value("pid", 0);
            // Read afresh for each movement, because the releases made earlier in this loop alter
            // the rosters.
            const auto roster = book.roster(team);
            if (std::find(roster.begin(), roster.end(), player) != roster.end()) {
                // Pays back the credits stored when the release was promised; the value is not
                // worked out again at closing.
                book.release(team, player, m.value("cost", 0));
                entry["state"] = "closed";
            } else {
                // The player has left the roster in the meantime, so no credits are paid and the
                // record is withdrawn. Its state stays "open", which keeps it out of the closed
                // lists.
                entry["del"] = true;
            }
        }
    });
}

json itemRecord(const MarketBook& book, const json& market, int teamId) {
    // The players this team has already released in the market, with the credits each brings back.
    json players = json::array();
    // Settled releases are listed along with pending ones, while "tpops" counts the pending alone:
    // after two releases are carried out the list still has both and "tpops" is 0.
    for (const auto& m : book.movements(market["id"]))
        if ((isPending(m) || isDone(m)) && !m.value("del", false) && m.value("tid", 0) == teamId)
            players.push_back({{"id", m.value("pid", 0)}, {"cost", m.value("cost", 0)}});
    const int pending = pendingOf(book, market["id"], teamId);
    const int limit = market.value("lmapr", 0);
    auto out = rosterKeys(book, teamId);
    out["mkt"] = market;
    out["budg"] = book.credits(teamId);
    out["plyrs"] = players;
    out["tpops"] = pending;
    // A limit of 0, or none given, means no limit, and "rmops" is then left out rather than sent
    // as 0. With a limit of 5 and 2 pending it is 3.
    if (limit) out["rmops"] = std::max(0, limit - pending);
    return out;
}

// The client's view of a movement, without its "kind" and "state". "id" has no default: reading a
// missing key from a const json with [] is undefined, so each record must have one.
json wire(const json& m) {
    return {{"id", m["id"]},
            {"pid", m.value("pid", 0)},
            {"tid", m.value("tid", 0)},
            {"cost", m.value("cost", 0)},
            {"eDate", m.value("eDate", std::string())},
            {"del", m.value("del", false)}};
}

} // namespace hidden_release_market_routes_detail

void addHiddenReleaseMarketRoutes(MarketRoutes& routes) {
    using namespace hidden_release_market_routes_detail;
    // Segments count the stars of the route from 0, so segment 1 is the market in all these routes
    // and segment 2, where there is one, the movement, team or player.
    routes["GET v1/hiddenrelease/action/*/*"] = {[](MarketCall& call) {
        settle(call, call.segment(1));
        const auto book = call.book();
        return itemRecord(book, book.marketOfKind(call.segment(1), kind), call.teamId);
    }};
    routes["GET v1/hiddenrelease/action/roster/*/*"] = {[](MarketCall& call) {
        settle(call, call.segment(1));
        const auto book = call.book();
        const auto& market = book.marketOfKind(call.segment(1), kind);
        auto out = rosterRecord(book, market, call.teamId);
        // Players already promised for release are not offered again.
        json players = json::array();
        // Builds a second array and swaps it in after the loop, since "plyrs" must not change
        // while it is being walked.
        for (const auto& p : out["plyrs"]) {
            bool promised = false;
            for (const auto& m : book.movements(market["id"]))
                promised = promised || (isPending(m) && m.value("tid", 0) == call.teamId && m.value("pid", 0) == p["id"]);
            if (!promised) players.push_back(p);
        }
        out["plyrs"] = players;
        return out;
    }};
    routes["POST v1/hiddenrelease/action/release/*/*"] = {[](MarketCall& call) {
        // Only the players' ids are used from the body; its prices are ignored.
        const auto chosen = playerPrices(call.body);
        json promised = json::array();
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            // A copy, not a reference, so it stays valid while record adds movements to the book.
            const auto market = book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            const int limit = market.value("lmapr", 0);
            // The request is weighed as a whole before anything is recorded. With a limit of 5 and
            // 3 pending, 2 more pass (5 is not over 5) and 3 more are refused.
            if (limit && pendingOf(book, marketId, call.teamId) + static_cast<int>(chosen.size()) > limit)
                throw MarketRefusal{409, "MK50", "Puoi svincolare al massimo " + std::to_string(limit) + " calciatori"};
            const auto roster = book.roster(call.teamId);
            for (const auto& p : chosen) {
                if (std::find(roster.begin(), roster.end(), p.id) == roster.end())
                    throw MarketRefusal{409, "MK15", "Il calciatore non è nella rosa della squadra"};
                // The movements are read again for each player, so one named twice in the same
                // request is refused the second time. A withdrawn release does not match, and its
                // player can be promised again.
                for (const auto& m : book.movements(marketId))
                    if (isPending(m) && m.value("tid", 0) == call.teamId && m.value("pid", 0) == p.id)
                        throw MarketRefusal{409, "MK51", "Il calciatore è già tra i tuoi svincoli"};
                // The promise is the market's release value, whatever the request says.
                const int value = releaseValue(book, market, call.teamId, p.id);
                // The cost stored here is what settle pays later. "eDate" comes from the market's
                // "meDat", or from the current time when that gives no date.
                book.record(marketId,
                            {{"kind", "release"},
                             {"state", "open"},
                             {"del", false},
                             {"pid", p.id},
                             {"tid", call.teamId},
                             {"cost", value},
                             {"eDate", movementDate(marketDateValue(market.value("meDat", std::string())).value_or(call.now()))}},
                            call.now());
                promised.push_back({{"id", p.id}, {"cost", value}});
            }
        });
        return promised;
    }};
    routes["DELETE v1/hiddenrelease/action/release/*/*/*"] = {[](MarketCall& call) {
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            // Must be a reference: the mark set below has to land in the book, not in a copy.
            auto& m = book.movement(marketId, call.segment(2));
            // Another team's secret stays one: its releases are not found.
            if (m.value("tid", 0) != call.teamId || !isPending(m)) throw MarketRefusal{404, "MK16", "Svincolo non trovato"};
            // Marked rather than erased, which is enough to take it out of the pending count and
            // out of settlement.
            m["del"] = true;
        });
        return json(true);
    }};
    routes["GET v1/hiddenrelease/releases/open/*/*"] = {[](MarketCall& call) {
        settle(call, call.segment(1));
        const auto book = call.book();
        book.marketOfKind(call.segment(1), kind);
        // The team test in this filter is what keeps the releases secret while the market runs;
        // without it each team would read the others'.
        auto page = movementsPage(call, book.movements(call.segment(1)),
                                  [&](const json& m) { return isPending(m) && m.value("tid", 0) == call.teamId; });
        for (auto& m : page["oprs"]) m = wire(m);
        return page;
    }};
    routes["GET v1/hiddenrelease/releases/closed/*/*"] = {[](MarketCall& call) {
        settle(call, call.segment(1));
        const auto book = call.book();
        book.marketOfKind(call.segment(1), kind);
        // No team test here: a release becomes "closed" only in settle, after the market is over,
        // and from then on it is open to all teams.
        auto page = movementsPage(call, book.movements(call.segment(1)), isDone);
        for (auto& m : page["oprs"]) m = wire(m);
        return page;
    }};
    for (const char* owner : {"team", "player"}) {
        // The std::string makes this compare text; two plain char pointers would be compared by
        // address.
        const std::string key = owner == std::string("team") ? "tid" : "pid";
        // The key is captured by value because the handler is called long after this loop's
        // variable is gone.
        routes[std::string("GET v1/hiddenrelease/releases/closed/") + owner + "/*/*/*"] = {[key](MarketCall& call) {
            settle(call, call.segment(1));
            const auto book = call.book();
            book.marketOfKind(call.segment(1), kind);
            const auto id = call.segmentNumber(2);
            auto page = movementsPage(call, book.movements(call.segment(1)),
                                      [&](const json& m) { return isDone(m) && m.value(key, std::int64_t{0}) == id; });
            for (auto& m : page["oprs"]) m = wire(m);
            return page;
        }};
    }
}

} // namespace drovo::sample
