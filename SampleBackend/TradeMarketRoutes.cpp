// Trades: a team proposes players and credits for players and credits of
// another. A team an account coaches answers its proposals itself (one comes
// from the league's other side when the market is first seen running); the
// teams no account coaches answer theirs a minute after they came, whoever
// asks, accepting when what they get is worth (credits plus quotations) at
// least what they give (the market's state may set another delay,
// "answerSeconds"). An accepted trade moves the players, with what they cost,
// and the credits, dated when it was answered.
#include <algorithm>

#include "SampleBackend/Markets.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace trade_market_routes_detail {

constexpr std::int64_t answerDelay = 60 * 1000;
constexpr MarketKind kind = MarketKind::trades;

// A proposal leaves `open` once and for good: the automatic answers, the coach's answer and the
// withdrawal all act only on an open one.
constexpr int open = 1, rejected = 2, canceled = 3, accepted = 4;

json marketDefaults() { return {{"pfree", 1}, {"frees", {{"fType", 1}, {"value", 50}}}}; }

// Returns a merged copy, so changing it does not touch the book. Several routes call it only for
// its refusals and drop the result.
json marketOf(const MarketBook& book, const MarketCall& call) {
    const auto& m = book.marketOfKind(call.segment(1), kind);
    // A market reached through another division's path is answered as one that does not exist. One
    // without "divis" belongs to "A".
    if (m.value("divis", std::string("A")) != call.segment(0)) throw MarketRefusal{404, "MK01", "Mercato non trovato"};
    return withDefaults(m, marketDefaults());
}

// Creates the list on first use and returns a reference into `data`. Adding a proposal may move
// the others in memory, so a reference to one must not be kept across a push.
json& proposals(json& data) {
    if (!data.contains("proposals")) data["proposals"] = json::array();
    return data["proposals"];
}

json proposalJson(const json& p) {
    json out{{"recId", p["recId"]},
             {"senId", p["senId"]},
             {"offed", p.value("offed", 0)},
             {"reqed", p.value("reqed", 0)},
             {"pofed", p["pofed"]},
             {"preqe", p["preqe"]},
             {"pDate", movementDate(p["pDate"].get<std::int64_t>())},
             {"status", p["status"]},
             {"id", p["id"]}};
    // The answer date exists only once the proposal has been accepted, rejected or withdrawn.
    if (p.contains("aDate")) out["aDate"] = movementDate(p["aDate"].get<std::int64_t>());
    return out;
}

bool owns(const MarketBook& book, int teamId, int playerId) {
    const auto roster = book.roster(teamId);
    return std::find(roster.begin(), roster.end(), playerId) != roster.end();
}

// Refused unless every player is still with his side and both can pay.
void requireTradable(const MarketBook& book, const json& p) {
    // Run when a proposal is made and again when it is carried out, because players and credits
    // may have moved in between.
    const int sender = p["senId"].get<int>(), receiver = p["recId"].get<int>();
    for (const auto& id : p["pofed"])
        if (!owns(book, sender, id.get<int>())) throw MarketRefusal{409, "TR03", "Un calciatore offerto non è più in rosa"};
    for (const auto& id : p["preqe"])
        if (!owns(book, receiver, id.get<int>())) throw MarketRefusal{409, "TR03", "Un calciatore richiesto non è più in rosa"};
    // Each side must cover its full amount, not the difference: a sender with 10 credits who
    // offers 20 and asks for 15 is refused, though the net cost is only 5.
    if (p.value("offed", 0) > book.credits(sender) || p.value("reqed", 0) > book.credits(receiver))
        throw MarketRefusal{409, "TR04", "Crediti insufficienti per lo scambio"};
}

void move(MarketBook& book, int from, int to, int playerId) {
    // The cost is read before the release, while the player is still on the giving team's roster.
    // The trade's own credits are settled separately, in execute.
    const int cost = book.costOf(from, playerId);
    book.release(from, playerId, 0);
    book.buy(to, playerId, cost, false);
}

// Carries the trade out and records it.
void execute(MarketBook& book, const std::string& marketId, json& p, std::int64_t at) {
    // Checked before the first player moves, so a refusal here leaves both rosters and both
    // balances as they were.
    requireTradable(book, p);
    const int sender = p["senId"].get<int>(), receiver = p["recId"].get<int>();
    for (const auto& id : p["pofed"]) move(book, sender, receiver, id.get<int>());
    for (const auto& id : p["preqe"]) move(book, receiver, sender, id.get<int>());
    const int offered = p.value("offed", 0), requested = p.value("reqed", 0);
    // Credits only pass between the two teams. With 100 and 50 credits, an offer of 20 and a
    // request of 5, the sender ends with 85 and the receiver with 65.
    book.setCredits(sender, book.credits(sender) - offered + requested);
    book.setCredits(receiver, book.credits(receiver) + offered - requested);
    p["status"] = accepted;
    // `at` is the moment the answer counts from, which for an automatic answer lies before the
    // request that brings it about.
    p["aDate"] = at;
    book.record(marketId,
                {{"id", p["id"]},
                 {"kind", "trade"},
                 {"type", "trade"},
                 {"senId", sender},
                 {"recId", receiver},
                 {"offed", offered},
                 {"reqed", requested},
                 {"pofed", p["pofed"]},
                 {"preqe", p["preqe"]}},
                at);
}

int worth(const MarketBook& book, const json& players, int credits) {
    int total = credits;
    for (const auto& id : players) total += book.quotationOf(id.get<int>());
    return total;
}

// The league's other side proposes a swap to the user the first time the market is seen running.
bool seed(MarketBook& book, json& data, std::int64_t now) {
    if (data.value("seeded", false)) return false;
    // Marked before the early returns below, so a league without a rival or with an empty roster
    // is not tried again on later requests. Those returns still give true: the mark itself is a
    // change and must be written.
    data["seeded"] = true;
    const int user = book.league().userTeamId;
    const int rival = rivalTeam(book);
    // A league of one team (one just made) has nobody to trade with.
    if (!rival) return true;
    const auto theirs = book.roster(rival), mine = book.roster(user);
    // Also protects the choice below, which dereferences the largest element and so needs both
    // rosters to have one.
    if (theirs.empty() || mine.empty()) return true;
    // Their most valued player for the user's most valued, with a few credits on top.
    auto best = [&](const std::vector<int>& roster) {
        // Among players with the same top quotation, the first in roster order is chosen.
        return *std::max_element(roster.begin(), roster.end(),
                                 [&](int a, int b) { return book.quotationOf(a) < book.quotationOf(b); });
    };
    proposals(data).push_back({{"id", "t-" + std::to_string(book.nextNumber())},
                               {"senId", rival},
                               {"recId", user},
                               {"offed", 5},
                               {"reqed", 0},
                               {"pofed", json::array({best(theirs)})},
                               {"preqe", json::array({best(mine)})},
                               {"pDate", now},
                               {"status", open}});
    return true;
}

bool advanceAll(MarketBook& book, std::int64_t now) {
    bool changed = false;
    for (const auto& m : book.markets()) {
        if (m.value("mType", 0) != static_cast<int>(kind)) continue;
        const auto id = m["id"].get<std::string>();
        // Outside its running phase a market is left alone: nothing is seeded, and open proposals
        // stay open even when their delay has passed.
        if (MarketBook::phaseOf(m, now) != "current") continue;
        auto& data = book.data(id);
        if (seed(book, data, now)) changed = true;
        // Falls back to a null value when the setting is absent, so the type test below treats a
        // missing setting and one of the wrong type alike.
        const auto seconds = data.value("answerSeconds", json());
        // A setting of 10 gives 10000 ms and 0 makes the answer due at once; a negative,
        // fractional or missing one falls back to the standard delay.
        const auto delay =
            seconds.is_number_integer() && seconds.get<std::int64_t>() >= 0 ? seconds.get<std::int64_t>() * 1000 : answerDelay;
        // Answered in the order they were made. Each accepted trade changes rosters and credits at
        // once, so it can make a later proposal in the same pass impossible.
        for (auto& p : proposals(data)) {
            // A coach's team waits for its coach's answer.
            if (p["status"] != open || book.coached(p["recId"].get<int>())) continue;
            // The answer is dated when it fell due, not when someone asked: with the standard
            // delay a proposal made at 1000000 is answered at 1060000, even if the next request
            // comes an hour later.
            const auto at = p["pDate"].get<std::int64_t>() + delay;
            if (at > now) continue;
            changed = true;
            // Seen from the receiver's side: what it gets against what it gives, with equality
            // enough. A player quoted 12 plus 5 credits is worth 17, so it is accepted for a
            // player quoted 17 and rejected for one quoted 18.
            const bool fair = worth(book, p["pofed"], p.value("offed", 0)) >= worth(book, p["preqe"], p.value("reqed", 0));
            if (fair) {
                try {
                    execute(book, id, p, at);
                    // execute has already set the status and date, so the rejection below must be
                    // skipped.
                    continue;
                } catch (const MarketRefusal&) {
                    // No longer possible: refused like an unfair one.
                }
            }
            p["status"] = rejected;
            p["aDate"] = at;
        }
    }
    return changed;
}

// Never returns null: an unknown id is a 404 refusal. The pointer leads into `data`, so it is good
// only while that object lives and its list does not grow.
json* proposalOf(json& data, const std::string& id) {
    for (auto& p : proposals(data))
        if (p["id"] == id) return &p;
    throw MarketRefusal{404, "TR05", "Proposta non trovata"};
}

std::vector<int> idList(const json& body, const std::string& key) {
    std::vector<int> out;
    // Absent and null both mean that no players are given, which leaves room for a trade of
    // credits alone on that side.
    if (!body.contains(key) || body[key].is_null()) return out;
    if (!body[key].is_array()) throw MarketRefusal{400, "RQ02", "Dato non valido: " + key};
    for (const auto& v : body[key]) {
        // One entry that is not an integer refuses the whole request; the list is never shortened
        // silently.
        if (!v.is_number_integer()) throw MarketRefusal{400, "RQ02", "Dato non valido: " + key};
        out.push_back(v.get<int>());
    }
    return out;
}

json page(const MarketBook& book, const std::string& marketId, const std::function<bool(const json&)>& keep) {
    json rows = json::array();
    const auto data = book.data(marketId);
    if (data.contains("proposals"))
        for (auto it = data["proposals"].rbegin(); it != data["proposals"].rend(); ++it)
            if (keep(*it)) rows.push_back(proposalJson(*it));
    return {{"oprs", rows}};
}

// The user's answer to a proposal he received.
json answer(MarketCall& call, bool accept) {
    json reply;
    call.change([&](MarketBook& book) {
        const auto now = call.now();
        // Brings the trades up to date inside the same change. It has to come before the proposal
        // is looked up, since seeding may add to the list and move the records.
        advanceAll(book, now);
        marketOf(book, call);
        book.requireOpen(call.segment(1), now);
        auto& p = *proposalOf(book.data(call.segment(1)), call.segment(2));
        // The addressee is checked before the status, so a team that did not receive the proposal
        // is not told whether it has been answered.
        if (p["recId"].get<int>() != call.teamId) throw MarketRefusal{403, "TR06", "La proposta non è rivolta a te"};
        if (p["status"] != open) throw MarketRefusal{409, "TR07", "La proposta ha già una risposta"};
        if (accept) {
            // Sets the status and date itself. If players or credits are no longer there it
            // throws, and that refusal goes to the coach, unlike in advanceAll, where it turns
            // into a rejection.
            execute(book, call.segment(1), p, now);
        } else {
            p["status"] = rejected;
            p["aDate"] = now;
        }
        reply = proposalJson(p);
    });
    return reply;
}

} // namespace trade_market_routes_detail

bool advanceTrades(MarketBook& book, std::int64_t now) { return trade_market_routes_detail::advanceAll(book, now); }

void addTradeMarketRoutes(MarketRoutes& routes) {
    using namespace trade_market_routes_detail;
    routes["GET v1/trades/action/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        auto market = marketOf(book, call);
        json item = itemRosterKeys(book, call.teamId, book.credits(call.teamId));
        item["mkt"] = market;
        item["prchs"] = 10000;
        json latest = json::array();
        // The hub's "Nuove proposte in arrivo": proposals to the team still waiting for its answer.
        const auto mine = page(book, call.segment(1),
                               [&](const json& p) { return p["recId"].get<int>() == call.teamId && p["status"] == open; });
        // The page is newest first, so stopping at five keeps the latest five.
        for (const auto& p : mine["oprs"]) {
            if (latest.size() == 5) break;
            latest.push_back(p);
        }
        item["ltrds"] = latest;
        return item;
    }};

    routes["GET v1/trades/action/roster/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        const auto market = marketOf(book, call);
        // Trades have no running bids, so the list of players being won is empty and "trstl" is
        // all zeros.
        return rosterReply(market, book, call.teamId, book.credits(call.teamId), {});
    }};

    routes["GET v1/trades/action/players/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        // Called only for its refusals, so another division's market is turned away before any
        // roster is shown.
        marketOf(book, call);
        const int team = static_cast<int>(call.segmentNumber(2));
        book.team(team);
        json out = json::array();
        for (int id : book.roster(team)) out.push_back({{"id", id}, {"cost", book.costOf(team, id)}});
        return out;
    }};

    routes["POST v1/trades/action/proposal/*/*"] = {[](MarketCall& call) {
        if (!call.body.is_object()) throw MarketRefusal{400, "RQ01", "Richiesta non valida"};
        json reply;
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            advanceAll(book, now);
            marketOf(book, call);
            book.requireOpen(call.segment(1), now);
            // The sender may be left out and is then the caller's team; when given, it must match,
            // so nobody proposes in another team's name.
            const auto sender = call.body.contains("senId") ? requiredNumber(call.body, "senId") : call.teamId;
            const auto receiver = static_cast<int>(requiredNumber(call.body, "recId"));
            if (sender != call.teamId) throw MarketRefusal{403, "TR01", "Puoi proporre scambi solo per la tua squadra"};
            if (receiver == call.teamId) throw MarketRefusal{400, "TR02", "Scegli un'altra squadra"};
            book.team(receiver);
            // An absent amount counts as 0, but a null one is refused, unlike the player lists,
            // where null means empty.
            const auto offered = call.body.contains("offed") ? requiredNumber(call.body, "offed") : 0;
            const auto requested = call.body.contains("reqed") ? requiredNumber(call.body, "reqed") : 0;
            // A negative amount would pass the credit check in requireTradable and make credits
            // flow the opposite way when the trade is carried out.
            if (offered < 0 || requested < 0) throw MarketRefusal{400, "TR08", "I crediti non possono essere negativi"};
            json p{{"id", "t-" + std::to_string(book.nextNumber())},
                   {"senId", call.teamId},
                   {"recId", receiver},
                   {"offed", offered},
                   {"reqed", requested},
                   {"pofed", idList(call.body, "pofed")},
                   {"preqe", idList(call.body, "preqe")},
                   {"pDate", now},
                   {"status", open}};
            // Any one of the four parts is enough, so a one-sided gift is a valid proposal.
            if (p["pofed"].empty() && p["preqe"].empty() && offered == 0 && requested == 0)
                throw MarketRefusal{400, "TR09", "La proposta è vuota"};
            // Checked before it is stored, so only a proposal that could be carried out at this
            // moment enters the list. Nothing is set aside for it, which is why execute checks
            // again.
            requireTradable(book, p);
            proposals(book.data(call.segment(1))).push_back(p);
            reply = proposalJson(p);
        });
        return reply;
    }};

    // The same path serves three actions: POST accepts and PUT rejects, both for the receiver,
    // while DELETE withdraws the proposal for its sender.
    routes["POST v1/trades/action/proposal/*/*/*"] = {[](MarketCall& call) { return answer(call, true); }};
    routes["PUT v1/trades/action/proposal/*/*/*"] = {[](MarketCall& call) { return answer(call, false); }};
    routes["DELETE v1/trades/action/proposal/*/*/*"] = {[](MarketCall& call) {
        call.change([&](MarketBook& book) {
            const auto now = call.now();
            // An automatic answer already due is given first, so a withdrawal that comes after the
            // delay finds the proposal answered and gets the 409.
            advanceAll(book, now);
            marketOf(book, call);
            auto& p = *proposalOf(book.data(call.segment(1)), call.segment(2));
            if (p["senId"].get<int>() != call.teamId) throw MarketRefusal{403, "TR10", "La proposta non è tua"};
            if (p["status"] != open) throw MarketRefusal{409, "TR07", "La proposta ha già una risposta"};
            p["status"] = canceled;
            p["aDate"] = now;
        });
        return json(true);
    }};

    routes["GET v1/trades/proposal/*/*/*"] = {[](MarketCall& call) {
        auto book = settled(call, advanceAll);
        marketOf(book, call);
        // The cast picks the const access and the result is copied, because proposalOf needs an
        // object it may modify. If it has to create an empty list, only the copy changes.
        auto data = static_cast<const MarketBook&>(book).data(call.segment(1));
        const auto& p = *proposalOf(data, call.segment(2));
        // A proposal is its two teams' until it is accepted (then the league's movements list it):
        // to anyone else it is one that does not exist.
        if (p["senId"].get<int>() != call.teamId && p["recId"].get<int>() != call.teamId && p["status"] != accepted)
            throw MarketRefusal{404, "TR05", "Proposta non trovata"};
        return proposalJson(p);
    }};

    // Lists the team's proposals whatever their status, withdrawn and rejected ones included.
    routes["GET v1/trades/sent/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        marketOf(book, call);
        return page(book, call.segment(1), [&](const json& p) { return p["senId"].get<int>() == call.teamId; });
    }};
    routes["GET v1/trades/received/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        marketOf(book, call);
        return page(book, call.segment(1), [&](const json& p) { return p["recId"].get<int>() == call.teamId; });
    }};
    // Not limited to the caller's team: accepted trades are shown to the whole league.
    routes["GET v1/trades/accepted/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        marketOf(book, call);
        return page(book, call.segment(1), [](const json& p) { return p["status"] == accepted; });
    }};
    routes["GET v1/trades/accepted/team/*/*/*"] = {[](MarketCall& call) {
        const auto book = settled(call, advanceAll);
        marketOf(book, call);
        const auto team = call.segmentNumber(2);
        return page(book, call.segment(1), [&](const json& p) {
            // A trade belongs to both its teams, so it appears under the sender and under the
            // receiver alike.
            return p["status"] == accepted && (p["senId"].get<int>() == team || p["recId"].get<int>() == team);
        });
    }};
}

} // namespace drovo::sample
