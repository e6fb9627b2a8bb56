/*
 * Backs a screen where players of one team are picked from a fixed roster. An identifier sent to
 * selectedPlayerId toggles that player in a working selection, and dataSource emits the rows again
 * after it. The working selection lives in its own relay of identifiers, apart from the
 * selectedPlayers relay that seeds it at construction.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesPlayersSelectionCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRepository;

class CORE_EXPORT MarketsTradesPlayersSelectionViewModel {
public:
    using Rows = std::vector<MarketsTradesPlayersSelectionCellViewModel>;
    // The working selection starts from the relay's players at this moment.
    MarketsTradesPlayersSelectionViewModel(const MarketsTeam& team, rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                           std::vector<MarketsPlayGenericFreeAgent> rosterPlayers,
                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                           std::shared_ptr<MarketsPlayRepository> playersRepository);
    ~MarketsTradesPlayersSelectionViewModel();
    // Deleting the copy operations also leaves the class without implicit moves, so an instance
    // stays at one address for its whole life.
    MarketsTradesPlayersSelectionViewModel(const MarketsTradesPlayersSelectionViewModel&) = delete;
    MarketsTradesPlayersSelectionViewModel& operator=(const MarketsTradesPlayersSelectionViewModel&) = delete;

    // Outputs: the rows after every toggle; the empty roster's message, else hidden.
    rx::Driver<Rows> dataSource() const;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // The team's name.
    const std::string title;

    // Inputs.
    const rx::PublishRelay<std::int64_t> selectedPlayerId;
    const rx::PublishRelay<rx::Void> selectButtonTapped;

    // Dependencies.
    const LeagueType leagueType;
    // Const, so toggling can change how a row is drawn but not which players are offered.
    const std::vector<MarketsPlayGenericFreeAgent> rosterPlayers;
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;

    // The identifiers chosen so far, in chosen order (players without a row included).
    std::vector<std::int64_t> workingSelection() const;

private:
    // Declared after selectedPlayers and before the drivers: members are initialised in
    // declaration order, so this one can be seeded from the former and feed the latter.
    const rx::BehaviorRelay<std::vector<std::int64_t>> working_;
    rx::Driver<Rows> dataSource_;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel_;
    // Last member, so it is destroyed first and its subscriptions end while the relays and drivers
    // above still exist.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
