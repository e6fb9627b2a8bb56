/*
 * Splits the surface of the running-auctions screen into three interfaces and declares the one
 * class that implements them. The screen pushes taps, search text and refreshes into the input
 * relays, and binds to the output drivers; the third interface exposes what the view model was
 * built with. State and subscriptions sit in a hidden Impl, so a change to the streams leaves this
 * header alone.
 */
#pragma once
// The running auctions ("In corso"): loads on the refresher's signals while
// the market runs in the user's division (only the latest load counts),
// splits the auctions into the followed ones and the others by the device's
// store, filters them by the searched player, shows the server clock, and
// opens the raise flow of a tapped auction after loading its detail and the
// user's roster. A finished raise toasts and reloads.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Forward declarations are enough, as these types appear here just behind references and shared
// pointers. Code that calls into them has to include their own headers.
class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlaySmartAuctionListRefresher;
class MarketsPlaySmartAuctionListUseCases;

using MarketsPlaySmartAuctionListToast = std::pair<ToastView::ToastType, std::string>;

// What the screen and the raise flow may send. The calls return relays to write into; reading one
// has no effect by itself.
class MarketsPlaysmartAuctionListViewModelInput {
public:
    virtual ~MarketsPlaysmartAuctionListViewModelInput() = default;
    // Takes an auction identifier. It has to belong to the list currently loaded, otherwise
    // nothing is stored.
    virtual rx::PublishRelay<std::string> addAuctionToFavourites() const = 0;
    // Written by the raise flow rather than by the screen: done gives a success toast, other
    // reasons an error toast, and both reload the list.
    virtual MarketsPlaySmartAuctionRaiseCompletionRelay completeRelay() const = 0;
    virtual rx::PublishRelay<std::string> removeAuctionFromFavourites() const = 0;
    virtual rx::PublishRelay<rx::Void> refreshData() const = 0;
    // Keeps its last value, so a reload is filtered by the text already typed. nullopt and an
    // empty string have the same effect.
    virtual rx::BehaviorRelay<std::optional<std::string>> searchedText() const = 0;
    virtual rx::PublishRelay<std::string> selectedAuction() const = 0;
};

// What the screen binds to. The streams are independent of each other, so the list, the empty
// message and the clock may change at different moments.
class MarketsPlaysmartAuctionListViewModelOutput {
public:
    virtual ~MarketsPlaysmartAuctionListViewModelOutput() = default;
    virtual rx::Driver<std::string> clock() const = 0;
    // Has no list of its own to give until the first load has succeeded.
    virtual rx::Driver<std::vector<MarketsPlaySmartAuctionListSection>> dataSource() const = 0;
    // Emits before the first load too, so a closed market can be explained at once.
    virtual rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const = 0;
    virtual rx::Driver<bool> isClockHidden() const = 0;
    virtual rx::Driver<bool> isRefreshing() const = 0;
    virtual rx::Driver<bool> isRefreshControlEnabled() const = 0;
    virtual rx::Driver<bool> showActivityIndicator() const = 0;
    // Each value is one toast to show, paired with its type; past toasts are not replayed.
    virtual rx::Driver<std::optional<MarketsPlaySmartAuctionListToast>> toastMessage() const = 0;
};

// The collaborators passed to the constructor. What is returned by reference belongs to the view
// model and must not outlive it.
class MarketsPlaysmartAuctionListViewModelDependencies {
public:
    virtual ~MarketsPlaysmartAuctionListViewModelDependencies() = default;
    virtual const std::shared_ptr<MarketsLeagueRepository>& leagueRepository() const = 0;
    virtual rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay() const = 0;
    virtual MarketsPlaySmartAuctionListRefresher& refresher() const = 0;
    virtual const MarketsPlaySmartAuctionListUseCases& useCases() const = 0;
    virtual const std::shared_ptr<MarketsUserRepository>& userRepository() const = 0;
};

class CORE_EXPORT MarketsPlaySmartAuctionListViewModel : public MarketsPlaysmartAuctionListViewModelInput,
                                                         public MarketsPlaysmartAuctionListViewModelOutput,
                                                         public MarketsPlaysmartAuctionListViewModelDependencies {
public:
    // refresher and useCases must not be null, nor may the network repository inside useCases. The
    // league and user repositories and the favourites store may be null: the list then has no
    // sections, the market counts as the user's division, or no auction is followed. The relay
    // must already hold the item whose market is to be shown.
    MarketsPlaySmartAuctionListViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsPlaySmartAuctionListRefresher> refresher,
                                         ui::StrongRouter<MarketsPlaySmartAuctionRoute> router,
                                         std::shared_ptr<MarketsUserRepository> userRepository,
                                         std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases);
    ~MarketsPlaySmartAuctionListViewModel() override;

    rx::PublishRelay<std::string> addAuctionToFavourites() const override;
    MarketsPlaySmartAuctionRaiseCompletionRelay completeRelay() const override;
    rx::PublishRelay<std::string> removeAuctionFromFavourites() const override;
    rx::PublishRelay<rx::Void> refreshData() const override;
    rx::BehaviorRelay<std::optional<std::string>> searchedText() const override;
    rx::PublishRelay<std::string> selectedAuction() const override;

    rx::Driver<std::string> clock() const override;
    rx::Driver<std::vector<MarketsPlaySmartAuctionListSection>> dataSource() const override;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const override;
    rx::Driver<bool> isClockHidden() const override;
    rx::Driver<bool> isRefreshing() const override;
    rx::Driver<bool> isRefreshControlEnabled() const override;
    rx::Driver<bool> showActivityIndicator() const override;
    rx::Driver<std::optional<MarketsPlaySmartAuctionListToast>> toastMessage() const override;

    const std::shared_ptr<MarketsLeagueRepository>& leagueRepository() const override;
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay() const override;
    MarketsPlaySmartAuctionListRefresher& refresher() const override;
    const MarketsPlaySmartAuctionListUseCases& useCases() const override;
    const std::shared_ptr<MarketsUserRepository>& userRepository() const override;

    // Public so that helpers outside the class can name it; its definition stays in the source
    // file.
    struct Impl;

private:
    // Shared rather than unique because the subscriptions hold weak pointers to it.
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
