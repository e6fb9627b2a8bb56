#pragma once
// The proposal card every trades list shows: both teams with their players
// (three photos at most and a "+N" bubble, or a credits bubble without
// players) and credits, the state badge, the date row and the border, whose
// colours tell the proposal's state. Models are values built once per
// proposal; colours are the UI kit's named colours in the light appearance.
// Views are built in code (accessibility identifiers "<Class>.<outlet>").
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalOtherViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalParticipantViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class StackView;
} // namespace ui

namespace drovo {

class BodyLarge;
class GradientView;
class LabelLarge;
class LabelMedium;
class LabelSmall;
class RoundedView;

class CORE_EXPORT MarketsPlayTradesProposalPlayerView : public ui::View {
public:
    explicit MarketsPlayTradesProposalPlayerView(ui::Rect frame = {0, 0, 40, 40});
    ui::Size intrinsicContentSize() const override { return {40, 40}; }
    std::shared_ptr<ui::View> playerImageContainer;
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
};

class CORE_EXPORT MarketsPlayTradesProposalOtherView : public ui::View {
public:
    explicit MarketsPlayTradesProposalOtherView(ui::Rect frame = {0, 0, 40, 40});
    ui::Size intrinsicContentSize() const override { return {40, 40}; }
    void configure(const MarketsPlayTradesProposalOtherViewModel& model);
    std::shared_ptr<ui::View> labelContainer;
    std::shared_ptr<BodyLarge> label;
};

class CORE_EXPORT MarketsPlayTradesProposalCreditsView : public ui::View {
public:
    explicit MarketsPlayTradesProposalCreditsView(ui::Rect frame = {0, 0, 40, 40});
    ui::Size intrinsicContentSize() const override { return {40, 40}; }
    // Hidden: a blank bubble that keeps its place (clear border and background, no image).
    void configure(const ui::Color& borderColor, bool isHidden);
    std::shared_ptr<RoundedView> container;
    std::shared_ptr<ui::ImageView> imageView;
};

class CORE_EXPORT MarketsPlayTradesProposalPlayersView : public ui::View {
public:
    explicit MarketsPlayTradesProposalPlayersView(ui::Rect frame = {});
    // Drops every bubble of the previous model first.
    void configure(const MarketsPlayTradesProposalPlayersViewModel& model);
    std::shared_ptr<ui::StackView> stackView;
    std::shared_ptr<ui::View> creditsLabelContainer;
    std::shared_ptr<LabelMedium> creditsLabel;
};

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

class CORE_EXPORT MarketsPlayTradesProposalTableCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalTableCell";
    MarketsPlayTradesProposalTableCell();
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    std::shared_ptr<MarketsPlayTradesProposalView> proposalView;
};

} // namespace drovo
