/*
 * Builds the address anew on each call, so a changed categoryId counts from the next call.
 */
#include "Core/Scenes/Sponsors/Videos/VideoFeedService.hpp"

#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"

namespace drovo {

std::string VideoFeedService::baseURL() const {
    return ConfiguredAddress::filling(ConfiguredAddress::value(ConfigurationKey::feedVideoURL), "{id}", categoryId);
}

} // namespace drovo
