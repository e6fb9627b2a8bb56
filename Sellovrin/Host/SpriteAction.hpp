#pragma once
// What a sprite node runs on the scene's clock: a texture animation (each
// texture for the same time, in order; the last one stays), a fade-out of
// the node's alpha to 0, or its removal from the parent.
#include <memory>
#include <vector>

#include "Sellovrin/Host/Texture.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT SpriteAction {
public:
    enum class Kind { animateTextures, fadeOut, removeFromParent };

    static std::shared_ptr<SpriteAction> animate(std::vector<TexturePtr> textures, double timePerFrame);
    static std::shared_ptr<SpriteAction> fadeOut(double duration);
    static std::shared_ptr<SpriteAction> removeFromParent();

    Kind kind() const { return kind_; }
    double duration() const { return duration_; }
    double timePerFrame() const { return timePerFrame_; }
    const std::vector<TexturePtr>& textures() const { return textures_; }

    SpriteAction(Kind kind, std::vector<TexturePtr> textures, double timePerFrame, double duration);

private:
    Kind kind_;
    std::vector<TexturePtr> textures_;
    double timePerFrame_;
    double duration_;
};

using SpriteActionPtr = std::shared_ptr<SpriteAction>;

} // namespace sellovrin::host
