/*
 * Declares one flat stored record that holds the settings of all scoring modifiers of a league
 * side by side. The fields form groups by name prefix: a group has an _attivo flag, one or more
 * value lists and, except for rendimento, a _limits_min and _limits_max pair. fairplay stands
 * apart as a single number with no flag. The record only carries these settings; nothing in it
 * checks that a minimum is below its maximum or that a list has a certain length.
 */
#pragma once
// Scoring modifiers (id_lega from the root); the lists are laid out as the back-end defines.
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
// Declarations are enough here although decodeJson takes a Node by value; code that defines or
// calls it needs the full type.
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Bool portiere_attivo{this, "portiere_attivo"};
    odb::ValueList<double> portiere{this, "portiere"};
    odb::Double portiere_limits_min{this, "portiere_limits_min"};
    odb::Double portiere_limits_max{this, "portiere_limits_max"};
    odb::Bool portiere_rigori{this, "portiere_rigori"};
    odb::Bool difesa_attivo{this, "difesa_attivo"};
    odb::ValueList<double> difesa{this, "difesa"};
    odb::Bool difesa_includi_portiere{this, "difesa_includi_portiere"};
    // Kept as a plain integer, so a value that the reading code does not know can still be stored.
    odb::Int difesa_modalita{this, "difesa_modalita"};
    odb::Double difesa_limits_min{this, "difesa_limits_min"};
    odb::Double difesa_limits_max{this, "difesa_limits_max"};
    odb::Bool centrocampo_attivo{this, "centrocampo_attivo"};
    odb::Double centrocampo_limits_min{this, "centrocampo_limits_min"};
    odb::Double centrocampo_limits_max{this, "centrocampo_limits_max"};
    // This group has two lists instead of one, both governed by centrocampo_attivo and the same
    // pair of limits.
    odb::ValueList<double> centrocampo_minore{this, "centrocampo_minore"};
    odb::ValueList<double> centrocampo_maggiore{this, "centrocampo_maggiore"};
    odb::Bool attacco_attivo{this, "attacco_attivo"};
    odb::ValueList<double> attacco{this, "attacco"};
    odb::Double attacco_limits_min{this, "attacco_limits_min"};
    odb::Double attacco_limits_max{this, "attacco_limits_max"};
    odb::Double fairplay{this, "fairplay"};
    odb::ValueList<double> rendimento{this, "rendimento"};
    odb::Bool rendimento_attivo{this, "rendimento_attivo"};
    odb::ValueList<double> capitano_valori_fasce{this, "capitano_valori_fasce"};
    odb::Bool capitano_attivo{this, "capitano_attivo"};
    odb::Int capitano_designazione{this, "capitano_designazione"};
    odb::Double capitano_limits_min{this, "capitano_limits_min"};
    odb::Double capitano_limits_max{this, "capitano_limits_max"};
    odb::Bool capitano_bonus_doppio{this, "capitano_bonus_doppio"};
    odb::Bool capitano_malus_doppio{this, "capitano_malus_doppio"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori> decodeJson(fnd::json::Node json,
                                                                                    fnd::json::Decoder& decoder);
};

} // namespace drovo
