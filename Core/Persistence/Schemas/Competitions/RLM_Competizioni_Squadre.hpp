/*
 * Declares a standings row of numbers and one text, whose short field names are also the JSON keys
 * that decodeJson reads, so renaming a field changes what is expected from the reply.
 */
#pragma once
// One standings row of a competition (no key of its own).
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

class CORE_EXPORT RLM_Competizioni_Squadre : public odb::Model<RLM_Competizioni_Squadre> {
public:
    static constexpr const char* className = "RLM_Competizioni_Squadre";
    // A plain field rather than a primary key, so rows with equal ids can be stored side by side.
    odb::Int id{this, "id"};
    odb::Int pos{this, "pos"};
    odb::Double p{this, "p"};
    odb::Int pr{this, "pr"};
    odb::Double b{this, "b"};
    odb::Double pen{this, "pen"};
    odb::Int gs{this, "gs"};
    odb::Int d_r{this, "d_r"};
    odb::Text gr{this, "gr"};
    odb::Double s_p{this, "s_p"};
    odb::Int gf{this, "gf"};
    odb::Int n{this, "n"};
    odb::Int v{this, "v"};
    odb::Int g{this, "g"};

    static std::shared_ptr<RLM_Competizioni_Squadre> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
