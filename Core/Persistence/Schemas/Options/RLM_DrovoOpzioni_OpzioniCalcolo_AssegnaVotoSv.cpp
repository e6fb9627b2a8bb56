/*
 * Decodes one group of calculation options; id_lega is named to the reader because the root's
 * decodeJson overwrites it with its own league.
 */
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv> RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv::decodeJson(
    fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv>();
    JsonRecordReader(json, d).plainFields(*o, {"id_lega"});
    return d.failed() ? nullptr : o;
}

} // namespace drovo
