/*
 * Fits the shared bid purchase model to the sealed-bid market. The template arguments choose the
 * market item, the repository, the use case, the state and the relay for offer results, and the
 * constructor brings in the objects to work with.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPurchase.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRecords.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// These types appear in this header only behind shared_ptr or as a template argument, so
// declarations are enough here.
class MarketsLeagueRepository;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlaySealedBidPurchaseRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlaySealedBidPurchaseViewModel
    : public MarketsPlayBidPurchaseModelOf<MarketsPlaySealedBidItem, MarketsPlaySealedBidPurchaseRepository,
                                           MarketsPlaySealedBidPurchaseUseCase, MarketsPlaySealedBidState,
                                           MarketsPlaySealedBidOfferResultRelay> {
public:
    // The market comes as a BehaviorRelay, which gives a new subscriber the current item at once
    // and later changes after it. The offer screen's model differs: it takes a plain item, fixed
    // at the moment of opening.
    MarketsPlaySealedBidPurchaseViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
                                          std::shared_ptr<MarketsPlaySealedBidPurchaseRepository> repository,
                                          std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                          std::shared_ptr<MarketsPlaySealedBidPurchaseUseCase> useCase,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                          MarketsPlaySealedBidRouter router);

private:
    // Only declared here and private, so its fields can change without touching the code that
    // includes this header.
    struct State;
};

} // namespace drovo
