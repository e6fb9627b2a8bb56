#pragma once
// One stored sponsor placement (embedded in its section's lists).
#include <memory>

#include "Core/Model/Media/SectionSponsorDTO.hpp"
#include "Core/Persistence/Objects/SectionSponsorImageObject.hpp"
#include "Core/Persistence/Objects/SectionSponsorItemTapObject.hpp"
#include "Core/Persistence/Objects/SectionSponsorItemTextInfoObject.hpp"
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT SectionSponsorObject : public odb::Model<SectionSponsorObject> {
public:
    static constexpr const char* className = "SectionSponsorObject";
    odb::OptText anTagView{this, "anTagView"};
    odb::Embedded<SectionSponsorItemTapObject> tap{this, "tap"};
    odb::ValueList<std::string> colors{this, "colors"};
    odb::Embedded<SectionSponsorImageObject> imageSmall{this, "imageSmall"};
    odb::Embedded<SectionSponsorImageObject> imageLarge{this, "imageLarge"};
    odb::Embedded<SectionSponsorItemTextInfoObject> textInfo{this, "textInfo"};
    odb::OptInt sponsorId{this, "sponsorId"};

    // An image object present without "light" and "dark" is still stored, with both texts absent.
    static std::shared_ptr<SectionSponsorObject> fromDTO(const SectionSponsorItemDTO& dto);
};

} // namespace drovo
