#pragma once
// A window: the root of a view tree, with the root controller, the traits
// every view inherits (interface style, content-size category, idiom) and its
// safe-area insets, both settable by tests.
#include "Platform/UI/View.hpp"

namespace ui {

class ViewController;

class UI_EXPORT Window : public View {
public:
    // The main screen's bounds in points, with its safe area.
    Window();
    // With the main screen's safe area.
    explicit Window(Rect frame);
    ~Window() override;

    std::shared_ptr<ViewController> rootViewController() const { return root_; }
    // The old root disappears and the new one appears when the window is visible.
    void setRootViewController(std::shared_ptr<ViewController> controller);
    // Shows the window, makes it the application's key window and the root appear.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    const TraitCollection& windowTraits() const { return traits_; }
    // Views and controllers in the window get traitCollectionDidChange.
    void setTraits(TraitCollection traits);
    void setUserInterfaceStyle(UserInterfaceStyle style);
    void setContentSizeCategory(ContentSizeCategory category);

    // The controller on top: the root's chain of presented controllers.
    std::shared_ptr<ViewController> topPresentedController() const;

private:
    std::shared_ptr<ViewController> root_;
    TraitCollection traits_;
};

using WindowPtr = std::shared_ptr<Window>;

} // namespace ui
