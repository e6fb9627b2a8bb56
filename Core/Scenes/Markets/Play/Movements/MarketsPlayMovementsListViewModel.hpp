#pragma once
// One list of a running market's operations (closed operations or released
// players): pages from the server, operations paired with their team and
// player, a local search of the league's teams and players from 3
// characters, the per-team and per-player detail through the kind's router,
// an administrator's cancellation, toasts and empty states. Inputs are
// relays; outputs are main-thread streams that replay their latest value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayItem;

enum class MarketsPlayMovementsListSectionType { movements, teams, players };

struct MarketsPlayMovementsListSectionModel {
    using ItemType = MarketsPlayMovementsListCellType;
    MarketsPlayMovementsListSectionType type = MarketsPlayMovementsListSectionType::movements;
    std::vector<MarketsPlayMovementsListCellType> items;
};

using MarketsPlayMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

class CORE_EXPORT MarketsPlayMovementsListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayMovementsListSectionModel>;
    using Item = std::shared_ptr<const MarketsPlayItem>;

    // `item` replays the market's current item; nothing is asked before `refreshData`.
    MarketsPlayMovementsListViewModel(rx::Observable<Item> item,
                                      std::shared_ptr<MarketsPlayMovementsListNetworkRepository> networkRepository,
                                      std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                      MarketsPlayMovementsListUseCases useCases, LeagueType leagueType,
                                      MarketsPlayMovementsListType listType);
    ~MarketsPlayMovementsListViewModel() override;

    // Inputs.
    const std::shared_ptr<rx::PublishRelay<std::string>>& deleteMovementRelay() const;
    rx::BehaviorRelay<bool>& isSearchBarActive() const;
    rx::PublishRelay<rx::Void>& loadNext() const;
    rx::PublishRelay<rx::Void>& refreshData() const;
    rx::PublishRelay<std::optional<std::string>>& searchText() const;
    rx::PublishRelay<std::string>& selectedMovementId() const;
    rx::PublishRelay<std::int64_t>& selectedPlayerId() const;
    rx::PublishRelay<std::int64_t>& selectedTeamId() const;

    // Outputs.
    rx::Observable<bool> allowsDetail() const;
    // "mkt_<kind>_mov_closed" / "..._freeagency"; none until the item is known or for kinds without one.
    std::optional<std::string> analyticsIdentifier() const;
    rx::Observable<Sections> dataSource() const;

    MarketsPlayMovementsListType listType() const;
    LeagueType leagueType() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
