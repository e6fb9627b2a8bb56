#pragma once
// The competitions screen: the league's running, scheduled and finished
// competitions in three swipe tabs, each a competitions list with its
// administration menu; the bar's archive button opens the archived ones and,
// for administrators, its create button the league's web page for a new
// competition. Its layout is the file "CompetitionsController".
#include <memory>
#include <vector>

#include "Core/Scenes/Calendar/Competitions/CompetitionsViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace ui {
class BarButtonItem;
}

namespace drovo {

class CompetitionsListController;

class CORE_EXPORT CompetitionsController : public BaseXIBController, public ui::TabSwipeDelegate {
public:
    static constexpr const char* typeName = "CompetitionsController";
    CompetitionsController();
    ~CompetitionsController() override;

    std::weak_ptr<ui::View> tabsView;
    std::shared_ptr<ui::BarButtonItem> archiveButton;
    std::shared_ptr<ui::BarButtonItem> createButton;
    std::shared_ptr<CompetitionsViewModel> viewModel;

    // Running, scheduled and finished, made on first use.
    const std::vector<std::shared_ptr<CompetitionsListController>>& controllers();
    std::shared_ptr<ui::TabSwipeController> tabs() const { return tabs_; }

    void viewDidLoad() override;
    void bindViewModel();
    void setupNavigationBar();
    void setupTabs();

    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override;

    static void registerLayout();

private:
    std::vector<std::shared_ptr<CompetitionsListController>> controllers_;
    std::shared_ptr<ui::TabSwipeController> tabs_;
};

} // namespace drovo
