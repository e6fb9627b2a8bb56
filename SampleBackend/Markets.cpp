/*
 * Keeps the demo's transfer markets and answers the HTTP calls made on them. answerMarkets picks a
 * route by path and method, finds the league from the session token and hands the route's handler
 * a MarketCall. A handler reads through book(), a ledger over a private snapshot of the state, and
 * writes through change(), a ledger over the live JSON document. A team's roster, costs and
 * credits come from the league until something first edits them, then from the ledger's own entry.
 * A broken rule throws a MarketRefusal, which answerMarkets turns into the error reply.
 */
#include "SampleBackend/Markets.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "SampleBackend/Accounts.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace markets_detail {

// In milliseconds. The LL keeps products 64-bit: 30 * day is 2,592,000,000, more than a 32-bit int
// holds.
constexpr std::int64_t day = 24LL * 3600 * 1000;

json marketError(const std::string& code, const std::string& message) { return {{"code", code}, {"message", message}}; }

test::Route jsonReply(const json& body, int status) { return test::Route(status, {}, body.dump(), "application/json"); }

// Empty pieces are kept, so "a//b" gives "a", "", "b", a leading slash gives an empty first piece,
// and an empty path gives one empty piece. Patterns and request paths both go through here, so
// their pieces line up by index.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto end = path.find('/', start);
        out.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// The -1 lets decoded() tell an escape from a stray percent sign before it does any arithmetic.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns "%41" into 4 * 16 + 1 = 65, the letter A. An escape that is cut short or has a non-hex
// digit is copied as it stands rather than refused, and a plus sign stays a plus sign.
std::string decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // With the loop's own increment this passes both hex digits, so a decoded percent sign
            // is not read as the start of another escape.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits on "&" and then on the first "=" before decoding, so an escaped separator inside a value
// stays part of it. "a=1&b&a=2" gives a = "2" and b = "": the last duplicate wins, and a key
// without "=" maps to empty text.
std::map<std::string, std::string> queryOf(const std::string& query) {
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    while (start < query.size()) {
        auto end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const auto pair = query.substr(start, end - start);
        const auto eq = pair.find('=');
        if (!pair.empty()) out[decoded(pair.substr(0, eq))] = eq == std::string::npos ? "" : decoded(pair.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

// The segments a pattern takes, none when it does not match.
std::optional<std::vector<std::string>> matched(const std::vector<std::string>& pattern, const std::vector<std::string>& path) {
    // Only the wildcards' segments are collected, never the literal ones, so the size of the
    // result says how loosely the pattern fitted. answerMarkets compares routes by that size.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Takes whatever is left, even nothing, with one entry for each remaining segment. It
        // returns at once, so a pattern piece after "**" would not be looked at.
        if (pattern[i] == "**") {
            for (std::size_t j = i; j < path.size(); ++j) out.push_back(decoded(path[j]));
            return out;
        }
        if (i >= path.size()) return std::nullopt;
        if (pattern[i] == "*") out.push_back(decoded(path[i]));
        else if (pattern[i] != path[i]) return std::nullopt;
    }
    // Reached when the whole pattern has matched; a longer path still has segments nobody asked
    // for.
    if (path.size() != pattern.size()) return std::nullopt;
    return out;
}

std::string leagueKey(const League& league) { return std::to_string(league.id); }

// The kind's own fields of a demo market, as the creation wizard would have set them.
void kindFields(json& market, MarketKind kind) {
    // Shared by the kinds whose release and reward settings start out the same.
    const json back = {{"fType", 1}, {"value", 100}};
    switch (kind) {
    case MarketKind::standard: market.update({{"frees", back}, {"frews", back}}); break;
    case MarketKind::quotation:
    case MarketKind::roster:
        // update() replaces top-level keys whole, so a nested object given here takes the place of
        // an earlier one instead of merging with it.
        market.update({{"prchs", {{"pType", 1}, {"value", 5}}},
                       {"plys", {{"lply", 1}}},
                       {"cprtm", json::array()},
                       {"frees", {{"fType", 2}, {"value", 100}}},
                       {"frews", {{"fType", 2}, {"value", 100}}},
                       {"paftw", false},
                       {"imkt", kind == MarketKind::roster}});
        break;
    case MarketKind::token:
        market.update({{"prchs", {{"pType", 1}, {"value", 2}}},
                       {"cost", 1},
                       {"otime", false},
                       {"elply", false},
                       {"plys", {{"lply", 1}, {"plyrs", json::array()}}}});
        break;
    case MarketKind::hiddenReleases: market.update({{"frees", back}, {"frews", back}, {"lmapr", 3}, {"mktcl", false}}); break;
    case MarketKind::smartAuction:
        market.update({{"paftw", false},
                       {"abid", true},
                       {"shighb", true},
                       {"pfree", 1},
                       {"frees", back},
                       {"frews", back},
                       {"iauvs", {{"iaTyp", 2}, {"value", 100}}}});
        break;
    case MarketKind::sealedBids:
        market.update({{"paftw", false},
                       {"shbid", false},
                       {"pfree", 1},
                       {"frees", back},
                       {"frews", back},
                       {"iauvs", {{"iaTyp", 2}, {"value", 100}}}});
        break;
    case MarketKind::trades: market.update({{"pfree", 1}, {"frees", back}, {"prchs", {{"pType", 2}}}}); break;
    // Nothing is set here: demoMarkets adds this kind's fields itself, because they need the
    // league's teams.
    case MarketKind::liveAuction: break;
    }
}

} // namespace markets_detail

// UTC text down to the minute, the form marketDateValue reads back. Seconds are dropped, so a
// round trip returns the start of the minute.
std::string marketDate(std::int64_t epochMilliseconds) {
    std::time_t seconds = static_cast<std::time_t>(epochMilliseconds / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M", &parts);
    return text;
}

// Like marketDate but with seconds, 14 digits in all, which with the final zero byte fits the
// 16-byte buffer. marketDateValue takes exactly 12 digits and so does not read this form.
std::string movementDate(std::int64_t epochMilliseconds) {
    std::time_t seconds = static_cast<std::time_t>(epochMilliseconds / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &parts);
    return text;
}

// Gives epoch milliseconds for a UTC date written by marketDate. The length and digit test comes
// first, so the substr and stoi calls below cannot throw.
std::optional<std::int64_t> marketDateValue(const std::string& text) {
    if (text.size() != 12 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::tm parts{};
    // std::tm counts years from 1900 and months from zero: "202509011830" gives year 125, month 8,
    // day 1, 18:30.
    parts.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    parts.tm_mon = std::stoi(text.substr(4, 2)) - 1;
    parts.tm_mday = std::stoi(text.substr(6, 2));
    parts.tm_hour = std::stoi(text.substr(8, 2));
    parts.tm_min = std::stoi(text.substr(10, 2));
    if (parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59)
        return std::nullopt;
    // timegm reads the fields as UTC, matching gmtime_r in marketDate; mktime would shift the
    // result by the machine's time zone.
    return static_cast<std::int64_t>(timegm(&parts)) * 1000;
}

std::int64_t marketClock(const test::RecordedRequest& request) { return clockOf(request); }

// ---------------------------------------------------------------------------
// The demo's markets.

std::vector<json> demoMarkets(const League& league, std::int64_t anchor) {
    using namespace markets_detail;
    // Dated to the hour around the current matchday, so every reply agrees.
    const std::int64_t base = anchor / 3600000 * 3600000;
    // Times are epoch milliseconds. The number becomes the identifier "m-<number>" and must stay
    // below 1000, where the numbers for created markets begin.
    struct Seed {
        int number;
        MarketKind kind;
        const char* title;
        // One of the wizard's own colours, so modifying a market shows its colour chosen.
        const char* colour;
        std::int64_t start, end;
    };
    // Offsets from the base hour give every phase something to show: around the anchor, 109, 111
    // and 112 have yet to start, 110 is over, and the others are running.
    const Seed seeds[] = {
        {101, MarketKind::standard, "Mercato di settembre", "#6AA6FF", base - 10 * day, base + 30 * day},
        {102, MarketKind::smartAuction, "Asta smart", "#FFC36A", base - 3 * day, base + 20 * day},
        {103, MarketKind::trades, "Scambi d'autunno", "#93E577", base - 10 * day, base + 40 * day},
        {104, MarketKind::quotation, "Mercato a quotazione", "#AC6AFF", base - 5 * day, base + 25 * day},
        {105, MarketKind::roster, "Gestione rose", "#5765E2", base - 60 * day, base + 120 * day},
        {106, MarketKind::sealedBids, "Buste chiuse", "#FF6A6A", base - 2 * day, base + 15 * day},
        {107, MarketKind::token, "Mercato a gettoni", "#55D8B1", base - 7 * day, base + 35 * day},
        {108, MarketKind::hiddenReleases, "Svincoli segreti", "#5765E2", base - 4 * day, base + 18 * day},
        {109, MarketKind::sealedBids, "Buste di gennaio", "#FFA06A", base + 30 * day, base + 45 * day},
        {110, MarketKind::standard, "Mercato estivo", "#6AA6FF", base - 90 * day, base - 40 * day},
        // Scheduled kinds the create menu does not offer: only a market not yet
        // started lets its administrator change these kinds' own options.
        {111, MarketKind::token, "Gettoni di febbraio", "#55D8B1", base + 38 * day, base + 48 * day},
        {112, MarketKind::liveAuction, "Asta di Carnevale", "#FFA06A", base + 40 * day, base + 40 * day + 4 * 3600000},
    };
    std::vector<json> out;
    for (const auto& s : seeds) {
        json market{{"id", "m-" + std::to_string(s.number)},
                    {"lid", leagueKey(league)},
                    {"divis", "A"},
                    {"mType", static_cast<int>(s.kind)},
                    {"msDat", marketDate(s.start)},
                    {"meDat", marketDate(s.end)},
                    {"mLabl", {{"title", s.title}, {"color", s.colour}}},
                    {"brks", {{"brk", false}, {"abrkDp", false}, {"brkDp", false}, {"lbrk", false}}},
                    // What a modification sends back, to tell a stale one.
                    {"tmstp", marketDate(base - 90 * day)},
                    {"vers", "1"}};
        // Must come before the adjustments below: for market 111 it writes the token defaults for
        // elply and plys, which are then replaced.
        kindFields(market, s.kind);
        // February's tokens leave out the players quoted up to 20 and three chosen ones: the
        // first club's third goalkeeper, last defender and first forward.
        if (s.number == 111) {
            // The offsets count from the season's first player id, so this choice depends on the
            // order in which the season numbers its players.
            constexpr int first = Season::firstPlayerId;
            market["elply"] = true;
            market["plys"] = {{"lply", 2}, {"value", 20}, {"plyrs", {first + 2, first + 10, first + 19}}};
        }
        // The live auction's bidders: the league's teams, the first one calling the players.
        if (s.kind == MarketKind::liveAuction && !league.teams.empty()) {
            market["tmsis"] = json::array();
            // Team ids go in as text, as does the caller's id below, so the two can be compared
            // directly.
            for (const auto& team : league.teams) market["tmsis"].push_back(std::to_string(team.id));
            market["aid"] = std::to_string(league.teams.front().id);
            market["tmky"] = 7;
        }
        // The scheduled sealed bids run in three rounds of five days, as a wizard would have made them.
        if (s.number == 109) {
            // Each round begins at the moment the one before it ends. The market runs from day 30
            // to day 45 after the base, so the rounds cover days 30 to 35, 35 to 40 and 40 to 45,
            // and the last one closes with the market.
            market["rnds"] = json::array();
            for (int k = 0; k < 3; ++k)
                market["rnds"].push_back({{"id", "b109-" + std::to_string(k)},
                                          {"sDate", marketDate(s.start + k * 5 * day)},
                                          {"eDate", marketDate(s.start + (k + 1) * 5 * day)},
                                          {"roles", leagueRoles(league)}});
        }
        out.push_back(std::move(market));
    }
    return out;
}

// ---------------------------------------------------------------------------
// The ledger.

MarketBook::MarketBook(const Season& season, const League& league, json& doc, std::int64_t anchor)
    : season_(season), league_(league), doc_(&doc), anchor_(anchor) {
    // Called for its side effect: it creates the league's entry, which the const root() then reads
    // with an operator[] that must find its keys.
    root();
}

// The unnamed bool only selects this overload. doc_ points at the owned_ member of this same
// object, so a member-wise copy or move would leave the new book pointing into the old one;
// MarketCall::book() avoids that by building its result in place.
MarketBook::MarketBook(const Season& season, const League& league, json copy, std::int64_t anchor, bool)
    : season_(season), league_(league), owned_(std::move(copy)), doc_(&owned_), anchor_(anchor) {
    root();
}

json& MarketBook::root() {
    using namespace markets_detail;
    auto& entry = (*doc_)["markets"][leagueKey(league_)];
    // The demo's markets join the state at its first change.
    if (!entry.contains("markets")) {
        // Seeding depends on the key being absent, not on the list being empty, so demo markets
        // that were removed do not come back once the rest are gone too.
        entry["markets"] = json::object();
        for (auto& m : demoMarkets(league_, anchor_)) entry["markets"][m["id"].get<std::string>()] = m;
    }
    // One counter serves both markets and movements. Starting at 1000 keeps new market ids clear
    // of the demo's 101 to 112.
    if (!entry.contains("next")) entry["next"] = 1000;
    return entry;
}

// On a const object operator[] does not insert and a missing key is undefined behaviour, so this
// relies on the constructor having run the other root().
const json& MarketBook::root() const { return (*doc_)["markets"][markets_detail::leagueKey(league_)]; }

std::vector<json> MarketBook::markets() const {
    std::vector<json> out;
    for (const auto& [id, m] : root()["markets"].items()) out.push_back(m);
    // Oldest identifiers first ("m-101" before "m-1000").
    std::stable_sort(out.begin(), out.end(), [](const json& a, const json& b) {
        const auto x = a.value("id", std::string()), y = b.value("id", std::string());
        // The ids share the "m-" prefix, so a longer one holds a larger number; at equal length,
        // text order is number order.
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    return out;
}

bool MarketBook::hasMarket(const std::string& id) const { return root()["markets"].contains(id); }

const json& MarketBook::market(const std::string& id) const {
    const auto& markets = root()["markets"];
    if (markets.contains(id)) return markets[id];
    throw MarketRefusal{404, "MK01", "Mercato non trovato"};
}

json& MarketBook::market(const std::string& id) {
    auto& markets = root()["markets"];
    // Tested before the lookup because operator[] on a mutable object would insert a null market
    // under the unknown id.
    if (!markets.contains(id)) throw MarketRefusal{404, "MK01", "Mercato non trovato"};
    return markets[id];
}

// An unknown id is refused as MK01 by market() before the kind is looked at; MK02 means that the
// market exists but is of another kind.
const json& MarketBook::marketOfKind(const std::string& id, MarketKind kind) const {
    const auto& m = market(id);
    if (m.value("mType", 0) != static_cast<int>(kind)) throw MarketRefusal{404, "MK02", "Il mercato non è di questo tipo"};
    return m;
}

// Any id or league the caller put in the record is overwritten, so a market cannot take another's
// place or land under the wrong league.
std::string MarketBook::addMarket(json record) {
    using namespace markets_detail;
    const auto id = "m-" + std::to_string(nextNumber());
    record["id"] = id;
    record["lid"] = leagueKey(league_);
    root()["markets"][id] = std::move(record);
    return id;
}

void MarketBook::removeMarket(const std::string& id) {
    // Called for its refusal: an unknown id throws before anything is erased.
    market(id);
    root()["markets"].erase(id);
    root()["data"].erase(id);
}

// The start belongs to the market and the end does not: at exactly msDat it is "current", at
// exactly meDat it is "expired". A missing or unreadable date sets no limit on its side, so a
// market with neither is "current" at any time.
std::string MarketBook::phaseOf(const json& market, std::int64_t now) {
    const auto start = marketDateValue(market.value("msDat", std::string()));
    const auto end = marketDateValue(market.value("meDat", std::string()));
    if (start && now < *start) return "scheduled";
    if (end && now >= *end) return "expired";
    return "current";
}

// Handlers call this before an action that needs a running market. The phase is tested before the
// pause, so a paused market that has also ended reports MK04 and not MK05. Of the brks flags only
// brk stops it.
void MarketBook::requireOpen(const std::string& id, std::int64_t now) const {
    const auto& m = market(id);
    const auto phase = phaseOf(m, now);
    if (phase == "scheduled") throw MarketRefusal{409, "MK03", "Il mercato non è ancora aperto"};
    if (phase == "expired") throw MarketRefusal{409, "MK04", "Il mercato è chiuso"};
    if (m.contains("brks") && m["brks"].value("brk", false)) throw MarketRefusal{409, "MK05", "Il mercato è in pausa"};
}

json& MarketBook::data(const std::string& id) {
    auto& d = root()["data"][id];
    // A key that was just inserted is null, so it is turned into an object before the caller adds
    // fields.
    if (!d.is_object()) d = json::object();
    return d;
}

// Returns a copy, and an empty object when nothing is stored, so reading leaves no entry behind.
json MarketBook::data(const std::string& id) const {
    const auto& r = root();
    if (r.contains("data") && r["data"].contains(id)) return r["data"][id];
    return json::object();
}

// Everything that falls back on the league's own figures goes through here, so an id from another
// league ends in MK10.
const FantasyTeam& MarketBook::team(int teamId) const {
    const auto* team = league_.team(teamId);
    if (!team) throw MarketRefusal{404, "MK10", "Squadra non trovata in questa lega"};
    return *team;
}

// Null means that nothing has edited the team yet; roster(), costOf() and credits() then read the
// league's figures instead.
const json* MarketBook::teamEntry(int teamId) const {
    const auto& r = root();
    const auto key = std::to_string(teamId);
    if (!r.contains("teams") || !r["teams"].contains(key)) return nullptr;
    return &r["teams"][key];
}

// The first write copies the team's whole holdings from the league, even when the caller changes
// only one field. From then on later changes to the league's own roster no longer show through.
json& MarketBook::teamEntry(int teamId) {
    const auto& t = team(teamId);
    auto& entry = root()["teams"][std::to_string(teamId)];
    if (!entry.is_object()) {
        json costs = json::array();
        // Pads with zeros when the league lists fewer costs than players: 25 players with 23 costs
        // get two zeros. After this, roster and costs match index for index, which buy() and
        // release() preserve.
        for (std::size_t i = 0; i < t.roster.size(); ++i) costs.push_back(i < t.costs.size() ? t.costs[i] : 0);
        entry = {{"roster", t.roster}, {"costs", costs}, {"credits", t.credits}};
    }
    return entry;
}

std::vector<int> MarketBook::roster(int teamId) const {
    if (const auto* e = teamEntry(teamId)) return (*e)["roster"].get<std::vector<int>>();
    return team(teamId).roster;
}

// Zero has three meanings: the player cost nothing, has no recorded cost, or is not in this
// roster. Use ownerOf() to tell the last case apart.
int MarketBook::costOf(int teamId, int playerId) const {
    std::vector<int> ids, costs;
    if (const auto* e = teamEntry(teamId)) {
        ids = (*e)["roster"].get<std::vector<int>>();
        costs = (*e)["costs"].get<std::vector<int>>();
    } else {
        ids = team(teamId).roster;
        costs = team(teamId).costs;
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == playerId) return i < costs.size() ? costs[i] : 0;
    return 0;
}

int MarketBook::credits(int teamId) const {
    if (const auto* e = teamEntry(teamId)) return (*e)["credits"].get<int>();
    return team(teamId).credits;
}

void MarketBook::setCredits(int teamId, int credits) { teamEntry(teamId)["credits"] = credits; }

// Unlike setCredits, this also adds the change to a running total. With 50 credits, a change of
// -10 leaves 40 and moves bonusMalus from 0 to -10. There is no lower limit, so credits can go
// below zero.
void MarketBook::adjustCredits(int teamId, int change) {
    auto& entry = teamEntry(teamId);
    entry["credits"] = entry["credits"].get<int>() + change;
    entry["bonusMalus"] = entry.value("bonusMalus", 0) + change;
}

// Reads every roster once, so freeAgents() can test each player with a lookup instead of searching
// the teams again. Players without an owner have no key.
std::map<int, int> MarketBook::owners() const {
    std::map<int, int> out;
    for (const auto& t : league_.teams)
        for (int id : roster(t.id)) out[id] = t.id;
    return out;
}

// Zero stands for a free player, and buy() tests it that way, so no team may have the id 0.
int MarketBook::ownerOf(int playerId) const {
    for (const auto& t : league_.teams) {
        const auto ids = roster(t.id);
        if (std::find(ids.begin(), ids.end(), playerId) != ids.end()) return t.id;
    }
    return 0;
}

std::vector<int> MarketBook::freeAgents() const {
    const auto taken = owners();
    std::vector<int> out;
    for (const auto& p : season_.players())
        if (!taken.count(p.id)) out.push_back(p.id);
    return out;
}

// The league's velandra flag chooses between the player's two figures, as roleOf() does for roles.
// An unknown player is worth 0 rather than refused.
int MarketBook::quotationOf(int playerId) const {
    const auto* p = season_.player(playerId);
    if (!p) return 0;
    return league_.velandra ? p->quotationVelandra : p->quotation;
}

std::string MarketBook::roleOf(int playerId) const {
    const auto* p = season_.player(playerId);
    if (!p) return "";
    return league_.velandra ? p->velandraRoles : p->classicRole;
}

// Every check comes before the roster is touched, so a refusal leaves the holdings unchanged. A
// cost of 0 is accepted, and so is one that spends everything: with 40 credits, a price of 40
// leaves 0 and 41 is refused. With charge false the cost is still recorded, but neither tested
// against the credits nor taken from them.
void MarketBook::buy(int teamId, int playerId, int cost, bool charge) {
    if (!season_.player(playerId)) throw MarketRefusal{404, "MK11", "Calciatore non trovato"};
    if (cost < 0) throw MarketRefusal{400, "MK12", "Il prezzo non è valido"};
    if (const int owner = ownerOf(playerId)) {
        throw MarketRefusal{
            409, "MK13", owner == teamId ? "Il calciatore è già nella tua rosa" : "Il calciatore appartiene a un'altra squadra"};
    }
    auto& entry = teamEntry(teamId);
    const int left = entry["credits"].get<int>();
    if (charge && cost > left) throw MarketRefusal{409, "MK14", "Crediti insufficienti"};
    entry["roster"].push_back(playerId);
    // Pushed together with the player id so that both arrays keep the same length and order.
    entry["costs"].push_back(cost);
    if (charge) entry["credits"] = left - cost;
}

// The refund is the caller's choice and is added as given; it is not worked out from the cost
// paid.
void MarketBook::release(int teamId, int playerId, int refund) {
    auto& entry = teamEntry(teamId);
    auto& ids = entry["roster"];
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].get<int>() != playerId) continue;
        ids.erase(i);
        // The cost sits at the player's index, so it has to go too, or each later player would
        // take on a neighbour's cost.
        if (i < entry["costs"].size()) entry["costs"].erase(i);
        entry["credits"] = entry["credits"].get<int>() + refund;
        // Leaves at once, since the erase has shifted the indexes.
        return;
    }
    throw MarketRefusal{409, "MK15", "Il calciatore non è nella rosa della squadra"};
}

// Keeps an id or date already in the movement and fills in only what is missing. The returned
// reference points into a JSON array, so recording another movement for the same market can
// invalidate it; finish using it first.
json& MarketBook::record(const std::string& marketId, json movement, std::int64_t now) {
    // Refuses an unknown market before a number is used up or a list is created.
    market(marketId);
    if (!movement.contains("id")) movement["id"] = std::to_string(nextNumber());
    if (!movement.contains("date")) movement["date"] = movementDate(now);
    auto& list = root()["movements"][marketId];
    if (!list.is_array()) list = json::array();
    list.push_back(std::move(movement));
    return list.back();
}

json MarketBook::movements(const std::string& marketId) const {
    const auto& r = root();
    if (r.contains("movements") && r["movements"].contains(marketId)) return r["movements"][marketId];
    return json::array();
}

// Returns the stored movement itself, so edits through it change the document. Adding to or
// removing from the same list can invalidate the reference.
json& MarketBook::movement(const std::string& marketId, const std::string& movementId) {
    auto& list = root()["movements"][marketId];
    // The lookup above leaves a null for a market without movements; this skips it, and record()
    // later turns it into an array.
    if (list.is_array())
        for (auto& m : list)
            if (m.value("id", std::string()) == movementId) return m;
    throw MarketRefusal{404, "MK16", "Movimento non trovato"};
}

void MarketBook::removeMovement(const std::string& marketId, const std::string& movementId) {
    auto& list = root()["movements"][marketId];
    if (list.is_array())
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].value("id", std::string()) == movementId) {
                list.erase(i);
                return;
            }
    throw MarketRefusal{404, "MK16", "Movimento non trovato"};
}

bool MarketBook::coached(int teamId) const {
    // The league as the season made it: a seated copy names the caller's team as the user's.
    const League* plain = season_.league(league_.id);
    // Both ids are needed: in a seated copy userTeamId is the caller's team, while the season's
    // league still names the demo user's. If the season does not know the league, the second test
    // repeats the first.
    if (teamId == league_.userTeamId || teamId == (plain ? plain->userTeamId : league_.userTeamId)) return true;
    const json& doc = *doc_;
    const auto all = doc.find("accounts");
    if (all != doc.end() && all->is_array())
        for (const auto& account : *all) {
            const auto seat = accounts::seatOf(account);
            // League and team must both match, since an account seated in another league says
            // nothing about this one.
            if (seat.league == league_.id && seat.team == teamId) return true;
        }
    return false;
}

// Hands out the current value and stores the next: 1000 first, then 1001. The increment lives in
// the book's document, so a number drawn from a book() copy will be handed out again; draw them
// inside change().
std::int64_t MarketBook::nextNumber() {
    auto& r = root();
    const auto n = r["next"].get<std::int64_t>();
    r["next"] = n + 1;
    return n;
}

// Reads one team straight from the state, without building a book or seeding markets. The path and
// fields must stay in step with root() and teamEntry(), which write them.
TeamHoldings holdingsOf(const State& state, const League& league, const FantasyTeam& team) {
    using namespace markets_detail;
    const auto entry = state.get(json::json_pointer("/markets/" + leagueKey(league) + "/teams/" + std::to_string(team.id)));
    // The team has no ledger entry, so the league's figures stand and no bonus or malus is passed.
    if (!entry.is_object()) return {team.roster, team.costs, team.credits};
    return {entry["roster"].get<std::vector<int>>(), entry["costs"].get<std::vector<int>>(), entry["credits"].get<int>(),
            entry.value("bonusMalus", 0)};
}

// ---------------------------------------------------------------------------
// Calls and routing.

const std::string& MarketCall::segment(std::size_t index) const {
    // Static, so the reference returned for an index past the end stays valid after the call.
    static const std::string none;
    return index < segments.size() ? segments[index] : none;
}

// The body takes precedence over the query string. A key that is in the body but holds no readable
// number gives nothing, even when the query has a good value for it.
std::optional<std::int64_t> MarketCall::number(const std::string& key) const {
    if (body.is_object() && body.contains(key)) {
        const auto& v = body.at(key);
        if (v.is_number_integer()) return v.get<std::int64_t>();
        // The cast drops the fraction towards zero: 12.9 gives 12 and -12.9 gives -12.
        if (v.is_number_float()) return static_cast<std::int64_t>(v.get<double>());
        if (!v.is_string()) return std::nullopt;
        try {
            std::size_t used = 0;
            const auto text = v.get<std::string>();
            const auto value = std::stoll(text, &used);
            // stoll stops at the first character it cannot use, so "12a" would pass as 12 without
            // this. Empty or overflowing text makes it throw, and the catch turns that into no
            // value.
            if (used == text.size()) return value;
        } catch (...) {}
        return std::nullopt;
    }
    auto it = query.find(key);
    if (it == query.end()) return std::nullopt;
    try {
        std::size_t used = 0;
        const auto value = std::stoll(it->second, &used);
        if (used == it->second.size()) return value;
    } catch (...) {}
    return std::nullopt;
}

// For ids that a route cannot do without: it refuses with MK06 where number() would return
// nothing. An index past the end reads as empty text and is refused the same way.
std::int64_t MarketCall::segmentNumber(std::size_t index) const {
    const auto& text = segment(index);
    try {
        std::size_t used = 0;
        const auto value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (...) {}
    throw MarketRefusal{400, "MK06", "Identificativo non valido: " + text};
}

// A fresh snapshot for each call, so two books taken in one request may differ if the state
// changed between them.
MarketBook MarketCall::book() const {
    return MarketBook(backend.season(), *league, backend.state().snapshot(), backend.marketAnchor(), true);
}

// The book refers to the document handed to the callback, so neither it nor a reference obtained
// from it may be kept once edit returns.
void MarketCall::change(const std::function<void(MarketBook&)>& edit) const {
    backend.state().change([&](json& doc) {
        MarketBook book(backend.season(), *league, doc, backend.marketAnchor());
        edit(book);
    });
}

std::vector<std::string> marketPatterns(const MarketRoutes& routes) {
    std::vector<std::string> out;
    for (const auto& [key, route] : routes) out.push_back(key);
    return out;
}

// Throws rather than returning a result, so a handler calls it before making any change. A call
// without a league is refused like one from an ordinary member.
void requireMarketAdmin(const MarketCall& call) {
    if (!call.league || !call.backend.isAdministrator(*call.league, call.account))
        throw MarketRefusal{403, adminRefusalId, adminRefusalText};
}

// The checks run in a fixed order, and the first failure decides the reply: path and method (404
// or 405), application key (401), session (401), JSON body (400), then the handler. Each return
// fills the optional, so an unknown path also gets an error reply.
std::optional<test::Route> answerMarkets(SampleBackend& backend, const MarketRoutes& routes, const std::string& path,
                                         const test::RecordedRequest& request) {
    using namespace markets_detail;
    // The path is split before it is decoded, so an escaped slash stays inside its segment.
    const auto parts = split(path);
    const MarketRoute* found = nullptr;
    std::vector<std::string> segments;
    bool otherMethod = false;
    for (const auto& [key, route] : routes) {
        // A route's key is the method, one space and the pattern; the pieces on either side are
        // compared separately.
        const auto space = key.find(' ');
        auto taken = matched(split(key.substr(space + 1)), parts);
        if (!taken) continue;
        if (key.substr(0, space) != request.method) {
            // Remembered so that a known path called with the wrong method gets 405 instead of
            // 404, but only if no other route fits.
            otherMethod = true;
            continue;
        }
        // The most literal pattern wins ("v1/x/action/*" before "v1/x/*/*").
        if (!found || taken->size() < segments.size()) {
            // The comparison is strict, so between patterns that took equally many segments the
            // one met first stays.
            found = &route;
            segments = std::move(*taken);
        }
    }
    if (!found) {
        if (otherMethod) return jsonReply(marketError("RQ04", "Metodo non ammesso"), 405);
        return jsonReply(marketError("RQ05", "Indirizzo non trovato: " + path), 404);
    }
    if (request.header("app_key") != SampleBackend::apiKey)
        return jsonReply(marketError("AK01", "Applicazione non autorizzata"), 401);
    const auto authorization = request.header("Authorization");
    const std::string bearer = "Bearer ";
    const League* league = nullptr;
    accounts::MarketHolder holder;
    // A match at position 0 only: the header must begin with the exact word and space, and the
    // rest is the token.
    if (authorization.rfind(bearer, 0) == 0) {
        // The token of a live session in one league: it opens that league's markets only.
        holder = accounts::holderOfMarketToken(backend.state(), authorization.substr(bearer.size()));
        if (holder.account != 0) {
            for (const auto& l : backend.season().leagues())
                if (l.id == holder.league && backend.isMember(l, holder.account)) league = &l;
            // A league the user created has its markets too (none at first).
            for (const League* made : backend.createdLeagues())
                if (!league && made->id == holder.league) league = made;
        }
    }
    // A missing header, a token without an account and a league that cannot be found all end here
    // with the same reply.
    if (!league) return jsonReply(marketError("AU01", "Sessione scaduta: accedi di nuovo"), 401);
    // The account's own team: the demo user's, or the one its seat coaches.
    MarketCall call{request,
                    backend,
                    std::move(segments),
                    queryOf(request.query),
                    nullptr,
                    league,
                    backend.seatTeamOf(*league, holder.account)};
    call.account = holder.account;
    if (!request.body.empty()) {
        // With exceptions switched off, bad JSON comes back as a discarded value, so it gets its
        // own RQ01 reply. An empty body skips parsing, which lets calls without one through.
        call.body = json::parse(request.body, nullptr, false);
        if (call.body.is_discarded()) return jsonReply(marketError("RQ01", "Richiesta non valida"), 400);
    }
    try {
        // The route's own status is used on success, so a handler returns only the body.
        return jsonReply(found->answer(call), found->status);
    } catch (const MarketRefusal& refusal) {
        return jsonReply(marketError(refusal.code, refusal.message), refusal.status);
    } catch (const std::exception& error) {
        // Catches what handlers did not turn into a refusal, such as a JSON field of the wrong
        // type. The detail goes to the error stream, and the caller gets a general message.
        std::fprintf(stderr, "drovo-sample-backend: market/%s: %s\n", path.c_str(), error.what());
        return jsonReply(marketError("SV01", "Richiesta non valida"), 400);
    }
}

// The order of these calls does not decide between patterns that take different numbers of
// segments, since answerMarkets compares every match.
void addMarketRoutes(MarketRoutes& routes) {
    addMarketListRoutes(routes);
    addMarketCreateRoutes(routes);
    addStandardMarketRoutes(routes);
    addQuotationMarketRoutes(routes);
    addRosterMarketRoutes(routes);
    addTokenMarketRoutes(routes);
    addHiddenReleaseMarketRoutes(routes);
    addSmartAuctionMarketRoutes(routes);
    addSealedBidMarketRoutes(routes);
    addTradeMarketRoutes(routes);
}

} // namespace drovo::sample
