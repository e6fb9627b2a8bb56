/*
 * Declares one stored record whose integer and decimal lists run side by side, with a decoder that
 * builds it from a JSON node.
 */
#pragma once
// A player's season figures matchday by matchday (parallel lists, one element per matchday).
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json { class Decoder; class Encoder; class Node; }

namespace drovo {

class CORE_EXPORT RLM_CalciatoriStatisticheVelandra : public odb::Model<RLM_CalciatoriStatisticheVelandra> {
public:
    // RealmManager::deleteAll compares this name with the schema names, so the two must agree.
    static constexpr const char* className = "RLM_CalciatoriStatisticheVelandra";
    odb::Int id{this, "id", 0, odb::primaryKey};
    // Element i of one list belongs with element i of the others: code that adds or drops a
    // matchday has to do so in every list, or the later figures shift to the wrong day.
    odb::ValueList<std::int64_t> p{this, "p"};
    odb::ValueList<std::int64_t> g{this, "g"};
    odb::ValueList<std::int64_t> q{this, "q"};
    odb::ValueList<double> v{this, "v"};
    odb::ValueList<double> f{this, "f"};
    odb::ValueList<double> b{this, "b"};
    odb::ValueList<double> m{this, "m"};
    odb::ValueList<std::int64_t> amm{this, "amm"};
    odb::ValueList<std::int64_t> esp{this, "esp"};
    odb::ValueList<std::int64_t> gols{this, "gols"};
    odb::ValueList<std::int64_t> golf{this, "golf"};
    odb::ValueList<std::int64_t> rigp{this, "rigp"};
    odb::ValueList<std::int64_t> rigs{this, "rigs"};
    odb::ValueList<std::int64_t> rigf{this, "rigf"};
    odb::ValueList<std::int64_t> ass{this, "ass"};
    odb::ValueList<std::int64_t> assi{this, "assi"};

    static std::shared_ptr<RLM_CalciatoriStatisticheVelandra> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
