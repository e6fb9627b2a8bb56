#pragma once
// The live auction's two team choices: the participants (several teams of
// the division, 4 to 14 of them) and the auction manager (one team or none).
// Each wizard cell shows the current choice and opens its list; each list
// keeps its choice to itself and hands it to the wizard when its screen goes
// away (a second tap on the chosen manager clears it).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardAuctionManagerCell.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardAuctionManagerCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardAuctionManagerListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardAuctionManagerListViewModel.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsCell.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListCell.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListViewModel.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardTeamsListCell.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardAuctionManagerListCell : public MarketsCreateWizardTeamsListCell {
public:
    static constexpr const char* typeName = "MarketsCreateWizardAuctionManagerListCell";
    MarketsCreateWizardAuctionManagerListCell() : MarketsCreateWizardTeamsListCell(typeName) {}
};

} // namespace drovo
