/*
 * Declares the child record that the roster options link to, with four whole numbers and the
 * league as key. The key is not expected from the child's own JSON: decoding the parent writes it,
 * so a record decoded alone would not get its league that way.
 */
#pragma once
// Players per classic role in a complete roster; id_lega from the roster options.
#include <memory>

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

class CORE_EXPORT RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo : public odb::Model<RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Int p{this, "p"};
    odb::Int d{this, "d"};
    odb::Int c{this, "c"};
    odb::Int a{this, "a"};

    static std::shared_ptr<RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo> decodeJson(fnd::json::Node json,
                                                                                    fnd::json::Decoder& decoder);
};

} // namespace drovo
