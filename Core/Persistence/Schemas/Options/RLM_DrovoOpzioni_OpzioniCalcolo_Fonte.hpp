#pragma once
// Grade sources of a league's calculation options (id_lega from the root).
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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo_Fonte : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo_Fonte> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo_Fonte";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    // 2 second set of averages, 3 third set, else the first.
    odb::Int fonte_voti{this, "fonte_voti"};
    odb::Int fonte_ammo_espu{this, "fonte_ammo_espu"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_Fonte> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
