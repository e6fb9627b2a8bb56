// The administrator's side of the markets: the creation wizard's create and
// modify requests of every kind, the start-date overlap check, and the
// actions on one market (get, close, pause, restart, cancel, delete). The
// server checks every value: a refused one names what is wrong, nothing changed.
#include <algorithm>

#include "SampleBackend/MarketsKinds.hpp"

namespace drovo::sample {

namespace {

using nlohmann::json;

struct KindWord {
    const char* word;
    MarketKind kind;
};
constexpr KindWord kindWords[] = {
    {"standard", MarketKind::standard},       {"playerquotation", MarketKind::quotation},
    {"trades", MarketKind::trades},           {"smartauction", MarketKind::smartAuction},
    {"liveauction", MarketKind::liveAuction}, {"sealedbid", MarketKind::sealedBids},
    {"token", MarketKind::token},             {"hiddenrelease", MarketKind::hiddenReleases},
};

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
const json* overlapping(const MarketBook& book, const std::vector<json>& markets, const std::string& division,
                        MarketKind kind, std::int64_t start, std::optional<std::int64_t> end, const std::string& self) {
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

void checkRecovery(const json& body, const char* key) {
    if (!body.contains(key)) return;
    const auto& rule = body[key];
    if (!rule.is_object() || !rule.contains("fType") || !rule["fType"].is_number_integer())
        throw MarketRefusal{400, "MK64", "La regola di recupero degli svincolati non è valida"};
    const auto type = rule["fType"].get<int>();
    if (type < 1 || type > 5) throw MarketRefusal{400, "MK64", "La regola di recupero degli svincolati non è valida"};
    if (type <= 3) {
        const auto value = rule.value("value", json(50));
        if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 100)
            throw MarketRefusal{400, "MK65", "La percentuale di recupero deve essere tra 0 e 100"};
    }
}

int positive(const json& body, const json::json_pointer& at, const char* what) {
    if (!body.contains(at) || !body.at(at).is_number_integer() || body.at(at).get<int>() < 1)
        throw MarketRefusal{400, "MK66", std::string(what) + " deve essere un numero maggiore di zero"};
    return body.at(at).get<int>();
}

// The checks of every kind, then the kind's own; the record to keep.
json checkedRecord(const MarketCall& call, const MarketBook& book, const json& body, MarketKind kind,
                   const std::string& self) {
    if (!body.is_object()) throw MarketRefusal{400, "RQ01", "Richiesta non valida"};
    json record = body;
    const auto title = body.contains("mLabl") && body["mLabl"].is_object() ? body["mLabl"].value("title", std::string()) : "";
    // The wizard's own rules on the name: 3 to 20 characters.
    const auto characters = std::count_if(title.begin(), title.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (characters == 0) throw MarketRefusal{400, "MK60", "Scrivi il nome del mercato"};
    if (characters < 3 || characters > 20)
        throw MarketRefusal{400, "MK60", "Il nome del mercato deve avere da 3 a 20 caratteri"};
    const auto division = body.value("divis", std::string());
    // Every team of the demo plays in division A.
    if (division != "A") throw MarketRefusal{400, "MK61", "La divisione non esiste in questa lega"};
    const auto start = marketDateValue(body.value("msDat", std::string()));
    if (!start) throw MarketRefusal{400, "MK62", "La data d'inizio non è valida"};
    const auto endText = body.value("meDat", std::string());
    // The kinds whose wizard asks for an end date; the others end with their rounds or stay open.
    const bool endRequired = kind == MarketKind::standard || kind == MarketKind::quotation ||
                             kind == MarketKind::trades || kind == MarketKind::token;
    if (endText.empty() && endRequired)
        throw MarketRefusal{400, "MK63", "Devi selezionare una data di fine"};
    if (!endText.empty()) {
        const auto end = marketDateValue(endText);
        if (!end) throw MarketRefusal{400, "MK63", "Devi selezionare una data di fine"};
        if (*end <= call.now()) throw MarketRefusal{400, "MK63", "Devi selezionare una data successiva a quella attuale"};
        if (*end <= *start) throw MarketRefusal{400, "MK63", "La data di fine deve seguire quella d'inizio"};
    }
    for (const auto& round : body.value("rnds", json::array())) {
        const auto roundStart = marketDateValue(round.value("sDate", body.value("msDat", std::string())));
        const auto roundEnd = marketDateValue(round.value("eDate", std::string()));
        if (!roundStart || !roundEnd || *roundEnd <= *roundStart || *roundStart < *start)
            throw MarketRefusal{400, "MK67", "Le date dei turni non sono valide"};
    }
    checkRecovery(body, "frees");
    checkRecovery(body, "frews");
    switch (kind) {
    case MarketKind::quotation: {
        // The wizard writes the purchases rule's kind as "ptype"; the record reads "pType".
        auto rule = body.value("prchs", json::object());
        const int type = rule.contains("ptype") ? rule.value("ptype", 0) : rule.value("pType", 0);
        if (type != 1 && type != 2) throw MarketRefusal{400, "MK68", "La regola degli acquisti non è valida"};
        if (type == 1) positive(body, json::json_pointer("/prchs/value"), "Il numero di acquisti");
        record["prchs"] = {{"pType", type}};
        if (rule.contains("value")) record["prchs"]["value"] = rule["value"];
        for (const auto& team : body.value("cprtm", json::array())) {
            const auto tid = team.value("tid", std::string());
            const bool ours = std::any_of(book.league().teams.begin(), book.league().teams.end(),
                                          [&](const FantasyTeam& t) { return std::to_string(t.id) == tid; });
            if (!ours || !team.contains("mprch") || !team["mprch"].is_number_integer() || team["mprch"].get<int>() < 0)
                throw MarketRefusal{400, "MK69", "Gli acquisti per squadra non sono validi"};
        }
        break;
    }
    case MarketKind::token:
        positive(body, json::json_pointer("/cost"), "Il prezzo di un acquisto");
        positive(body, json::json_pointer("/prchs/value"), "Il numero di acquisti");
        break;
    case MarketKind::hiddenReleases:
        if (!body.contains("lmapr") || !body["lmapr"].is_number_integer() || body["lmapr"].get<int>() < 0)
            throw MarketRefusal{400, "MK66", "Il numero di svincoli deve essere zero (libero) o maggiore"};
        break;
    case MarketKind::smartAuction:
    case MarketKind::sealedBids:
        if (body.value("rnds", json::array()).empty()) throw MarketRefusal{400, "MK67", "Serve almeno un turno"};
        break;
    default: break;
    }
    // Kept for the refusal's text: the overlapped market points into it.
    const auto markets = book.markets();
    if (const auto* other = overlapping(book, markets, division, kind, *start, endOf(record), self))
        throw MarketRefusal{409, "MK70", "Il mercato si sovrappone a «" + (*other)["mLabl"].value("title", std::string()) +
                                             "» nella stessa divisione"};
    record["divis"] = division;
    record["mType"] = static_cast<int>(kind);
    if (!record.contains("brks")) record["brks"] = {{"brk", false}, {"abrkDp", false}, {"brkDp", false}, {"lbrk", false}};
    return record;
}

void stamp(const MarketCall& call, json& record, int version) {
    record["tmstp"] = marketDate(call.now());
    record["vers"] = std::to_string(version);
}

} // namespace

void addMarketCreateRoutes(MarketRoutes& routes) {
    for (const auto& [word, kind] : kindWords) {
        const std::string w = word;
        const MarketKind k = kind;
        routes["POST v1/" + w + "/create"] = {[k](MarketCall& call) {
            json created;
            call.change([&](MarketBook& book) {
                auto record = checkedRecord(call, book, call.body, k, "");
                for (const char* key : {"id", "lid", "tmstp", "vers"}) record.erase(key);
                stamp(call, record, 1);
                const auto id = book.addMarket(record);
                created = book.market(id);
            });
            return created;
        }};
        routes["PUT v1/" + w + "/modify"] = {[k](MarketCall& call) {
            json modified;
            call.change([&](MarketBook& book) {
                const auto id = call.body.is_object() ? call.body.value("id", std::string()) : std::string();
                const auto& stored = book.marketOfKind(id, k);
                if (call.body.value("lid", std::string()) != stored.value("lid", std::string()))
                    throw MarketRefusal{400, "MK71", "Il mercato non è di questa lega"};
                if (call.body.value("vers", std::string()) != stored.value("vers", std::string("1")))
                    throw MarketRefusal{409, "MK72", "Il mercato è stato cambiato nel frattempo: riaprilo e riprova"};
                if (MarketBook::phaseOf(stored, call.now()) == "expired")
                    throw MarketRefusal{409, "MK04", "Il mercato è chiuso"};
                auto record = checkedRecord(call, book, call.body, k, id);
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
            return call.book().marketOfKind(call.segment(1), k);
        }};
        // Close: the market ends now. Cancel: it ends now and what it left pending is dropped.
        for (const char* action : {"close", "updatedate"}) {
            const bool cancel = std::string(action) == "updatedate";
            routes["DELETE v1/" + w + "/" + action + "/*/*"] = {[k, cancel](MarketCall& call) {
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
                    (division.empty() || m.value("divis", std::string()) == division) &&
                    MarketBook::phaseOf(m, *at) == "current")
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
