#pragma once
// A league's line-up rules: formations, closing time, bench, switch.
#include <memory>
#include <string>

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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniFormazioni : public odb::Model<RLM_DrovoOpzioni_OpzioniFormazioni> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniFormazioni";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    // Minutes before the deadline at which line-ups close.
    odb::Int chiusura{this, "chiusura"};
    odb::ValueList<std::string> moduli{this, "moduli"};
    odb::Bool formazioniInvisibili{this, "formazioniInvisibili"};
    odb::Bool recuperaFormazioni{this, "recuperaFormazioni"};
    odb::Bool max_panchinari{this, "max_panchinari"};
    odb::Int totalePanchinari{this, "totalePanchinari"};
    odb::Bool fissa{this, "fissa"};
    odb::ValueList<std::int64_t> panchinari{this, "panchinari"};
    odb::Bool ordinePanchina{this, "ordinePanchina"};
    odb::Text sequenzaPanchina{this, "sequenzaPanchina"};
    // 2 standard switch, 3 formation change, else none.
    odb::Int switchTypeRaw{this, "switchTypeRaw"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniFormazioni> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
