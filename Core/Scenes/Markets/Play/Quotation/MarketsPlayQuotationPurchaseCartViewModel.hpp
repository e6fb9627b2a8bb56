/*
 * Holds the streams and collaborators behind the quotation cart. A screen pushes removed player
 * ids and purchase taps into the two inputs, while the item and the selection arrive as relays
 * supplied at construction.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Forward declarations are enough here because the class holds both types only through
// `shared_ptr`.
class MarketsPlayQuotationPurchaseCartRepository;
class MarketsPlayRefreshFantaTeamsUseCase;

class CORE_EXPORT MarketsPlayQuotationPurchaseCartViewModel
    : public MarketsPlayKindCartModel<MarketsPlayQuotationPurchaseCartCellViewModel> {
public:
    MarketsPlayQuotationPurchaseCartViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay, bool isVelandra,
                                              rx::BehaviorRelay<MarketsPlayQuotationSelection> selectedPlayers,
                                              std::shared_ptr<MarketsPlayQuotationPurchaseCartRepository> repository,
                                              std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase);
    ~MarketsPlayQuotationPurchaseCartViewModel();

    // Inputs.
    const rx::PublishRelay<std::int64_t> removedPlayer;
    const rx::PublishRelay<rx::Void> purchaseButtonTapped;

    const bool isVelandra;
    // `const` fixes which relay is held, not its value: `accept` can be called on a const relay,
    // so new items can still be published through it.
    const rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay;
    const std::shared_ptr<MarketsPlayQuotationPurchaseCartRepository> repository;
    const rx::BehaviorRelay<MarketsPlayQuotationSelection> selectedPlayers;

private:
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams_;
    // Declared last, so it is destroyed first: the subscriptions it holds end while the relays and
    // the repository above still exist.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
