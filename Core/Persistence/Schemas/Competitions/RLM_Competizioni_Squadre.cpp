/*
 * Decodes a standings row through plainFields, where the field names double as the JSON keys, and
 * answers null once the decoder has failed.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Competizioni_Squadre> RLM_Competizioni_Squadre::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Competizioni_Squadre>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

} // namespace drovo
