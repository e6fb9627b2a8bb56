#pragma once
// One application-version entry of the stored start-up check.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Check_Update : public odb::Model<RLM_Check_Update> {
public:
    static constexpr const char* className = "RLM_Check_Update";
    odb::Text cod{this, "cod", "", odb::primaryKey};
    // The latest published version, dot-separated numbers.
    odb::Text value{this, "value"};
    odb::Int version{this, "version"};
    odb::Bool mandatory{this, "mandatory"};
    odb::Text descr{this, "descr"};
    // The text of the update screen.
    odb::Text message{this, "message"};
    odb::Text url{this, "url"};
    odb::Text platform{this, "platform"};

    // Every key required; `mandatory` must be a boolean.
    static std::shared_ptr<RLM_Check_Update> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
