/*
 * Passes frame updates on while the scene's view is a player, and otherwise drops them.
 */
#include "Sellovrin/SellovrinScene.hpp"

#include "Sellovrin/SellovrinPlayer.hpp"

namespace sellovrin {

void SellovrinScene::update(double currentTime) {
    if (auto player = std::dynamic_pointer_cast<SellovrinPlayer>(view())) player->updateFromScene(currentTime);
}

} // namespace sellovrin
