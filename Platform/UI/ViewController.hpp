#pragma once
// View controllers with the platform's life cycle. The view loads on first
// access (loadView, then viewDidLoad exactly once). Appearance runs in the
// platform's order across push, pop, present, dismiss and tab switches:
//   push / pop / tab switch:  old will disappear, new will appear, then
//                             old did disappear, new did appear
//                             (a tab switch asks the new one first: new will
//                             appear, old will disappear);
//   present (full screen):    presenter will disappear, presented will appear,
//                             presented did appear, presenter did disappear;
//   dismiss (full screen):    presented will disappear, presenter will appear,
//                             presenter did appear, presented did disappear.
// Sheet-like styles (automatic, page sheet, form sheet, over full screen,
// popover and alerts) leave the presenter on screen: it gets no calls.
// Controllers are owned by std::shared_ptr: parents own children, presenters
// own what they present; back references (parent, presenter) are weak, so a
// popped or dismissed controller is released once its transition ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/DirectionalEdgeInsets.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/TraitCollection.hpp"
#include "UIExport.hpp"

namespace ui {

class View;
class NavigationController;
class TabBarController;
class NavigationItem;
class TabBarItem;
class BarButtonItem;
class ViewControllerTransitioningDelegate;

enum class ModalPresentationStyle {
    automatic,
    fullScreen,
    pageSheet,
    formSheet,
    currentContext,
    custom,
    overFullScreen,
    overCurrentContext,
    popover,
    none
};
enum class ModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };
enum class StatusBarStyle { defaultStyle, lightContent, darkContent };

enum InterfaceOrientationMask : unsigned {
    orientationPortrait = 1 << 1,
    orientationPortraitUpsideDown = 1 << 2,
    orientationLandscapeRight = 1 << 3,
    orientationLandscapeLeft = 1 << 4,
    orientationLandscape = orientationLandscapeLeft | orientationLandscapeRight,
    orientationAll = orientationPortrait | orientationPortraitUpsideDown | orientationLandscape,
    orientationAllButUpsideDown = orientationPortrait | orientationLandscape,
};

// The interface's orientation (a screen's preferred one for presentation, the status bar's).
enum class InterfaceOrientation { unknown, portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

enum PopoverArrowDirection : unsigned { arrowUp = 1, arrowDown = 2, arrowLeft = 4, arrowRight = 8, arrowAny = 15 };

// Where a popover (or an action sheet on a tablet) points.
struct PopoverPresentation {
    std::weak_ptr<View> sourceView;
    Rect sourceRect;
    std::weak_ptr<BarButtonItem> barButtonItem;
    unsigned permittedArrowDirections = arrowAny;
};

class UI_EXPORT ViewController : public std::enable_shared_from_this<ViewController> {
public:
    enum class Appearance { disappeared, appearing, appeared, disappearing };
    using Completion = std::function<void()>;

    ViewController();
    // Loads its view from the layout builder registered under `nibName`.
    explicit ViewController(std::string nibName);
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    virtual std::string className() const;

    // -- View --
    // Loads the view on first access.
    const std::shared_ptr<View>& view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { (void)view(); }
    void setView(std::shared_ptr<View> v);
    const std::string& nibName() const { return nibName_; }

    // -- Life cycle (override; base versions do nothing) --
    // Default: the registered layout builder of nibName (outlets connected), else a plain view.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void traitCollectionDidChange(const TraitCollection& previous) { (void)previous; }
    virtual void willMoveToParent(ViewController* parent) { (void)parent; }
    virtual void didMoveToParent(ViewController* parent) { (void)parent; }

    Appearance appearance() const { return appearance_; }
    bool isVisible() const { return appearance_ == Appearance::appeared || appearance_ == Appearance::appearing; }
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    bool isMovingToParent() const { return movingToParent_; }
    bool isMovingFromParent() const { return movingFromParent_; }

    // For containers: calls will appear/disappear (once per change) here and
    // on the visible children; end calls did appear/disappear.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    // Lays out the view tree, calling the will/did layout hooks.
    void layoutViewIfNeeded();

    // -- Containment --
    // addChild calls willMoveToParent; the container calls didMoveToParent.
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
    // The nearest navigation / tab bar controller up the parent chain.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;

    // -- Items --
    const std::optional<std::string>& title() const { return title_; }
    // Also the navigation item's title (as on the platform).
    void setTitle(std::optional<std::string> t);
    NavigationItem& navigationItem();
    std::shared_ptr<NavigationItem> navigationItemPtr();
    TabBarItem& tabBarItem();
    void setTabBarItem(std::shared_ptr<TabBarItem> item);
    bool hidesBottomBarWhenPushed = false;

    // -- Presentation --
    // Presents from the root of this controller's parent chain. Presenting
    // while that controller already presents (or is mid-transition) is logged
    // and ignored, as the platform does; the completion is not called.
    void present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion = {});
    // Dismisses what this controller presents, or else this controller (or
    // its nearest presented ancestor) from its presenter.
    void dismiss(bool animated, Completion completion = {});
    std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
    ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::automatic;
    ModalTransitionStyle modalTransitionStyle = ModalTransitionStyle::coverVertical;
    bool isModalInPresentation = false;
    std::weak_ptr<ViewControllerTransitioningDelegate> transitioningDelegate;
    PopoverPresentation& popoverPresentationController() { return popover_; }
    bool definesPresentationContext = false;
    // Whether presenting in this style takes the presenter off screen.
    static bool coversPresenter(ModalPresentationStyle style);

    // -- Environment --
    UserInterfaceStyle overrideUserInterfaceStyle = UserInterfaceStyle::unspecified;
    TraitCollection traitCollection() const;
    virtual unsigned supportedInterfaceOrientations() const;
    virtual bool shouldAutorotate() const { return true; }
    virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const { return InterfaceOrientation::portrait; }
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarUpdates_; }
    int statusBarAppearanceUpdates() const { return statusBarUpdates_; }
    // Added to the root view's safe-area insets (what the screen draws over
    // its own content, say); changes show at the next layout pass.
    EdgeInsets additionalSafeAreaInsets;
    // The root view's side margins are at least the system's: 16 points, 20
    // where the width is regular.
    bool viewRespectsSystemMinimumLayoutMargins = true;
    DirectionalEdgeInsets systemMinimumLayoutMargins() const;

protected:
    // The children whose appearance follows this controller's (default: those
    // whose view is inside this view).
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const;
    // A transition of this controller is running (containers refuse to start another).
    bool transitionInProgress_ = false;
    friend class NavigationController;
    friend class TabBarController;
    friend class Window;

private:
    void setParent(ViewController* parent);
    std::shared_ptr<ViewController> presentationHost();

    std::string nibName_;
    std::shared_ptr<View> view_;
    bool loading_ = false;
    Appearance appearance_ = Appearance::disappeared;
    bool appearanceAnimated_ = false;
    bool beingPresented_ = false, beingDismissed_ = false, movingToParent_ = false, movingFromParent_ = false;
    std::vector<std::shared_ptr<ViewController>> children_;
    std::weak_ptr<ViewController> parent_;
    std::optional<std::string> title_;
    std::shared_ptr<NavigationItem> navigationItem_;
    std::shared_ptr<TabBarItem> tabBarItem_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    PopoverPresentation popover_;
    bool presentationInProgress_ = false;
    int statusBarUpdates_ = 0;
};

using ViewControllerPtr = std::shared_ptr<ViewController>;

} // namespace ui
