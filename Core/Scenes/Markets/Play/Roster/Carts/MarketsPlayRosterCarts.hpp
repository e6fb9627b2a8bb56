#pragma once
// The roster market's two carts of typed amounts (Kind/Cart/MarketsPlayKindAmountCart.hpp), over the selection
// of the list that opened them: a cost per free agent, or a release value per roster player (typed, or for
// everybody at once by a preset), the team's roster projected in the summary strip.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterAmountField.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCartController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCartToast.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCartValues.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartActions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterReleaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterReleaseCartPreset.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterReleaseCartSetValueCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterReleaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Font;
} // namespace ui

namespace drovo {

class MarketsPlayRosterCartRepository;
struct MarketsRosterCartRoster;

template <class Player>
struct MarketsRosterCartKind;

} // namespace drovo
