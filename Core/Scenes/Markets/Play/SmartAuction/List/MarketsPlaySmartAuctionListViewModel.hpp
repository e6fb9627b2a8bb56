/*
 * Splits the running list's model into relays the screen writes and drivers it reads, and joins
 * the two again by inheritance, so that a screen holds one object for both directions. The model's
 * private state sits behind a pointer, apart from these channels.
 */
#pragma once
// The model of the smart auction's running list.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListRefresher.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

using MarketsPlaySmartAuctionListToast = std::pair<ToastView::ToastType, std::string>;

struct MarketsPlaysmartAuctionListViewModelInput {
    rx::PublishRelay<std::string> addAuctionToFavourites;
    MarketsPlaySmartAuctionRaiseCompletionRelay completeRelay;
    rx::PublishRelay<std::string> removeAuctionFromFavourites;
    rx::PublishRelay<rx::Void> refreshData;
    // Starts with no text and replays its latest value, so a subscriber has a search state at
    // once; the publish relays here drop what is sent before anyone subscribes.
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};
    rx::PublishRelay<std::string> selectedAuction;
};

struct MarketsPlaysmartAuctionListViewModelOutput {
    rx::Driver<std::string> clock;
    rx::Driver<std::vector<MarketsPlaySmartAuctionListSection>> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    rx::Driver<bool> isClockHidden;
    rx::Driver<bool> isRefreshing;
    rx::Driver<bool> isRefreshControlEnabled;
    rx::Driver<bool> showActivityIndicator;
    // Optional, so that "no toast" is a value that can be sent too.
    rx::Driver<std::optional<MarketsPlaySmartAuctionListToast>> toastMessage;
};

// What the list's model works with: its use cases.
using MarketsPlaysmartAuctionListViewModelDependencies = MarketsPlaySmartAuctionListUseCases;

class CORE_EXPORT MarketsPlaySmartAuctionListViewModel : public MarketsPlaysmartAuctionListViewModelInput,
                                                         public MarketsPlaysmartAuctionListViewModelOutput {
public:
    MarketsPlaySmartAuctionListViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                         std::shared_ptr<MarketsPlaySmartAuctionListRefresher> refresher,
                                         ui::StrongRouter<MarketsPlaySmartAuctionRoute> router,
                                         std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases);
    // Not virtual, and neither are the destructors of the two base structs: own the model as this
    // type and never delete it through a pointer to its inputs or outputs.
    ~MarketsPlaySmartAuctionListViewModel();

    struct Impl;

private:
    // A member of the derived class, so this reference is released before the inherited relays and
    // drivers are destroyed.
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
