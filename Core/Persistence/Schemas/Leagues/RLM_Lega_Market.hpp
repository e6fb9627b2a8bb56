#pragma once
// One market of a league (stored with the profile; nothing reads it back yet).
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

class CORE_EXPORT RLM_Lega_Market : public odb::Model<RLM_Lega_Market> {
public:
    static constexpr const char* className = "RLM_Lega_Market";
    odb::Int id{this, "id", 0, odb::primaryKey};
    // Seconds since 1970 (the payload carries milliseconds).
    odb::Double startingDate{this, "startingDate"};
    odb::Double endingDate{this, "endingDate"};
    odb::Int type{this, "type"};
    odb::Bool isSuspended{this, "isSuspended"};
    odb::Text division{this, "division"};
    odb::ValueList<std::int64_t> managers{this, "managers"};

    static std::shared_ptr<RLM_Lega_Market> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
