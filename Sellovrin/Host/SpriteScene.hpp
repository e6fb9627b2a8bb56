#pragma once
// The root node of a sprite view's content: a size, a background colour and
// the per-frame hook `update` the view calls at each frame (60 per second on
// the dispatcher clock) before the actions advance.
#include <memory>

#include "Sellovrin/Host/SpriteNode.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SpriteView;

enum class SceneScaleMode { fill, aspectFill, aspectFit, resizeFill };

class SELLOVRIN_EXPORT SpriteScene : public SpriteNode {
public:
    explicit SpriteScene(ui::Size size);
    ~SpriteScene() override;

    std::optional<ui::Color> backgroundColor;
    SceneScaleMode scaleMode = SceneScaleMode::fill;

    // The view presenting the scene, if any.
    std::shared_ptr<SpriteView> view() const { return view_.lock(); }

    // Called once per frame with the dispatcher clock's uptime.
    virtual void update(double currentTime);

    // One frame: update, then the actions of the whole tree.
    void frame(double now);

private:
    friend class SpriteView;
    std::weak_ptr<SpriteView> view_;
};

using SpriteScenePtr = std::shared_ptr<SpriteScene>;

} // namespace sellovrin::host
