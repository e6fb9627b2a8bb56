#pragma once
// What the token market's two purchase lists share: who bought whom on which
// matchday (what a deletion sends), the rows made of a page of purchase
// records joined with the stored players and the league's teams, the row
// model, the bundle of repositories and router the lists read, and the paged
// repository over the purchases endpoints. The repository lives and is used
// on the main thread; its requests run on a utility queue and answer on main.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/DefaultMarketsPlayTokenMovementsListNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenTeamMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenTeamMovementsListHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenTeamMovementsListViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTokenDeleteMovementService;
class MarketsPlayTokenMovementsService;
class MarketsPlayTokenTeamMovementsListHeader;
struct MarketsPlayTokenMovementsResponse;
struct MarketsPlayTokenRoute;

// A purchase's row holds a MarketsPlayTokenMovementCellViewModel.
using MarketsPlayTokenMovementsListSectionType = MarketsPlayKindSearchSectionType;
using MarketsPlayTokenMovementsListCellType = MarketsPlayKindSearchRow;

} // namespace drovo
