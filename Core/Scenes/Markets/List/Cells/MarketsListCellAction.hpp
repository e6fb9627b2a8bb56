#pragma once
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// An administrator's actions on one market of the list, the market they
// apply to, and the use case that runs them: restart and pause at once;
// close, cancel and delete after a confirmation popup; modify by fetching
// the market's record and opening it in the creation wizard.
enum class MarketsListCellAction { modifyMarket, restartMarket, pauseMarket, closeMarket, cancelMarket, deleteMarket };

// The localised menu title (close has its own for hidden releases).
CORE_EXPORT std::string title(MarketsListCellAction action, MarketsType marketType);
// The menu entry's system symbol.
CORE_EXPORT std::string systemImageName(MarketsListCellAction action, MarketsType marketType);
// Close and delete show as destructive entries.
CORE_EXPORT bool isDestructive(MarketsListCellAction action);

} // namespace drovo
