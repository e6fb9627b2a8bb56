/*
 * Declares a stored championship record, an integer key with descriptive texts, together with its
 * reading from JSON and its writing back.
 */
#pragma once
// A football championship the back-end covers.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Campionati : public odb::Model<RLM_Campionati> {
public:
    static constexpr const char* className = "RLM_Campionati";
    odb::Int id_camp{this, "id_camp", 0, odb::primaryKey};
    odb::Text camp{this, "camp"};
    odb::Text nazione{this, "nazione"};
    odb::Text sigla{this, "sigla"};
    odb::Text logo{this, "logo"};

    // Gives null if the decoder has failed once the fields are read.
    static std::shared_ptr<RLM_Campionati> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // Writes every field under its stored property name, so a new property needs a line there as
    // well.
    static void encodeJson(const RLM_Campionati& record, fnd::json::Encoder& encoder);
};

} // namespace drovo
