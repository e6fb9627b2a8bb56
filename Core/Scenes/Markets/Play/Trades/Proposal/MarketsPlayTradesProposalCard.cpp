/*
 * Draws a trade proposal as a card for a table: two teams with their players and credits, a state
 * label above and a date row below. The view model constructors first turn the proposal into
 * texts, colours and hidden flags, with the status deciding most of them. The configure calls then
 * pass these down from the cell to the card, to its two sides and to each side's row of bubbles.
 * The bubbles are rebuilt on each configure, while the other views stay and are overwritten. On
 * reuse the images are reset along the same path.
 */
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// One colour for each side, used for the rings around its players and for its credits, so that
// what belongs together looks alike.
ui::Color marketsTradesSideColor(bool isOffered) { return assetColor(isOffered ? "primary" : "secondary"); }

// The result is filled by position, so the order has to follow the fields of the participant's
// view model.
MarketsPlayTradesProposalParticipantViewModel marketsTradesParticipant(const MarketsTeam& team,
                                                                       const std::vector<MarketsPlayer>& players,
                                                                       std::optional<std::int64_t> credits, bool isOffered) {
    return {team.logoURL, team.name, team.managerName, MarketsPlayTradesProposalPlayersViewModel(players, credits, isOffered)};
}

} // namespace

// The count is of the players beyond the three shown. The caller creates this only when there are
// such players, so the text starts at "+1".
MarketsPlayTradesProposalOtherViewModel::MarketsPlayTradesProposalOtherViewModel(std::size_t hiddenCount, bool isOffered)
    : containerColor(assetColor(isOffered ? "surface2" : "secondaryContainer")),
      textColor(assetColor(isOffered ? "primary" : "secondary")),
      text("+" + std::to_string(hiddenCount)) {}

// Splits a side into at most three player bubbles and a counter for the rest. Five players give
// three bubbles and "+2"; exactly three give no counter.
MarketsPlayTradesProposalPlayersViewModel::MarketsPlayTradesProposalPlayersViewModel(const std::vector<MarketsPlayer>& players,
                                                                                     std::optional<std::int64_t> credits,
                                                                                     bool isOffered) {
    const auto side = marketsTradesSideColor(isOffered);
    for (std::size_t i = 0; i < players.size() && i < 3; ++i) playersViewModel.push_back({players[i].imageURL, side});
    // The comparison also protects the subtraction: sizes are unsigned, so 2 - 3 would wrap round
    // to a huge number.
    if (players.size() > 3) otherViewModel.emplace(players.size() - 3, isOffered);
    // Without credits the label's fields keep their initial values. Only an absent amount counts
    // as none: a stored 0 passes this check and reads "+0".
    if (!credits) return;
    isCreditsLabelContainerHidden = false;
    creditsLabelContainerColor = side;
    creditsText = "+" + std::to_string(*credits);
}

// The sender's side shows what is offered and the receiver's what is requested, whoever is
// looking. `isSent` changes only the date row of an open proposal.
MarketsPlayTradesProposalViewModel::MarketsPlayTradesProposalViewModel(const MarketsPlayTradesProposal& proposal, bool isSent)
    : senderViewModel(marketsTradesParticipant(proposal.senderTeam, proposal.playersOffered, proposal.creditsOffered, true)),
      receiverViewModel(
          marketsTradesParticipant(proposal.receiverTeam, proposal.playersRequested, proposal.creditsRequested, false)) {
    using S = MarketsPlayTradesProposalStatus;
    // An open proposal has no outcome yet, so the date row holds a prompt in place of the date:
    // the sender reads that an answer is pending, the receiver is asked to give one. The early
    // return keeps the state's texts and gradient below for closed proposals.
    if (proposal.status == S::open) {
        dateContainerColor = assetColor(isSent ? "onSurfaceVariant" : "secondary");
        dateContentColor = assetColor("onPrimary");
        dateText = isSent ? "In attesa di risposta" : "Rispondi all'offerta";
        stateContainerColors = {ui::Color::clear(), ui::Color::clear()};
        stateContentColor = ui::Color::clear();
        borderColors = {assetColor("surface"), assetColor("surface")};
        return;
    }
    // From here on the proposal is closed, and the date row shows an icon and a real date.
    isDateIconHidden = false;
    dateContainerColor = assetColor("secondaryContainer");
    dateContentColor = assetColor("secondary");
    // Formatted in the device's time zone, so the same proposal can show different hours on two
    // devices.
    dateText = dateString(proposal.date, "dd/MM/yy - HH:mm", fnd::TimeZone::current());
    isStateContainerHidden = false;
    stateContentColor = assetColor("onPrimary");
    // The neutral fill, used unless an answer replaces it below. Both ends have the same name, so
    // the gradient appears as a flat colour.
    std::string first = "onSurfaceVariant";
    std::string second = first;
    // An answered proposal on its state's gradient ("<state>1" to "<state>2").
    const auto answered = [&](const char* text, const std::string& state) {
        // Writes the text and both colour names together; "accepted" selects the assets
        // "accepted1" and "accepted2". A further state used this way needs both assets.
        stateText = text;
        first = state + "1";
        second = state + "2";
    };
    switch (proposal.status) {
    case S::rejected: answered("Rifiutata", "rejected"); break;
    case S::accepted: answered("Accettata", "accepted"); break;
    // Open proposals have already returned above, so in practice this serves cancelled ones. It
    // leaves the neutral fill untouched.
    case S::canceled:
    case S::open: stateText = "Annullato utente"; break;
    }
    stateContainerColors = {assetColor(first), assetColor(second)};
    // The text lies across the whole gradient: an ink that reads on both of its ends.
    for (const auto& fill : stateContainerColors) stateContentColor = readableInk(fill, stateContentColor);
    // The card's edge takes the state's gradient, so edge and label match.
    borderColors = stateContainerColors;
}

// The image is centred in its container, (40 - 36) / 2 = 2, which leaves a ring of two points for
// the border. The border itself is drawn by the players view, which knows the side's colour.
MarketsPlayTradesProposalPlayerView::MarketsPlayTradesProposalPlayerView(ui::Rect frame) : ui::View(frame) {
    const std::string p = "MarketsPlayTradesProposalPlayerView.";
    playerImageContainer = marketsPlayOutlet<ui::View>(*this, p + "playerImageContainer", {0, 0, 40, 40});
    playerImageView =
        marketsPlayOutlet<pictoran::DownloadableImageView>(*playerImageContainer, p + "playerImageView", {2, 2, 36, 36});
}

// The label is 20 high in a bubble of 40, so a top of 10 puts it in the middle.
MarketsPlayTradesProposalOtherView::MarketsPlayTradesProposalOtherView(ui::Rect frame) : ui::View(frame) {
    const std::string p = "MarketsPlayTradesProposalOtherView.";
    labelContainer = marketsPlayOutlet<ui::View>(*this, p + "labelContainer", {0, 0, 40, 40});
    label = marketsPlayOutlet<BodyLarge>(*labelContainer, p + "label", {0, 10, 40, 20});
}

void MarketsPlayTradesProposalOtherView::configure(const MarketsPlayTradesProposalOtherViewModel& model) {
    labelContainer->setBackgroundColor(model.containerColor);
    label->setText(model.text);
    label->textColor = model.textColor;
}

MarketsPlayTradesProposalCreditsView::MarketsPlayTradesProposalCreditsView(ui::Rect frame) : ui::View(frame) {
    const std::string p = "MarketsPlayTradesProposalCreditsView.";
    container = marketsPlayOutlet<RoundedView>(*this, p + "container", {0, 0, 40, 40});
    imageView = marketsPlayOutlet<ui::ImageView>(*container, p + "imageView", {8, 8, 24, 24});
    imageView->image = ui::Image::named("markets_play_credits_icon");
}

// When hidden, the bubble turns invisible but remains in the row. The icon dropped here is not
// brought back by a later call, so an instance is meant to be configured once; the players view
// makes a new one each time.
void MarketsPlayTradesProposalCreditsView::configure(const ui::Color& borderColor, bool isHidden) {
    container->layer().borderWidth = 1;
    if (!isHidden) {
        container->layer().borderColor = borderColor;
        return;
    }
    container->layer().borderColor = ui::Color::clear();
    container->setBackgroundColor(ui::Color::clear());
    imageView->image = nullptr;
}

MarketsPlayTradesProposalPlayersView::MarketsPlayTradesProposalPlayersView(ui::Rect frame) : ui::View(frame) {
    const std::string p = "MarketsPlayTradesProposalPlayersView.";
    // The width fits a full row exactly: four bubbles of 40 and three gaps of 4 make 172, that is
    // three players and the counter.
    stackView = marketsPlayOutlet<ui::StackView>(*this, p + "stackView", {0, 0, 172, 40});
    stackView->axis = ui::StackView::Axis::horizontal;
    stackView->spacing = 4;
    // Starts 4 points under the bubbles, which end at 40, and brings the whole view to a height of
    // 64.
    creditsLabelContainer = marketsPlayOutlet<ui::View>(*this, p + "creditsLabelContainer", {0, 44, 60, 20});
    creditsLabel = marketsPlayOutlet<LabelMedium>(*creditsLabelContainer, p + "creditsLabel", {4, 0, 52, 20});
}

void MarketsPlayTradesProposalPlayersView::configure(const MarketsPlayTradesProposalPlayersViewModel& model) {
    // A copy of the list, because removing a view changes the stack's own list while the loop is
    // running.
    const auto old = stackView->arrangedSubviews();
    for (const auto& view : old) view->removeFromSuperview();
    creditsLabelContainer->setHidden(model.isCreditsLabelContainerHidden);
    creditsLabelContainer->setBackgroundColor(model.creditsLabelContainerColor);
    creditsLabel->setText(model.creditsText);
    // A side without players gets a single credits bubble in their place, visible if there are
    // credits and blank if not. The amount itself is in the label set above. There can be no
    // counter in this case, so returning here skips nothing.
    if (model.playersViewModel.empty()) {
        auto credits = std::make_shared<MarketsPlayTradesProposalCreditsView>();
        credits->configure(model.creditsLabelContainerColor, model.isCreditsLabelContainerHidden);
        stackView->addArrangedSubview(credits);
        return;
    }
    for (const auto& player : model.playersViewModel) {
        // A new view for each player, so no border or image is carried over from the previous
        // proposal.
        auto view = std::make_shared<MarketsPlayTradesProposalPlayerView>();
        view->playerImageContainer->layer().borderWidth = 1;
        view->playerImageContainer->layer().borderColor = player.borderColor;
        view->playerImageView->fetchImage(player.playerImageURL, pictoran::ImageDownloader::shared());
        stackView->addArrangedSubview(view);
    }
    if (model.otherViewModel) {
        auto other = std::make_shared<MarketsPlayTradesProposalOtherView>();
        other->configure(*model.otherViewModel);
        stackView->addArrangedSubview(other);
    }
}

// The logo and the two names take the top 48 points and the players view the 64 below, 112 in all.
// The card fixes each side to that height.
MarketsPlayTradesProposalParticipantView::MarketsPlayTradesProposalParticipantView(ui::Rect frame) : ui::View(frame) {
    const std::string p = "MarketsPlayTradesProposalParticipantView.";
    teamLogoImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*this, p + "teamLogoImageView", {0, 0, 40, 40});
    teamNameLabel = marketsPlayOutlet<LabelLarge>(*this, p + "teamNameLabel", {48, 0, 120, 20});
    managerNameLabel = marketsPlayOutlet<LabelMedium>(*this, p + "managerNameLabel", {48, 22, 120, 18});
    playersView = marketsPlayOutlet<MarketsPlayTradesProposalPlayersView>(*this, p + "playersView", {0, 48, 172, 64});
}

void MarketsPlayTradesProposalParticipantView::configure(const MarketsPlayTradesProposalParticipantViewModel& model) {
    teamLogoImageView->fetchImage(model.teamLogoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
    playersView->configure(model.playersViewModel);
}

// Creates the parts and their constraints once; configure later changes only their content. From
// top to bottom the card holds the state, the two sides and the date row.
MarketsPlayTradesProposalView::MarketsPlayTradesProposalView(ui::Rect frame) : ui::View(frame) {
    const std::string p = "MarketsPlayTradesProposalView.";
    // The card follows its cell's width: the two sides share it, the state over them, the date under.
    container = marketsPlayOutlet<GradientView>(*this, p + "container");
    senderView = marketsPlayOutlet<MarketsPlayTradesProposalParticipantView>(*container, p + "senderView");
    receiverView = marketsPlayOutlet<MarketsPlayTradesProposalParticipantView>(*container, p + "receiverView");
    stateContainer = marketsPlayOutlet<GradientView>(*container, p + "stateContainer");
    stateLabel = marketsPlayOutlet<LabelSmall>(*stateContainer, p + "stateLabel");
    // The label's size plus this padding gives the state container its size, so it is as wide as
    // its text.
    layout::pin(stateLabel, *stateContainer, {2, 6, 2, 6});
    stateContainer->layer().cornerRadius = 6;
    stateContainer->setClipsToBounds(true);
    dateContainer = marketsPlayOutlet<ui::View>(*container, p + "dateContainer");
    dateContainer->layer().cornerRadius = 8;
    dateIcon = marketsPlayOutlet<ui::ImageView>(*dateContainer, p + "dateIcon");
    dateIcon->image = ui::Image::named("markets_play_trades_date_icon");
    layout::fixSize(*dateIcon, 16, 16);
    dateLabel = marketsPlayOutlet<LabelSmall>(*dateContainer, p + "dateLabel");
    auto date = layout::row(8, {dateIcon, dateLabel});
    date->alignment = ui::StackView::Alignment::center;
    layout::pin(date, *dateContainer, {6, 8, 6, 8});
    // The parts of a side lie in fixed frames that give it no height of its own, so it is set
    // here: 48 for the head and 64 for the players.
    for (const auto& side : {senderView, receiverView}) layout::fixSize(*side, -1, 112);
    auto sides = ::drovo::layout::evenRow(0, {senderView, receiverView});
    auto stateRow = layout::atLeadingEdge(stateContainer);
    // The row keeps at least 24 points even when the state is hidden, so the sides of an open
    // proposal do not move up.
    layout::activate({layout::atLeast(stateRow->heightAnchor(), 24)});
    layout::pin(layout::column(8, {stateRow, sides, dateContainer}), *container, {8, 8, 8, 8});
    // The container fills the card once the card is owned: its maker calls pinContent.
}

// Writes every part on each call, including the hidden ones, so a reused card keeps no text or
// colour of its previous proposal.
void MarketsPlayTradesProposalView::configure(const MarketsPlayTradesProposalViewModel& model) {
    senderView->configure(model.senderViewModel);
    receiverView->configure(model.receiverViewModel);
    dateContainer->setHidden(model.isDateContainerHidden);
    dateContainer->setBackgroundColor(model.dateContainerColor);
    dateIcon->setHidden(model.isDateIconHidden);
    // The tint set below colours an image only in template mode; otherwise the asset would keep
    // its own colours. The check covers an asset that was not found, and repeating this on a
    // reused card changes nothing.
    if (dateIcon->image) dateIcon->image = dateIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    // The row's light fills (the yellow of a closed proposal, of an offer to answer) cannot carry
    // their light ink: it turns dark there.
    const auto ink = readableInk(model.dateContainerColor, model.dateContentColor);
    dateIcon->setTintColor(ink);
    dateLabel->setText(model.dateText);
    dateLabel->textColor = ink;
    // Hidden while the proposal is open; its colours are clear then as well.
    stateContainer->setHidden(model.isStateContainerHidden);
    stateContainer->setColors(model.stateContainerColors);
    stateLabel->setText(model.stateText);
    stateLabel->textColor = model.stateContentColor;
    container->setColors(model.borderColors);
}

// Resets the images of both sides before the card is used for another proposal. The bubbles stay
// in their stack until the next configure replaces them, so the old photos have to be cleared
// here.
void MarketsPlayTradesProposalView::prepareForReuse() {
    for (const auto& side : {senderView, receiverView}) {
        side->teamLogoImageView->prepareForReuse();
        // The stack can also hold the counter or the credits bubble. The cast picks out the player
        // bubbles, and the others are skipped because it gives null for them.
        for (const auto& bubble : side->playersView->stackView->arrangedSubviews())
            if (auto player = std::dynamic_pointer_cast<MarketsPlayTradesProposalPlayerView>(bubble))
                player->playerImageView->prepareForReuse();
    }
}

MarketsPlayTradesProposalTableCell::MarketsPlayTradesProposalTableCell() {
    auto& content = *contentView();
    setBackgroundColor(ui::Color::clear());
    proposalView = marketsPlayOutlet<MarketsPlayTradesProposalView>(content, "MarketsPlayTradesProposalTableCell.proposalView");
    // With 8 points above and below, neighbouring cards lie 16 apart, the same as their distance
    // from the sides.
    layout::pin(proposalView, content, {8, 16, 8, 16});
    // Possible only now that the card belongs to the cell, so the card's own constructor leaves it
    // to its maker.
    layout::pinContent(*proposalView);
}

// The base class resets its own state first, then the card clears its images. Texts and colours
// wait for the next configure, which overwrites them.
void MarketsPlayTradesProposalTableCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    proposalView->prepareForReuse();
}

void MarketsPlayTradesProposalTableCell::configure(const MarketsPlayTradesProposalTableCellViewModel& row) {
    proposalView->configure(row.proposalViewModel);
}

} // namespace drovo
