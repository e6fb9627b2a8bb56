#pragma once
// A market's movements tab: two swipe tabs over the kind's two lists (its
// movements, then the players released in it). It loads nothing itself. On a
// phone the tabs are built once the view has loaded, half the screen wide
// each; on a tablet at the first layout pass, half the container's width.
#include <memory>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class TabSwipeController;
class View;
} // namespace ui

namespace drovo {

class CORE_EXPORT MarketsPlayMovementsContainerController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayMovementsContainerController";

    explicit MarketsPlayMovementsContainerController(std::vector<std::shared_ptr<ui::ViewController>> controllers);
    // Tabs of other titles (the keys' texts are looked up when the tabs are built).
    MarketsPlayMovementsContainerController(std::vector<std::shared_ptr<ui::ViewController>> controllers,
                                            std::vector<std::string> titleKeys);
    ~MarketsPlayMovementsContainerController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    // Once; nothing on a device that is neither a phone nor a tablet.
    virtual void setupTabs();
    // Both segments half the container's width, the strip as wide (after a size change).
    virtual void resizeTabs();

    std::shared_ptr<ui::View> tabContainerView;
    const std::vector<std::shared_ptr<ui::ViewController>> controllers;
    const std::vector<std::string> titleKeys;
    std::shared_ptr<ui::TabSwipeController> tabSwipeItem;
    bool hasLoadedTabs = false;

private:
    class TabsLink;
    std::shared_ptr<TabsLink> tabsLink_;
};

} // namespace drovo
