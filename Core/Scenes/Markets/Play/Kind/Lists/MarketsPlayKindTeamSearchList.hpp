#pragma once
// A kind's movements list of its own rows (the trades' cards, the token's
// purchases) with a search of the division's fantasy teams: the first page
// at every appearance, further pages at the bottom of the table (one ask at a
// time), the found teams in place of the rows while a search finds some (3
// characters or more), and a chosen team's first page asked behind the
// overlay, whose answer opens the team's page. The kind brings its requests,
// its rows and their cell; the rest is here. Everything runs on the main
// thread; only the latest request of each kind is answered.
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
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindDeletion.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListChannels.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchPolicy.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchRow.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchSectionType.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamPageViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchListController.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchScreen.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindDeletionPolicy.hpp"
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
