#pragma once
// A table's source over proposal cards, one 216-point row each: a tap
// deselects the row and hands its proposal to `selected`; for the trades
// lists (proposals, a team's movements), included by their .cpp files only.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

struct MarketsPlayTradesProposalCardsSource : ui::TableViewDataSource, ui::TableViewDelegate {
    std::vector<MarketsPlayTradesProposalTableCellViewModel> rows;
    rx::PublishRelay<MarketsPlayTradesProposal> selected;

    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeue<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName, path);
        if (cell && path.item >= 0 && path.item < static_cast<int>(rows.size()))
            cell->proposalView->configure(rows[static_cast<std::size_t>(path.item)].proposalViewModel);
        return cell;
    }
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return 216.0; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        if (path.item >= 0 && path.item < static_cast<int>(rows.size()))
            selected.accept(rows[static_cast<std::size_t>(path.item)].proposal);
    }
};

} // namespace drovo
