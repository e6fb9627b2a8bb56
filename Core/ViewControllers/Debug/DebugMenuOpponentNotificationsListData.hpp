#pragma once
// The sections of the developer list of opponent-notification records: one
// per league, one row per record.
#include <string>
#include <vector>

namespace drovo {

struct DebugMenuOpponentNotificationsListItem {
    std::string competitionName;
    std::string teams;
    std::string notificationObjectId;
    bool operator==(const DebugMenuOpponentNotificationsListItem&) const = default;
};

// A section of the table's sectioned source (its rows are `items`).
struct DebugMenuOpponentNotificationsListData {
    using ItemType = DebugMenuOpponentNotificationsListItem;
    std::string leagueName;
    std::vector<DebugMenuOpponentNotificationsListItem> items;
    bool operator==(const DebugMenuOpponentNotificationsListData&) const = default;
};

} // namespace drovo
