/*
 * Decodes fantasy teams, finds them in the database and derives display values from their raw
 * texts. decodeList runs decodeJson on the elements of one league's reply, and the database
 * lookups use the shared database when no realm is given. The roster methods read calciatori and
 * costi as parallel ";" lists, so the two texts must be changed together. Failed queries come back
 * as null or empty results, not as errors.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"

namespace drovo {

std::shared_ptr<RLM_Fantasquadre> RLM_Fantasquadre::decodeJson(fnd::json::Node json, fnd::json::Decoder& d,
                                                               std::int64_t leagueId) {
    auto o = std::make_shared<RLM_Fantasquadre>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->id_utente, "idu").req(o->nome, "n").req(o->nome_utente, "nu").req(o->logo, "l");
    r.link(o->logo_meta, "lm", false).req(o->maglia, "m").req(o->maglia_sponsor, "ms").link(o->maglia_meta, "mm", false);
    r.req(o->calciatori, "cal").req(o->costi, "cs").req(o->rosa_completa, "c").link(o->ruoli, "r", false);
    r.req(o->completamento, "st").req(o->crediti, "cr").req(o->divisione, "d");
    // Comes from the request, since the payload does not carry it; allInLeague filters on this
    // field.
    o->id_lega = leagueId;
    const std::string prefix = std::to_string(leagueId) + "_";
    // The coach key is made from league and coach id, so that equal coach ids in two leagues stay
    // apart: coach 7 of league 12 gets "12_7".
    r.list(o->all, "all", true, [&](RLM_Fantasquadre_All& coach) { coach.pk = prefix + std::to_string(coach.id()); });
    return r.ok() ? o : nullptr;
}

fnd::Result<std::vector<std::shared_ptr<RLM_Fantasquadre>>> RLM_Fantasquadre::decodeList(fnd::json::Node json,
                                                                                         std::int64_t leagueId) {
    fnd::json::Decoder d;
    std::vector<std::shared_ptr<RLM_Fantasquadre>> out;
    // One decoder serves the whole list, and a single bad team stops it: the caller then gets the
    // error, not the teams read so far.
    bool ok = decodeRecordArray(json, d, [&](fnd::json::Node e) {
        auto team = decodeJson(e, d, leagueId);
        if (!team) return false;
        out.push_back(std::move(team));
        return true;
    });
    if (!ok) return d.takeError();
    return out;
}

std::shared_ptr<RLM_Fantasquadre> RLM_Fantasquadre::find(std::int64_t id, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto found = realm->objects<RLM_Fantasquadre>().filter("id = %@", {id});
    return found.isSuccess() ? found.value().first() : nullptr;
}

std::shared_ptr<RLM_Fantasquadre> RLM_Fantasquadre::current(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    // Reuses the handle the login was read from. A login whose id_squadra matches no stored team
    // gives null.
    return find(login->id_squadra(), realm);
}

std::vector<std::shared_ptr<RLM_Fantasquadre>> RLM_Fantasquadre::allInLeague(std::int64_t leagueId,
                                                                             std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto found = realm->objects<RLM_Fantasquadre>().filter("id_lega = %@", {leagueId});
    if (found.isFailure()) return {};
    // The query sets no order of its own, so the sort by name happens here; a failed sort gives an
    // empty list, not an unsorted one.
    auto sorted = found.value().sorted("nome");
    return sorted.isSuccess() ? sorted.value().toVector() : std::vector<std::shared_ptr<RLM_Fantasquadre>>{};
}

std::vector<std::shared_ptr<RLM_Fantasquadre>> RLM_Fantasquadre::allInLeague(std::int64_t leagueId, const std::string& division,
                                                                             std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    // Both values are bound: any division text is matched literally.
    auto found = realm->objects<RLM_Fantasquadre>().filter("id_lega = %@ AND divisione = %@", {leagueId, division});
    if (found.isFailure()) return {};
    auto sorted = found.value().sorted("nome");
    return sorted.isSuccess() ? sorted.value().toVector() : std::vector<std::shared_ptr<RLM_Fantasquadre>>{};
}

std::set<std::int64_t> RLM_Fantasquadre::ownedPlayerIdsOfUser(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    // A set, because the user may hold the same player in several leagues: rosters 5, 8 and 8, 9
    // give 5, 8, 9.
    std::set<std::int64_t> owned;
    for (const auto& entry : RLM_Utenti::currentUserLeagues(false, realm))
        if (auto team = find(entry->id_squadra(), realm))
            for (auto id : team->playerIds()) owned.insert(id);
    return owned;
}

std::shared_ptr<RLM_Fantasquadre> RLM_Fantasquadre::teamOfLogin(const RLM_Login& login,
                                                                const std::vector<std::shared_ptr<RLM_Fantasquadre>>& teams) {
    for (const auto& team : teams)
        if (team && team->id() == login.id_squadra()) return team;
    return nullptr;
}

std::vector<std::shared_ptr<RLM_Fantasquadre>> RLM_Fantasquadre::sameDivisionTeams(
    const RLM_Login& login, const std::vector<std::shared_ptr<RLM_Fantasquadre>>& teams) {
    // The login's own team must be in `teams`, as its division is taken from there and not from
    // the database.
    auto own = teamOfLogin(login, teams);
    if (!own) return {};
    std::vector<std::shared_ptr<RLM_Fantasquadre>> same;
    // Divisions are compared as exact text, so teams with an empty division form a group too. The
    // own team is part of the result.
    for (const auto& team : teams)
        if (team && team->divisione() == own->divisione()) same.push_back(team);
    return same;
}

// Copies the record into a plain Team value with the addresses already built, so later changes to
// the record do not reach it.
Team RLM_Fantasquadre::team() const {
    Team t;
    t.id = id();
    t.name = nome();
    auto meta = maglia_meta();
    // 0 stands for no sponsor when the shirt has no meta record.
    t.sponsorId = meta ? meta->sponsor_id() : 0;
    t.shirtURL = shirtURL();
    t.logoURL = logoURL();
    for (const auto& coach : all())
        if (coach) t.coachesId.push_back(coach->id());
    t.division = divisione();
    return t;
}

std::string RLM_Fantasquadre::logoURL() const {
    auto file = logo();
    // No logo gives an empty text instead of the bare base address, so callers can test for
    // emptiness.
    if (file.empty()) return {};
    return ConfigurationValues::shared().string(ConfigurationKey::teamLogoBaseUrl) + file;
}

std::string RLM_Fantasquadre::shirtURL() const {
    auto sponsored = maglia_sponsor();
    // The sponsored shirt wins over the plain one. Unlike logoURL, this has no empty case: with
    // both names empty the base address alone is returned.
    return ConfigurationValues::shared().string(ConfigurationKey::shirtBaseUrl) + (sponsored.empty() ? maglia() : sponsored);
}

namespace {
// Takes the first coach of the given type in list order, or an empty text when there is none. Type
// 0 serves coachName and type 1 secondCoachName.
std::string coachOfType(const std::vector<std::shared_ptr<RLM_Fantasquadre_All>>& coaches, std::int64_t type) {
    for (const auto& coach : coaches)
        if (coach && coach->tipo() == type) return coach->nome();
    return {};
}
} // namespace

std::string RLM_Fantasquadre::coachName() const { return coachOfType(all(), 0); }
std::string RLM_Fantasquadre::secondCoachName() const { return coachOfType(all(), 1); }

std::string RLM_Fantasquadre::coachNames() const {
    std::string out;
    for (const auto& coach : all()) {
        if (!coach) continue;
        // The separator depends on the text built so far, so skipped null coaches leave no stray "
        // & ": two names give "A & B", one gives "A".
        if (!out.empty()) out += " & ";
        out += coach->nome();
    }
    return out;
}

// The set drops repeated ids and the roster order, so positions in costi can't be matched from
// this result; cost walks the text itself for that.
std::set<std::int64_t> RLM_Fantasquadre::playerIds() const {
    auto ids = integerList(calciatori(), ';');
    return {ids.begin(), ids.end()};
}

// Finds the player's position in calciatori and reads the price at the same position in costi.
// With "10;20;30" and "5;8", player 20 costs 8, player 30 has no price because position 2 is past
// the end, and player 40 is not in the roster; the last two give nullopt, which is different from
// a price of 0.
std::optional<std::int64_t> RLM_Fantasquadre::cost(std::int64_t playerId) const {
    const auto roster = calciatori();
    const auto pieces = splitText(roster, ';');
    const auto wanted = std::to_string(playerId);
    std::size_t position = 0;
    // Pieces are compared as text, so an id has to be written exactly as std::to_string writes it,
    // without spaces or leading zeros. For a repeated id the first position counts.
    for (; position < pieces.size(); ++position)
        if (pieces[position] == wanted) break;
    if (position == pieces.size()) return std::nullopt;
    const auto prices = costi();
    const auto costs = splitText(prices, ';');
    if (position >= costs.size() || costs[position].empty()) return std::nullopt;
    return parseDecimalInteger(costs[position]);
}

// Checks run from cheap to costly, and the first that applies decides: the configuration switch,
// then the sponsored shirt's name, then the stored sponsor's version.
RLM_Fantasquadre::SponsorShirtWarning RLM_Fantasquadre::sponsorShirtWarning() const {
    using Kind = SponsorShirtWarning::Kind;
    // The value must be exactly "true"; a missing setting or another spelling turns the check off.
    if (ConfigurationValues::shared().value(ConfigurationKey::sponsorCheck) != std::optional<std::string>("true"))
        return {Kind::none, {}};
    if (maglia_sponsor().empty()) return {Kind::shirtNotCompleted, {}};
    auto meta = maglia_meta();
    if (meta && meta->sponsor_id() > 0) {
        if (auto realm = RealmManager::shared().realm()) {
            if (auto sponsor = realm->object<RLM_Sponsor>(meta->sponsor_id())) {
                // A shirt at least as new as the sponsor is fine: version 4 against 4 gives none,
                // while 3 against 4 gives the sponsor's message.
                if (meta->versione() >= sponsor->versione()) return {Kind::none, {}};
                return {Kind::warning, sponsor->messaggio()};
            }
        }
    }
    // Reached when the shirt has no meta, its sponsor id is not above 0, no database opens or the
    // sponsor is not stored.
    return {Kind::warning, "No Sponsor"};
}

} // namespace drovo
