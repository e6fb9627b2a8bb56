#pragma once
// Bonus and malus per event, one value per role position (0 goalkeeper, 1 defender, 2 midfielder, 3 forward); id_lega from the root.
#include <memory>
#include <vector>
#include "Core/Model/Lineup/PlayerRole.hpp"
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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::ValueList<double> gol_segnato{this, "gol_segnato"};
    odb::ValueList<double> gol_subito{this, "gol_subito"};
    odb::ValueList<double> rigore_segnato{this, "rigore_segnato"};
    odb::ValueList<double> rigore_sbagliato{this, "rigore_sbagliato"};
    odb::ValueList<double> rigore_parato{this, "rigore_parato"};
    odb::ValueList<double> ammonizione{this, "ammonizione"};
    odb::ValueList<double> espulsione{this, "espulsione"};
    odb::ValueList<double> assist{this, "assist"};
    odb::ValueList<double> assistSoft{this, "assistSoft"};
    odb::ValueList<double> assistGold{this, "assistGold"};
    odb::ValueList<double> assistInvoluntary{this, "assistInvoluntary"};
    odb::ValueList<double> autogol{this, "autogol"};
    odb::ValueList<double> gol_decisivo_pareggio{this, "gol_decisivo_pareggio"};
    odb::ValueList<double> gol_decisivo_vittoria{this, "gol_decisivo_vittoria"};
    odb::ValueList<double> manOfTheMatch{this, "manOfTheMatch"};
    odb::Double portiere_imbattuto{this, "portiere_imbattuto"};

    // The element at a position; 0 past the end.
    static double valueAt(const std::vector<double>& list, std::size_t position);
    // A list is active when its elements sum to more than 0.
    static bool isActive(const std::vector<double>& list);
    // Position of a role: goalkeepers 0; 1 for every other role when the role source is 2; else D 1, C 2, A 3, others 0.
    static std::size_t position(PlayerRole role, std::int64_t roleSource);

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus> decodeJson(fnd::json::Node json,
                                                                                  fnd::json::Decoder& decoder);
};

} // namespace drovo
