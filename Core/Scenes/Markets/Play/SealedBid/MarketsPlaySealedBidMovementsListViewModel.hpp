/*
 * Declares the view model behind the sealed-bid movements list. User actions go in through relays,
 * and the table's content comes out as one stream of finished sections, so the screen needs no
 * sorting or grouping of its own. The market item, the repository and the use cases stay readable
 * as const members, while the rest sits in a private state object.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovements.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class MarketsLeagueRepository;

class CORE_EXPORT MarketsPlaySealedBidMovementsListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    MarketsPlaySealedBidMovementsListViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> item,
                                               std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> networkRepository,
                                               std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                               std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> useCases,
                                               bool isVelandra);
    ~MarketsPlaySealedBidMovementsListViewModel() override;

    // Inputs.
    const std::shared_ptr<rx::PublishRelay<std::string>>& deleteMovementRelay() const;
    // The accessors are const yet return mutable references, so a caller holding a const view
    // model can still send events.
    rx::BehaviorRelay<bool>& isSearchBarActive() const;
    rx::PublishRelay<rx::Void>& loadNext() const;
    rx::PublishRelay<rx::Void>& refreshData() const;
    // The optional lets a missing text be told apart from an empty one.
    rx::PublishRelay<std::optional<std::string>>& searchText() const;
    rx::PublishRelay<MarketsPlaySealedBidMovement>& selectedMovement() const;
    // Movements are identified by strings, while players and teams below use 64-bit integers.
    rx::PublishRelay<std::string>& selectedMovementId() const;
    rx::PublishRelay<std::int64_t>& selectedPlayerId() const;
    rx::PublishRelay<std::int64_t>& selectedTeamId() const;

    // Outputs (main thread, the latest value replayed).
    rx::Observable<std::vector<MarketsPlayMovementsListSection>> dataSource() const;

    const rx::BehaviorRelay<MarketsPlaySealedBidItem> item;
    const std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
