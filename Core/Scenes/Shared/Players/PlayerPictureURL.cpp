/*
 * Builds the address at each call with the version as its query, so a changed version gives a
 * different address to anything that caches by URL.
 */
#include "Core/Scenes/Shared/Players/PlayerPictureURL.hpp"

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Model/Lineup/FormationPlayer.hpp"

namespace drovo {

std::string playerPictureURL(const FormationPlayer& player) {
    return ConfigurationValues::shared().string(ConfigurationKey::campioncini) + "/" + player.sampleImageName + ".png?" +
           player.version;
}

} // namespace drovo
