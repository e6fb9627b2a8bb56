/*
 * Declares the stored record with the goals and points of a forfeit, one record per league because
 * id_lega is the primary key. The goals are a whole number while the points are a double, so
 * fractions such as 65.5 survive, and id_lega is 0 until it is assigned.
 */
#pragma once
// Result of a forfeit (id_lega from the root).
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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino
    : public odb::Model<RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Int default_goal{this, "default_goal"};
    odb::Double default_punti{this, "default_punti"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino> decodeJson(fnd::json::Node json,
                                                                                         fnd::json::Decoder& decoder);
};

} // namespace drovo
