// The smart auction: auctions opened on free agents within the market's
// rounds, raised by bids and by automatic bids up to a ceiling, and assigned
// when their time runs out. The league's other side (its first team no
// account coaches) bids back on the user's auctions half a minute after being
// outbid, up to a ceiling of its own, and keeps one auction of its own
// running. Everything the clock decides (answers, ends, assignments) is
// worked out from the request's clock when a request comes.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "SampleBackend/Markets.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace smart_auction_market_routes_detail {

// Times in this code are whole milliseconds held in 64 bits, so a minute is 60,000 and a day
// 86,400,000. The factors multiply as int, and the products fit.
constexpr std::int64_t minute = 60 * 1000;
constexpr std::int64_t day = 24 * 60 * minute;
// How long the other side takes to answer a bid that beat it.
constexpr std::int64_t answerDelay = 30 * 1000;
constexpr MarketKind kind = MarketKind::smartAuction;

// A round keeps an end but no start, so it counts as open from any earlier moment until that end
// passes. An empty role list matches no player, which makes the round unusable for opening an
// auction.
struct Round {
    // Built from the position in the list ("r0", "r1", ...) and worked out again on each request,
    // so changing the order of a market's rounds changes which round an id names.
    std::string id;
    std::int64_t end = 0;
    std::vector<int> roles;
};

// Several of these steer the code below: "tmout" is in minutes, "abid" allows automatic bids,
// "pfree" 1 refuses promised releases, and "iaTyp" 1 makes the smallest opening bid one credit.
// timeoutOf and minimumOpening carry fallbacks of their own, which have to agree with these.
json marketDefaults() {
    return {{"paftw", false},
            {"tmout", 20},
            {"crnds", 30},
            {"nrnds", 30},
            {"timef", 60},
            {"abid", true},
            {"shighb", true},
            {"pfree", 1},
            {"frees", {{"fType", 1}, {"value", 50}}},
            {"frews", {{"fType", 4}}},
            {"iauvs", {{"iaTyp", 1}}}};
}

// The rounds the market was created with, else one a day from its start to its end.
std::vector<Round> roundsOf(const json& market, const League& league) {
    std::vector<Round> out;
    // An absent, non-array or empty "rnds" all lead to the daily rounds further down. A market
    // with its own rounds never gets daily ones added.
    if (market.contains("rnds") && market["rnds"].is_array() && !market["rnds"].empty()) {
        for (std::size_t i = 0; i < market["rnds"].size(); ++i) {
            const auto& r = market["rnds"][i];
            // A date that cannot be read gives end 0, so the round stays in the list, keeping the
            // numbering of the others, but counts as long finished.
            Round round{"r" + std::to_string(i), marketDateValue(r.value("eDate", std::string())).value_or(0), {}};
            if (r.contains("roles") && r["roles"].is_array())
                for (const auto& role : r["roles"])
                    if (role.is_number_integer()) round.roles.push_back(role.get<int>());
            out.push_back(std::move(round));
        }
        return out;
    }
    const auto start = marketDateValue(market.value("msDat", std::string()));
    const auto end = marketDateValue(market.value("meDat", std::string()));
    // Without both dates there is nothing to divide into days. The empty list makes each attempt
    // to open an auction fail with "AB033".
    if (!start || !end) return out;
    // Each round ends a day after the previous one, and the last is cut at the market's end. A
    // market from Monday 12:00 to Wednesday 18:00 gets ends at Tuesday 12:00, Wednesday 12:00 and
    // Wednesday 18:00. The limit of 120 keeps a very distant end from producing an endless list,
    // and each daily round takes all the league's roles.
    for (std::int64_t k = 0; *start + k * day < *end && k < 120; ++k)
        out.push_back({std::string("r").append(std::to_string(k)), std::min(*start + (k + 1) * day, *end), leagueRoles(league)});
    return out;
}

// The ids are left out here; a client learns a round's id from the "round" route, which looks it
// up by role.
json roundsJson(const std::vector<Round>& rounds) {
    json out = json::array();
    for (const auto& r : rounds) out.push_back({{"roles", r.roles}, {"eDate", marketDate(r.end)}});
    return out;
}

// A timeout of zero or less becomes one minute, so a bid never ends its auction at the very
// instant it is placed. With 20 the result is 1,200,000.
std::int64_t timeoutOf(const json& market) {
    const auto minutes =
        market.contains("tmout") && market["tmout"].is_number_integer() ? market["tmout"].get<std::int64_t>() : 20;
    return std::max<std::int64_t>(1, minutes) * minute;
}

// Without a readable end date the market's end is put so far off that the bid's timeout is the
// smaller value in endOf. Halving the maximum leaves room for adding to it without overflow.
std::int64_t marketEnd(const json& market) {
    return marketDateValue(market.value("meDat", std::string())).value_or(INT64_MAX / 2);
}

// When a running auction ends: its timeout after the last bid, at the latest with the market.
std::int64_t endOf(const json& auction, const json& market) {
    // A closed auction answers with the end stored by close, so a later change to the market's
    // timeout or dates does not move it.
    if (auction.value("closed", false)) return auction.value("end", std::int64_t{0});
    // Needs at least one bid, since back() on an empty array is undefined. Both places that create
    // an auction put the opening bid in at once, and bids are only ever appended.
    const auto& last = auction["bids"].back();
    // With a 20 minute timeout, a bid at 12:00 ends the auction at 12:20, or at 12:10 if the
    // market stops then.
    return std::min(last["at"].get<std::int64_t>() + timeoutOf(market), marketEnd(market));
}

// Zero stands for no automatic bid. Team ids are turned into text because JSON object keys are
// strings, and the key is tested first because reading a missing one from a const object is
// undefined.
int ceilingOf(const json& auction, int teamId) {
    const auto key = std::to_string(teamId);
    return auction.contains("abid") && auction["abid"].contains(key) ? auction["abid"][key].get<int>() : 0;
}

// The release the team promised with its bids on the auction: {id, cost}, none when it promised none.
std::optional<std::pair<int, int>> promiseOf(const json& auction, int teamId) {
    // The cost is the one takePromise stored when the promise was made, so the team is credited
    // that amount at the close even if the player's release value has changed since.
    const auto key = std::to_string(teamId);
    if (!auction.contains("pidf") || !auction["pidf"].contains(key)) return std::nullopt;
    const auto& promise = auction["pidf"][key];
    return std::pair<int, int>{promise["id"].get<int>(), promise["cost"].get<int>()};
}

// The end: the player goes to the best bid whose team can take him as its
// roster and credits stand (a team that cannot is passed over, its reason
// kept); with none the auction closes unassigned, its reason sent as "tdel".
void close(MarketBook& book, const std::string& marketId, json& auction, std::int64_t end) {
    const int player = auction["pid"].get<int>();
    // Once this is set, dueStep yields no more steps for the auction, so it cannot be closed and
    // paid for twice.
    auction["closed"] = true;
    auction["end"] = end;
    auction["del"] = false;
    auction["tdel"] = -1;
    if (!auction.contains("refused")) auction["refused"] = json::object();
    const auto& bids = auction["bids"];
    const int leader = bids.back()["tid"].get<int>();
    int winner = 0, cost = 0;
    bool promiseGone = false;
    // A team is judged once, on its newest and so highest bid. With bids 10 by A, 11 by B and 12
    // by A, a refusal of A at 12 leads to B at 11; A's 10 is then skipped, not tried as a cheaper
    // purchase.
    std::set<int> tried;
    for (auto it = bids.rbegin(); it != bids.rend() && !winner; ++it) {
        const int team = (*it)["tid"].get<int>();
        if (!tried.insert(team).second) continue;
        const int price = (*it)["cost"].get<int>();
        const auto promise = promiseOf(auction, team);
        // The promised player and his value go into the check, since the place and credits he
        // frees may be what makes the purchase possible. Zeros stand for no promise.
        const auto refusal =
            refusalToTake(book, team, player, price, promise ? promise->first : 0, promise ? promise->second : 0);
        if (refusal) {
            auction["refused"][std::to_string(team)] = *refusal;
            // The cause is recognised by its exact wording, so this text has to stay identical to
            // the one refusalToTake returns; otherwise "tdel" would stay -1. Only the leader's
            // lost promise counts, not that of a lower bidder.
            if (team == leader && promise && *refusal == "Il calciatore promesso non è più in rosa") promiseGone = true;
            continue;
        }
        // The release goes before the purchase so that the place and credits it frees are already
        // there when the player is bought.
        if (promise) book.release(team, promise->first, promise->second);
        book.buy(team, player, price);
        winner = team;
        cost = price;
    }
    // With no winner "del" becomes true, and "tdel" is 7 when the leader's promised player had
    // left the roster, otherwise -1. An assigned auction keeps "del" false and "tdel" -1.
    if (!winner) {
        auction["del"] = true;
        auction["tdel"] = promiseGone ? 7 : -1;
    }
    // An auction closed unassigned is no movement of the lists (they would read it as an
    // administrator's cancellation); the leader's outcomes on the hub show it with its reason.
    book.record(marketId,
                {{"id", auction["id"]},
                 {"kind", winner ? "auction" : "unassigned-auction"},
                 {"type", "purchase"},
                 {"pid", player},
                 {"tid", winner ? winner : leader},
                 {"cost", winner ? cost : bids.back()["cost"].get<int>()},
                 {"eDate", movementDate(end)},
                 {"del", auction["del"]},
                 {"tdel", auction["tdel"]}},
                end);
}

// The auction's next step due by `now`: the automatic answer of the team it
// has just beaten, else its end. An answer the team could not honour (the
// player at the raised price with all it has at stake would break its roster
// rules or pass its credits) stops its automatic bid instead, with the reason.
struct AuctionStep {
    // The moment the step falls due, which may be well before the request that carries it out.
    // Bids and closings are stamped with this value.
    std::int64_t at = 0;
    enum { answer, stop, end } what = end;
    // Both stay 0 for an end. For an answer or a stop they name the challenging team and the price
    // it would have had to bid.
    int team = 0, cost = 0;
    std::string reason;
};

// Only works out the step and changes nothing; takeStep applies it, and asking again then gives
// the following one. Say the user bids 12 at 10:00:00 with a ceiling of 15 and the other side's
// ceiling is 16. The other side bids 13 at 10:00:30, the user answers 14 at the same instant, and
// the other side bids 15 at 10:01:00. The user's ceiling no longer exceeds the price, so with a 20
// minute timeout the auction ends at 10:21:00.
std::optional<AuctionStep> dueStep(const MarketBook& book, const json& market, const json& auction, std::int64_t now) {
    if (auction.value("closed", false)) return std::nullopt;
    const auto end = endOf(auction, market);
    const auto& last = auction["bids"].back();
    const int leader = last["tid"].get<int>();
    const int cost = last["cost"].get<int>();
    // The beaten team whose automatic bid answers first: an account's at once, the other
    // side's after a while; which account asks changes nothing.
    int challenger = 0;
    std::int64_t at = 0;
    if (auction.contains("abid") && auction["abid"].is_object())
        for (const auto& [key, ceiling] : auction["abid"].items()) {
            // A key that is not a number becomes 0 and is skipped on the next line. A ceiling
            // equal to the price cannot answer either, as the next bid costs one credit more.
            const int team = std::atoi(key.c_str());
            if (team == 0 || team == leader || !ceiling.is_number_integer() || ceiling.get<int>() <= cost) continue;
            const auto when = last["at"].get<std::int64_t>() + (book.coached(team) ? 0 : answerDelay);
            // An answer falling at or after the end comes too late and is dropped. Among the rest
            // the earliest wins, and on a tie the first key does; keys sort as text, so "10" comes
            // before "9".
            if (when >= end || (challenger && when >= at)) continue;
            challenger = team;
            at = when;
        }
    if (challenger) {
        // The answer is still ahead, and since it falls before the end, the end cannot be due yet
        // either.
        if (at > now) return std::nullopt;
        const auto promise = promiseOf(auction, challenger);
        // requireRoomForBid reports a lack of room by throwing. The refusal is turned into a stop
        // step here, so it does not fail the request of whoever happened to be asking.
        try {
            requireRoomForBid(book, challenger, auction["pid"].get<int>(), cost + 1, auction["id"].get<std::string>(),
                              promise ? promise->first : 0);
            return AuctionStep{at, AuctionStep::answer, challenger, cost + 1, {}};
        } catch (const MarketRefusal& refusal) {
            return AuctionStep{at, AuctionStep::stop, challenger, cost + 1, refusal.message};
        }
    }
    if (now >= end) return AuctionStep{end, AuctionStep::end, 0, 0, {}};
    return std::nullopt;
}

// Writes use the step's own time, not the request's. If nobody asks for an hour, the timeout after
// an answer still runs from the moment the answer fell due, and the result is the same as with
// constant polling.
void takeStep(MarketBook& book, const std::string& marketId, json& auction, const AuctionStep& step) {
    switch (step.what) {
    case AuctionStep::answer: auction["bids"].push_back({{"tid", step.team}, {"cost", step.cost}, {"at", step.at}}); break;
    case AuctionStep::stop:
        // Removing the ceiling is what lets the auction go on. Left in place, dueStep would pick
        // the same team and return the same stop again and again. No bid is added, so the price
        // and the running timeout stay as they were.
        auction["abid"].erase(std::to_string(step.team));
        auction["refused"][std::to_string(step.team)] = step.reason;
        break;
    case AuctionStep::end: close(book, marketId, auction, step.at); break;
    }
}

// The user's own automatic bid may answer the other side at once, at the instant of its bid.
void answerAtOnce(MarketBook& book, const std::string& marketId, const json& market, json& auction, std::int64_t now) {
    // Each pass may add one bid at the same instant, so two accounts with ceilings climb in turn.
    // If A bids 10 with a ceiling of 20 and B's is 25, B bids 11, A 12, and so on to A's 20 and
    // B's 21. The count is a hard limit on this climb.
    for (int guard = 0; guard < 2000; ++guard) {
        const auto step = dueStep(book, market, auction, now);
        // Answers due later, such as the other side's after its delay, and the auction's end are
        // left to the normal advance of the markets.
        if (!step || step->what == AuctionStep::end || step->at != now) return;
        takeStep(book, marketId, auction, *step);
    }
}

// The other side's own auction: opened on the most valued free agent it has
// room for, the first time the market is seen running.
bool seed(MarketBook& book, json& data, std::int64_t now) {
    // The flag is kept in the market's own data, so each market is seeded at most once. The return
    // value tells the caller whether that data changed.
    if (data.value("seeded", false)) return false;
    const int rival = rivalTeam(book);
    int best = 0;
    if (rival)
        for (int id : freeAgentsInNoAction(book))
            if (!marketRoles(book, id).empty() && (!best || book.quotationOf(id) > book.quotationOf(best)) &&
                hasRoomForBid(book, rival, id, std::max(1, book.quotationOf(id) / 2)))
                best = id;
    // Set even when there is no rival team or no suitable player, so the search is not repeated on
    // later requests.
    data["seeded"] = true;
    if (!data.contains("auctions")) data["auctions"] = json::array();
    if (best) {
        // Half the quotation rounded down, but at least one credit. A quotation of 15 opens at 7
        // with a ceiling of 17. The search above tests room at this same price, so the two
        // formulas must stay alike.
        const int opening = std::max(1, book.quotationOf(best) / 2);
        data["auctions"].push_back({{"id", "a-" + std::to_string(book.nextNumber())},
                                    {"pid", best},
                                    {"rndid", ""},
                                    {"opened", now},
                                    {"bids", json::array({{{"tid", rival}, {"cost", opening}, {"at", now}}})},
                                    {"abid", {{std::to_string(rival), opening + 10}}},
                                    {"closed", false}});
    }
    return true;
}

bool advanceAll(MarketBook& book, std::int64_t now) { return advanceTimedMarkets(book, now); }

// The market of the path (division, identifier) with the kind's defaults.
json marketOf(const MarketBook& book, const MarketCall& call, std::size_t at = 0) {
    // The path holds the division at `at` and the market's id right after it. The result is a
    // copy, so a handler may alter it for its reply without touching the book.
    const auto& m = book.marketOfKind(call.segment(at + 1), kind);
    // A market asked for under another division gets the same answer as one that does not exist. A
    // market that names no division belongs to "A".
    if (m.value("divis", std::string("A")) != call.segment(at)) throw MarketRefusal{404, "MK01", "Mercato non trovato"};
    return withDefaults(m, marketDefaults());
}

// The pointer leads into the data passed in, so that data must outlive it. The read-only handlers
// keep a local copy for this reason.
const json* auctionOf(const json& data, const std::string& id) {
    if (data.contains("auctions"))
        for (const auto& a : data["auctions"])
            if (a.value("id", std::string()) == id) return &a;
    return nullptr;
}

// Changes made through this pointer reach the book only when `data` is the book's own reference.
// Adding to "auctions" may move its elements and leave the pointer invalid.
json* auctionOf(json& data, const std::string& id) {
    if (data.contains("auctions"))
        for (auto& a : data["auctions"])
            if (a.value("id", std::string()) == id) return &a;
    return nullptr;
}

// The movement a closed auction left: its winner and price as settled (a
// best bid whose team could not take the player is passed over), or, closed
// unassigned, its leader's bid with the reason. None for a running auction.
std::optional<json> settledMovement(const MarketBook& book, const std::string& marketId, const json& auction) {
    // The auction itself stores no winner, so the outcome has to be looked up among the market's
    // movements. Both id and kind must match, which keeps releases out.
    if (!auction.value("closed", false)) return std::nullopt;
    for (const auto& m : book.movements(marketId))
        if (m.value("id", std::string()) == auction.value("id", std::string()) &&
            (m.value("kind", std::string()) == "auction" || m.value("kind", std::string()) == "unassigned-auction"))
            return m;
    return std::nullopt;
}

// A running auction's best bid; a closed one's settled outcome, the one its movement names.
json detailJson(const json& auction, const json& market, int user, const std::optional<json>& settled = std::nullopt) {
    // If team 4 bid 30 but could not take the player and team 2 got him at 29, the last bid says 4
    // and 30 while the settled movement says 2 and 29. Only the asking team's ceiling and promise
    // are put in, with 0 for none; those of other teams are not shown.
    const auto& last = auction["bids"].back();
    json out{{"id", auction["id"]},
             {"pid", auction["pid"]},
             {"tid", settled ? (*settled)["tid"] : last["tid"]},
             {"cost", settled ? (*settled)["cost"] : last["cost"]},
             {"eDate", movementDate(endOf(auction, market))},
             {"abid", ceilingOf(auction, user)},
             {"pidf", 0},
             {"cpidf", 0}};
    const auto key = std::to_string(user);
    if (auction.contains("pidf") && auction["pidf"].contains(key)) {
        out["pidf"] = auction["pidf"][key]["id"];
        out["cpidf"] = auction["pidf"][key]["cost"];
    }
    return out;
}

// The smallest opening bid under the market's starting-bid rule.
int minimumOpening(const json& market, const MarketBook& book, int playerId) {
    const auto rule = market.value("iauvs", json::object());
    const int type = rule.is_object() ? rule.value("iaTyp", 1) : 1;
    // Only types 2 and 3 relate the minimum to the quotation. It is then a percentage, 50 when
    // none is given, rounded to the nearest credit: 15 at 50 percent gives (750 + 50) / 100 = 8.
    // The result is never below 1.
    if (type != 2 && type != 3) return 1;
    const int share = rule.contains("value") && rule["value"].is_number_integer() ? rule["value"].get<int>() : 50;
    return std::max(1, (book.quotationOf(playerId) * share + 50) / 100);
}

// The promise of a release the bid carries ("plyrf"), checked against the team's roster.
void takePromise(const MarketBook& book, const json& market, const MarketCall& call, json& auction) {
    const auto promise = playerAndCost(call.body, "plyrf");
    const auto key = std::to_string(call.teamId);
    // A bid without "plyrf" leaves an earlier promise standing, whereas a missing "abid" removes
    // the ceiling in takeCeiling.
    if (!promise) return;
    if (market.value("pfree", 1) != 2 && market.value("pfree", 1) != 3)
        throw MarketRefusal{400, "AB040", "Il mercato non prevede svincoli promessi"};
    const auto roster = book.roster(call.teamId);
    if (std::find(roster.begin(), roster.end(), promise->first) == roster.end())
        throw MarketRefusal{409, "AB041", "Il calciatore promesso non è nella tua rosa"};
    // A new promise replaces the team's earlier one on this auction. The release value is fixed
    // now, and close pays this figure.
    auction["pidf"][key] = {{"id", promise->first}, {"cost", releaseValue(book, market, call.teamId, promise->first)}};
}

void takeCeiling(const json& market, const MarketCall& call, json& auction, int cost, int budget) {
    const auto ceiling = call.body.is_object() ? call.body.value("abid", std::int64_t{0}) : 0;
    // Zero or a missing "abid" withdraws the automatic bid, so a raise has to send the ceiling
    // again to keep it. Erasing a key that is not there does nothing, but "abid" itself must
    // already be an object.
    if (ceiling == 0) {
        auction["abid"].erase(std::to_string(call.teamId));
        return;
    }
    if (!market.value("abid", false)) throw MarketRefusal{400, "AB022", "Il mercato non prevede offerte automatiche"};
    // A ceiling equal to the bid could never raise it, so it is refused instead of stored. The
    // budget is then the upper limit.
    if (ceiling <= cost) throw MarketRefusal{400, "AB021", "L'offerta automatica deve superare l'offerta"};
    if (ceiling > budget) throw MarketRefusal{409, "AB011", "Crediti insufficienti"};
    auction["abid"][std::to_string(call.teamId)] = ceiling;
}

// Also used for releases, which are recorded without "del" and "tdel"; the fallbacks false and -1
// cover them.
json closedJson(const json& movement) {
    return {{"id", movement["id"]},
            {"del", movement.value("del", false)},
            {"pid", movement["pid"]},
            {"tid", movement["tid"]},
            {"cost", movement["cost"]},
            {"eDate", movement["eDate"]},
            {"tdel", movement.value("tdel", -1)}};
}

// A page of the market's movements of one kind ("auction" or "release"), newest first, filtered.
json movementsPage(const MarketBook& book, const std::string& marketId, const std::string& what,
                   const std::function<bool(const json&)>& keep) {
    return movementsPageOf(book, marketId, what, keep, closedJson);
}

void addMovementRoutes(MarketRoutes& routes, const std::string& list, const std::string& what) {
    const std::string prefix = "GET v1/smartauction/purchases/" + list + "/";
    // The handler runs long after this function has returned, so `what` is captured by value.
    routes[prefix + "*/*"] = {[what](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        // Called only for its refusal: an unknown market or the wrong division ends the request
        // here.
        marketOf(book, call);
        return movementsPage(book, call.segment(1), what, [](const json&) { return true; });
    }};
    addMovementsBySubjectRoutes(
        routes, prefix, what,
        [](MarketCall& call) {
            auto book = settled(call, advanceAll);
            marketOf(book, call);
            return book;
        },
        closedJson);
}

} // namespace smart_auction_market_routes_detail

std::optional<TimedStep> nextSmartAuctionStep(const MarketBook& book, const json& m, std::int64_t now) {
    using namespace smart_auction_market_routes_detail;
    // A market not yet started has no steps. One past its end still does, because its last
    // auctions have to be closed.
    if (MarketBook::phaseOf(m, now) == "scheduled") return std::nullopt;
    const auto id = m["id"].get<std::string>();
    const auto market = withDefaults(m, marketDefaults());
    const auto data = book.data(id);
    if (!data.contains("auctions")) return std::nullopt;
    std::optional<TimedStep> first;
    for (const auto& auction : data["auctions"]) {
        const auto step = dueStep(book, market, auction, now);
        // Keeps the earliest step over all the market's auctions, and the first in the list on a
        // tie. Taking steps in time order matters because a purchase in one auction changes the
        // roster and credits that another is judged by.
        if (!step || (first && step->at >= first->at)) continue;
        // Only ids and the step are captured, since `data` is a local copy that is gone when the
        // action runs. The auction is looked up again in the book handed to the action, and if it
        // is not found nothing happens.
        first = TimedStep{step->at, [id, auctionId = auction["id"].get<std::string>(), step = *step](MarketBook& b) {
                              if (auto* a = auctionOf(b.data(id), auctionId)) takeStep(b, id, *a, step);
                          }};
    }
    return first;
}

bool seedSmartAuctions(MarketBook& book, std::int64_t now) {
    using namespace smart_auction_market_routes_detail;
    bool changed = false;
    // The tests stand before seed on purpose: it changes the market's data, so it must run only
    // for a smart auction that is under way.
    for (const auto& m : book.markets())
        if (m.value("mType", 0) == static_cast<int>(kind) && MarketBook::phaseOf(m, now) == "current" &&
            seed(book, book.data(m["id"].get<std::string>()), now))
            changed = true;
    return changed;
}

// Each key is the method and path, with "*" for the segments a handler reads through call.segment.
// Reading handlers bring the markets up to date through settled before they look at anything,
// writing ones do so inside call.change, and a refusal is thrown as MarketRefusal.
void addSmartAuctionMarketRoutes(MarketRoutes& routes) {
    using namespace smart_auction_market_routes_detail;
    routes["GET v1/smartauction/action/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        auto market = marketOf(book, call);
        const auto data = book.data(call.segment(1));
        market["rnds"] = roundsJson(roundsOf(market, book.league()));
        json won = json::array();
        const auto moves = book.movements(call.segment(1));
        // Reads the movements from the end and keeps at most five. An unassigned auction carries
        // its leader's id, so it shows up for the team that led it.
        for (auto it = moves.rbegin(); it != moves.rend() && won.size() < 5; ++it)
            if (const auto what = it->value("kind", std::string());
                (what == "auction" || what == "unassigned-auction") && it->value("tid", 0) == call.teamId) {
                auto outcome = closedJson(*it);
                outcome["eDate"] = it->value("eDate", std::string()).substr(0, 12);
                won.push_back(outcome);
            }
        json item = itemRosterKeys(book, call.teamId, creditsToBid(book, call.teamId));
        item["mkt"] = market;
        item["auct"] = won;
        return item;
    }};

    routes["GET v1/smartauction/action/open/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        json out = json::array();
        const auto data = book.data(call.segment(1));
        if (data.contains("auctions"))
            for (const auto& a : data["auctions"])
                if (!a.value("closed", false)) {
                    // Built with detailJson and then cut down, so the asking team's ceiling and
                    // promise do not appear in the list.
                    auto row = detailJson(a, market, call.teamId);
                    out.push_back({{"id", row["id"]},
                                   {"pid", row["pid"]},
                                   {"tid", row["tid"]},
                                   {"cost", row["cost"]},
                                   {"eDate", row["eDate"]}});
                }
        return out;
    }};

    routes["GET v1/smartauction/action/open/detail/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        const auto data = book.data(call.segment(1));
        const auto* auction = auctionOf(data, call.segment(2));
        if (!auction) throw MarketRefusal{404, "AB030", "Asta non trovata"};
        // Closed auctions are answered too, with the settled winner and price, so a client
        // following an auction still gets a reply after it ends.
        return detailJson(*auction, market, call.teamId, settledMovement(book, call.segment(1), *auction));
    }};

    routes["GET v1/smartauction/action/closed/detail/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        const auto data = book.data(call.segment(1));
        const auto* auction = auctionOf(data, call.segment(2));
        if (!auction || !auction->value("closed", false)) throw MarketRefusal{404, "AB030", "Asta non trovata"};
        // The full list of bids, including those of teams passed over at the close, so its last
        // entry may differ from the winner given in "auct".
        json bids = json::array();
        for (const auto& b : (*auction)["bids"])
            bids.push_back({{"tid", b["tid"]}, {"cost", b["cost"]}, {"date", movementDate(b["at"].get<std::int64_t>())}});
        return json{{"auct", detailJson(*auction, market, call.teamId, settledMovement(book, call.segment(1), *auction))},
                    {"bids", bids}};
    }};

    routes["GET v1/smartauction/action/freeagency/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceTimedMarkets);
        marketOf(book, call);
        // Nor the players in another market's auction or envelopes.
        std::set<int> onAuction = playersInOpenActions(book, call.segment(1));
        const auto data = book.data(call.segment(1));
        if (data.contains("auctions"))
            for (const auto& a : data["auctions"])
                if (!a.value("closed", false)) onAuction.insert(a["pid"].get<int>());
        json out = json::array();
        for (int id : book.freeAgents())
            if (!onAuction.count(id) && !marketRoles(book, id).empty()) out.push_back(id);
        return out;
    }};

    routes["GET v1/smartauction/action/round/*/*/*/"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        // The first round in list order that is still open and includes the role is the one
        // returned, and its id is what the opening request sends back as "rndid".
        const auto role = static_cast<int>(call.segmentNumber(2));
        const auto now = call.now();
        // Its end is the one of an auction opened in it now: the timeout after the opening bid.
        for (const auto& round : roundsOf(market, book.league()))
            if (round.end > now && std::find(round.roles.begin(), round.roles.end(), role) != round.roles.end())
                return json{{"id", round.id}, {"eDate", marketDate(std::min(now + timeoutOf(market), marketEnd(market)))}};
        throw MarketRefusal{409, "AB032", "Nessuna tornata aperta per questo ruolo"};
    }};

    routes["POST v1/smartauction/action/open/*/*/"] = {[](MarketCall& call) {
        const auto player = playerAndCost(call.body, "plyr");
        if (!player) throw MarketRefusal{400, "RQ02", "Dato mancante: plyr"};
        const auto roundId = call.body.is_object() ? call.body.value("rndid", std::string()) : std::string();
        json reply;
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            // Overdue steps come first: an auction that should have ended by now may give the
            // player an owner, free him for a new auction or change the caller's credits, and the
            // checks below depend on all three.
            advanceTimedMarkets(book, now);
            const auto market = marketOf(book, call);
            const auto id = call.segment(1);
            book.requireOpen(id, now);
            const auto rounds = roundsOf(market, book.league());
            auto round = std::find_if(rounds.begin(), rounds.end(), [&](const Round& r) { return r.id == roundId; });
            if (round == rounds.end() || round->end <= now) throw MarketRefusal{409, "AB033", "La tornata è terminata"};
            const auto roles = marketRoles(book, player->first);
            // One matching role is enough for a player who has several.
            if (std::none_of(roles.begin(), roles.end(),
                             [&](int r) { return std::find(round->roles.begin(), round->roles.end(), r) != round->roles.end(); }))
                throw MarketRefusal{409, "AB034", "Il ruolo del calciatore non è in questa tornata"};
            auto& data = book.data(id);
            if (!data.contains("auctions")) data["auctions"] = json::array();
            if (book.ownerOf(player->first) != 0) throw MarketRefusal{409, "AB013", "Il calciatore non è svincolato"};
            // Only a running auction blocks the player. After one that closed unassigned he can be
            // put up again, as a new auction with its own id.
            for (const auto& a : data["auctions"])
                if (!a.value("closed", false) && a["pid"].get<int>() == player->first)
                    throw MarketRefusal{409, "AB014", "Il calciatore è già all'asta"};
            requireNoOtherAction(book, player->first, id);
            const int minimum = minimumOpening(market, book, player->first);
            if (player->second < minimum)
                throw MarketRefusal{400, "AB010", "L'offerta è sotto il minimo di " + std::to_string(minimum) + " crediti"};
            const auto promise = playerAndCost(call.body, "plyrf");
            requireRoomForBid(book, call.teamId, player->first, player->second, "", promise ? promise->first : 0);
            const int budget = creditsToBid(book, call.teamId);
            // The auction is built apart and joins the list only after takeCeiling and takePromise
            // have accepted the request, so a refusal by either leaves no half-made auction
            // behind.
            json auction{{"id", "a-" + std::to_string(book.nextNumber())},
                         {"pid", player->first},
                         {"rndid", roundId},
                         {"opened", now},
                         {"bids", json::array({{{"tid", call.teamId}, {"cost", player->second}, {"at", now}}})},
                         {"abid", json::object()},
                         {"closed", false}};
            takeCeiling(market, call, auction, player->second, budget);
            takePromise(book, market, call, auction);
            // The other side wants the player up to about his quotation.
            const int rival = rivalTeam(book);
            // Always at least five credits above the opening bid: opening at 10 gives 15 for a
            // quotation of 8, and 20 for a quotation of 20. A rival of 0 means there is no such
            // team, and then nobody bids back.
            if (rival) auction["abid"][std::to_string(rival)] = std::max(player->second + 5, book.quotationOf(player->first));
            data["auctions"].push_back(auction);
            reply = detailJson(auction, market, call.teamId);
        });
        return reply;
    }};

    routes["POST v1/smartauction/action/raise-bid/*/*/"] = {[](MarketCall& call) {
        const auto player = playerAndCost(call.body, "plyr");
        if (!player) throw MarketRefusal{400, "RQ02", "Dato mancante: plyr"};
        const auto auctionId = call.body.is_object() ? call.body.value("auid", std::string()) : std::string();
        json reply;
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            // The other side's pending answer may already have raised the price, or the auction
            // may have ended, so the bid is measured against the state as of now.
            advanceAll(book, now);
            const auto market = marketOf(book, call);
            const auto id = call.segment(1);
            book.requireOpen(id, now);
            auto& data = book.data(id);
            auto* auction = auctionOf(data, auctionId);
            // The player must be the one this auction is for, so an auction id paired with the
            // wrong player is treated as not found.
            if (!auction || (*auction)["pid"].get<int>() != player->first) throw MarketRefusal{404, "AB030", "Asta non trovata"};
            if (auction->value("closed", false) || endOf(*auction, market) <= now)
                throw MarketRefusal{409, "AB031", "L'asta è terminata"};
            const int current = (*auction)["bids"].back()["cost"].get<int>();
            if (player->second <= current)
                throw MarketRefusal{400, "AB010", "L'offerta è sotto il minimo di " + std::to_string(current + 1) + " crediti"};
            const auto promise = playerAndCost(call.body, "plyrf");
            const auto kept = promiseOf(*auction, call.teamId);
            // A promise in this request takes precedence over one kept from an earlier bid, just
            // as takePromise will overwrite it; with neither, 0 is passed.
            requireRoomForBid(book, call.teamId, player->first, player->second, auctionId,
                              promise ? promise->first
                              : kept  ? kept->first
                                      : 0);
            const int budget = creditsToBid(book, call.teamId, auctionId);
            // The ceiling and promise are stored before the bid and the immediate answers, because
            // dueStep reads both. If another account outbids this one at once, the new ceiling is
            // already in force.
            takeCeiling(market, call, *auction, player->second, budget);
            takePromise(book, market, call, *auction);
            (*auction)["bids"].push_back({{"tid", call.teamId}, {"cost", player->second}, {"at", now}});
            // The user's own ceiling may answer the other side at once (same instant, nothing due yet).
            answerAtOnce(book, id, market, *auction, now);
            // Taken after the immediate answers, so the leader and price returned may already be
            // another team's.
            reply = detailJson(*auction, market, call.teamId);
        });
        return reply;
    }};

    routes["GET v1/smartauction/action/roster/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        const auto data = book.data(call.segment(1));
        // The players whose running auction this team leads; being outbid takes a player off the
        // list at once.
        std::vector<int> winning;
        if (data.contains("auctions"))
            for (const auto& a : data["auctions"])
                if (!a.value("closed", false) && a["bids"].back()["tid"].get<int>() == call.teamId)
                    winning.push_back(a["pid"].get<int>());
        return rosterReply(market, book, call.teamId, creditsToBid(book, call.teamId), winning);
    }};

    routes["POST v1/smartauction/purchases/freeagency/*/*"] = {[](MarketCall& call) {
        if (!call.body.is_array() || call.body.empty()) throw MarketRefusal{400, "RQ02", "Nessun calciatore da svincolare"};
        json released = json::array();
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            advanceAll(book, now);
            const auto market = marketOf(book, call);
            book.requireOpen(call.segment(1), now);
            for (const auto& entry : call.body) {
                const int player = static_cast<int>(requiredNumber(entry, "id"));
                // Worked out while the player is still on the team's roster, before the release
                // takes him off.
                const int refund = releaseValue(book, market, call.teamId, player);
                book.release(call.teamId, player, refund);
                // The movement's id and date are read back from the recorded row for the reply, as
                // the entry passed in carries no id.
                const auto& row = book.record(call.segment(1),
                                              {{"kind", "release"},
                                               {"type", "release"},
                                               {"pid", player},
                                               {"tid", call.teamId},
                                               {"cost", refund},
                                               {"eDate", movementDate(now)}},
                                              now);
                released.push_back(
                    {{"id", row["id"]}, {"tid", call.teamId}, {"pid", player}, {"cost", refund}, {"eDate", row["eDate"]}});
            }
        });
        return json{{"safal", released}};
    }};

    // An administrator annuls a closed auction, whoever won it.
    routes["DELETE v1/smartauction/action/cancel/*/*/*"] = {[](MarketCall& call) {
        // Comes before call.change, so a caller who is not an administrator causes no change.
        requireMarketAdmin(call);
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            advanceAll(book, now);
            marketOf(book, call);
            const auto id = call.segment(1);
            auto* auction = auctionOf(book.data(id), call.segment(2));
            if (!auction || !auction->value("closed", false)) throw MarketRefusal{404, "AB030", "Asta non trovata"};
            // An auction closed unassigned also has "del" set, so it is refused here as well: it
            // has no purchase to undo.
            if (auction->value("del", false)) throw MarketRefusal{409, "AB035", "L'asta è già annullata"};
            const auto won = settledMovement(book, id, *auction);
            if (!won) throw MarketRefusal{404, "AB030", "Asta non trovata"};
            // The purchase is undone: the player goes back to the free agents and the price to the
            // team that won him, which need not be the last bidder's.
            book.release((*won)["tid"].get<int>(), (*auction)["pid"].get<int>(), (*won)["cost"].get<int>());
            (*auction)["del"] = true;
            (*auction)["tdel"] = 0;
            // Works on a copy of the movements, because the loop removes one from the book and
            // records another.
            auto moves = book.movements(id);
            for (const auto& m : moves)
                if (m.value("id", std::string()) == call.segment(2) && m.value("kind", std::string()) == "auction") {
                    auto undone = m;
                    undone["del"] = true;
                    // Zero marks an administrator's cancellation, apart from the -1 and 7 that
                    // close writes.
                    undone["tdel"] = 0;
                    book.removeMovement(id, call.segment(2));
                    // The movement is recorded again under its old id with the present time, so
                    // settledMovement still finds it, while its "eDate" stays that of the close.
                    book.record(id, undone, now);
                    break;
                }
        });
        return json(true);
    }};

    // Only assigned auctions, annulled ones included, are listed as "closed"; those left
    // unassigned have a kind of their own and stay out.
    addMovementRoutes(routes, "closed", "auction");
    addMovementRoutes(routes, "freeagency", "release");
}

} // namespace drovo::sample
