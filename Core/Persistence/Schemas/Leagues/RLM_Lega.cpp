/*
 * Builds a league's stored profile from JSON, finds the profile of the logged-in league, and turns
 * a profile into the League value. Decoding hands the league id down to the child records that are
 * keyed by it. The League value also draws on the configuration, the league's RLM_Drovo entry and
 * its stored teams.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"

#include <set>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"

namespace drovo {

std::shared_ptr<RLM_Lega> RLM_Lega::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Lega>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->nome, "nome").req(o->anno_fondazione, "anno_fondazione").req(o->alias, "alias");
    r.req(o->presidente, "presidente").req(o->logo, "logo").link(o->logo_meta, "logo_meta", false);
    r.req(o->parola_ordine, "parola_ordine").req(o->parola, "parola").req(o->tipo, "tipo");
    // Stops before the children are read, because the callbacks below stamp leagueId into their
    // keys and must not use an id that failed to decode.
    if (!r.ok()) return nullptr;
    const auto leagueId = o->id();
    r.link(o->completamento, "completamento", true, [&](RLM_Lega_Completamento& c) { c.id_lega = leagueId; });
    r.list(o->admins, "admins", true, [&](RLM_Lega_Admins& a) {
        a.id_lega = leagueId;
        // The key joins league and user: league 12 and user 345 give "12_345". It needs the
        // admin's own id, so that has to be decoded before this callback runs.
        a.pk = std::to_string(leagueId) + "_" + std::to_string(a.id());
    });
    r.list(o->competizioni, "competizioni").list(o->markets, "mer", false);
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_Lega> RLM_Lega::current(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    // The login is read through the same handle as the league.
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    return realm->object<RLM_Lega>(login->id_lega());
}

League RLM_Lega::league() const {
    League l;
    l.id = id();
    l.name = nome();
    l.logoURL = ConfigurationValues::shared().string(ConfigurationKey::leagueLogoBaseUrl) + logo();
    auto entry = RLM_Drovo::find(id());
    // A league without an RLM_Drovo entry counts as visible.
    l.isVisible = entry ? entry->visibile() : true;
    // Only 2 selects Velandra; every other value, 0 included, falls back to classic.
    l.type = tipo() == 2 ? LeagueType::velandra : LeagueType::classic;
    l.divisions = divisions();
    return l;
}

std::vector<std::string> RLM_Lega::divisions() const {
    // The set both drops duplicates and sorts: teams in "B", "A", "B" give "A", "B".
    std::set<std::string> names;
    for (const auto& team : RLM_Fantasquadre::allInLeague(id()))
        if (team) names.insert(team->divisione());
    return {names.begin(), names.end()};
}

bool RLM_Lega::hasDivisions() const { return !divisions().empty(); }

} // namespace drovo
