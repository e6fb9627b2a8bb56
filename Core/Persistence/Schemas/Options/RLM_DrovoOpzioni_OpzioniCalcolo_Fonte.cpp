/*
 * Decodes the grade source record by filling its fields generically, except id_lega, which stays 0
 * here, and returns null when the decoder reports a failure.
 */
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Fonte.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_Fonte> RLM_DrovoOpzioni_OpzioniCalcolo_Fonte::decodeJson(fnd::json::Node json,
                                                                                                         fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo_Fonte>();
    JsonRecordReader(json, d).plainFields(*o, {"id_lega"});
    return d.failed() ? nullptr : o;
}

} // namespace drovo
