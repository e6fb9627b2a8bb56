// Sealed bids: rounds of half an hour from the market's start (or the rounds
// it was created with); in a running round each team puts one envelope on
// any free player of the round's roles. When the round ends the highest
// envelope on each player takes him (the earlier one on a tie) and pays what
// it offered. The league's other side answers each of the user's envelopes
// with one of its own, a credit over the least the market takes. Rounds close when a request
// comes after their end.
#include <algorithm>
#include <map>
#include <set>

#include "SampleBackend/Markets.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace sealed_bid_market_routes_detail {

// In milliseconds, like the other times here. It matters only for a market that lists no rounds of
// its own.
constexpr std::int64_t roundLength = 30 * 60 * 1000;
constexpr MarketKind kind = MarketKind::sealedBids;

// A round runs from `start` up to but not including `end`. Rounds are worked out again from the
// market for each request, and an envelope points to its round only by `id`, so the same market
// must give the same ids each time.
struct Round {
    std::string id;
    std::int64_t start = 0, end = 0;
    std::vector<int> roles;
};

// Stands in for the settings a market leaves out. With these values the least offer is 1 credit
// (`iaTyp` 1, see minimumOffer) and an offer that promises a release is refused (`pfree` 1, see
// offer).
json marketDefaults() {
    return {{"paftw", false},
            {"shbid", true},
            {"iauvs", {{"iaTyp", 1}}},
            {"pfree", 1},
            {"frees", {{"fType", 1}, {"value", 50}}},
            {"frews", {{"fType", 4}}}};
}

// The rounds the market was created with, else back-to-back rounds of half an hour over its whole span.
std::vector<Round> roundsOf(const json& market, const League& league) {
    std::vector<Round> out;
    if (market.contains("rnds") && market["rnds"].is_array() && !market["rnds"].empty()) {
        for (std::size_t i = 0; i < market["rnds"].size(); ++i) {
            const auto& r = market["rnds"][i];
            // A round with no id is named by its place in the list, "b0", "b1" and so on, so its
            // name holds only while the list keeps its order. A date that is missing or cannot be
            // read becomes 0: an end of 0 counts as long past, so such a round is never the
            // running one.
            Round round{r.value("id", "b" + std::to_string(i)),
                        marketDateValue(r.value("sDate", std::string())).value_or(0),
                        marketDateValue(r.value("eDate", std::string())).value_or(0),
                        {}};
            if (r.contains("roles") && r["roles"].is_array())
                for (const auto& role : r["roles"])
                    if (role.is_number_integer()) round.roles.push_back(role.get<int>());
            // A round that names no usable role is open to all the league's roles, not to none.
            if (round.roles.empty()) round.roles = leagueRoles(league);
            out.push_back(std::move(round));
        }
        return out;
    }
    // Without both dates there are no rounds at all, and offer then refuses with AB033.
    const auto start = marketDateValue(market.value("msDat", std::string()));
    const auto end = marketDateValue(market.value("meDat", std::string()));
    if (!start || !end) return out;
    // The last round is cut at the market's end. A market of 75 minutes gets b0 (0 to 30), b1 (30
    // to 60) and b2 (60 to 75).
    for (std::int64_t k = 0; *start + k * roundLength < *end; ++k)
        out.push_back({std::string("b").append(std::to_string(k)), *start + k * roundLength,
                       std::min(*start + (k + 1) * roundLength, *end), leagueRoles(league)});
    return out;
}

// The rounds the item shows: the last few ended, the running one and the next ones.
json roundsJson(const std::vector<Round>& rounds, const League& league, std::int64_t now) {
    // Counts the rounds already over, which relies on the list being in time order. When all are
    // over `current` equals the size, and only the last three are shown.
    std::size_t current = 0;
    while (current < rounds.size() && rounds[current].end <= now) ++current;
    // Tested before subtracting because the type is unsigned: 2 - 3 would wrap to a huge index.
    // With `current` 5 the reply holds rounds 2 to 10: three ended, the running one and five to
    // come.
    const std::size_t first = current > 3 ? current - 3 : 0;
    json out = json::array();
    for (std::size_t i = first; i < rounds.size() && i < current + 6; ++i)
        out.push_back({{"sDate", marketDate(rounds[i].start)},
                       {"id", rounds[i].id},
                       {"lid", std::to_string(league.id)},
                       {"roles", rounds[i].roles},
                       {"eDate", marketDate(rounds[i].end)}});
    return out;
}

// At the very moment one round ends and the next starts, the next one is running. Null between
// rounds, before the first and after the last. The pointer leads into `rounds`, so that vector
// must outlive it.
const Round* runningRound(const std::vector<Round>& rounds, std::int64_t now) {
    for (const auto& r : rounds)
        if (r.start <= now && now < r.end) return &r;
    return nullptr;
}

// Null when the market has no round of that id; callers then refuse, skip the envelope or fall
// back on the end stored with it. The pointer lives as long as `rounds`.
const Round* roundNamed(const std::vector<Round>& rounds, const std::string& id) {
    for (const auto& r : rounds)
        if (r.id == id) return &r;
    return nullptr;
}

// Returns the stored list itself, made on first use, so what callers add or erase changes the
// market's data. Code that only reads a const book tests for the key instead, as it cannot create
// it.
json& envelopes(json& data) {
    if (!data.contains("envelopes")) data["envelopes"] = json::array();
    return data["envelopes"];
}

// Opens the round's envelopes: on each player the best envelope whose team
// can take him as its roster and credits then stand buys him (the earlier
// one on a tie); a team that cannot is passed over. Every envelope keeps why
// it did not win ("result"); with no taker the player stays unassigned.
void closeRound(MarketBook& book, const std::string& marketId, json& data, const std::string& roundId, std::int64_t end) {
    // Holds pointers into the envelopes array, so no envelope may be added or erased before the
    // loop below is done.
    std::map<int, std::vector<json*>> byPlayer;
    // Envelopes already opened are left out, so closing the same round twice buys nothing twice.
    // The map orders players by id and they are settled in that order: a team with 20 credits and
    // envelopes of 15 on players 7 and 9 has spent 15 on player 7, if it wins him, before player 9
    // is looked at.
    for (auto& e : envelopes(data))
        if (e["rndid"] == roundId && !e.value("closed", false)) byPlayer[e["pid"].get<int>()].push_back(&e);
    for (auto& [player, list] : byPlayer) {
        // Dearest first, then earliest. Offers of 12 at 10:05, 12 at 10:01 and 15 at 10:20 come
        // out as 15, 12 (10:01), 12 (10:05). When cost and time are both equal the stable sort
        // keeps the order in the list, so the envelope added first goes ahead.
        std::stable_sort(list.begin(), list.end(), [](const json* a, const json* b) {
            if ((*a)["cost"] != (*b)["cost"]) return (*a)["cost"].get<int>() > (*b)["cost"].get<int>();
            return (*a)["at"].get<std::int64_t>() < (*b)["at"].get<std::int64_t>();
        });
        json* taker = nullptr;
        for (auto* e : list) {
            (*e)["closed"] = true;
            (*e)["won"] = false;
            // Once somebody has the player, the lower envelopes are only marked closed and beaten;
            // whether their teams could have taken him is not asked.
            if (taker) {
                (*e)["result"] = "Offerta superata";
                continue;
            }
            const int team = (*e)["tid"].get<int>();
            const int cost = (*e)["cost"].get<int>();
            const int promised = e->value("pidf", 0);
            const int refund = e->value("cpidf", 0);
            // A refusal does not end the search: the next envelope in order gets its turn, and may
            // win at its own lower cost.
            if (const auto refusal = refusalToTake(book, team, player, cost, promised, refund)) {
                (*e)["result"] = *refusal;
                continue;
            }
            // The promised player leaves only when the envelope wins, and before the purchase, so
            // that his place and the refund are there when the new player is bought. A losing
            // envelope costs its team nobody.
            if (promised) book.release(team, promised, refund);
            book.buy(team, player, cost);
            (*e)["won"] = true;
            (*e)["result"] = "Aggiudicata";
            taker = e;
        }
        // With no taker the movement shows the best of the refused envelopes, with status 2
        // instead of 1. The cancel route relies on that difference to know whether there is a
        // purchase to undo.
        const json& shown = taker ? *taker : *list.front();
        // Dated at the round's end and not at the request that closed it, however late that came.
        // The detail route finds the movement by this date.
        book.record(marketId,
                    {{"id", shown["id"]},
                     {"kind", "envelope"},
                     {"type", "purchase"},
                     {"rndid", roundId},
                     {"pid", player},
                     {"tid", shown["tid"]},
                     {"cost", shown["cost"]},
                     {"eDate", movementDate(end)},
                     {"status", taker ? 1 : 2},
                     {"del", false}},
                    end);
    }
}

bool advanceAll(MarketBook& book, std::int64_t now) { return advanceTimedMarkets(book, now); }

// The first path segment is the division, which must match the market's own ("A" if it has none),
// and the second the market's id. The result is a copy with the defaults filled in, so changing it
// leaves the state alone. Some routes call this only for its refusal and drop the result.
json marketOf(const MarketBook& book, const MarketCall& call) {
    const auto& m = book.marketOfKind(call.segment(1), kind);
    if (m.value("divis", std::string("A")) != call.segment(0)) throw MarketRefusal{404, "MK01", "Mercato non trovato"};
    return withDefaults(m, marketDefaults());
}

// Types 2 and 3 ask for a percentage of the player's quotation, 50 if none is given, rounded to
// the nearest credit with halves up and never under 1. A quotation of 15 at 50% gives (750 + 50) /
// 100 = 8; a quotation of 1 at 20% gives 0, raised to 1. Any other type asks for 1 credit.
int minimumOffer(const json& market, const MarketBook& book, int playerId) {
    const auto rule = market.value("iauvs", json::object());
    const int type = rule.is_object() ? rule.value("iaTyp", 1) : 1;
    if (type != 2 && type != 3) return 1;
    const int share = rule.contains("value") && rule["value"].is_number_integer() ? rule["value"].get<int>() : 50;
    return std::max(1, (book.quotationOf(playerId) * share + 50) / 100);
}

// The date is the end of the envelope's round, not the time it was placed. If the market no longer
// lists that round, the end stored in the envelope (`rend`) is used.
json envelopeJson(const json& e, const std::vector<Round>& rounds) {
    const auto* round = roundNamed(rounds, e["rndid"].get<std::string>());
    return {{"id", e["id"]},
            {"pid", e["pid"]},
            {"tid", e["tid"]},
            {"cost", e["cost"]},
            {"eDate", marketDate(round ? round->end : e.value("rend", std::int64_t{0}))},
            {"pidf", e.value("pidf", 0)},
            {"cpidf", e.value("cpidf", 0)}};
}

// The keys read with [] must be in the movement, since a const json cannot fill in a missing one.
// `rndid` may be missing, as releases are recorded without it, and comes out empty.
json movementJson(const json& m) {
    return {{"del", m.value("del", false)},
            {"status", m.value("status", 1)},
            {"rndid", m.value("rndid", std::string())},
            {"id", m["id"]},
            {"cost", m["cost"]},
            {"eDate", m["eDate"]},
            {"pid", m["pid"]},
            {"tid", m["tid"]}};
}

json movementsPage(const MarketBook& book, const std::string& marketId, const std::string& what,
                   const std::function<bool(const json&)>& keep) {
    return movementsPageOf(book, marketId, what, keep, movementJson);
}

// Places or replaces the user's envelope on a player of the running round.
json offer(MarketCall& call) {
    const auto player = playerAndCost(call.body, "plyr");
    if (!player) throw MarketRefusal{400, "RQ02", "Dato mancante: plyr"};
    json reply = true;
    call.change([&](MarketBook& book) {
        const auto now = call.now();
        // Due rounds are opened first, so the checks below see the owners, rosters and credits
        // that those rounds leave behind.
        advanceTimedMarkets(book, now);
        const auto market = marketOf(book, call);
        const auto id = call.segment(1);
        book.requireOpen(id, now);
        const auto rounds = roundsOf(market, book.league());
        const auto* round = runningRound(rounds, now);
        if (!round) throw MarketRefusal{409, "AB033", "Nessuna tornata in corso"};
        // A player with several roles needs only one of them among the round's.
        const auto roles = marketRoles(book, player->first);
        if (std::none_of(roles.begin(), roles.end(),
                         [&](int r) { return std::find(round->roles.begin(), round->roles.end(), r) != round->roles.end(); }))
            throw MarketRefusal{409, "AB034", "Il ruolo del calciatore non è in questa tornata"};
        // An owner of 0 means a free agent.
        if (book.ownerOf(player->first) != 0) throw MarketRefusal{409, "AB013", "Il calciatore non è svincolato"};
        requireNoOtherAction(book, player->first, id);
        const int minimum = minimumOffer(market, book, player->first);
        if (player->second < minimum)
            throw MarketRefusal{400, "AB010", "L'offerta è sotto il minimo di " + std::to_string(minimum) + " crediti"};
        auto& data = book.data(id);
        auto& list = envelopes(data);
        // Both stay 0 when nothing is promised, and are written over the old envelope too:
        // replacing an offer without repeating its promise withdraws the promise.
        int pidf = 0, cpidf = 0;
        if (const auto promise = playerAndCost(call.body, "plyrf")) {
            if (market.value("pfree", 1) != 2 && market.value("pfree", 1) != 3)
                throw MarketRefusal{400, "AB040", "Il mercato non prevede svincoli promessi"};
            const auto roster = book.roster(call.teamId);
            if (std::find(roster.begin(), roster.end(), promise->first) == roster.end())
                throw MarketRefusal{409, "AB041", "Il calciatore promesso non è nella tua rosa"};
            // The refund is fixed now and closeRound pays this stored amount if the envelope wins.
            // With `pfree` 3 it is also handed to the check for credits below; with 2 that check
            // gets 0, so the bid must be covered without it.
            pidf = promise->first;
            cpidf = releaseValue(book, market, call.teamId, pidf);
        }
        // A team has one envelope on a player in each round. An earlier one is rewritten under the
        // same id but with a new `at`, so a team that changes its offer gives up its earlier place
        // in a tie.
        json* mine = nullptr;
        bool rivalThere = false;
        const int rival = rivalTeam(book);
        for (auto& e : list) {
            if (e["rndid"] != round->id || e["pid"].get<int>() != player->first) continue;
            if (e["tid"].get<int>() == call.teamId) mine = &e;
            if (e["tid"].get<int>() == rival) rivalThere = true;
        }
        // Room for him and credits with every other envelope and leading auction won too.
        requireRoomForBid(book, call.teamId, player->first, player->second, mine ? (*mine)["id"].get<std::string>() : "", pidf,
                          market.value("pfree", 1) == 3 ? cpidf : 0);
        // Adding to the list can move its elements, so `mine` is taken again after the push. For
        // the same reason the other side's envelope is added only when nothing more is written
        // through `mine`.
        if (!mine) {
            list.push_back({{"id", "e-" + std::to_string(book.nextNumber())},
                            {"rndid", round->id},
                            {"rend", round->end},
                            {"pid", player->first},
                            {"tid", call.teamId},
                            {"closed", false}});
            mine = &list.back();
        }
        (*mine)["cost"] = player->second;
        (*mine)["pidf"] = pidf;
        (*mine)["cpidf"] = cpidf;
        (*mine)["at"] = now;
        // The other side wants the player too: one credit over the least it may offer.
        if (!rivalThere && rival) {
            // The bid goes over the quotation as well as the minimum: quotation 15 and minimum 8
            // give 16. It has the same `at` as the user's envelope just written, so if that offers
            // 16 too, the user's wins by coming first in the list. The other side bids once and
            // does not answer later changes.
            const int bid = std::max(minimum, book.quotationOf(player->first)) + 1;
            if (hasRoomForBid(book, rival, player->first, bid))
                list.push_back({{"id", "e-" + std::to_string(book.nextNumber())},
                                {"rndid", round->id},
                                {"rend", round->end},
                                {"pid", player->first},
                                {"tid", rival},
                                {"cost", bid},
                                {"pidf", 0},
                                {"cpidf", 0},
                                {"at", now},
                                {"closed", false}});
        }
    });
    return reply;
}

// `list` is the word in the path and `what` the kind of movement recorded. The market is looked up
// only so that a wrong id or division is refused before its movements are read.
void addSubjectRoutes(MarketRoutes& routes, const std::string& list, const std::string& what) {
    addMovementsBySubjectRoutes(
        routes, "GET v1/sealedbid/purchases/" + list + "/", what,
        [](MarketCall& call) {
            auto book = settled(call, advanceAll);
            marketOf(book, call);
            return book;
        },
        movementJson);
}

} // namespace sealed_bid_market_routes_detail

// Finds the earliest round that is over and still has unopened envelopes, and returns the closing
// as a step without changing the book. Since closeRound marks all of the round's envelopes closed,
// asking again after running the step gives the next due round, and in the end none.
std::optional<TimedStep> nextSealedBidStep(const MarketBook& book, const json& m, std::int64_t now) {
    using namespace sealed_bid_market_routes_detail;
    const auto id = m["id"].get<std::string>();
    const auto data = book.data(id);
    if (!data.contains("envelopes")) return std::nullopt;
    const auto rounds = roundsOf(withDefaults(m, marketDefaults()), book.league());
    std::optional<TimedStep> first;
    for (const auto& e : data["envelopes"]) {
        if (e.value("closed", false)) continue;
        const auto roundId = e["rndid"].get<std::string>();
        const auto* round = roundNamed(rounds, roundId);
        // An envelope whose round the market no longer lists still falls due, at the end it was
        // stored with.
        const auto end = round ? round->end : e.value("rend", std::int64_t{0});
        // A round ending exactly now is due, in line with runningRound, which no longer counts it
        // as running. At 11:10, with envelopes in rounds ending 11:00, 10:30 and 11:30, the step
        // chosen is the 10:30 one, so earlier rounds spend credits first.
        if (end > now || (first && end >= first->at)) continue;
        // Captures copies, because the step runs after this function's locals are gone, and
        // fetches the data from the book it is given.
        first = TimedStep{end, [id, roundId, end](MarketBook& b) { closeRound(b, id, b.data(id), roundId, end); }};
    }
    return first;
}

// Each * in a path is read with call.segment(), counted from 0: the division, the market's id,
// then what the route itself needs. The handlers bring the timed markets up to date before they
// read or change anything.
void addSealedBidMarketRoutes(MarketRoutes& routes) {
    using namespace sealed_bid_market_routes_detail;
    routes["GET v1/sealedbid/action/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        auto market = marketOf(book, call);
        // Replaces the full list only in the reply's copy, with the short window around the
        // current round.
        market["rnds"] = roundsJson(roundsOf(market, book.league()), book.league(), call.now());
        json item = itemRosterKeys(book, call.teamId, creditsToBid(book, call.teamId));
        item["mkt"] = market;
        return item;
    }};

    // The team's own envelopes of one round, opened or not. Other teams' envelopes are left out,
    // so nobody learns here who else has bid.
    routes["GET v1/sealedbid/action/open/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        const auto rounds = roundsOf(market, book.league());
        json out = json::array();
        const auto data = book.data(call.segment(1));
        if (data.contains("envelopes"))
            for (const auto& e : data["envelopes"])
                if (e["rndid"] == call.segment(2) && e["tid"].get<int>() == call.teamId) out.push_back(envelopeJson(e, rounds));
        return out;
    }};

    routes["GET v1/sealedbid/action/freeagency/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceTimedMarkets);
        const auto market = marketOf(book, call);
        const auto rounds = roundsOf(market, book.league());
        const auto* round = roundNamed(rounds, call.segment(2));
        if (!round) throw MarketRefusal{404, "AB036", "Tornata non trovata"};
        // The players this team already has an envelope on in the round. They stay in the list and
        // are flagged with `ibid`.
        std::set<int> offered;
        const auto data = book.data(call.segment(1));
        if (data.contains("envelopes"))
            for (const auto& e : data["envelopes"])
                if (e["rndid"] == round->id && e["tid"].get<int>() == call.teamId) offered.insert(e["pid"].get<int>());
        // Not the players in another market's auction or envelopes.
        const auto busy = playersInOpenActions(book, call.segment(1));
        json out = json::array();
        for (int id : book.freeAgents()) {
            if (busy.count(id)) continue;
            const auto roles = marketRoles(book, id);
            if (std::any_of(roles.begin(), roles.end(),
                            [&](int r) { return std::find(round->roles.begin(), round->roles.end(), r) != round->roles.end(); }))
                out.push_back({{"id", id}, {"ibid", offered.count(id) > 0}});
        }
        return out;
    }};

    // Here the envelope is sought by player and by the end of its round, as the path gives a date
    // and no round id. Finding none is a normal answer, `bids` null and `ibid` false, not a 404.
    routes["GET v1/sealedbid/action/open/*/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        const auto rounds = roundsOf(market, book.league());
        const auto player = call.segmentNumber(2);
        const auto end = marketDateValue(call.segment(3).substr(0, 12));
        if (!end) throw MarketRefusal{400, "MK07", "Data non valida: " + call.segment(3)};
        const auto data = book.data(call.segment(1));
        if (data.contains("envelopes"))
            for (const auto& e : data["envelopes"]) {
                const auto* round = roundNamed(rounds, e["rndid"].get<std::string>());
                if (e["pid"].get<int>() == player && e["tid"].get<int>() == call.teamId && round && round->end == *end) {
                    auto bid = envelopeJson(e, rounds);
                    // This reply spells the key `edate`, unlike the other envelope lists.
                    bid["edate"] = bid["eDate"];
                    bid.erase("eDate");
                    return json{{"bids", bid}, {"ibid", true}};
                }
            }
        return json{{"bids", nullptr}, {"ibid", false}};
    }};

    // Both verbs share one handler, which places or replaces as needed: a PUT with no earlier
    // envelope creates one, and a second POST replaces the first.
    routes["POST v1/sealedbid/action/bid/*/*/"] = {offer};
    routes["PUT v1/sealedbid/action/bid/*/*/"] = {offer};

    routes["DELETE v1/sealedbid/action/bid/*/*/*"] = {[](MarketCall& call) {
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            // Must come before the search: an envelope whose round has just ended is opened here
            // and then refused below as closed, instead of being withdrawn after its time.
            advanceAll(book, now);
            marketOf(book, call);
            auto& list = envelopes(book.data(call.segment(1)));
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Another team's envelope is passed over like an unknown id, so both end in the
                // same 404.
                if (list[i]["id"] != call.segment(2) || list[i]["tid"].get<int>() != call.teamId) continue;
                if (list[i].value("closed", false)) throw MarketRefusal{409, "AB037", "La busta è già stata aperta"};
                // Erasing shifts the later elements, which is harmless only because the handler
                // returns at once.
                list.erase(i);
                return;
            }
            throw MarketRefusal{404, "AB038", "Busta non trovata"};
        });
        return json(true);
    }};

    // An administrator annuls an assignment, whichever team it went to.
    routes["DELETE v1/sealedbid/action/cancel/*/*/*"] = {[](MarketCall& call) {
        requireMarketAdmin(call);
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            advanceAll(book, now);
            marketOf(book, call);
            const auto id = call.segment(1);
            for (const auto& m : book.movements(id)) {
                // Only assignments can be annulled here; the id of a release ends in the 404.
                if (m["id"] != call.segment(2) || m.value("kind", std::string()) != "envelope") continue;
                if (m.value("del", false)) throw MarketRefusal{409, "AB035", "Il movimento è già annullato"};
                // An assignment undone: the player goes back to the free agents and the price to the team.
                if (m.value("status", 1) == 1) book.release(m["tid"].get<int>(), m["pid"].get<int>(), m["cost"].get<int>());
                // A changed copy takes the original's place, so the annulled assignment stays in
                // the record with `del` set and status 9. A movement with no taker can be annulled
                // too; it has no player or price to give back.
                auto undone = m;
                undone["del"] = true;
                undone["status"] = 9;
                book.removeMovement(id, call.segment(2));
                book.record(id, undone, now);
                return;
            }
            throw MarketRefusal{404, "MK16", "Movimento non trovato"};
        });
        return json(true);
    }};

    routes["GET v1/sealedbid/action/roster/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        return rosterReply(market, book, call.teamId, creditsToBid(book, call.teamId), {});
    }};

    routes["POST v1/sealedbid/purchases/freeagency/*/*"] = {[](MarketCall& call) {
        if (!call.body.is_array() || call.body.empty()) throw MarketRefusal{400, "RQ02", "Nessun calciatore da svincolare"};
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            advanceAll(book, now);
            const auto market = marketOf(book, call);
            book.requireOpen(call.segment(1), now);
            for (const auto& entry : call.body) {
                const int player = static_cast<int>(requiredNumber(entry, "id"));
                // Worked out before the player leaves the roster. The same amount is credited to
                // the team and kept as the movement's cost.
                const int refund = releaseValue(book, market, call.teamId, player);
                book.release(call.teamId, player, refund);
                book.record(call.segment(1),
                            {{"kind", "release"},
                             {"type", "release"},
                             {"pid", player},
                             {"tid", call.teamId},
                             {"cost", refund},
                             {"eDate", movementDate(now)},
                             {"status", 1},
                             {"del", false}},
                            now);
            }
        });
        return json(true);
    }};

    routes["GET v1/sealedbid/purchases/closed/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        marketOf(book, call);
        return movementsPage(book, call.segment(1), "envelope", [](const json&) { return true; });
    }};
    routes["GET v1/sealedbid/purchases/freeagency/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        marketOf(book, call);
        json rows = json::array();
        const auto page = movementsPage(book, call.segment(1), "release", [](const json&) { return true; });
        // Passes on six keys only: a release belongs to no round, so `rndid` is dropped, and
        // `status` with it.
        for (const auto& m : page["auct"])
            rows.push_back({{"id", m["id"]},
                            {"del", m["del"]},
                            {"pid", m["pid"]},
                            {"tid", m["tid"]},
                            {"cost", m["cost"]},
                            {"eDate", m["eDate"]}});
        return json{{"auct", rows}};
    }};
    addSubjectRoutes(routes, "closed", "envelope");
    addSubjectRoutes(routes, "freeagency", "release");

    routes["GET v1/sealedbid/purchases/detail/*/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        marketOf(book, call);
        const auto player = call.segmentNumber(2);
        // Compared as text with the start of the movement's date, which closeRound wrote from the
        // round's end.
        const auto end = call.segment(3).substr(0, 12);
        for (const auto& m : book.movements(call.segment(1))) {
            if (m.value("kind", std::string()) != "envelope" || m.value("pid", 0) != player ||
                m.value("eDate", std::string()).substr(0, 12) != end)
                continue;
            json bids = json::array();
            const auto data = book.data(call.segment(1));
            // Every team's envelopes are shown here, which gives nothing away early: the movement
            // exists only once the round has been opened. They are copied so that sorting leaves
            // the stored order alone; equal costs keep that order.
            std::vector<json> all;
            for (const auto& e : data["envelopes"])
                if (e["rndid"] == m["rndid"] && e["pid"].get<int>() == player) all.push_back(e);
            std::stable_sort(all.begin(), all.end(),
                             [](const json& a, const json& b) { return a["cost"].get<int>() > b["cost"].get<int>(); });
            // Unlike the movement's own date, each bid's `eDate` is the moment the envelope was
            // placed or last changed.
            for (const auto& e : all)
                bids.push_back({{"tid", e["tid"]},
                                {"cost", e["cost"]},
                                {"eDate", movementDate(e["at"].get<std::int64_t>())},
                                {"pidf", e.value("pidf", 0)},
                                {"cpidf", e.value("cpidf", 0)}});
            return json{{"sealedBidEnvelope", movementJson(m)}, {"sealedBids", bids}};
        }
        throw MarketRefusal{404, "MK16", "Movimento non trovato"};
    }};
}

} // namespace drovo::sample
