#include "Core/Network/Services/Content/ChampionshipsService.hpp"

#include "Core/Manager/ConfigurationValues.hpp"

namespace drovo {

std::string ChampionshipsService::url() const { return ConfigurationValues::shared().string(ConfigurationKey::championshipsURL); }

} // namespace drovo
