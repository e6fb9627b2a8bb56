/*
 * Decodes one version entry through the shared record reader, and drops the partly filled record
 * when the decoder has failed.
 */
#include "Core/Persistence/Schemas/App/RLM_Check_Update.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Check_Update> RLM_Check_Update::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Check_Update>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

} // namespace drovo
