#pragma once
// A developer's view of one opponent-notification record: its match, state
// and agreement in the header, one row per linked topic with the player it
// stands for, and (with `showMore`) a row that lists the other current
// records. Texts are literal Italian.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewController.hpp"

namespace drovo {

class OpponentNotificationObject;

class CORE_EXPORT DebugMenuOpponentNotificationsMatchController : public ui::TableViewController {
public:
    static constexpr const char* cellIdentifier = "Cell";

    // `object`: an immutable snapshot, or none.
    DebugMenuOpponentNotificationsMatchController(std::shared_ptr<const OpponentNotificationObject> object, bool showMore = false);
    ~DebugMenuOpponentNotificationsMatchController() override;

    bool showMore() const { return showMore_; }
    const std::shared_ptr<const OpponentNotificationObject>& object() const { return object_; }

    void viewDidLoad() override;
    int numberOfSections(ui::TableView&) override;
    int numberOfRows(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(ui::TableView&, int section) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

private:
    std::shared_ptr<const OpponentNotificationObject> object_;
    bool showMore_;
};

} // namespace drovo
