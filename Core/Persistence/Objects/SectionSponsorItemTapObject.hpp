#pragma once
// The stored tap of a sponsor placement (embedded): its tag, its link with the
// placeholders still in it, the route's text and its parameters.
#include <memory>

#include "Core/Model/Media/SectionSponsorDTO.hpp"
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT SectionSponsorItemTapObject : public odb::Model<SectionSponsorItemTapObject> {
public:
    static constexpr const char* className = "SectionSponsorItemTapObject";
    odb::Text key{this, "key"};
    odb::Text link{this, "link"};
    odb::Text routeType{this, "routeType"};
    odb::Bool hideOnClick{this, "hideOnClick"};
    odb::StringMap routeData{this, "routeData"};

    // Absent texts become "", an absent flag false, absent route data an empty map.
    static std::shared_ptr<SectionSponsorItemTapObject> fromDTO(const SectionSponsorItemTapDTO& dto);
};

} // namespace drovo
