#pragma once
// The stored text of a sponsor placement (embedded) and its colour as a hexadecimal RGB text.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT SectionSponsorItemTextInfoObject : public odb::Model<SectionSponsorItemTextInfoObject> {
public:
    static constexpr const char* className = "SectionSponsorItemTextInfoObject";
    odb::Text text{this, "text"};
    odb::Text color{this, "color"};

    static std::shared_ptr<SectionSponsorItemTextInfoObject> make(const std::string& text, const std::string& color);
};

} // namespace drovo
