#include "Core/Network/Services/Content/SectionsSponsorService.hpp"

#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"

namespace drovo {

std::string SectionsSponsorService::baseURL() const { return ConfiguredAddress::value(ConfigurationKey::sectionSponsorURL); }

std::vector<std::shared_ptr<odb::Object>> SectionsSponsorService::realmObjects(const ResponseModel& list) const {
    std::vector<std::shared_ptr<odb::Object>> sections;
    sections.reserve(list.size());
    for (const auto& dto : list) sections.push_back(SectionsSponsorObject::fromDTO(dto));
    return sections;
}

} // namespace drovo
