/*
 * A table row built around one proposal view, filled from a row model through configure and used
 * again for other rows as the table scrolls.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesProposalTableCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalTableCell";
    MarketsPlayTradesProposalTableCell();
    // Returns the same constant that is readable without an instance, so both names stay equal.
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayTradesProposalTableCellViewModel& row);
    std::shared_ptr<MarketsPlayTradesProposalView> proposalView;
};

} // namespace drovo
