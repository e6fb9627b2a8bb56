#pragma once
// Choosing the players of one side of a trade proposal from one team's
// tradable players: the roster in role order (classic P, D, C, A then names
// ascending; Velandra by role then names descending) with games played,
// average fantasy mark and XEV value; every tap toggles a player (the first
// occurrence leaves, otherwise he joins at the end). "Seleziona" closes the
// screen (popped on a phone, dismissed elsewhere) and then writes the chosen
// players, in chosen order and as the store knows them, into the side's
// relay; leaving otherwise writes nothing. No limits are checked here.
// Built in code (identifiers "<Class>.<outlet>").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct CORE_EXPORT MarketsTradesPlayersSelectionCellViewModel {
    enum class State { selected, normal };

    std::int64_t playerId = 0;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string name;
    // The player's club.
    std::string teamName;
    // Games played, the average fantasy mark ("%.0f" when whole), the XEV value.
    std::string firstStatisticsText;
    std::string secondStatisticsText;
    std::string thirdStatisticsText;
    State state = State::normal;
    // Only for a player at most the league's under-age limit.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsTradesPlayersSelectionCellViewModel(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra, bool isSelected,
                                               std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsTradesPlayersSelectionCellViewModel&) const = default;
};

// The container of the four column labels above the rows.
class CORE_EXPORT MarketsTradesPlayersSelectionTableHeaderView : public ui::View {
public:
    using ui::View::View;
};

class CORE_EXPORT MarketsTradesPlayersSelectionCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsTradesPlayersSelectionCell";
    MarketsTradesPlayersSelectionCell();
    ~MarketsTradesPlayersSelectionCell() override;
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    // The layout's frames at the row's width: the card inside the row, the
    // values at its end, the name and the team (with the under-age badge
    // after it) in what is left.
    void layoutSubviews() override;
    // A chosen player in "secondary" on "secondaryContainer", others clear on "surface".
    void configure(const MarketsTradesPlayersSelectionCellViewModel& model);

    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerName;
    std::shared_ptr<LabelMedium> teamAcronym;
    std::shared_ptr<ui::Label> firstValue;
    std::shared_ptr<ui::Label> secondValue;
    std::shared_ptr<ui::Label> thirdValue;
    std::shared_ptr<ui::View> thirdValueContainer;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsTradesPlayersSelectionViewModel {
public:
    using Rows = std::vector<MarketsTradesPlayersSelectionCellViewModel>;
    // The working selection starts from the relay's players at this moment.
    MarketsTradesPlayersSelectionViewModel(const MarketsTeam& team, rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                           std::vector<MarketsPlayGenericFreeAgent> rosterPlayers,
                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                           std::shared_ptr<MarketsPlayRepository> playersRepository);
    ~MarketsTradesPlayersSelectionViewModel();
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

    // The identifiers chosen so far, in chosen order (players without a row included).
    std::vector<std::int64_t> workingSelection() const;

private:
    const rx::BehaviorRelay<std::vector<std::int64_t>> working_;
    rx::Driver<Rows> dataSource_;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
