#pragma once
// The league's hall of fame: two swipeable tabs, the seasons and the
// palmares, both made with the screen; administrators get a bar button that
// opens the site's honour-list editor, and closing it reloads both tabs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class TabSwipeController;
class TabSwipeDelegate;
} // namespace ui

namespace drovo {

struct Skin;

class CORE_EXPORT HonoursListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "HonoursListController";

    HonoursListController();
    ~HonoursListController() override;

    std::weak_ptr<ui::View> carbonView;
    // The seasons tab, then the palmares tab.
    std::vector<std::shared_ptr<BaseXIBController>> controllers;
    std::shared_ptr<ui::TabSwipeController> tabs;

    std::optional<std::string> screenName() const override { return "halloffame"; }
    void loadView() override;
    void viewDidLoad() override;

    void setupNavigationBar();
    void setupTabs();
    void addHonourListButtonPressed();
    void openHonourListEditor();
    // What closing the editor does: both tabs load again.
    void reloadTabs();

    // The strip's look.
    static Skin tabSkin();

private:
    std::shared_ptr<ui::TabSwipeDelegate> tabsLink_;
};

} // namespace drovo
