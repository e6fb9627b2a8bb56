#pragma once
// A running market on a tablet: the market's tab bar screen embedded with its
// own bar hidden, under a toolbar of up to five items (the markets list's
// item views) that select its tabs, after a back button; the navigation bar
// is hidden too.
#include <memory>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class StackView;
class TabBarController;
class TabBarItem;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class MarketsListToolbarItem;

class MarketsPlayTabletToolBarDelegate {
public:
    virtual ~MarketsPlayTabletToolBarDelegate() = default;
    virtual void didSelectItem(int index) = 0;
};

class CORE_EXPORT MarketsPlayTabletToolBar : public ui::View {
public:
    explicit MarketsPlayTabletToolBar(ui::Rect frame = {0, 0, 820, 64});
    // The tap recogniser on the toolbar; once the view is owned.
    void setUp();
    // Each tab item's title ("-" without one) and image, its item shown; the
    // selected item marked. Items past the fifth have no view.
    void configure(const std::vector<std::shared_ptr<ui::TabBarItem>>& tabItems);
    // The item under the tap (in the toolbar's coordinates) becomes the selection.
    void tapRecognized(ui::Point location);
    void layoutSubviews() override;

    int selectedItem() const { return selectedItem_; }
    // Within the items and another than the current one: the items redrawn
    // and the delegate told; otherwise nothing.
    void setSelectedItem(int index);
    const std::vector<std::shared_ptr<MarketsListToolbarItem>>& items() const { return items_; }

    std::shared_ptr<ui::StackView> stackView;
    std::shared_ptr<MarketsListToolbarItem> firstItem, secondItem, thirdItem, fourthItem, fifthItem;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    std::weak_ptr<MarketsPlayTabletToolBarDelegate> delegate;

private:
    std::vector<std::shared_ptr<MarketsListToolbarItem>> items_;
    int selectedItem_ = 0;
};

class CORE_EXPORT MarketsPlayTabletContainerController : public BaseXIBController,
                                                         public MarketsPlayTabletToolBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayTabletContainerController";
    explicit MarketsPlayTabletContainerController(std::shared_ptr<ui::TabBarController> tabBarContentController);
    ~MarketsPlayTabletContainerController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didSelectItem(int index) override;
    static void registerLayout();

    std::weak_ptr<ui::View> tabBarControllerContainer;
    std::weak_ptr<MarketsPlayTabletToolBar> toolBar;
    // Before the toolbar: the way out of the market, the navigation bar being hidden.
    std::weak_ptr<ui::Button> backButton;
    const std::shared_ptr<ui::TabBarController> tabBarContentController;
};

} // namespace drovo
