/*
 * Converts the shirt or logo settings between JSON and the stored record. Both directions use the
 * same keys, so a key changed in one method must change in the other too; versione travels under
 * the shorter key "ver".
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Fantasquadre_Meta> RLM_Fantasquadre_Meta::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Fantasquadre_Meta>();
    JsonRecordReader r(json, d);
    r.req(o->forma, "forma").req(o->motivo, "motivo").req(o->simbolo, "simbolo").req(o->sponsor, "sponsor");
    // These two are read with opt, unlike the four texts above, which go through req.
    r.opt(o->sponsor_id, "sponsor_id").opt(o->versione, "ver");
    r.values(o->colori, "colori").values(o->badge, "badge");
    return r.ok() ? o : nullptr;
}

void RLM_Fantasquadre_Meta::encodeJson(const RLM_Fantasquadre_Meta& m, fnd::json::Encoder& e) {
    // Writes one key with its texts as a JSON array in list order; an empty list still gives the
    // key with an empty array.
    auto texts = [&](const char* key, const std::vector<std::string>& items) {
        e.writeKey(key);
        e.beginArray();
        for (const auto& item : items) e.writeString(item);
        e.endArray();
    };
    e.beginObject();
    e.writeKey("sponsor_id");
    e.writeInteger(m.sponsor_id());
    e.writeKey("sponsor");
    e.writeString(m.sponsor());
    e.writeKey("forma");
    e.writeString(m.forma());
    e.writeKey("simbolo");
    e.writeString(m.simbolo());
    e.writeKey("motivo");
    e.writeString(m.motivo());
    e.writeKey("ver");
    e.writeInteger(m.versione());
    texts("colori", m.colori());
    texts("badge", m.badge());
    e.endObject();
}

} // namespace drovo
