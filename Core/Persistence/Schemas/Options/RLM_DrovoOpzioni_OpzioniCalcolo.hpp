/*
 * Declares the record that gathers a league's calculation options through links, one for each
 * group of rules. The groups are separate records sharing the root's id_lega, so for league 12 the
 * root and each linked record carry 12.
 */
#pragma once
// The root of a league's calculation options: one record of each option class, all keyed by id_lega.
#include <memory>

#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Fonte.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Soglie.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni.hpp"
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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo";
    // Must be decoded before the links, because decodeJson copies it into each of them.
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus> bonus_malus{this, "bonus_malus"};
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv> assegna_voto_sv{this, "assegna_voto_sv"};
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo_Fonte> fonte{this, "fonte"};
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo_Soglie> soglie{this, "soglie"};
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni> sostituzioni{this, "sostituzioni"};
    // Decoded under a different flag from the other links, so code that follows it should be ready
    // for an empty link.
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino> sconfitta_tavolino{this, "sconfitta_tavolino"};
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori> modificatori{this, "modificatori"};

    // Returns null when the root's id cannot be read or when the reader reports a failure after
    // the links, so a caller gets the whole tree or nothing.
    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
