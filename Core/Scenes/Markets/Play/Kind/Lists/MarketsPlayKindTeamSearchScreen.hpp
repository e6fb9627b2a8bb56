#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchRow.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class TableViewCell;
} // namespace ui

namespace drovo {

// What a kind's list screen states of itself. The search list's layout is
// built in code (views named "<outletPrefix>.<outlet>").
struct MarketsPlayKindTeamSearchScreen {
    const char* typeName = "";
    std::string outletPrefix;
    std::optional<std::string> screenName;
    // The root's and the table's colour.
    const char* background = "surface";
    double movementHeight = 96;
    // How long the typed text settles before the list hears it (none: at once).
    std::chrono::milliseconds debounce{0};
    // The list lies on the bar's own fill: the bar and its box take the rows' white, and the bar is set
    // across its whole container at each layout pass.
    bool barOnRows = false;
    // The list's end clears the tab bar (the home indicator's inset and 90
    // more) rather than keeping 40 points.
    bool clearsTabBar = false;
    std::function<void(ui::TableView&)> registerMovementCell;
    std::function<std::shared_ptr<ui::TableViewCell>(ui::TableView&, ui::IndexPath, const MarketsPlayKindSearchRow&)>
        movementCell;
};

} // namespace drovo
