/*
 * Runs one frame in a fixed order: update, the actions of the tree, then the collected
 * completions, which change the tree only after the walk over it has ended.
 */
#include "Sellovrin/Host/SpriteScene.hpp"

namespace sellovrin::host {

SpriteScene::SpriteScene(ui::Size s) : SpriteNode(std::nullopt, s) {}
SpriteScene::~SpriteScene() = default;

void SpriteScene::update(double) {}

void SpriteScene::frame(double now) {
    // Keeps the scene alive to the end of the frame if update or a completion drops the last other
    // reference.
    auto keep = shared_from_this();
    if (!isPaused) update(now);
    std::vector<ActionCompletion> completions;
    evaluateActions(now, false, completions);
    for (auto& completion : completions) completion();
}

} // namespace sellovrin::host
