/*
 * Draws the "+N" bubble that stands for the players without a photo; its text and both colours
 * come ready-made in the model.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPlayersViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesProposalOtherView : public ui::View {
public:
    explicit MarketsPlayTradesProposalOtherView(ui::Rect frame = {0, 0, 40, 40});
    // Equals the default frame, so the size stays 40 by 40 however long the count is.
    ui::Size intrinsicContentSize() const override { return {40, 40}; }
    void configure(const MarketsPlayTradesProposalOtherViewModel& model);
    std::shared_ptr<ui::View> labelContainer;
    std::shared_ptr<BodyLarge> label;
};

} // namespace drovo
