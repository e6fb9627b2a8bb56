/*
 * Maps nib names to view builders and storyboard scenes to controller factories, for the whole
 * process and behind one mutex. Each load copies the callable out under the lock and runs it after
 * letting go, so a builder can load or register other layouts without deadlocking on the
 * non-recursive mutex. A nib load then wakes the views of the finished tree, parents before their
 * subviews.
 */
#include "Platform/UI/LayoutBuilderRegistry.hpp"

#include <vector>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

LayoutBuilderRegistry& LayoutBuilderRegistry::shared() {
    // Never deleted, so it stays usable from destructors that run at program exit.
    static auto* r = new LayoutBuilderRegistry;
    return *r;
}

void LayoutBuilderRegistry::registerNib(const std::string& name, NibBuilder builder) {
    std::lock_guard lock(mutex_);
    nibs_.insert_or_assign(name, std::move(builder));
}

bool LayoutBuilderRegistry::hasNib(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return nibs_.count(name) > 0;
}

std::shared_ptr<View> LayoutBuilderRegistry::instantiateNib(const std::string& name, NibOwner owner) const {
    NibBuilder builder;
    {
        std::lock_guard lock(mutex_);
        auto it = nibs_.find(name);
        if (it == nibs_.end()) return nullptr;
        builder = it->second;
    }
    auto root = builder(owner); // outside the lock: builders load nested nibs
    if (root) awakeFromNibRecursively(*root);
    return root;
}

void LayoutBuilderRegistry::awakeFromNibRecursively(View& view) {
    // Views of a nested layout were woken when that layout finished loading.
    if (view.fromNib_ && !view.awoken_) {
        // Set before the call, so a walk that reaches this view again from inside awakeFromNib
        // does not wake it twice.
        view.awoken_ = true;
        view.awakeFromNib();
    }
    // The copy is taken after the view's own awakeFromNib, so subviews added there are visited
    // too. Its pointers keep each subview alive if a later override changes the list during the
    // walk.
    for (auto& sub : std::vector<std::shared_ptr<View>>(view.subviews())) awakeFromNibRecursively(*sub);
}

void LayoutBuilderRegistry::registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory factory,
                                          bool initial) {
    std::lock_guard lock(mutex_);
    // No factory: the scene is gone.
    if (!factory) {
        scenes_.erase(storyboard + "/" + identifier);
        return;
    }
    scenes_.insert_or_assign(storyboard + "/" + identifier, std::move(factory));
    // The last scene registered as initial wins; registering one without the flag leaves the
    // earlier choice in place.
    if (initial) initial_[storyboard] = identifier;
}

std::shared_ptr<ViewController> LayoutBuilderRegistry::instantiateScene(const std::string& storyboard,
                                                                        const std::string& identifier) const {
    SceneFactory factory;
    {
        std::lock_guard lock(mutex_);
        auto it = scenes_.find(storyboard + "/" + identifier);
        if (it == scenes_.end()) return nullptr;
        factory = it->second;
    }
    return factory();
}

std::shared_ptr<ViewController> LayoutBuilderRegistry::instantiateInitial(const std::string& storyboard) const {
    std::string id;
    {
        std::lock_guard lock(mutex_);
        auto it = initial_.find(storyboard);
        if (it == initial_.end()) return nullptr;
        id = it->second;
    }
    // Takes the lock a second time, so it must run outside the block above. If the scene has been
    // removed, the result is null.
    return instantiateScene(storyboard, id);
}

void LayoutBuilderRegistry::removeAll() {
    std::lock_guard lock(mutex_);
    nibs_.clear();
    scenes_.clear();
    initial_.clear();
}

void LayoutBuilderRegistry::logMismatch(const std::string& storyboard, const std::string& identifier) const {
    fnd::LogSink::write("UI", "storyboard \"" + storyboard + "\" has no scene \"" + identifier + "\" of the requested class");
}

} // namespace ui
