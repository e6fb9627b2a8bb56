/*
 * Fills a new record from one JSON node; the failure check comes after the read, so a partly
 * filled record is dropped for a null pointer.
 */
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_CalciatoriStatisticheVelandra> RLM_CalciatoriStatisticheVelandra::decodeJson(fnd::json::Node json,
                                                                                                 fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_CalciatoriStatisticheVelandra>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

} // namespace drovo
