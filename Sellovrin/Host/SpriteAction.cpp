/*
 * Builds descriptions of actions that hold no progress of their own; the node running one keeps
 * its elapsed time, so several nodes can share an action.
 */
#include "Sellovrin/Host/SpriteAction.hpp"

namespace sellovrin::host {

SpriteAction::SpriteAction(Kind kind, std::vector<TexturePtr> textures, double timePerFrame, double duration)
    : kind_(kind), textures_(std::move(textures)), timePerFrame_(timePerFrame), duration_(duration) {}

std::shared_ptr<SpriteAction> SpriteAction::animate(std::vector<TexturePtr> textures, double timePerFrame) {
    // Counted before the vector is moved away below: 4 textures at 0.25 seconds give 1 second, and
    // an empty list gives 0.
    double duration = timePerFrame * static_cast<double>(textures.size());
    return std::make_shared<SpriteAction>(Kind::animateTextures, std::move(textures), timePerFrame, duration);
}

std::shared_ptr<SpriteAction> SpriteAction::fadeOut(double duration) {
    return std::make_shared<SpriteAction>(Kind::fadeOut, std::vector<TexturePtr>{}, 0, duration);
}

std::shared_ptr<SpriteAction> SpriteAction::removeFromParent() {
    return std::make_shared<SpriteAction>(Kind::removeFromParent, std::vector<TexturePtr>{}, 0, 0);
}

} // namespace sellovrin::host
