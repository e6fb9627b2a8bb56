/*
 * Shows one side of a trade as photos, a "+N" bubble and credits, from a model that already limits
 * the photos: five players give three photos and "+2".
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

class CORE_EXPORT MarketsPlayTradesProposalPlayersView : public ui::View {
public:
    explicit MarketsPlayTradesProposalPlayersView(ui::Rect frame = {});
    // Drops every bubble of the previous model first.
    void configure(const MarketsPlayTradesProposalPlayersViewModel& model);
    std::shared_ptr<ui::StackView> stackView;
    // The model hides it only when no credits are given; 0 still shows.
    std::shared_ptr<ui::View> creditsLabelContainer;
    std::shared_ptr<LabelMedium> creditsLabel;
};

} // namespace drovo
