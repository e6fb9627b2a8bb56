// The administrator's side of the markets: the creation wizard's create and
// modify requests of every kind, the start-date overlap check, and the
// actions on one market (get, close, pause, restart, cancel, delete). The
// server checks every value against the wizard's own ranges: a refused one
// is answered with its own code (the program's texts name what is wrong) and
// nothing changes. The auction kinds end with their last round.
#include <algorithm>

#include "SampleBackend/MarketsKinds.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace market_create_routes_detail {

struct KindWord {
    const char* word;
    MarketKind kind;
};
constexpr KindWord kindWords[] = {
    {"standard", MarketKind::standard},
    {"playerquotation", MarketKind::quotation},
    {"trades", MarketKind::trades},
    {"smartauction", MarketKind::smartAuction},
    {"liveauction", MarketKind::liveAuction},
    {"sealedbid", MarketKind::sealedBids},
    {"token", MarketKind::token},
    {"hiddenrelease", MarketKind::hiddenReleases},
    // The administrator's roster market has no kind word: its paths have an empty segment there.
    {"", MarketKind::roster},
};

// The kind a market keeps when the wizard of `wizard` saves it: its own. The
// wizard has no roster market of its own and edits it as a quotation market.
MarketKind savedKind(const json& stored, MarketKind wizard) {
    const auto kind = stored.value("mType", 0);
    if (wizard == MarketKind::quotation && kind == static_cast<int>(MarketKind::roster)) return MarketKind::roster;
    return wizard;
}

// The end of a market: its end date, else its last round's.
std::optional<std::int64_t> endOf(const json& market) {
    if (auto end = marketDateValue(market.value("meDat", std::string()))) return end;
    std::optional<std::int64_t> last;
    for (const auto& round : market.value("rnds", json::array()))
        if (auto end = marketDateValue(round.value("eDate", std::string()))) last = std::max(last.value_or(*end), *end);
    return last;
}

// The market of the division and kind that a market from `start` to `end`
// (none: open-ended) would overlap, other than `self`.
const json* overlapping(const MarketBook& book, const std::vector<json>& markets, const std::string& division, MarketKind kind,
                        std::int64_t start, std::optional<std::int64_t> end, const std::string& self) {
    (void)book;
    for (const auto& m : markets) {
        if (m.value("id", std::string()) == self || m.value("divis", std::string()) != division ||
            m.value("mType", 0) != static_cast<int>(kind))
            continue;
        const auto otherStart = marketDateValue(m.value("msDat", std::string())).value_or(0);
        const auto otherEnd = endOf(m);
        const bool startsBeforeOtherEnds = !otherEnd || start < *otherEnd;
        const bool endsAfterOtherStarts = !end || *end > otherStart;
        if (startsBeforeOtherEnds && endsAfterOtherStarts) return &m;
    }
    return nullptr;
}

[[noreturn]] void refuse(const char* code, const std::string& message) { throw MarketRefusal{400, code, message}; }

bool isInteger(const json& body, const json::json_pointer& at) { return body.contains(at) && body.at(at).is_number_integer(); }

// A whole number of the body within [low, high]; else refused with the code.
int within(const json& body, const json::json_pointer& at, int low, int high, const char* code, const char* message) {
    if (!isInteger(body, at) || body.at(at).get<int>() < low || body.at(at).get<int>() > high) refuse(code, message);
    return body.at(at).get<int>();
}

void checkRecovery(const json& body, const char* key) {
    if (!body.contains(key)) return;
    const auto& rule = body[key];
    if (!rule.is_object() || !rule.contains("fType") || !rule["fType"].is_number_integer())
        refuse("MK64", "La regola di recupero degli svincolati non è valida");
    const auto type = rule["fType"].get<int>();
    if (type < 1 || type > 5) refuse("MK64", "La regola di recupero degli svincolati non è valida");
    if (type <= 3) {
        const auto value = rule.value("value", json(50));
        if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 100)
            refuse("MK65", "La percentuale di recupero deve essere tra 0 e 100");
    }
}

// The auction kinds' starting bid: free, or a percentage of the quotation or of the XEVp.
void checkStartingBid(const json& body) {
    const auto type = within(body, json::json_pointer("/iauvs/iaTyp"), 1, 3, "MK83", "La base d'asta non è valida");
    if (type > 1 && body["iauvs"].contains("value"))
        within(body, json::json_pointer("/iauvs/value"), 0, 100, "MK83", "La base d'asta non è valida");
}

// The release promise: none 1, basic 2, plus 3 (0, a promise without its level, is no rule).
void checkPromise(const json& body) {
    within(body, json::json_pointer("/pfree"), 1, 3, "MK84", "Scegli il tipo di promessa di svincolo");
}

bool isLeagueTeam(const MarketBook& book, const std::string& id) {
    return std::any_of(book.league().teams.begin(), book.league().teams.end(),
                       [&](const FantasyTeam& t) { return std::to_string(t.id) == id; });
}

// The rounds of the auction kinds, checked and ordered by time (the wizard
// lists the newest first); a sealed-bid round keeps the identifier of the
// stored round with its dates, others get a new one.
json checkedRounds(MarketBook& book, const json& body, MarketKind kind, std::int64_t start, const json* stored) {
    const auto& sent = body.contains("rnds") ? body["rnds"] : json();
    if (!sent.is_array() || sent.empty()) refuse("MK77", "Serve almeno un turno");
    // The wizard offers the league's roles; in the other mode also the outfield players as one role (17).
    auto roles = leagueRoles(book.league());
    if (book.league().velandra) roles.push_back(17);
    const bool sealed = kind == MarketKind::sealedBids;
    struct Round {
        std::int64_t start, end;
        json record;
    };
    std::vector<Round> rounds;
    for (const auto& round : sent) {
        if (!round.is_object()) refuse("MK67", "Le date dei turni non sono valide");
        const auto roundEnd = marketDateValue(round.value("eDate", std::string()));
        const auto roundStart = sealed ? marketDateValue(round.value("sDate", std::string())) : std::optional(start);
        if (!roundStart || !roundEnd || *roundEnd <= *roundStart || *roundStart < start)
            refuse("MK67", "Le date dei turni non sono valide");
        const auto& codes = round.contains("roles") ? round["roles"] : json();
        if (!codes.is_array() || codes.empty()) refuse("MK78", "Ogni turno deve avere almeno un ruolo");
        for (const auto& code : codes)
            if (!code.is_number_integer() || std::find(roles.begin(), roles.end(), code.get<int>()) == roles.end())
                refuse("MK78", "Ogni turno deve avere almeno un ruolo");
        json record = {{"roles", codes}, {"eDate", marketDate(*roundEnd)}};
        if (sealed) record["sDate"] = marketDate(*roundStart);
        rounds.push_back({*roundStart, *roundEnd, std::move(record)});
    }
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const Round& a, const Round& b) { return a.start != b.start ? a.start < b.start : a.end < b.end; });
    // Sealed-bid rounds follow one another: an envelope belongs to one round.
    for (std::size_t i = 1; sealed && i < rounds.size(); ++i)
        if (rounds[i].start < rounds[i - 1].end) refuse("MK67", "Le date dei turni non sono valide");
    json out = json::array();
    for (auto& round : rounds) {
        if (sealed) {
            std::string id;
            if (stored)
                for (const auto& old : stored->value("rnds", json::array()))
                    if (old.value("sDate", std::string()) == marketDate(round.start) &&
                        old.value("eDate", std::string()) == marketDate(round.end))
                        id = old.value("id", std::string());
            round.record["id"] = id.empty() ? "b" + std::to_string(book.nextNumber()) : id;
        }
        out.push_back(round.record);
    }
    return out;
}

// The checks of every kind, then the kind's own (those of the wizard that
// sent it, `kind`); the record to keep, a market of `recordKind`.
json checkedRecord(const MarketCall& call, MarketBook& book, const json& body, MarketKind kind, const std::string& self,
                   MarketKind recordKind) {
    if (!body.is_object()) refuse("RQ01", "Richiesta non valida");
    json record = body;
    const auto title = body.contains("mLabl") && body["mLabl"].is_object() ? body["mLabl"].value("title", std::string()) : "";
    // The wizard's own rules on the name: 3 to 20 characters.
    const auto characters = std::count_if(title.begin(), title.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (characters < 3 || characters > 20) refuse("MK60", "Il nome del mercato deve avere da 3 a 20 caratteri");
    const auto division = body.value("divis", std::string());
    // Every team of the demo plays in division A.
    if (division != "A") refuse("MK61", "La divisione non esiste in questa lega");
    const auto start = marketDateValue(body.value("msDat", std::string()));
    if (!start) refuse("MK62", "La data d'inizio non è valida");
    const bool hasRounds = kind == MarketKind::smartAuction || kind == MarketKind::sealedBids;
    const json* stored = self.empty() ? nullptr : &book.market(self);
    if (hasRounds) {
        // These end with their last round, whatever end date the body carries.
        record["rnds"] = checkedRounds(book, body, kind, *start, stored);
        std::optional<std::int64_t> last;
        for (const auto& round : record["rnds"])
            last = std::max(last.value_or(0), *marketDateValue(round["eDate"].get<std::string>()));
        record["meDat"] = marketDate(*last);
        if (*last <= call.now()) refuse("MK75", "Devi selezionare una data successiva a quella attuale");
    }
    const auto endText = hasRounds ? std::string() : body.value("meDat", std::string());
    // The kinds whose wizard asks for an end date; the live auction stays open until its teams are full.
    const bool endRequired = kind != MarketKind::liveAuction && !hasRounds;
    if (endText.empty() && endRequired) refuse("MK63", "Devi selezionare una data di fine");
    if (!endText.empty()) {
        const auto end = marketDateValue(endText);
        if (!end) refuse("MK63", "Devi selezionare una data di fine");
        if (*end <= call.now()) refuse("MK75", "Devi selezionare una data successiva a quella attuale");
        if (*end <= *start) refuse("MK76", "La data di fine deve seguire quella d'inizio");
    }
    checkRecovery(body, "frees");
    checkRecovery(body, "frews");
    switch (kind) {
    case MarketKind::quotation: {
        // The wizard writes the purchases rule's kind as "ptype"; the record reads "pType".
        auto rule = body.value("prchs", json::object());
        const int type = rule.contains("ptype") ? rule.value("ptype", 0) : rule.value("pType", 0);
        if (type != 1 && type != 2) refuse("MK68", "La regola degli acquisti non è valida");
        if (type == 1)
            within(body, json::json_pointer("/prchs/value"), 1, 999, "MK79", "Il numero di acquisti deve essere tra 1 e 999");
        record["prchs"] = {{"pType", type}};
        if (rule.contains("value")) record["prchs"]["value"] = rule["value"];
        for (const auto& team : body.value("cprtm", json::array()))
            if (!isLeagueTeam(book, team.value("tid", std::string())) || !team.contains("mprch") ||
                !team["mprch"].is_number_integer() || team["mprch"].get<int>() < 0)
                refuse("MK69", "Gli acquisti per squadra non sono validi");
        const auto availability =
            within(body, json::json_pointer("/plys/lply"), 1, 3, "MK81", "La regola dei calciatori acquistabili non è valida");
        if (availability == 3)
            within(body, json::json_pointer("/plys/value"), 1, 999, "MK81", "La regola dei calciatori acquistabili non è valida");
        break;
    }
    case MarketKind::token: {
        within(body, json::json_pointer("/cost"), 1, 100, "MK80", "Il prezzo di un acquisto deve essere tra 1 e 100");
        within(body, json::json_pointer("/prchs/value"), 1, 999, "MK79", "Il numero di acquisti deve essere tra 1 e 999");
        // Exclusions: none 1 (or by hand), by quotation 2, by XEVp 3, each with players picked by hand.
        const auto rule =
            within(body, json::json_pointer("/plys/lply"), 1, 3, "MK81", "La regola dei calciatori acquistabili non è valida");
        if (rule > 1)
            within(body, json::json_pointer("/plys/value"), 0, 9999, "MK81",
                   "La regola dei calciatori acquistabili non è valida");
        const auto players =
            body.contains(json::json_pointer("/plys/plyrs")) ? body.at(json::json_pointer("/plys/plyrs")) : json::array();
        if (!players.is_array()) refuse("MK82", "Un calciatore escluso non esiste");
        for (const auto& player : players)
            if (!player.is_number_integer() || !book.season().player(player.get<int>()))
                refuse("MK82", "Un calciatore escluso non esiste");
        break;
    }
    case MarketKind::trades: {
        const auto type = within(body, json::json_pointer("/prchs/pType"), 1, 2, "MK68", "La regola degli scambi non è valida");
        if (type == 1)
            within(body, json::json_pointer("/prchs/value"), 1, 999, "MK85", "Il numero di scambi deve essere tra 1 e 999");
        checkPromise(body);
        break;
    }
    case MarketKind::hiddenReleases:
        within(body, json::json_pointer("/lmapr"), 0, 50, "MK66", "Il numero di svincoli deve essere tra 1 e 50, o libero");
        break;
    case MarketKind::smartAuction: {
        within(body, json::json_pointer("/tmout"), 10, 30, "MK86", "La durata di un'asta non è valida");
        const auto size =
            within(body, json::json_pointer("/crnds"), 1, 50, "MK86", "Il numero di calciatori per turno non è valido");
        within(body, json::json_pointer("/nrnds"), 1, size, "MK86", "Il numero di aste per turno non è valido");
        within(body, json::json_pointer("/timef"), 30, 300, "MK86", "Il recupero di tempo non è valido");
        checkStartingBid(body);
        checkPromise(body);
        break;
    }
    case MarketKind::sealedBids:
        checkStartingBid(body);
        checkPromise(body);
        break;
    case MarketKind::liveAuction: {
        const auto teams = body.value("tmsis", json::array());
        for (const auto& team : teams)
            if (!team.is_string() || !isLeagueTeam(book, team.get<std::string>()))
                refuse("MK87", "I partecipanti dell'asta devono essere squadre della lega");
        const auto manager = body.contains("aid") ? body["aid"] : json("0");
        if (!manager.is_string() || (manager != "0" && !isLeagueTeam(book, manager.get<std::string>())))
            refuse("MK87", "Il banditore dell'asta deve essere una squadra della lega");
        break;
    }
    default: break;
    }
    // Kept for the refusal's text: the overlapped market points into it.
    const auto markets = book.markets();
    if (const auto* other = overlapping(book, markets, division, recordKind, *start, endOf(record), self))
        throw MarketRefusal{
            409, "MK70",
            "Il mercato si sovrappone a «" + (*other)["mLabl"].value("title", std::string()) + "» nella stessa divisione"};
    record["divis"] = division;
    record["mType"] = static_cast<int>(recordKind);
    if (!record.contains("brks")) record["brks"] = {{"brk", false}, {"abrkDp", false}, {"brkDp", false}, {"lbrk", false}};
    return record;
}

void stamp(const MarketCall& call, json& record, int version) {
    record["tmstp"] = marketDate(call.now());
    record["vers"] = std::to_string(version);
}

} // namespace market_create_routes_detail

void addMarketCreateRoutes(MarketRoutes& routes) {
    using namespace market_create_routes_detail;
    for (const auto& [word, kind] : kindWords) {
        const std::string w = word;
        const MarketKind k = kind;
        routes["POST v1/" + w + "/create"] = {[k](MarketCall& call) {
            requireMarketAdmin(call);
            json created;
            call.change([&](MarketBook& book) {
                auto record = checkedRecord(call, book, call.body, k, "", k);
                for (const char* key : {"id", "lid", "tmstp", "vers"}) record.erase(key);
                stamp(call, record, 1);
                const auto id = book.addMarket(record);
                created = book.market(id);
            });
            return created;
        }};
        routes["PUT v1/" + w + "/modify"] = {[k](MarketCall& call) {
            requireMarketAdmin(call);
            json modified;
            call.change([&](MarketBook& book) {
                const auto id = call.body.is_object() ? call.body.value("id", std::string()) : std::string();
                const auto& stored = book.market(id);
                const auto kept = savedKind(stored, k);
                book.marketOfKind(id, kept);
                if (call.body.value("lid", std::string()) != stored.value("lid", std::string()))
                    throw MarketRefusal{400, "MK71", "Il mercato non è di questa lega"};
                if (call.body.value("vers", std::string()) != stored.value("vers", std::string("1")))
                    throw MarketRefusal{409, "MK72", "Il mercato è stato cambiato nel frattempo: riaprilo e riprova"};
                if (MarketBook::phaseOf(stored, call.now()) == "expired") throw MarketRefusal{409, "MK04", "Il mercato è chiuso"};
                auto record = checkedRecord(call, book, call.body, k, id, kept);
                // A running market keeps its start: who already played in it played from then.
                if (MarketBook::phaseOf(stored, call.now()) == "current") record["msDat"] = stored["msDat"];
                const int version = std::stoi(stored.value("vers", std::string("1"))) + 1;
                auto merged = stored;
                merged.update(record);
                stamp(call, merged, version);
                book.market(id) = merged;
                modified = merged;
            });
            return modified;
        }};
        routes["GET v1/" + w + "/*/*"] = {[k](MarketCall& call) {
            const auto book = call.book();
            auto market = book.marketOfKind(call.segment(1), k);
            if (market.value("divis", std::string("A")) != call.segment(0))
                throw MarketRefusal{404, "MK01", "Mercato non trovato"};
            return market;
        }};
        // Close: the market ends now. Cancel: it ends now and what it left pending is dropped.
        for (const char* action : {"close", "updatedate"}) {
            const bool cancel = std::string(action) == "updatedate";
            routes["DELETE v1/" + w + "/" + action + "/*/*"] = {[k, cancel](MarketCall& call) {
                requireMarketAdmin(call);
                json out;
                call.change([&](MarketBook& book) {
                    const auto id = call.segment(1);
                    auto& market = book.market(id);
                    book.marketOfKind(id, k);
                    if (MarketBook::phaseOf(market, call.now()) != "current")
                        throw MarketRefusal{409, "MK73", "Si può chiudere soltanto un mercato in corso"};
                    market["meDat"] = marketDate(call.now());
                    if (cancel)
                        for (auto& m : book.movements(id))
                            if (m.value("state", std::string()) == "open") book.movement(id, m["id"])["del"] = true;
                    out = book.market(id);
                });
                return out;
            }};
        }
        for (const char* action : {"pause", "restart"}) {
            const bool pause = std::string(action) == "pause";
            routes["PUT v1/" + w + "/" + action + "/*/*"] = {[k, pause](MarketCall& call) {
                requireMarketAdmin(call);
                json out;
                call.change([&](MarketBook& book) {
                    const auto id = call.segment(1);
                    book.marketOfKind(id, k);
                    auto& market = book.market(id);
                    if (MarketBook::phaseOf(market, call.now()) == "expired")
                        throw MarketRefusal{409, "MK04", "Il mercato è chiuso"};
                    market["brks"]["brk"] = pause;
                    out = market;
                });
                return out;
            }};
        }
        routes["DELETE v1/" + w + "/delete/*/*"] = {[k](MarketCall& call) {
            requireMarketAdmin(call);
            call.change([&](MarketBook& book) {
                const auto id = call.segment(1);
                book.marketOfKind(id, k);
                if (!book.movements(id).empty())
                    throw MarketRefusal{409, "MK74", "Il mercato ha già dei movimenti: si può soltanto chiudere"};
                book.removeMarket(id);
            });
            return json(true);
        }};
    }
    routes["GET v1/overlaps/*/*"] = {[](MarketCall& call) {
        const auto book = call.book();
        const auto type = call.segmentNumber(1);
        const auto startText = call.query.count("startDate") ? call.query.at("startDate") : std::string();
        const auto division = call.segment(0);
        if (type == static_cast<int>(MarketKind::roster)) {
            // The roster market's state: open while a roster market of the division runs then.
            const auto at = startText.empty() ? std::optional<std::int64_t>(call.now()) : marketDateValue(startText);
            if (!at) throw MarketRefusal{400, "MK62", "La data d'inizio non è valida"};
            for (const auto& m : book.markets())
                if (m.value("mType", 0) == static_cast<int>(MarketKind::roster) &&
                    (division.empty() || m.value("divis", std::string()) == division) && MarketBook::phaseOf(m, *at) == "current")
                    return json(true);
            return json(false);
        }
        const auto start = marketDateValue(startText);
        if (!start) throw MarketRefusal{400, "MK62", "La data d'inizio non è valida"};
        return json(overlapping(book, book.markets(), division, static_cast<MarketKind>(type), *start, *start + 1, "") ==
                    nullptr);
    }};
}

} // namespace drovo::sample
