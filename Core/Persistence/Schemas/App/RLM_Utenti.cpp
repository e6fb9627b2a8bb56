/*
 * Builds the user record from JSON and finds the stored one through the current login, whose id is
 * also the user's primary key. The league list then comes from that user, so without a login there
 * are no leagues either.
 */
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

std::shared_ptr<RLM_Utenti> RLM_Utenti::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Utenti>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->username, "username").req(o->email, "email").req(o->confermato, "confermato");
    r.req(o->utente_token, "utente_token").req(o->squadra, "squadra").req(o->provincia, "provincia");
    r.req(o->nascita, "nascita").req(o->data_c, "data_c").req(o->data_m, "data_m").req(o->marketing, "marketing");
    r.list(o->social, "social");
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_Utenti> RLM_Utenti::current(std::optional<odb::Database> realm) {
    // A database passed in serves both lookups below, so login and user come from the same one;
    // the shared one is asked for only when none was given.
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    return realm->object<RLM_Utenti>(login->id());
}

std::vector<std::shared_ptr<RLM_Drovo>> RLM_Utenti::currentUserLeagues(bool includeHidden, std::optional<odb::Database> realm) {
    auto user = current(std::move(realm));
    if (!user) return {};
    auto all = user->drovo();
    // With includeHidden the list goes out unfiltered, so the null test below does not apply to
    // it.
    if (includeHidden) return all;
    std::vector<std::shared_ptr<RLM_Drovo>> visible;
    for (auto& entry : all)
        if (entry && entry->visibile()) visible.push_back(entry);
    return visible;
}

} // namespace drovo
