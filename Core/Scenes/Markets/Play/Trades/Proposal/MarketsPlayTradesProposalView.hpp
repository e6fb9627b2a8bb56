/*
 * Declares the card of one trade proposal, built from two blocks of the same participant class,
 * sender and receiver, plus a state badge and a date badge. Its configure takes a single model
 * holding one participant model for each block, next to the badges' values. The same card can show
 * one proposal after another, with prepareForReuse called between them.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPlayersView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// Named only, which is enough for the shared pointers below; code that touches its members needs
// the full type.
class GradientView;

class CORE_EXPORT MarketsPlayTradesProposalParticipantView : public ui::View {
public:
    explicit MarketsPlayTradesProposalParticipantView(ui::Rect frame = {});
    void configure(const MarketsPlayTradesProposalParticipantViewModel& model);
    std::shared_ptr<pictoran::DownloadableImageView> teamLogoImageView;
    std::shared_ptr<LabelLarge> teamNameLabel;
    std::shared_ptr<LabelMedium> managerNameLabel;
    std::shared_ptr<MarketsPlayTradesProposalPlayersView> playersView;
};

class CORE_EXPORT MarketsPlayTradesProposalView : public ui::View {
public:
    explicit MarketsPlayTradesProposalView(ui::Rect frame = {0, 0, 358, 200});
    void configure(const MarketsPlayTradesProposalViewModel& model);
    // Stops the logo and photo loads of the previous card.
    void prepareForReuse();
    std::shared_ptr<GradientView> container;
    std::shared_ptr<MarketsPlayTradesProposalParticipantView> senderView;
    std::shared_ptr<MarketsPlayTradesProposalParticipantView> receiverView;
    std::shared_ptr<GradientView> stateContainer;
    std::shared_ptr<LabelSmall> stateLabel;
    std::shared_ptr<ui::View> dateContainer;
    std::shared_ptr<ui::ImageView> dateIcon;
    std::shared_ptr<LabelSmall> dateLabel;
};

} // namespace drovo
