#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposeTeamCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayTradesProposeViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Rows = std::vector<MarketsPlayTradesProposeTeamCellViewModel>;
    // The roster repository serves only the roster asks.
    MarketsPlayTradesProposeViewModel(rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay,
                                      std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                      std::shared_ptr<MarketsUserRepository> userRepository,
                                      std::shared_ptr<MarketsPlayRosterRepository> rosterRepository, Router router);
    ~MarketsPlayTradesProposeViewModel();
    MarketsPlayTradesProposeViewModel(const MarketsPlayTradesProposeViewModel&) = delete;
    MarketsPlayTradesProposeViewModel& operator=(const MarketsPlayTradesProposeViewModel&) = delete;

    // Outputs (main thread, latest value replayed); the first four start at the first `refreshData`.
    rx::Driver<bool> isSearchViewHidden() const;
    rx::Driver<Rows> dataSource() const;
    // Hidden until then.
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Driver<MarketsPlayGenericState> state() const;
    // The item's credits and roster at once, the roster's figures when they come.
    rx::Driver<MarketsPlaySummaryViewModel> summaryViewModel() const;

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::BehaviorRelay<std::optional<std::string>> searchedText;
    // A team no longer stored does nothing.
    const rx::PublishRelay<std::int64_t> selectedTeam;

    // Dependencies.
    const rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    Router router;
    const std::shared_ptr<MarketsUserRepository> userRepository;

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
