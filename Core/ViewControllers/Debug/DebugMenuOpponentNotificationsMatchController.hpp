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
    DebugMenuOpponentNotificationsMatchController(std::shared_ptr<const OpponentNotificationObject> object,
                                                  bool showMore = false);
    ~DebugMenuOpponentNotificationsMatchController() override;

    bool showMore() const { return showMore_; }
    const std::shared_ptr<const OpponentNotificationObject>& object() const { return object_; }

    void viewDidLoad() override;
    void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

private:
    // The record's topics under its header, and the row to the other records.
    struct Rows;
    std::shared_ptr<const OpponentNotificationObject> object_;
    bool showMore_;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
