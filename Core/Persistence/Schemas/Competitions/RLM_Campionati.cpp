/*
 * Reads a championship from JSON and writes it back as one flat object, the integer id first and
 * then the texts.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Campionati> RLM_Campionati::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Campionati>();
    JsonRecordReader(json, d).plainFields(*o);
    // The reader is a temporary here, so the outcome is taken from the decoder itself.
    return d.failed() ? nullptr : o;
}

void RLM_Campionati::encodeJson(const RLM_Campionati& c, fnd::json::Encoder& e) {
    e.beginObject();
    e.writeKey("id_camp");
    e.writeInteger(c.id_camp());
    // The first element spells out std::pair to give the list its element type; the bare braces
    // after it depend on that.
    for (auto [key, value] : {std::pair{"camp", c.camp()}, {"nazione", c.nazione()}, {"sigla", c.sigla()}, {"logo", c.logo()}}) {
        e.writeKey(key);
        e.writeString(value);
    }
    e.endObject();
}

} // namespace drovo
