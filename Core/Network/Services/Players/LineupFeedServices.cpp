/*
 * Turns configured templates into the addresses of the two matchday feeds. Nothing is cached here:
 * each url() call reads the configuration and the current fields again.
 */
#include "Core/Network/Services/Players/LineupFeedServices.hpp"

#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"

namespace drovo {

std::string ProbableLineupsService::url() const {
    return ConfiguredAddress::filling(ConfiguredAddress::value(ConfigurationKey::probableFormationsURL), "{g}", day);
}

std::string UnavailableLineupsService::url() const {
    // The day goes in first and its result feeds the season step.
    auto address = ConfiguredAddress::filling(ConfiguredAddress::value(ConfigurationKey::medical), "{matchDay}", day);
    return ConfiguredAddress::filling(std::move(address), "{seasonId}", seasonId);
}

} // namespace drovo
