/*
 * Declares the stored roster rules of a league, a parent record that links to a second record with
 * the player count per role. Both use the league number as primary key, and decodeJson of the
 * parent sets it in the child.
 */
#pragma once
// A league's roster rules.
#include <memory>

#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo.hpp"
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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniRose : public odb::Model<RLM_DrovoOpzioni_OpzioniRose> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniRose";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Int crediti{this, "crediti"};
    odb::Bool calciatori_uguali{this, "calciatori_uguali"};
    odb::Bool rose_invisibili{this, "rose_invisibili"};
    // Holds a reference to a separate stored object, not embedded values, so the child needs a
    // primary key of its own.
    odb::Link<RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo> calciatori_ruolo{this, "calciatori_ruolo"};
    odb::Int min_rosa{this, "min_rosa"};
    odb::Int max_rosa{this, "max_rosa"};
    odb::Int fonte_ruoli{this, "fonte_ruoli"};
    odb::Int under_v{this, "under_v"};
    odb::Int under_a{this, "under_a"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniRose> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
