/*
 * Declares the stored threshold settings of one league, with id_lega as primary key and 0 until
 * assigned.
 */
#pragma once
// Thresholds (id_lega from the root).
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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo_Soglie : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo_Soglie> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo_Soglie";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::ValueList<double> fasce{this, "fasce"};
    // A number and not a flag, unlike what the name may suggest.
    odb::Double controlla_pareggio{this, "controlla_pareggio"};
    // One number for the whole league, whereas autogol in the bonus and malus record is a list
    // with a value per role position.
    odb::Double autogol{this, "autogol"};
    odb::ValueList<std::int64_t> formula_uno{this, "formula_uno"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_Soglie> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
