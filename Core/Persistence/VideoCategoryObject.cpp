/*
 * Reads and writes a category as a JSON object with one key, so decodeJson reads back what
 * encodeJson writes; a reader that is not ok gives null instead of a record.
 */
#include "Core/Persistence/VideoCategoryObject.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<VideoCategoryObject> VideoCategoryObject::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<VideoCategoryObject>();
    JsonRecordReader r(json, d);
    r.req(o->id, "categoryId");
    return r.ok() ? o : nullptr;
}

void VideoCategoryObject::encodeJson(const VideoCategoryObject& record, fnd::json::Encoder& e) {
    e.beginObject();
    e.writeKey("categoryId");
    e.writeInteger(record.id());
    e.endObject();
}

} // namespace drovo
