/*
 * Converts a province between JSON and its stored record. Both directions use the capitalised
 * names "Key" and "Value", unlike the lower-case stored fields, and must stay matched for encoded
 * text to decode again.
 */
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Province> RLM_Province::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Province>();
    JsonRecordReader r(json, d);
    r.req(o->key, "Key").req(o->value, "Value");
    return r.ok() ? o : nullptr;
}

void RLM_Province::encodeJson(const RLM_Province& record, fnd::json::Encoder& e) {
    e.beginObject();
    e.writeKey("Key");
    e.writeString(record.key());
    e.writeKey("Value");
    e.writeString(record.value());
    e.endObject();
}

} // namespace drovo
