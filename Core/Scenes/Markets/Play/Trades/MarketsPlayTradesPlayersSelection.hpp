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
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsTradesPlayersSelectionCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Label;
} // namespace ui

namespace drovo {

class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;

// The roster in the selection's order (stable): classic by first role P, D,
// C, A (none counts as P, other roles after), then names ascending; Velandra
// by the first role's place in the market-play role order (unranked last),
// then names descending.
CORE_EXPORT std::vector<MarketsPlayGenericFreeAgent> marketsTradesPlayersSelectionOrder(
    std::vector<MarketsPlayGenericFreeAgent> players, bool isVelandra);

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
    rx::DisposeBag disposeBag;
};

} // namespace drovo
