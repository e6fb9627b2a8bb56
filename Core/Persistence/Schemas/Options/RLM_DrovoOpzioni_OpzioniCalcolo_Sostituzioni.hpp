/*
 * Declares the stored substitution settings of one league, keyed by id_lega, which starts at 0.
 */
#pragma once
// Substitution rules (id_lega from the root).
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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Int numero{this, "numero"};
    // The flag is separate from the two numbers below, so they can hold values while it is off.
    odb::Bool riserva{this, "riserva"};
    odb::Double riserva_portiere{this, "riserva_portiere"};
    odb::Double riserva_movimento{this, "riserva_movimento"};
    // This and riserva_ufficio are stored as raw integers; the record does not limit them to known
    // values, so readers must cope with others.
    odb::Int modalita_sostituzioni{this, "modalita_sostituzioni"};
    odb::Int riserva_ufficio{this, "riserva_ufficio"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni> decodeJson(fnd::json::Node json,
                                                                                    fnd::json::Decoder& decoder);
};

} // namespace drovo
