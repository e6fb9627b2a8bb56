/*
 * Decodes one league market, mapping short JSON keys to the record's fields and changing its dates
 * to seconds.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Market.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Lega_Market> RLM_Lega_Market::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Lega_Market>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->startingDate, "di").req(o->endingDate, "df");
    // Divided once, right after reading: 1700000000000 becomes 1700000000.0, and the floating
    // divisor keeps fractions of a second.
    o->startingDate = o->startingDate() / 1000.0;
    o->endingDate = o->endingDate() / 1000.0;
    r.req(o->type, "t").req(o->isSuspended, "sospendi").req(o->division, "d").values(o->managers, "g", false);
    return r.ok() ? o : nullptr;
}

} // namespace drovo
