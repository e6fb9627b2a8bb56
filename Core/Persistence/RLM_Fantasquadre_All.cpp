/*
 * Decodes one coach entry from the short keys id, t, nl and n; pk is not read and is still empty
 * in the result.
 */
#include "Core/Persistence/RLM_Fantasquadre_All.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Fantasquadre_All> RLM_Fantasquadre_All::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Fantasquadre_All>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->tipo, "t").req(o->nota_legale, "nl").req(o->nome, "n");
    return r.ok() ? o : nullptr;
}

} // namespace drovo
