#pragma once
// A node of a sprite scene: position (its centre, in the scene's points),
// size, scale, alpha, an optional colour and texture, children, and the
// actions it runs. Actions advance only while the node and its scene are not
// paused; a paused stretch does not count towards their time. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Sellovrin/Host/SpriteAction.hpp"
#include "Sellovrin/Host/Texture.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SpriteScene;

class SELLOVRIN_EXPORT SpriteNode : public std::enable_shared_from_this<SpriteNode> {
public:
    SpriteNode();
    SpriteNode(std::optional<ui::Color> color, ui::Size size);
    virtual ~SpriteNode();
    SpriteNode(const SpriteNode&) = delete;
    SpriteNode& operator=(const SpriteNode&) = delete;

    ui::Point position;
    ui::Size size;
    double xScale = 1, yScale = 1;
    double alpha = 1;
    bool isHidden = false;
    bool isPaused = false;
    std::optional<ui::Color> color;
    // Size times scale.
    ui::Size displayedSize() const { return {size.width * xScale, size.height * yScale}; }
    void setScale(double scale) { xScale = yScale = scale; }

    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }

    void addChild(std::shared_ptr<SpriteNode> child);
    void removeFromParent();
    void removeAllChildren();
    const std::vector<std::shared_ptr<SpriteNode>>& children() const { return children_; }
    std::shared_ptr<SpriteNode> parent() const { return parent_.lock(); }
    // The scene at the root of this node's tree, if any.
    std::shared_ptr<SpriteScene> scene();

    using ActionCompletion = std::function<void()>;
    // The completion runs on the main queue's turn that ends the action.
    void run(SpriteActionPtr action, ActionCompletion completion = {});
    // Ends every running action without its completion.
    void removeAllActions();
    bool hasActions() const { return !running_.empty(); }
    // The action started last of those still running.
    SpriteActionPtr action() const;

    // Moves the actions of this node and its descendants to `now`; the
    // completions of those that ended are collected.
    void evaluateActions(double now, bool paused, std::vector<ActionCompletion>& completions);

private:
    struct Running {
        SpriteActionPtr action;
        ActionCompletion completion;
        double elapsed = 0;
        std::optional<double> lastTime;
        double startAlpha = 1;
    };

    TexturePtr texture_;
    std::vector<std::shared_ptr<SpriteNode>> children_;
    std::weak_ptr<SpriteNode> parent_;
    std::vector<Running> running_;
};

using SpriteNodePtr = std::shared_ptr<SpriteNode>;

} // namespace sellovrin::host
