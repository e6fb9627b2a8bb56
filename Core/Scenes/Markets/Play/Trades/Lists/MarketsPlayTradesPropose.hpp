#pragma once
// The trades market's propose tab: the other teams of the market's division
// (never the user's own) by name in plain code-point order, narrowed by the
// lower-cased search text contained in the lower-cased name (no trimming, no
// minimum), the team's summary strip behind the search bar's button, and the
// empty view telling why nothing can be proposed (paused, closed, no team
// found). Nothing is computed before the first appearance; each appearance
// and each new item recompute the list and ask the team's roster again (the
// newest ask wins; a failure keeps the item's figures). An administrator
// looking at another division's market sees only that it is another
// division's, and nothing is asked. A tapped team opens a new proposal to it.
// Built in code (identifiers "<Class>.<outlet>").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class DefaultMarketsPlayFreeAgentsFilterButton;

// A team row as the movements' search shows one: its logo, its name, its coaches.
using MarketsPlayTradesProposeTeamCellViewModel = MarketsPlayTeamsSearchCellViewModel;

// The search bar ("Cerca squadra"; the return key ends the editing) and the
// button that shows and hides the summary strip under it (hidden at first).
class CORE_EXPORT MarketsPlayTradesProposeSearchView : public ui::View {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposeSearchView";
    static constexpr double barHeight = 76;
    static constexpr double summaryHeight = 72;
    explicit MarketsPlayTradesProposeSearchView(ui::Rect frame = {0, 0, 0, barHeight});
    ~MarketsPlayTradesProposeSearchView() override;
    // The bar, and the strip while it shows.
    double contentHeight() const;

    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::View> summaryContainer;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> summaryButton;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;

private:
    class FieldDelegate;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
};

// The movements' team row in the propose tab's own type and plain row.
class CORE_EXPORT MarketsPlayTradesProposeTeamCell : public MarketsPlayTeamsSearchCell {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposeTeamCell";
    MarketsPlayTradesProposeTeamCell();
    std::string className() const override { return typeName; }
};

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

    // Outputs (main thread, latest value replayed); the first three start at the first `refreshData`.
    rx::Driver<bool> isSearchViewHidden() const;
    rx::Driver<Rows> dataSource() const;
    // Hidden until then.
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const;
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

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
