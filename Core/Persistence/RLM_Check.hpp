#pragma once
// The last start-up check received from the server; at most one is stored (id 0).
#include "Core/Persistence/RLM_Check_Data.hpp"
#include "Core/Persistence/RLM_Check_Update.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class RLM_Check : public odb::Model<RLM_Check> {
public:
    static constexpr const char* className = "RLM_Check";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::List<RLM_Check_Update> update_version{this, "update_version"};
    odb::List<RLM_Check_Data> configuration{this, "configuration"};
    odb::List<RLM_Check_Data> resources{this, "resources"};
};

} // namespace drovo
