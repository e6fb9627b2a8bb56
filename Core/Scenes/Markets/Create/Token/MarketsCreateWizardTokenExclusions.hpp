#pragma once
// The token market's excluded players: the wizard cell's state (a switch, two
// exclusive threshold boxes with their fields, the count of players excluded
// one by one), the list of those players, and its search. List and search
// share one relay of chosen players; the list hands them to the wizard each
// time its screen disappears, keeping the thresholds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayerSelectionListCell.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSearchController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSearchListCell.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListViewModel.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersToExcludeCell.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersToExcludeCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
class Switch;
} // namespace ui
