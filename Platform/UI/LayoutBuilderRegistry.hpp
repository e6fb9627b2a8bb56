#pragma once
// Where the application's layout files live as code: a builder per nib name
// makes the view tree and connects the outlets of its owner (a controller or
// a view); a factory per storyboard scene identifier makes the controller.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "UIExport.hpp"

namespace ui {

class View;
class ViewController;

// Views a builder makes with the `fromNib` constructor get awakeFromNib()
// once the builder has returned (their outlets connected), in tree order.
// Who loads a nib: at most one of the two is set.
struct NibOwner {
    ViewController* controller = nullptr;
    View* view = nullptr;
};

class UI_EXPORT LayoutBuilderRegistry {
public:
    using NibBuilder = std::function<std::shared_ptr<View>(NibOwner owner)>;
    using SceneFactory = std::function<std::shared_ptr<ViewController>()>;

    static LayoutBuilderRegistry& shared();

    void registerNib(const std::string& name, NibBuilder builder);
    // A builder for one owner class: loading with an owner of another class
    // builds nothing (the outlets could not be connected).
    template <class Owner, class F>
    void registerNibFor(const std::string& name, F build) {
        registerNib(name, [build = std::move(build)](NibOwner owner) -> std::shared_ptr<View> {
            Owner* typed = nullptr;
            if constexpr (std::is_base_of_v<ViewController, Owner>) typed = dynamic_cast<Owner*>(owner.controller);
            else typed = dynamic_cast<Owner*>(owner.view);
            if (!typed) return nullptr;
            return build(*typed);
        });
    }
    bool hasNib(const std::string& name) const;
    // Null when nothing is registered under the name or the owner does not fit.
    // Wakes the views made from the layout (see above).
    std::shared_ptr<View> instantiateNib(const std::string& name, NibOwner owner = {}) const;

    void registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory factory, bool initial = false);
    std::shared_ptr<ViewController> instantiateScene(const std::string& storyboard, const std::string& identifier) const;
    // The scene as `T`; null when missing or of another class (logged).
    template <class T>
    std::shared_ptr<T> instantiate(const std::string& storyboard, const std::string& identifier) const {
        auto vc = std::dynamic_pointer_cast<T>(instantiateScene(storyboard, identifier));
        if (!vc) logMismatch(storyboard, identifier);
        return vc;
    }
    std::shared_ptr<ViewController> instantiateInitial(const std::string& storyboard) const;

    void removeAll();

private:
    static void awakeFromNibRecursively(View& view);
    void logMismatch(const std::string& storyboard, const std::string& identifier) const;
    mutable std::mutex mutex_;
    std::map<std::string, NibBuilder> nibs_;
    std::map<std::string, SceneFactory> scenes_;
    std::map<std::string, std::string> initial_;
};

} // namespace ui
