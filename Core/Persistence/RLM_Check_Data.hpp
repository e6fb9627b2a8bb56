#pragma once
// One configuration or resource entry of the stored start-up check. Keyed by
// `cod`: a code listed twice, or in both lists, is one stored entry.
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class RLM_Check_Data : public odb::Model<RLM_Check_Data> {
public:
    static constexpr const char* className = "RLM_Check_Data";
    odb::Text cod{this, "cod", "", odb::primaryKey};
    odb::Text value{this, "value"};
    odb::Int version{this, "version"};
    // "IOS", "ALL" or another platform's code.
    odb::Text platform{this, "platform"};
};

} // namespace drovo
