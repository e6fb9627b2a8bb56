#pragma once
// One Italian province of the province pickers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

class CORE_EXPORT RLM_Province : public odb::Model<RLM_Province> {
public:
    static constexpr const char* className = "RLM_Province";
    odb::Text key{this, "key", "", odb::primaryKey};
    odb::Text value{this, "value"};

    // Drop-down item: shown by its value, selected by its key.
    std::string title() const { return value(); }
    std::string identifier() const { return key(); }

    static std::shared_ptr<RLM_Province> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static void encodeJson(const RLM_Province& record, fnd::json::Encoder& encoder);
};

} // namespace drovo
