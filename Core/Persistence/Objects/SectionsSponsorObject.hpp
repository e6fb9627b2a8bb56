#pragma once
// The stored sponsor configuration of one application section; the set of
// stored sections is exactly the last sponsor document received. Its
// placements are embedded: they go with the section.
#include <memory>

#include "Core/Model/Media/SectionSponsorDTO.hpp"
#include "Core/Persistence/Objects/SectionSponsorObject.hpp"
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT SectionsSponsorObject : public odb::Model<SectionsSponsorObject> {
public:
    static constexpr const char* className = "SectionsSponsorObject";
    odb::Text sectionId{this, "sectionId", "", odb::primaryKey};
    odb::Text sectionDescription{this, "sectionDescription"};
    odb::EmbeddedList<SectionSponsorObject> main{this, "main"};
    odb::EmbeddedList<SectionSponsorObject> secondary{this, "secondary"};
    odb::EmbeddedList<SectionSponsorObject> extras{this, "extras"};

    // A new unmanaged record: the section's identifier, its description or "",
    // and its three lists of placements in the document's order (empty when absent).
    static std::shared_ptr<SectionsSponsorObject> fromDTO(const SectionSponsorDTO& dto);
};

} // namespace drovo
