#pragma once
// A table's source over proposal cards, one 216-point row each: a tap
// deselects the row and hands its proposal to `selected`; for the trades
// lists (proposals, a team's movements), included by their .cpp files only.
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

struct MarketsPlayTradesProposalCardsSource
    : RowsDataSource<MarketsPlayTradesProposalTableCell, MarketsPlayTradesProposalTableCellViewModel>, ui::TableViewDelegate {
    rx::PublishRelay<MarketsPlayTradesProposal> selected;

    MarketsPlayTradesProposalCardsSource()
        : RowsDataSource([](MarketsPlayTradesProposalTableCell& cell, const MarketsPlayTradesProposalTableCellViewModel& row) {
              cell.proposalView->configure(row.proposalViewModel);
          }) {}
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return 216.0; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        if (const auto* picked = row(path)) selected.accept(picked->proposal);
    }
};

} // namespace drovo
