#pragma once
// One configuration or resource entry of the stored start-up check. Keyed by
// `cod`: a code listed twice, or in both lists, is one stored entry.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Check_Data : public odb::Model<RLM_Check_Data> {
public:
    static constexpr const char* className = "RLM_Check_Data";
    odb::Text cod{this, "cod", "", odb::primaryKey};
    odb::Text value{this, "value"};
    odb::Int version{this, "version"};
    // "IOS", "ALL" or another platform's code.
    odb::Text platform{this, "platform"};

    // Every key required; integers must be whole numbers.
    static std::shared_ptr<RLM_Check_Data> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
