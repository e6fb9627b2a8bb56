#include "Sellovrin/Host/SpriteView.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace sellovrin::host {

SpriteView::SpriteView() = default;
SpriteView::SpriteView(ui::Rect frame) : ui::View(frame) {}

SpriteView::~SpriteView() {
    if (timer_) timer_->invalidate();
}

void SpriteView::presentScene(SpriteScenePtr scene) {
    if (scene_) scene_->view_.reset();
    scene_ = std::move(scene);
    frames_ = 0;
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    if (!scene_) return;
    scene_->view_ = std::static_pointer_cast<SpriteView>(shared_from_this());
    std::weak_ptr<SpriteView> weak = std::static_pointer_cast<SpriteView>(shared_from_this());
    timer_ = dispatch::Timer::scheduled(dispatch::Queue::main(), 1.0 / framesPerSecond, true, [weak](dispatch::Timer& t) {
        auto view = weak.lock();
        if (!view) {
            t.invalidate();
            return;
        }
        view->drawFrame();
    });
}

void SpriteView::drawFrame() {
    auto scene = scene_;
    if (!scene) return;
    ++frames_;
    scene->frame(dispatch::Clock::uptime());
}

} // namespace sellovrin::host
