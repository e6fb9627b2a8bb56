/*
 * Decodes a league's options with their three linked groups, and finds the stored options by
 * league id or for the logged-in league. The current() lookup takes the league from the login and
 * leaves the search to find().
 */
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoOpzioni> RLM_DrovoOpzioni::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoOpzioni>();
    JsonRecordReader r(json, d);
    r.req(o->id_lega, "id_lega").link(o->opzioni_formazioni, "opzioni_formazioni", true);
    r.link(o->opzioni_calcolo, "opzioni_calcolo", true).link(o->opzioni_rose, "opzioni_rose", true);
    r.req(o->opzioni_ruoli_custom, "opzioni_ruoli_custom");
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_DrovoOpzioni> RLM_DrovoOpzioni::find(std::int64_t leagueId, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    // id_lega is the primary key, so at most one record matches and first() is not a choice
    // between several.
    auto found = realm->objects<RLM_DrovoOpzioni>().filter("id_lega = %@", {leagueId});
    return found.isSuccess() ? found.value().first() : nullptr;
}

std::shared_ptr<RLM_DrovoOpzioni> RLM_DrovoOpzioni::current(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    // Passes the opened handle on, so login and options come from the same database and find()
    // need not open the default one again.
    return find(login->id_lega(), realm);
}

} // namespace drovo
