#pragma once
// A page view controller: shows one page (a child controller) at a time;
// a person's swipe asks the data source for the page before or after the
// current one and tells the delegate of the transition. The program sets
// pages with a direction. Animated changes finish (delegate, completion,
// did-appear calls) after the default duration on the dispatcher clock.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/UI/ViewController.hpp"

namespace ui {

class PageViewController;

enum class PageViewControllerTransitionStyle { pageCurl, scroll };
enum class PageViewControllerNavigationOrientation { horizontal, vertical };
enum class PageViewControllerNavigationDirection { forward, reverse };

class UI_EXPORT PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;
    // Null: there is no page on that side.
    virtual std::shared_ptr<ViewController> viewControllerBefore(PageViewController&, ViewController& current) = 0;
    virtual std::shared_ptr<ViewController> viewControllerAfter(PageViewController&, ViewController& current) = 0;
    // For the page indicator; a count of 0 shows none.
    virtual int presentationCount(PageViewController&) { return 0; }
    virtual int presentationIndex(PageViewController&) { return 0; }
};

class UI_EXPORT PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;
    virtual void willTransitionTo(PageViewController&, const std::vector<std::shared_ptr<ViewController>>& pending) {
        (void)pending;
    }
    virtual void didFinishAnimating(PageViewController&, bool finished,
                                    const std::vector<std::shared_ptr<ViewController>>& previous, bool completed) {
        (void)finished, (void)previous, (void)completed;
    }
};

class UI_EXPORT PageViewController : public ViewController {
public:
    using Direction = PageViewControllerNavigationDirection;
    static constexpr double transitionDuration = 0.35;

    explicit PageViewController(
        PageViewControllerTransitionStyle style = PageViewControllerTransitionStyle::scroll,
        PageViewControllerNavigationOrientation orientation = PageViewControllerNavigationOrientation::horizontal);
    ~PageViewController() override;

    PageViewControllerTransitionStyle transitionStyle() const { return style_; }
    PageViewControllerNavigationOrientation navigationOrientation() const { return orientation_; }
    std::weak_ptr<PageViewControllerDataSource> dataSource;
    std::weak_ptr<PageViewControllerDelegate> delegate;
    // Swipes need it; the program can still set pages.
    bool isScrollEnabled = true;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return pages_; }
    // The program's page change: no delegate calls. Empty lists are refused.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, Direction direction, bool animated,
                            std::function<void(bool)> completion = {});
    // A person's swipe to the next (forward) or previous page; `complete`
    // false lets go half-way, so the page stays. False when there is no page
    // on that side (or swipes are off) and nothing happens.
    bool swipe(Direction direction, bool complete = true);
    bool isTransitioning() const { return transitioning_; }

    void viewDidLoad() override;

protected:
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    void show(std::vector<std::shared_ptr<ViewController>> controllers, bool animated, std::function<void(bool)> done);
    PageViewControllerTransitionStyle style_;
    PageViewControllerNavigationOrientation orientation_;
    std::vector<std::shared_ptr<ViewController>> pages_;
    bool transitioning_ = false;
};

} // namespace ui
