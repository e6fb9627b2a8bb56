#include "Core/Network/Services/Content/CitiesService.hpp"

#include "Core/Manager/ConfigurationValues.hpp"

namespace drovo {

std::string CitiesService::url() const { return ConfigurationValues::shared().string(ConfigurationKey::citiesURL); }

} // namespace drovo
