// The token market: each team buys free agents at the market's fixed price,
// at most once a matchday and as many times as the market allows; buying for
// a matchday ends when it kicks off (on the program's clock), and until then
// an administrator can annul the purchase.
#include "SampleBackend/MarketsKinds.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace token_market_routes_detail {

constexpr MarketKind kind = MarketKind::token;
constexpr std::size_t pageSize = 20;

// The matchday purchases are for: the first one not yet started.
int purchaseDay(const MarketCall& call) {
    const auto& season = call.backend.season();
    // The comparison is strict, so a matchday closes at the very instant it starts. With days 1
    // and 2 begun the answer is 3; once all have begun it is 0, which callers treat as no day.
    for (int day = 1; day <= Season::days; ++day)
        if (season.dayStart(day) > call.now()) return day;
    return 0;
}

// An annulled purchase stays among the movements with "del" set. The counts, lookups and pages
// here go through this test, so annulling gives the team back both its matchday and one of its
// allowed purchases.
bool isActive(const json& m) { return !m.value("del", false); }

// The matchday is written as text here, whereas itemRecord gives its own "mday" as a number.
json purchaseJson(const json& m, const std::string& marketId) {
    return {{"tid", m.value("tid", 0)},
            {"mday", std::to_string(m.value("day", 0))},
            {"mid", marketId},
            {"pid", m.value("pid", 0)},
            {"spnt", m.value("cost", 0)}};
}

int purchasesLeft(const MarketBook& book, const json& market, int teamId) {
    int made = 0;
    for (const auto& m : book.movements(market["id"]))
        if (isActive(m) && m.value("tid", 0) == teamId) ++made;
    // An allowance of 5 with 2 active purchases leaves 3. The floor of 0 covers a market whose
    // allowance is below what was already bought, and a market without "prchs" allows none.
    return std::max(0, market.value("prchs", json::object()).value("value", 0) - made);
}

json itemRecord(const MarketCall& call, const MarketBook& book, const json& market) {
    const int day = purchaseDay(call);
    json out{{"mkt", market},
             {"mday", day},
             {"prchs", purchasesLeft(book, market, call.teamId)},
             {"budg", book.credits(call.teamId)},
             {"mstr", day ? marketDate(call.backend.season().dayStart(day)) : std::string()}};
    // The purchase route lets through one active purchase per team and matchday, so at most one
    // movement is expected to fill "mpuch"; without one the key is absent.
    for (const auto& m : book.movements(market["id"]))
        if (isActive(m) && m.value("tid", 0) == call.teamId && m.value("day", 0) == day)
            out["mpuch"] = purchaseJson(m, market["id"]);
    return out;
}

// The market's excluded players: a chosen list, or a quotation threshold.
bool excluded(const MarketBook& book, const json& market, int playerId) {
    // The switch comes first: a stored rule has no effect while "elply" is off.
    if (!market.value("elply", false)) return false;
    const auto rule = market.value("plys", json::object());
    switch (rule.value("lply", 0)) {
    case 1: {
        const auto list = rule.value("plyrs", json::array());
        return std::find(list.begin(), list.end(), playerId) != list.end();
    }
    // Strictly above the threshold: a player quoted exactly at it can still be bought.
    case 2: return book.quotationOf(playerId) > rule.value("value", 0);
    // Here the threshold is in tenths, compared without fractions: with a value of 115, a
    // quotation of 12 (120) is excluded and one of 11 (110) is not.
    case 3: return book.quotationOf(playerId) * 10 > rule.value("value", 0);
    default: return false;
    }
}

json movementsPage(const MarketCall& call, const MarketBook& book, const json& market, std::optional<std::int64_t> team) {
    json kept = json::array();
    // Filtering comes before paging, so annulled purchases and other teams' rows never use up
    // places on a page.
    const auto movements = book.movements(market["id"]);
    for (auto it = movements.rbegin(); it != movements.rend(); ++it)
        if (isActive(*it) && (!team || it->value("tid", 0) == *team)) kept.push_back(*it);
    std::size_t from = 0;
    if (const auto cursor = call.query.find("lastId"); cursor != call.query.end() && !cursor->second.empty()) {
        // Starting from the end means that a cursor matching no kept row gives an empty page
        // instead of the first one again.
        from = kept.size();
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i].value("id", std::string()) == cursor->second) from = i + 1;
    }
    json page = json::array();
    for (std::size_t i = from; i < kept.size() && i < from + pageSize; ++i) page.push_back(purchaseJson(kept[i], market["id"]));
    json out{{"tmktp", page}};
    // The cursor is the id of the last row shown, given only when more rows follow. With 45 rows
    // the first page ends at index 19 and returns its id, the next starts at 20, and the third
    // holds five and no "lstid". The id must be numeric text for the conversion.
    if (from + pageSize < kept.size()) out["lstid"] = std::stoll(kept[from + pageSize - 1]["id"].get<std::string>());
    return out;
}

} // namespace token_market_routes_detail

void addTokenMarketRoutes(MarketRoutes& routes) {
    using namespace token_market_routes_detail;
    routes["GET v1/token/action/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        return itemRecord(call, book, book.marketOfKind(call.segment(1), kind));
    }};
    routes["GET v1/token/action/playerslineup/*/*"] = {[](MarketCall& call) {
        // Settled first, so a player won in an auction that has just ended is no longer offered,
        // and one whose auction closed unsold can be.
        const auto book = settled(call, advanceTimedMarkets);
        const auto& market = book.marketOfKind(call.segment(1), kind);
        const auto& season = call.backend.season();
        const int day = purchaseDay(call);
        // Not the players in an auction or envelopes of another market.
        const auto busy = playersInOpenActions(book);
        json out = json::array();
        for (int id : book.freeAgents()) {
            if (excluded(book, market, id) || busy.count(id)) continue;
            const Player* p = season.player(id);
            // The percentage is derived from the id, so it stays the same between requests and
            // runs from 40 to 90: id 15 gives 15 % 6 = 3, hence 70.
            json agent{{"pid", id}, {"stop", false}, {"stuts", 1}, {"perc", 40 + id % 6 * 10}};
            // When no matchday is left the last one's matches are shown. A player whose club has
            // no match that day is listed without the three match keys.
            for (const Match* m : season.matchesOf(day ? day : Season::days)) {
                if (m->home != p->clubId && m->away != p->clubId) continue;
                agent["tmchm"] = season.club(m->home)->code;
                agent["tmcaw"] = season.club(m->away)->code;
                agent["home"] = m->home == p->clubId;
            }
            out.push_back(agent);
        }
        return out;
    }};
    routes["POST v1/token/action/purchase/*/*"] = {[](MarketCall& call) {
        for (const char* key : {"pid", "tid", "mday"})
            if (!call.number(key)) throw MarketRefusal{400, "MK40", std::string("Dato mancante o non valido: ") + key};
        const int player = static_cast<int>(*call.number("pid"));
        const int team = static_cast<int>(*call.number("tid"));
        const int day = static_cast<int>(*call.number("mday"));
        json reply;
        call.change([&](MarketBook& book) {
            // The clock's steps are applied inside the same change, before any check, so the
            // roster, credits and engaged players tested below are the ones the purchase will
            // meet.
            advanceTimedMarkets(book, call.now());
            const auto marketId = call.segment(1);
            const auto market = book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            if (team != call.teamId) throw MarketRefusal{403, "MK41", "Puoi acquistare soltanto per la tua squadra"};
            // The client names the matchday it meant. A request prepared before kick-off that
            // arrives after it is refused, not quietly moved to the next day.
            if (day != purchaseDay(call))
                throw MarketRefusal{409, "MK42", "Gli acquisti per la giornata " + std::to_string(day) + " sono chiusi"};
            for (const auto& m : book.movements(marketId))
                if (isActive(m) && m.value("tid", 0) == team && m.value("day", 0) == day)
                    throw MarketRefusal{409, "MK43", "Hai già acquistato per questa giornata"};
            if (purchasesLeft(book, market, team) < 1)
                throw MarketRefusal{409, "MK26", "Hai esaurito gli acquisti di questo mercato"};
            if (excluded(book, market, player)) throw MarketRefusal{409, "MK44", "Il calciatore è escluso da questo mercato"};
            // No market is excepted, so an open auction or envelope anywhere in the league blocks
            // the purchase.
            requireNoOtherAction(book, player);
            requireRoomInRoster(book, team, {player});
            const int cost = market.value("cost", 0);
            book.buy(team, player, cost);
            // The cost and matchday are stored with the movement, so an annulment can give back
            // what was paid even if the market's price has changed since.
            const auto& recorded = book.record(
                marketId, {{"kind", "purchase"}, {"del", false}, {"pid", player}, {"tid", team}, {"cost", cost}, {"day", day}},
                call.now());
            reply = {{"mpuch", purchaseJson(recorded, marketId)}};
        });
        return reply;
    }};
    // An administrator annuls a purchase of the current matchday, whichever team made it.
    routes["DELETE v1/token/action/purchase/*/*/*/*/*"] = {[](MarketCall& call) {
        requireMarketAdmin(call);
        const auto team = call.segmentNumber(2), day = call.segmentNumber(3), player = call.segmentNumber(4);
        json reply;
        call.change([&](MarketBook& book) {
            const auto marketId = call.segment(1);
            book.marketOfKind(marketId, kind);
            book.requireOpen(marketId, call.now());
            if (day != purchaseDay(call))
                throw MarketRefusal{409, "MK42", "La giornata " + std::to_string(day) + " è già cominciata"};
            // The id is copied out of the search and the movement is then fetched by it, because
            // the loop sees the movements as const and the record must be modified.
            std::string found;
            for (const auto& m : book.movements(marketId))
                if (isActive(m) && m.value("tid", 0) == team && m.value("day", 0) == day && m.value("pid", 0) == player)
                    found = m["id"];
            if (found.empty()) throw MarketRefusal{404, "MK16", "Acquisto non trovato"};
            auto& m = book.movement(marketId, found);
            // The amount comes from the purchase's own record, not from the market's present
            // price.
            book.release(static_cast<int>(team), static_cast<int>(player), m.value("cost", 0));
            m["del"] = true;
            // The reply describes the caller's team, which may not be the one whose purchase was
            // annulled.
            reply = itemRecord(call, book, book.market(marketId));
        });
        return reply;
    }};
    routes["GET v1/token/purchases/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        return movementsPage(call, book, book.marketOfKind(call.segment(1), kind), std::nullopt);
    }};
    // The same pages narrowed to one team; the cursor then counts within that team's purchases.
    routes["GET v1/token/purchases/*/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        return movementsPage(call, book, book.marketOfKind(call.segment(1), kind), call.segmentNumber(2));
    }};
}

} // namespace drovo::sample
