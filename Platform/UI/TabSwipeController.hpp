#pragma once
// The tab-swiping container: a strip of titled tabs above pages. A person
// taps a tab or swipes the pages; the container asks its delegate for the
// page of a tab the first time that tab shows, keeps it as a child, and
// reports the current index. It is inserted into a root controller with the
// view that receives it.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TabSwipeBar.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

class TabSwipeController;

class UI_EXPORT TabSwipeDelegate {
public:
    virtual ~TabSwipeDelegate() = default;
    // The page of a tab, asked once per tab.
    virtual std::shared_ptr<ViewController> viewControllerAt(TabSwipeController&, std::size_t index) = 0;
    virtual void willMoveAt(TabSwipeController&, std::size_t index) { (void)index; }
    virtual void didMoveAt(TabSwipeController&, std::size_t index) { (void)index; }
};

enum class TabSwipeDirection { next, previous };

class UI_EXPORT TabSwipeController : public ViewController {
public:
    static constexpr double defaultBarHeight = 40;

    // The delegate is held weakly (it is usually the root that owns this).
    static std::shared_ptr<TabSwipeController> create(std::vector<std::string> items,
                                                      const std::shared_ptr<TabSwipeDelegate>& delegate);
    ~TabSwipeController() override;

    const std::vector<std::string>& items() const { return items_; }
    std::weak_ptr<TabSwipeDelegate> delegate;

    // Becomes a child of `root`, its view filling `targetView` (root's view when null).
    void insertIntoRootViewController(const std::shared_ptr<ViewController>& root,
                                      const std::shared_ptr<View>& targetView = nullptr);

    // -- The strip --
    const std::shared_ptr<TabSwipeBar>& segmentedControl() const { return bar_; }
    // The strip's own scroll view (its scrolling can be switched off).
    const std::shared_ptr<ScrollView>& toolbarScrollView() const { return strip_; }
    // The pages' scroll view: swipes need its scrolling on.
    const std::shared_ptr<ScrollView>& pagesScrollView() const { return pages_; }
    double tabBarHeight() const { return barHeight_; }
    void setTabBarHeight(double height);
    void setIndicatorColor(const Color& color) { bar_->indicatorColor = color; }
    void setNormalColor(const Color& color, std::optional<Font> font = std::nullopt);
    void setSelectedColor(const Color& color, std::optional<Font> font = std::nullopt);

    // -- Pages --
    std::size_t currentIndex() const { return current_; }
    // The current index now, then every change.
    rx::Observable<std::size_t> currentIndexStream() const { return index_.asObservable(); }
    // The program's change; false for an index out of range or a tab whose page the delegate does not give.
    bool setCurrentTabIndex(std::size_t index, bool animated = false);
    // A person's tap on a tab.
    bool selectTab(std::size_t index);
    // A person's swipe to the next or previous page.
    bool swipe(TabSwipeDirection direction);
    // The page of a tab once it has been shown, else null.
    std::shared_ptr<ViewController> viewControllerAt(std::size_t index) const;
    std::shared_ptr<ViewController> currentViewController() const { return viewControllerAt(current_); }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    TabSwipeController(std::vector<std::string> items);
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    bool moveTo(std::size_t index);
    void layoutTabs();
    std::vector<std::string> items_;
    std::vector<std::shared_ptr<ViewController>> controllers_;
    std::shared_ptr<TabSwipeBar> bar_;
    std::shared_ptr<ScrollView> strip_, pages_;
    double barHeight_ = defaultBarHeight;
    std::size_t current_ = 0;
    bool shown_ = false;
    rx::BehaviorRelay<std::size_t> index_{0};
};

} // namespace ui
