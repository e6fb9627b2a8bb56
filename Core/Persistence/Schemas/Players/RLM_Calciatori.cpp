/*
 * Turns stored football players into the values a league sees and runs the queries that select and
 * order them. Averages, played games and price depend on the current league's options, read
 * through the voteSource and storedPlayerPriceBudget helpers or in one go by
 * StoredPlayerOptions::current. Queries take an optional database handle, open the shared one when
 * none is given, and pass the same handle on to nested lookups. A missing database, login, option
 * record or team leads to an empty result or a default value, not to an error.
 */
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

#include <cmath>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriPrice.hpp"

namespace drovo {

std::shared_ptr<RLM_Calciatori> RLM_Calciatori::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Calciatori>();
    // ruolo is skipped because it is set locally through setRole, so a decoded player starts
    // without a custom role.
    JsonRecordReader(json, d).plainFields(*o, {"ruolo"});
    return d.failed() ? nullptr : o;
}

// Walks the stored schema instead of a fixed list, so a new integer, real or text field is written
// without a change here, under its property name. Null values are written as 0 or an empty string,
// so the key is still present.
void RLM_Calciatori::encodeJson(const RLM_Calciatori& p, fnd::json::Encoder& e) {
    e.beginObject();
    const auto& properties = p.objectSchema().properties();
    // The index serves both the schema and p.get, so a property is skipped with continue and the
    // numbering stays aligned.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const auto& property = properties[i];
        if (property.name == "ruolo") continue;
        e.writeKey(property.name);
        auto v = p.get(i);
        switch (property.type) {
        case odb::PropertyType::integer: e.writeInteger(v.asInteger().value_or(0)); break;
        case odb::PropertyType::real: e.writeNumber(v.asDouble().value_or(0)); break;
        // Every type other than integer and real ends up here; a bool field, for example, would
        // need a case of its own.
        default: e.writeString(v.asString() ? *v.asString() : std::string()); break;
        }
    }
    e.endObject();
}

// A custom role wins in both modes; only without one does velandra choose between r_ma and r_f.
std::vector<PlayerRole> RLM_Calciatori::roles(bool velandra) const {
    auto custom = ruolo();
    if (!custom.empty()) return playerRoleList(custom);
    return playerRoleList(velandra ? r_ma() : r_f());
}

namespace {
// Follows the links from options to calculation to source and gives 0 as soon as one is missing,
// which selects the first set of averages below.
std::int64_t voteSource() {
    auto options = RLM_DrovoOpzioni::current();
    if (!options) return 0;
    auto calculation = options->opzioni_calcolo();
    if (!calculation) return 0;
    auto source = calculation->fonte();
    return source ? source->fonte_voti() : 0;
}
} // namespace

std::int64_t storedPlayerPlayedGames(const RLM_Calciatori& p, const StoredPlayerOptions& options) {
    auto s = options.voteSource;
    return s == 3 ? p.pgvI() : s == 2 ? p.pgvA() : p.pgv();
}
double storedPlayerAverageVote(const RLM_Calciatori& p, const StoredPlayerOptions& options) {
    auto s = options.voteSource;
    return s == 3 ? p.mvI() : s == 2 ? p.mvA() : p.mv();
}
double storedPlayerAverageFantasyVote(const RLM_Calciatori& p, const StoredPlayerOptions& options) {
    auto s = options.voteSource;
    return s == 3 ? p.mfvI() : s == 2 ? p.mfvA() : p.mfv();
}

// The 1000 only fills the budget member, which these getters do not use. Each call reads the
// league options again; for many players, take StoredPlayerOptions::current once and call the free
// functions.
std::int64_t RLM_Calciatori::playedGames() const { return storedPlayerPlayedGames(*this, {voteSource(), 1000}); }
double RLM_Calciatori::averageVote() const { return storedPlayerAverageVote(*this, {voteSource(), 1000}); }
double RLM_Calciatori::averageFantasyVote() const { return storedPlayerAverageFantasyVote(*this, {voteSource(), 1000}); }

double storedPlayerPriceBudget() {
    double budget = 1000;
    if (auto options = RLM_DrovoOpzioni::current())
        if (auto rosters = options->opzioni_rose()) budget = static_cast<double>(rosters->crediti());
    return budget;
}

StoredPlayerOptions StoredPlayerOptions::current() {
    // One reading of the options for both values.
    StoredPlayerOptions options;
    auto stored = RLM_DrovoOpzioni::current();
    // Without options, or with a link missing further down, the values keep what a new
    // StoredPlayerOptions holds.
    if (!stored) return options;
    if (auto rosters = stored->opzioni_rose()) options.priceBudget = static_cast<double>(rosters->crediti());
    if (auto calculation = stored->opzioni_calcolo())
        if (auto source = calculation->fonte()) options.voteSource = source->fonte_voti();
    return options;
}

// Scales the mode's XEV from a base of 1000 to the given budget. With budget 500, an XEV of 25
// gives 12.5, which is nudged just below and rounds to 12, while 26 gives 13, where the nudge
// makes no difference after rounding.
std::int64_t storedPlayerPrice(const RLM_Calciatori& player, bool velandra, double budget) {
    double x = (budget / 1000.0) * static_cast<double>(velandra ? player.xev_ma() : player.xev_f());
    // Exact halves go toward zero: step one unit in the last place toward zero, then round half away.
    double nudged = std::nextafter(x, 0.0);
    auto rounded = static_cast<std::int64_t>(std::round(nudged));
    // Zero, negative and small results are raised to 1, so an XEV of 0 still costs 1.
    return rounded > 1 ? rounded : 1;
}

std::int64_t RLM_Calciatori::price(bool velandra) const { return storedPlayerPrice(*this, velandra, storedPlayerPriceBudget()); }

std::string RLM_Calciatori::imageURL() const {
    // img holds the name without its extension, which is added here.
    return ConfigurationValues::shared().string(ConfigurationKey::campioncini) + "/" + img() + ".png?" + v();
}

std::string RLM_Calciatori::ageText() const {
    auto birth = toDate(d_n(), dateFormatPattern(DateFormat::serverDateTime));
    // The drovo:: prefix is needed: a bare ageText would find this member function, which takes no
    // argument.
    return birth ? drovo::ageText(*birth) : std::string();
}

namespace {

// Shared base of the listing queries. No value means that the database could not be opened or the
// query failed, which differs from a result with no players.
std::optional<odb::TypedResults<RLM_Calciatori>> listedPlayers(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto listed = realm->objects<RLM_Calciatori>().filter("ced == 0");
    if (listed.isFailure()) return std::nullopt;
    return std::move(listed).value();
}

std::optional<odb::TypedResults<RLM_Calciatori>> listedPlayers(bool velandra, std::optional<odb::Database> realm) {
    auto listed = listedPlayers(std::move(realm));
    if (!listed) return std::nullopt;
    // The first key is r_f in both modes, and only the quotation column follows velandra.
    // Descending text order puts P before D, D before C and C before A.
    auto sorted = listed->sorted({{"r_f", false}, {velandra ? "ca_ma" : "ca_f", false}, {"n", true}});
    if (sorted.isFailure()) return std::nullopt;
    return std::move(sorted).value();
}

} // namespace

std::vector<std::shared_ptr<RLM_Calciatori>> RLM_Calciatori::activePlayers(bool velandra, std::optional<odb::Database> realm) {
    auto listed = listedPlayers(velandra, std::move(realm));
    return listed ? listed->toVector() : std::vector<std::shared_ptr<RLM_Calciatori>>{};
}

std::shared_ptr<RLM_Calciatori> RLM_Calciatori::firstActivePlayer(bool velandra, std::optional<odb::Database> realm) {
    auto listed = listedPlayers(velandra, std::move(realm));
    return listed ? listed->first() : nullptr;
}

bool RLM_Calciatori::hasActivePlayers(std::optional<odb::Database> realm) {
    auto listed = listedPlayers(std::move(realm));
    return listed && !listed->empty();
}

// The result follows the query, not the order of ids. An id given twice yields its player once,
// and an id with no stored player is left out.
std::vector<std::shared_ptr<RLM_Calciatori>> RLM_Calciatori::players(const std::vector<std::int64_t>& ids,
                                                                     std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto found = realm->objects<RLM_Calciatori>().filter("id IN %@", {odb::PropertyValue(ids)});
    return found.isSuccess() ? found.value().toVector() : std::vector<std::shared_ptr<RLM_Calciatori>>{};
}

// Collects the ids of players already held, as seen by the stored login. An empty set can mean
// that nobody is held, but also that the database, the login or the league's options are missing.
std::set<std::int64_t> RLM_Calciatori::notAvailablePlayerIds(bool allTeams, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto login = RLM_Login::current(realm);
    if (!login) return {};
    auto options = RLM_DrovoOpzioni::find(login->id_lega(), realm);
    if (!options) return {};
    auto teams = RLM_Fantasquadre::allInLeague(login->id_lega(), realm);
    auto own = RLM_Fantasquadre::teamOfLogin(*login, teams);
    auto rosters = options->opzioni_rose();
    // When the league lets teams share players, only the user's own roster blocks a player, unless
    // allTeams asks for the wider view. Without roster options the wider view applies.
    if (rosters && rosters->calciatori_uguali() && !allTeams) return own ? own->playerIds() : std::set<std::int64_t>{};
    std::set<std::int64_t> held;
    // The set merges rosters: teams holding {1, 2} and {2, 3} give {1, 2, 3}.
    for (const auto& team : RLM_Fantasquadre::sameDivisionTeams(*login, teams))
        for (auto id : team->playerIds()) held.insert(id);
    return held;
}

std::vector<std::shared_ptr<RLM_Calciatori>> RLM_Calciatori::playersOfTeam(std::int64_t teamId,
                                                                           std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto team = RLM_Fantasquadre::find(teamId, realm);
    if (!team) return {};
    // Copied into a vector below because players takes its ids in that form.
    const auto roster = team->playerIds();
    if (roster.empty()) return {};
    return players(std::vector<std::int64_t>(roster.begin(), roster.end()), realm);
}

std::vector<std::shared_ptr<RLM_Calciatori>> RLM_Calciatori::playersOfUserTeam(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto login = RLM_Login::current(realm);
    return login ? playersOfTeam(login->id_squadra(), realm) : std::vector<std::shared_ptr<RLM_Calciatori>>{};
}

// Compares only the first role of each player. The greater raw value goes first, so raw 4 comes
// before raw 3, and equal roles fall back to ascending name.
bool RLM_Calciatori::isOrderedBeforeByRole(const RLM_Calciatori& a, const RLM_Calciatori& b, bool velandra) {
    auto ra = a.roles(velandra);
    auto rb = b.roles(velandra);
    if (ra.empty() || rb.empty()) return false;
    auto ca = toRaw(ra.front());
    auto cb = toRaw(rb.front());
    if (ca == cb) return a.n() != b.n() && a.n() < b.n();
    return ca > cb;
}

// Here the lower position goes first, the reverse of the raw role comparison above. Players at the
// same position get false both ways, with no fallback to the name.
bool RLM_Calciatori::isOrderedBeforeByRolePosition(const RLM_Calciatori& a, const RLM_Calciatori& b,
                                                   const std::map<PlayerRole, std::int64_t>& positions, bool velandra) {
    auto ra = a.roles(velandra);
    auto rb = b.roles(velandra);
    if (ra.empty() || rb.empty()) return false;
    auto pa = positions.find(ra.front());
    auto pb = positions.find(rb.front());
    if (pa == positions.end() || pb == positions.end()) return false;
    return pa->second < pb->second;
}

// The stored role then takes precedence in roles for both modes; an empty string brings back r_f
// and r_ma.
void RLM_Calciatori::setRole(const std::string& role, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return;
    RealmManager::updateFieldsChecked(*realm, [&] { return ruolo.set(role); });
}

} // namespace drovo
