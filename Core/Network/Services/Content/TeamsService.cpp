#include "Core/Network/Services/Content/TeamsService.hpp"

#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"

namespace drovo {

std::string TeamsService::url() const {
    return ConfiguredAddress::filling(ConfiguredAddress::value(ConfigurationKey::teamsURL), "{seasonId}", seasonId);
}

std::vector<std::shared_ptr<odb::Object>> TeamsService::realmObjects(const ResponseModel& list) const {
    std::vector<std::shared_ptr<odb::Object>> clubs;
    clubs.reserve(list.size());
    for (const auto& dto : list) clubs.push_back(RLM_Squadre::fromDTO(dto));
    return clubs;
}

} // namespace drovo
