#pragma once
// The stored sponsor configuration of one application section; the set of
// stored sections is exactly the last sponsor document received.
#include <memory>

#include "Core/Model/SectionSponsorDTO.hpp"
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT SectionsSponsorObject : public odb::Model<SectionsSponsorObject> {
public:
    static constexpr const char* className = "SectionsSponsorObject";
    odb::Text sectionId{this, "sectionId", "", odb::primaryKey};
    odb::Text sectionDescription{this, "sectionDescription"};

    // A new unmanaged record: the section's identifier, its description or "".
    static std::shared_ptr<SectionsSponsorObject> fromDTO(const SectionSponsorDTO& dto);
};

} // namespace drovo
