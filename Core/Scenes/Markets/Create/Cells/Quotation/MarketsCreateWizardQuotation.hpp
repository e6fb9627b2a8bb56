#pragma once
// The quotation market's cells' models: the purchases rule (free or fixed,
// with per-team numbers), the players' availability, and the two screens of
// per-team purchases (the list of customised teams and the team search).
// The list works on a copy of the per-team entries and commits it to the
// wizard as one `setPurchases` every time its screen disappears.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsActionRelay.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSearchController.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSearchListCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSearchViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSelectionAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSelectionListCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSelectionsListController.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSelectionsListViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardPlayersAvailabilityCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardPlayersAvailabilityCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardPurchasesCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardPurchasesCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
} // namespace ui

namespace drovo {

class BodyMedium;
class MarketsCreateWizardSelectionPopupCellTextField;
struct MarketsTeam;

} // namespace drovo
