/*
 * Declares the resource record that RLM_Sponsor keeps in its risorse list and passes through for
 * encoding.
 */
#pragma once
// One shirt resource of a sponsor.
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_SponsorRisorsa : public odb::Model<RLM_SponsorRisorsa> {
public:
    static constexpr const char* className = "RLM_SponsorRisorsa";
    // A text key, unlike the sponsor's integer id; records that share an id are the same row in
    // the store, whichever sponsor lists them.
    odb::Text id{this, "id", "", odb::primaryKey};
    odb::Text img{this, "img"};
    odb::Text thumb{this, "thumb"};

    static std::shared_ptr<RLM_SponsorRisorsa> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static void encodeJson(const RLM_SponsorRisorsa& record, fnd::json::Encoder& encoder);
};

} // namespace drovo
