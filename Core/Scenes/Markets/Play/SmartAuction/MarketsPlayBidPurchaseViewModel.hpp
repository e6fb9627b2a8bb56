#pragma once
// What the free agents tab reads of its model (main thread, the latest value replayed).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayGenericPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayBidPurchaseViewModel {
public:
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    virtual ~MarketsPlayBidPurchaseViewModel();

    // Inputs.
    virtual rx::PublishRelay<bool>& isOnScreen() const = 0;
    virtual rx::PublishRelay<rx::Void>& refreshData() const = 0;
    virtual rx::PublishRelay<MarketsPlayGenericPurchaseCellViewModel>& selectedCell() const = 0;
    // Outputs.
    virtual rx::Observable<bool> areFiltersHidden() const = 0;
    virtual rx::Observable<std::vector<MarketsPlayGenericPurchaseCellViewModel>> dataSource() const = 0;
    virtual rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const = 0;
    virtual rx::Observable<bool> showActivityIndicator() const = 0;
    virtual rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const = 0;
    virtual rx::Observable<Toast> toastMessage() const = 0;
};

} // namespace drovo
