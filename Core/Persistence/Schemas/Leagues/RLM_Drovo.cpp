/*
 * Decodes entries of the league list and finds them again in the database. current chains two
 * lookups, first the login and then the league whose id it holds, and a missing database, login or
 * entry ends in null.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

std::shared_ptr<RLM_Drovo> RLM_Drovo::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Drovo>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->nome, "nome").req(o->alias, "alias").req(o->ordine, "ordine");
    r.req(o->ordine_comp, "ordine_comp").req(o->visibile, "visibile").req(o->link, "link").req(o->logo, "logo");
    r.req(o->token, "token").req(o->id_squadra, "id_squadra");
    // The number is checked before it is kept: one that leagueKindFromRaw does not know fails the
    // whole record, so a decoded entry does not depend on the fallback to standard in
    // leagueKind().
    r.custom("tipo_lega", true, [&](fnd::json::Node v) {
        std::int64_t raw = 0;
        if (!fnd::json::Coder<std::int64_t>::decode(v, raw, d)) return false;
        if (!leagueKindFromRaw(raw)) return d.invalidRawValue(v);
        o->kind = raw;
        return true;
    });
    r.req(o->jwt, "jwt");
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_Drovo> RLM_Drovo::find(std::int64_t id, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto found = realm->objects<RLM_Drovo>().filter("id = %@", {id});
    return found.isSuccess() ? found.value().first() : nullptr;
}

std::shared_ptr<RLM_Drovo> RLM_Drovo::current(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    // The login and the league are read through the same handle.
    return find(login->id_lega(), realm);
}

} // namespace drovo
