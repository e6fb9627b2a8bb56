/*
 * Decodes one entry through the shared record reader; a decoder failure gives null, not a partly
 * filled record.
 */
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Check_Data> RLM_Check_Data::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Check_Data>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

} // namespace drovo
