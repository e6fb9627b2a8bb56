/*
 * Presents the market's sealed bids to a list screen as reactive streams: the screen pushes
 * refreshes and selections into relays, and observes sections, empty state, loading flags and the
 * round's end. The item relay is handed in by the container that builds the other tabs, so the
 * list works on the same current market as they do. The working state sits behind a pointer to a
 * type that is only declared here, which keeps the pipeline out of the header.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRecords.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// Forward declarations are enough, since the header holds these repositories only through
// shared_ptr.
class MarketsLeagueRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlaySealedBidListViewModel {
public:
    MarketsPlaySealedBidListViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
                                      std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                      MarketsPlaySealedBidRouter router, std::shared_ptr<MarketsUserRepository> userRepository,
                                      std::shared_ptr<MarketsPlaySealedBidListUseCases> useCases);
    ~MarketsPlaySealedBidListViewModel();
    // Not copyable: a copy would share state_ with the original, so two view models would drive
    // the same streams.
    MarketsPlaySealedBidListViewModel(const MarketsPlaySealedBidListViewModel&) = delete;
    MarketsPlaySealedBidListViewModel& operator=(const MarketsPlaySealedBidListViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void>& refreshData() const;
    // Constness does not reach through state_, so a const method can still hand out a relay that
    // callers push into.
    rx::PublishRelay<MarketsPlaySealedBid>& selectedBid() const;

    // Outputs (main thread, the latest value replayed).
    const MarketsPlaySealedBidOfferResultRelay& createResultRelay() const;
    rx::Observable<std::vector<MarketsPlaySealedBidListSection>> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isRoundEndDateContainerHidden() const;
    rx::Observable<bool> isRefreshing() const;
    rx::Observable<bool> isRefreshControlEnabled() const;
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo() const;
    // The current round's end, "dd/MM - HH:mm" in the device's zone; "-" without one.
    rx::Observable<std::string> roundEndDate() const;
    rx::Observable<bool> showActivityIndicator() const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay;
    const std::shared_ptr<MarketsPlaySealedBidListUseCases> useCases;
    const std::shared_ptr<MarketsUserRepository> userRepository;

private:
    struct State;
    // A shared_ptr, unlike a unique_ptr, can be destroyed where State is still incomplete.
    std::shared_ptr<State> state_;
};

} // namespace drovo
