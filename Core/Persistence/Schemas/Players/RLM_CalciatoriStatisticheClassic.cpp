/*
 * Decodes one JSON node into a fresh record through JsonRecordReader, and gives null instead of a
 * half-filled record when the decoder has failed.
 */
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_CalciatoriStatisticheClassic> RLM_CalciatoriStatisticheClassic::decodeJson(fnd::json::Node json,
                                                                                               fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_CalciatoriStatisticheClassic>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

} // namespace drovo
