/*
 * Declares a stored record of one flag and one number, keyed by league, with a static decoder that
 * turns a JSON node into a shared record. A new record has id_lega 0, so the key has to be filled
 * in before the record can stand for a particular league.
 */
#pragma once
// Rule for players without a grade (id_lega from the root).
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv
    : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Bool attivo{this, "attivo"};
    odb::Double ammonito{this, "ammonito"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv> decodeJson(fnd::json::Node json,
                                                                                     fnd::json::Decoder& decoder);
};

} // namespace drovo
