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
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class GradientView;
class RoundedView;

struct CORE_EXPORT MarketsPlayTradesProposalPlayerViewModel {
    std::string playerImageURL;
    ui::Color borderColor;
};

struct CORE_EXPORT MarketsPlayTradesProposalOtherViewModel {
    ui::Color containerColor;
    ui::Color textColor;
    std::string text;
    // "+" and the count; the offered side's colours or the requested side's.
    MarketsPlayTradesProposalOtherViewModel(std::size_t hiddenCount, bool isOffered);
};

struct CORE_EXPORT MarketsPlayTradesProposalPlayersViewModel {
    std::vector<MarketsPlayTradesProposalPlayerViewModel> playersViewModel;
    std::optional<MarketsPlayTradesProposalOtherViewModel> otherViewModel;
    bool isCreditsLabelContainerHidden = true;
    ui::Color creditsLabelContainerColor = ui::Color::clear();
    std::string creditsText;
    // Three photos at most, "+N" from the fourth; credits shown whenever given (0 too).
    MarketsPlayTradesProposalPlayersViewModel(const std::vector<MarketsPlayer>& players, std::optional<std::int64_t> credits,
                                              bool isOffered);
};

struct CORE_EXPORT MarketsPlayTradesProposalParticipantViewModel {
    std::string teamLogoURL;
    std::string teamName;
    std::string managerName;
    MarketsPlayTradesProposalPlayersViewModel playersViewModel;
};

struct CORE_EXPORT MarketsPlayTradesProposalViewModel {
    MarketsPlayTradesProposalParticipantViewModel senderViewModel;
    MarketsPlayTradesProposalParticipantViewModel receiverViewModel;
    bool isDateContainerHidden = false;
    bool isDateIconHidden = true;
    ui::Color dateContainerColor;
    ui::Color dateContentColor;
    std::string dateText;
    bool isStateContainerHidden = true;
    std::vector<ui::Color> stateContainerColors;
    ui::Color stateContentColor;
    std::string stateText;
    std::vector<ui::Color> borderColors;

    // `isSent`: the user's team sent it (an open proposal then waits for an answer).
    MarketsPlayTradesProposalViewModel(const MarketsPlayTradesProposal& proposal, bool isSent);
};

struct CORE_EXPORT MarketsPlayTradesProposalTableCellViewModel {
    MarketsPlayTradesProposal proposal;
    MarketsPlayTradesProposalViewModel proposalViewModel;
};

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
    void configure(const MarketsPlayTradesProposalTableCellViewModel& row);
    std::shared_ptr<MarketsPlayTradesProposalView> proposalView;
};

} // namespace drovo
