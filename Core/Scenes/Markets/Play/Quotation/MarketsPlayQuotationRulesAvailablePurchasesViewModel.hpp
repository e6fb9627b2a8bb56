/*
 * Connects the look-up screen to its use cases and router. Search text and the tapped team enter
 * through public relays, while rows, the empty state, the activity flag and toasts leave as
 * observables.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesViewModel {
public:
    using Rows = std::vector<MarketsPlayQuotationRulesAvailablePurchasesCellViewModel>;
    MarketsPlayQuotationRulesAvailablePurchasesViewModel(MarketsPlayQuotationItem item,
                                                         MarketsPlayQuotationRulesAvailablePurchasesUseCases useCases,
                                                         ui::WeakRouter<MarketsPlayQuotationRoute> router);
    ~MarketsPlayQuotationRulesAvailablePurchasesViewModel();

    // Inputs.
    const rx::PublishRelay<std::optional<std::string>> searchText;
    // Publish relays do not replay, so an id accepted before anyone subscribes is lost.
    const rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs (replaying their latest value).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> showFullScreenActivityIndicator() const;
    rx::Observable<MarketsPlayQuotationAvailablePurchasesToast> toastMessage() const;

    // A const copy held for the view model's lifetime; later changes to the market elsewhere do
    // not reach it.
    const MarketsPlayQuotationItem item;
    const MarketsPlayQuotationRulesAvailablePurchasesUseCases useCases;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    // Declared last so that it is destroyed first: its subscriptions end before the outputs, use
    // cases and relays above are released.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
