#pragma once
// One shirt resource of a sponsor.
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class RLM_SponsorRisorsa : public odb::Model<RLM_SponsorRisorsa> {
public:
    static constexpr const char* className = "RLM_SponsorRisorsa";
    odb::Text id{this, "id", "", odb::primaryKey};
    odb::Text img{this, "img"};
    odb::Text thumb{this, "thumb"};
};

} // namespace drovo
