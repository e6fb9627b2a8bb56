#pragma once
// A developer's list of opponent-notification records, grouped by league
// (in the order the leagues first appear, the current league's first); a
// row opens the record's detail. Texts are literal Italian. No menu of the
// application opens it: the detail screen does.
#include <memory>
#include <vector>

#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsListData.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewController.hpp"

namespace drovo {

class OpponentNotificationObject;

class CORE_EXPORT DebugMenuOpponentNotificationsListController : public ui::TableViewController {
public:
    static constexpr const char* cellIdentifier = "Cell";

    explicit DebugMenuOpponentNotificationsListController(std::vector<std::shared_ptr<OpponentNotificationObject>> notifications);
    ~DebugMenuOpponentNotificationsListController() override;

    const std::vector<std::shared_ptr<OpponentNotificationObject>>& notifications() const { return notifications_; }
    const std::vector<DebugMenuOpponentNotificationsListData>& dataSource() const { return dataSource_; }

    // Run once, when the view has loaded.
    virtual void buildDataSource();

    void viewDidLoad() override;
    void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

private:
    // The table's rows and league titles.
    struct Rows;
    std::vector<std::shared_ptr<OpponentNotificationObject>> notifications_;
    std::vector<DebugMenuOpponentNotificationsListData> dataSource_;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
