/*
 * Advances a sprite scene and paints it, as two separate paths that meet only in the nodes' state.
 * A repeating timer on the main queue runs the scene's frames, while a drawing function registered
 * with the toolkit's renderer paints whatever the nodes hold when a picture is made. presentScene
 * swaps the scene, links it back to the view and restarts the timer; it needs the view to be owned
 * by a shared pointer already.
 */
#include "Sellovrin/Host/SpriteView.hpp"

#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ViewRenderer.hpp"

namespace sellovrin::host {

namespace {

// A node and its children, children above their parent; positions are
// centres in scene points from the scene's top left, children's relative to
// their parent's.
void spriteDrawNode(ui::GraphicsContext& g, const SpriteNode& node, ui::Point origin, double alpha, double sx, double sy) {
    if (node.isHidden) return;
    alpha *= node.alpha;
    if (alpha <= 0) return;
    const ui::Point centre{origin.x + node.position.x, origin.y + node.position.y};
    const auto& texture = node.texture();
    const ui::Size shown = node.displayedSize();
    // Turns a centre into a top left corner, then scene points into view points: a 20 by 10 sprite
    // centred at 50, 50 with both factors 2 gives a 40 by 20 rectangle at 80, 90.
    const ui::Rect rect((centre.x - shown.width / 2) * sx, (centre.y - shown.height / 2) * sy, shown.width * sx,
                        shown.height * sy);
    // A texture shows its picture; a sprite without one, its colour.
    if (texture && texture->image() && texture->image()->bitmap() && !texture->image()->bitmap()->empty()) {
        // Saving and restoring keeps this sprite's alpha from reaching whatever is drawn next.
        g.saveState();
        g.setAlpha(alpha);
        g.drawImage(*texture->image(), rect);
        g.restoreState();
    } else if (!texture && node.color) {
        g.saveState();
        g.setAlpha(alpha);
        g.setFillColor(*node.color);
        g.fill(rect);
        g.restoreState();
    }
    // The product of alphas is passed down, so 0.5 inside 0.5 draws at 0.25. Children are drawn
    // even when this node had nothing of its own to show.
    for (const auto& child : node.children()) spriteDrawNode(g, *child, centre, alpha, sx, sy);
}

bool spriteDrawView(ui::GraphicsContext& g, ui::View& view, ui::Size size) {
    auto* sprites = dynamic_cast<SpriteView*>(&view);
    // False means the view is not a sprite view; a sprite view with no scene or a hidden one still
    // answers true.
    if (!sprites) return false;
    const auto& scene = sprites->scene();
    if (!scene || scene->isHidden) return true;
    if (scene->backgroundColor) {
        g.setFillColor(*scene->backgroundColor);
        g.fill({0, 0, size.width, size.height});
    }
    // Each axis has its own factor; a scene without width or height falls back to 1 instead of
    // dividing by zero.
    const double sx = scene->size.width > 0 ? size.width / scene->size.width : 1;
    const double sy = scene->size.height > 0 ? size.height / scene->size.height : 1;
    for (const auto& child : scene->children()) spriteDrawNode(g, *child, {0, 0}, scene->alpha, sx, sy);
    return true;
}

void spriteRegisterDrawing() {
    // Both constructors come here, yet the drawer must be added once per process, however many
    // views exist.
    static std::once_flag once;
    std::call_once(once, [] { ui::addContentDrawer(spriteDrawView); });
}

} // namespace

SpriteView::SpriteView() { spriteRegisterDrawing(); }
SpriteView::SpriteView(ui::Rect frame) : ui::View(frame) { spriteRegisterDrawing(); }

SpriteView::~SpriteView() {
    if (timer_) timer_->invalidate();
}

void SpriteView::presentScene(SpriteScenePtr scene) {
    // Unlinked before the new link is set below, so presenting the same scene again still ends
    // with it linked.
    if (scene_) scene_->view_.reset();
    scene_ = std::move(scene);
    frames_ = 0;
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    if (!scene_) return;
    scene_->view_ = std::static_pointer_cast<SpriteView>(shared_from_this());
    // The view owns the timer, so a strong capture in the timer's block would keep the view alive
    // and its frames running.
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
    // The local pointer keeps the scene alive if its own update or a completion presents another
    // one.
    auto scene = scene_;
    if (!scene) return;
    ++frames_;
    scene->frame(dispatch::Clock::uptime());
}

} // namespace sellovrin::host
