#pragma once
// The running list the kinds share (auctions, offers), reloaded by the kind.
#include <functional>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

namespace ui {
class TableViewDataSource;
class TableViewDelegate;
} // namespace ui

namespace drovo {

// The list's screen: the kind brings its reload and the application's
// notification that tells it came back. The navigation bar hides on a phone;
// the list's end keeps 30 points above the home indicator.
class CORE_EXPORT MarketsPlayKindRunningListController : public BaseViewController {
public:
    ~MarketsPlayKindRunningListController() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindInputs() override;

    // Named after the screen; the table on the background colour.
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    // Attached to the table only while the market can be reloaded.
    const std::shared_ptr<ui::RefreshControl> refreshControl;

protected:
    MarketsPlayKindRunningListController(const char* typeName, std::function<void()> reload, std::string comeBack);
    // The root on the background colour; `place` lays out the kind's views and the table, the empty state goes over it.
    void loadRunningList(const std::function<void(ui::View& root)>& place);
    // Rows of automatic height (88 estimated), the info row and the section header registered, the table's
    // source and delegate, the pull's tint.
    void prepareRunningList(const std::shared_ptr<ui::TableViewDataSource>& source,
                            const std::shared_ptr<ui::TableViewDelegate>& delegate);
    // A section's header in the shared look.
    static std::shared_ptr<ui::View> runningListHeader(ui::TableView& table, const std::string& title);

private:
    const char* const typeName_;
    const std::function<void()> reload_;
    const std::string comeBack_;
    fnd::NotificationCenter::ObserverToken cameBack_;
};

} // namespace drovo
