#pragma once
// A stored sponsor picture (embedded): the addresses for the light and the dark appearance, as received.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT SectionSponsorImageObject : public odb::Model<SectionSponsorImageObject> {
public:
    static constexpr const char* className = "SectionSponsorImageObject";
    odb::OptText light{this, "light"};
    odb::OptText dark{this, "dark"};

    static std::shared_ptr<SectionSponsorImageObject> make(const std::optional<std::string>& light,
                                                           const std::optional<std::string>& dark);
};

} // namespace drovo
