#include "Core/Manager/VostrelinEnvironment.hpp"

#include "Core/Helper/InfoPlist.hpp"

namespace drovo {

std::string VostrelinKeys::key(VostrelinEnvironment environment) {
    if (environment == VostrelinEnvironment::prod)
        return infoPlistString(productionKeySetting).value_or(defaultProductionKey);
    return infoPlistString(developmentKeySetting).value_or(defaultDevelopmentKey);
}

std::optional<std::string> VostrelinKeys::appKey(const std::optional<VostrelinEnvironment>& delegateEnvironment) {
    if (!delegateEnvironment) return std::nullopt;
    return key(*delegateEnvironment);
}

} // namespace drovo
