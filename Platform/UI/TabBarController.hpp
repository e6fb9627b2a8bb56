#pragma once
// Tabs of controllers. A person's tap on a tab (selectTab) asks the weak
// delegate's shouldSelect, also for the tab already selected, as the platform
// does; a tap on the selected tab of a navigation stack pops it to its root.
// Setting the selected index in code asks nothing.
#include <memory>
#include <vector>

#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/Transitioning.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

class TabBarController;

class UI_EXPORT TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool shouldSelect(TabBarController&, ViewController&) { return true; }
    virtual void didSelect(TabBarController&, ViewController&) {}
    virtual std::shared_ptr<AnimatedTransitioning> animationController(TabBarController&, ViewController& from,
                                                                       ViewController& to) {
        (void)from;
        (void)to;
        return nullptr;
    }
};

class UI_EXPORT TabBarController : public ViewController {
public:
    static constexpr std::size_t noSelection = static_cast<std::size_t>(-1);
    TabBarController() = default;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return controllers_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    std::size_t selectedIndex() const { return selected_; }
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& vc);
    std::weak_ptr<TabBarControllerDelegate> delegate;
    const std::shared_ptr<TabBar>& tabBar();
    // Installs another bar (a subclass) in place of the default one, keeping
    // the items and the selection; before or after the view has loaded.
    void setTabBar(std::shared_ptr<TabBar> bar);
    // A person's tap on tab `index`. False when refused, disabled or out of range.
    bool selectTab(std::size_t index);

    void loadView() override;
    unsigned supportedInterfaceOrientations() const override;

protected:
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

public:
    // Places the bar (its items above the home indicator) and the selected
    // screen: the whole view under a translucent bar, the room an opaque one leaves.
    void layoutContent();
    // Whether the bar was shown, hidden or made opaque since the last layout.
    bool contentLayoutChanged() const;

private:
    Rect contentFrame();
    void show(std::size_t index, bool askedByPerson);
    void syncItems();

    std::vector<std::shared_ptr<ViewController>> controllers_;
    std::size_t selected_ = noSelection;
    std::shared_ptr<TabBar> tabBar_;
    struct LaidOut {
        bool barHidden = false, barTranslucent = false;
        bool operator==(const LaidOut&) const = default;
    };
    LaidOut laidOut_;
};

using TabBarControllerPtr = std::shared_ptr<TabBarController>;

} // namespace ui
