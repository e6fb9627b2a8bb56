/*
 * Builds the two feed addresses on each call from configured templates, so a changed day or season
 * shows in the next url().
 */
#include "Core/Network/Services/LineupFeedServices.hpp"

#include "Core/Network/Services/ConfiguredAddress.hpp"

namespace drovo {

std::string ProbableLineupsService::url() const {
    return ConfiguredAddress::filling(ConfiguredAddress::value(ConfigurationKey::probableFormationsURL), "{g}", day);
}

std::string UnavailableLineupsService::url() const {
    auto address = ConfiguredAddress::filling(ConfiguredAddress::value(ConfigurationKey::medical), "{matchDay}", day);
    // Works on the already filled address, so both values end up in it.
    return ConfiguredAddress::filling(std::move(address), "{seasonId}", seasonId);
}

} // namespace drovo
