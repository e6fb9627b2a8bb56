/*
 * Keeps a tree of sprite nodes and advances the actions each one runs. Parents own their children
 * and children point back weakly, so adding and removing must change both sides together. run only
 * queues an entry; evaluateActions later starts it, applies its effect at the given time and
 * passes the completions of ended actions to the caller instead of running them during the walk.
 */
#include "Sellovrin/Host/SpriteNode.hpp"

#include <algorithm>
#include <cmath>

#include "Sellovrin/Host/SpriteScene.hpp"

namespace sellovrin::host {
namespace {
// Absorbs rounding in summed frame times, so an action or texture step that falls a hair short of
// its boundary still counts as having reached it.
constexpr double spriteNodeTimeSlack = 1e-9;
}

SpriteNode::SpriteNode() = default;
SpriteNode::SpriteNode(std::optional<ui::Color> c, ui::Size s) : size(s), color(std::move(c)) {}
SpriteNode::~SpriteNode() = default;

void SpriteNode::addChild(std::shared_ptr<SpriteNode> child) {
    if (!child || child.get() == this) return;
    // Detaching first keeps a node under one parent at a time; adding it again to the same parent
    // moves it to the end.
    child->removeFromParent();
    child->parent_ = weak_from_this();
    children_.push_back(std::move(child));
}

void SpriteNode::removeFromParent() {
    auto parent = parent_.lock();
    // Cleared before the erase below, because the erase may drop the last shared pointer to this
    // node.
    parent_.reset();
    if (!parent) return;
    auto& siblings = parent->children_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; }),
                   siblings.end());
}

void SpriteNode::removeAllChildren() {
    // A child may live on through another shared pointer, and must then not report this node as
    // its parent.
    for (auto& child : children_) child->parent_.reset();
    children_.clear();
}

std::shared_ptr<SpriteScene> SpriteNode::scene() {
    std::shared_ptr<SpriteNode> node = shared_from_this();
    while (auto parent = node->parent()) node = parent;
    // Null when the root of the tree is an ordinary node, as for a sprite not yet added to a
    // scene.
    return std::dynamic_pointer_cast<SpriteScene>(node);
}

// Actions on one node advance side by side, not one after another. A null action is ignored
// together with its completion.
void SpriteNode::run(SpriteActionPtr action, ActionCompletion completion) {
    if (!action) return;
    Running entry;
    entry.action = std::move(action);
    entry.completion = std::move(completion);
    running_.push_back(std::move(entry));
}

void SpriteNode::removeAllActions() { running_.clear(); }

SpriteActionPtr SpriteNode::action() const { return running_.empty() ? nullptr : running_.back().action; }

void SpriteNode::evaluateActions(double now, bool paused, std::vector<ActionCompletion>& completions) {
    // The combined flag is also handed to the children, so pausing a node pauses its whole
    // subtree.
    paused = paused || isPaused;
    // Work on a copy: a completion or a removal may change the list.
    auto running = std::move(running_);
    running_.clear();
    std::vector<Running> kept;
    bool removeSelf = false;
    for (auto& r : running) {
        if (paused) {
            r.lastTime.reset();
            kept.push_back(std::move(r));
            continue;
        }
        if (r.lastTime) {
            // The first evaluation only records the time, so an action of 1 second first seen at
            // 10.0 ends at 11.0, whenever it was queued.
            r.elapsed += now - *r.lastTime;
        } else {
            r.startAlpha = alpha;
        }
        r.lastTime = now;
        const auto& a = *r.action;
        bool done = r.elapsed + spriteNodeTimeSlack >= a.duration();
        switch (a.kind()) {
        case SpriteAction::Kind::animateTextures:
            if (!a.textures().empty()) {
                // With 0.1 seconds per texture, an elapsed 0.25 gives index 2. At the end the
                // index equals the count, and the minimum holds it on the last texture.
                auto index = static_cast<std::size_t>(std::floor(r.elapsed / a.timePerFrame() + spriteNodeTimeSlack));
                texture_ = a.textures()[std::min(index, a.textures().size() - 1)];
            }
            break;
        case SpriteAction::Kind::fadeOut:
            alpha = a.duration() <= 0 ? 0 : r.startAlpha * std::max(0.0, 1 - r.elapsed / a.duration());
            if (done) alpha = 0;
            break;
        case SpriteAction::Kind::removeFromParent: removeSelf = true; break;
        }
        if (done) {
            if (r.completion) completions.push_back(std::move(r.completion));
        } else {
            kept.push_back(std::move(r));
        }
    }
    // Actions started meanwhile (by nothing here, but keep them) follow.
    for (auto& r : running_) kept.push_back(std::move(r));
    running_ = std::move(kept);
    // The copy keeps the loop valid, and each child alive, when a child takes itself out of
    // children_ during its turn.
    auto children = children_;
    for (const auto& child : children) child->evaluateActions(now, paused, completions);
    // Left until last, so this node's list is stored and its children have had their turn before
    // it leaves the tree.
    if (removeSelf) removeFromParent();
}

} // namespace sellovrin::host
