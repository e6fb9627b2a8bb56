#pragma once
// The proposal card every trades list shows: both teams with their players
// (three photos at most and a "+N" bubble, or a credits bubble without
// players) and credits, the state badge, the date row and the border, whose
// colours tell the proposal's state. Models are values built once per
// proposal; colours are the UI kit's named colours in the light appearance.
// Views are built in code (accessibility identifiers "<Class>.<outlet>").
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCreditsView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalOtherView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPlayersView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalTableCell.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class GradientView;
class RoundedView;

class CORE_EXPORT MarketsPlayTradesProposalPlayerView : public ui::View {
public:
    explicit MarketsPlayTradesProposalPlayerView(ui::Rect frame = {0, 0, 40, 40});
    ui::Size intrinsicContentSize() const override { return {40, 40}; }
    std::shared_ptr<ui::View> playerImageContainer;
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
};

} // namespace drovo
