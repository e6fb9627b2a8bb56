/*
 * Decodes the completion flags; id_lega is named to the reader apart, as RLM_Lega::decodeJson sets
 * it afterwards.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Completamento.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Lega_Completamento> RLM_Lega_Completamento::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Lega_Completamento>();
    JsonRecordReader(json, d).plainFields(*o, {"id_lega"});
    return d.failed() ? nullptr : o;
}

} // namespace drovo
