#pragma once
// A navigation stack. The stack changes at once (as on the platform); the
// appearance calls follow the platform's order, the "did" half and the
// release of popped controllers after the transition (0.35 s on the
// dispatcher clock when animated, at once otherwise). The interactive pop is a
// screen-edge pan that tests drive.
#include <memory>
#include <vector>

#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/Transitioning.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

class NavigationController;
class SearchController;

enum class NavigationOperation { none, push, pop };

class UI_EXPORT NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShow(NavigationController&, ViewController&, bool animated) { (void)animated; }
    virtual void didShow(NavigationController&, ViewController&, bool animated) { (void)animated; }
    virtual std::shared_ptr<AnimatedTransitioning> animationController(NavigationController&, NavigationOperation,
                                                                       ViewController& from, ViewController& to) {
        (void)from;
        (void)to;
        return nullptr;
    }
    virtual std::shared_ptr<InteractiveTransitioning> interactionController(NavigationController&,
                                                                            const std::shared_ptr<AnimatedTransitioning>&) {
        return nullptr;
    }
};

class UI_EXPORT NavigationController : public ViewController {
public:
    static constexpr double transitionDuration = 0.35;

    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> root);
    // A transition still running ends with the stack, its screens off the screen.
    ~NavigationController() override;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
    std::shared_ptr<ViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
    // The top, or what it presents.
    std::shared_ptr<ViewController> visibleViewController() const;

    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // Null when the root is on top.
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToViewController(const std::shared_ptr<ViewController>& controller,
                                                                     bool animated);

    std::weak_ptr<NavigationControllerDelegate> delegate;

    const std::shared_ptr<NavigationBar>& navigationBar();
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);
    const std::shared_ptr<Toolbar>& toolbar();
    bool isToolbarHidden = true;
    // The edge pan of the interactive pop. Its delegate is at first the stack's
    // own (defaultPopGestureDelegate()), which refuses a pop from a screen whose
    // navigation item hides the back button or puts its own items on the left,
    // as the platform's does; it may be replaced or removed.
    const std::shared_ptr<ScreenEdgePanGestureRecognizer>& interactivePopGestureRecognizer();
    std::shared_ptr<GestureRecognizerDelegate> defaultPopGestureDelegate() const { return popGestureDelegate_; }
    bool isTransitioning() const { return transitioning_; }

    void loadView() override;
    unsigned supportedInterfaceOrientations() const override;
    StatusBarStyle preferredStatusBarStyle() const override;

protected:
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

public:
    // Places the bars (the navigation bar under the status bar, a shown
    // toolbar above the home indicator) and the top screen: the whole view
    // under translucent bars, the room the opaque ones leave.
    void layoutContent();
    // Whether a bar was shown, hidden or made opaque since the last layout.
    bool contentLayoutChanged() const;
    // The top screen's search controller while its bar is shown under the
    // navigation bar (its results over the screen while it is active).
    std::shared_ptr<SearchController> shownSearchController() const { return shownSearch_; }
    static constexpr double searchBarHeight = 56;

private:
    Rect contentFrame();
    void transition(std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to, NavigationOperation op,
                    bool animated, std::vector<std::shared_ptr<ViewController>> previousStack,
                    std::vector<std::shared_ptr<ViewController>> removed,
                    std::shared_ptr<InteractiveTransitioning> interactor = nullptr);
    void adopt(const std::shared_ptr<ViewController>& vc);
    void syncBarItems();
    void placeChildView(const std::shared_ptr<ViewController>& vc, bool below);
    void handlePopGesture(GestureRecognizer& g);

    std::vector<std::shared_ptr<ViewController>> stack_;
    std::shared_ptr<NavigationBar> bar_;
    std::shared_ptr<SearchController> shownSearch_;
    std::shared_ptr<SearchController> wantedSearch() const;
    void placeSearch();
    std::shared_ptr<Toolbar> toolbar_;
    std::shared_ptr<ScreenEdgePanGestureRecognizer> popGesture_;
    std::shared_ptr<GestureRecognizerDelegate> popGestureDelegate_;
    std::shared_ptr<PercentDrivenInteractiveTransition> popInteraction_;
    bool barHidden_ = false;
    struct LaidOut {
        bool barHidden = false, barTranslucent = false, toolbarHidden = true, toolbarTranslucent = false;
        const SearchController* search = nullptr;
        bool searchActive = false;
        bool operator==(const LaidOut&) const = default;
    };
    LaidOut laidOut_;
    LaidOut currentLayout() const;
    bool transitioning_ = false;
    // Hidden by the screen coming in while the stack's own slide runs: the
    // bar leaves with the screen going, keeping its items until the end.
    bool barLeaves_ = false;
    TransitionContextPtr pending_;
};

using NavigationControllerPtr = std::shared_ptr<NavigationController>;

} // namespace ui
