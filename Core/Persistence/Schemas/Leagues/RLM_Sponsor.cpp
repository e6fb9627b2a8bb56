/*
 * Converts a sponsor and its shirt resources between JSON and the stored record. Each resource is
 * handled by RLM_SponsorRisorsa, and both directions must keep the same keys.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Sponsor> RLM_Sponsor::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Sponsor>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->nome, "nome").req(o->descrizione, "descrizione").req(o->img, "img");
    r.req(o->colore_barra, "colore_barra").req(o->colore_barra_back, "colore_barra_back");
    // The text goes by "msgVersione" in JSON but is stored as messaggio; encodeJson maps it back.
    r.req(o->colore_back, "colore_back").req(o->versione, "versione").req(o->messaggio, "msgVersione");
    r.list(o->risorse, "risorse");
    return r.ok() ? o : nullptr;
}

void RLM_Sponsor::encodeJson(const RLM_Sponsor& s, fnd::json::Encoder& e) {
    // Pairs each key with its value, so that a key can never be written alone.
    auto text = [&](const char* key, const std::string& value) {
        e.writeKey(key);
        e.writeString(value);
    };
    e.beginObject();
    e.writeKey("id");
    e.writeInteger(s.id());
    text("nome", s.nome());
    text("descrizione", s.descrizione());
    text("img", s.img());
    text("colore_barra", s.colore_barra());
    text("colore_barra_back", s.colore_barra_back());
    text("colore_back", s.colore_back());
    e.writeKey("risorse");
    e.beginArray();
    // Each resource writes its own complete object into the open array. Null entries are left out,
    // so the array may be shorter than the list.
    for (const auto& resource : s.risorse())
        if (resource) RLM_SponsorRisorsa::encodeJson(*resource, e);
    e.endArray();
    e.writeKey("versione");
    e.writeInteger(s.versione());
    text("msgVersione", s.messaggio());
    e.endObject();
}

} // namespace drovo
