#pragma once
// The overlay player's scene: it hands every frame update to the player.
#include "Sellovrin/Host/SpriteScene.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinScene : public host::SpriteScene {
public:
    using host::SpriteScene::SpriteScene;
    void update(double currentTime) override;
};

} // namespace sellovrin
