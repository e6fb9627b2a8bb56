#pragma once
// The rounds pages of smart auctions and sealed bids: the forms that add a
// round (a proposed date, the round's roles, create) and the lists of the
// rounds added so far (latest end first, a locked row for a round the
// started market already had, a counter against the most rounds a market may
// have), and the role selector the forms open. Lists are values built anew
// at every change of the page: a row only sends its removal, and the wizard
// builds the list again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewRoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewSealedBidRoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewSealedBidRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListEmptyCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListItemCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListRow.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListEmptyCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListItemCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListItemCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorController.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class DatePicker;
class TableViewDataSource;
} // namespace ui

namespace drovo {

class PrimaryLargeButton;
using MarketsCreateWizardRoundsListItemCellType =
    MarketsCreateWizardRoundsListRow<MarketsCreateWizardRoundsListItemCellViewModel>;
using MarketsCreateWizardSealedBidRoundsListItemCellType =
    MarketsCreateWizardRoundsListRow<MarketsCreateWizardSealedBidRoundsListItemCellViewModel>;

} // namespace drovo
