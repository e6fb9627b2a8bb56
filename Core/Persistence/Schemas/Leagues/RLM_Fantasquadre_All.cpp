/*
 * Decodes coach records from JSON and looks up a stored one by user id; pk is not among the keys
 * read here.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

std::shared_ptr<RLM_Fantasquadre_All> RLM_Fantasquadre_All::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Fantasquadre_All>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->tipo, "t").req(o->nota_legale, "nl").req(o->nome, "n");
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_Fantasquadre_All> RLM_Fantasquadre_All::find(std::int64_t id, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    // The filter runs on id, not on the primary key pk, so several rows may match and first()
    // picks one; a failed query gives null.
    auto found = realm->objects<RLM_Fantasquadre_All>().filter("id = %@", {id});
    return found.isSuccess() ? found.value().first() : nullptr;
}

} // namespace drovo
