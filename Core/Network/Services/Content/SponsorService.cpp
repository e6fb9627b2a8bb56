#include "Core/Network/Services/Content/SponsorService.hpp"

#include "Core/Manager/ConfigurationValues.hpp"

namespace drovo {

std::string SponsorService::url() const { return ConfigurationValues::shared().string(ConfigurationKey::sponsorURL); }

} // namespace drovo
