/*
 * Builds one list row in code and fills it from a view model. The constructor creates the
 * subviews, places them and prepares two rival vertical positions for the bid; configure() then
 * copies texts, colours and hidden flags onto them and subscribes to the delete tap. Because a
 * cell is reused for many rows, prepareForReuse() has to run between two configure() calls. What
 * lasts between calls is disposeBag_, which holds the tap subscription, and the pair
 * bidAtBottom_/bidCentred_, of which exactly one is active once configure() returns.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCell.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"

#include "Core/View/Components/ReadableInk.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCellViewModel.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// Views are created before any constraint, since the anchors are read from the finished objects,
// and winningBidContainer before the labels and icon that are placed inside it.
MarketsPlayMovementCell::MarketsPlayMovementCell() {
    auto& content = *contentView();
    playerView = marketsPlayFramedOutlet<MarketsPlayPlayerView>(content, typeName, "playerView", {});
    playerNameLabel = marketsPlayFramedOutlet<TitleMedium>(content, typeName, "playerNameLabel", {});
    teamAbbreviationLabel = marketsPlayFramedOutlet<LabelMedium>(content, typeName, "teamAbbreviationLabel", {});
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(content, typeName, "underView", {0, 0, 36, 18});
    endingTimeStackView = std::make_shared<ui::StackView>();
    endingTimeStackView->accessibilityIdentifier = "MarketsPlayMovementCell.endingTimeStackView";
    content.addSubview(endingTimeStackView);
    endingTimeLabel = std::make_shared<LabelMedium>();
    endingTimeLabel->accessibilityIdentifier = "MarketsPlayMovementCell.endingTimeLabel";
    // The label sits inside the stack view, not directly in the content view, so hiding the stack
    // is enough to hide the ending time; configure() never touches the label's own flag.
    endingTimeStackView->addArrangedSubview(endingTimeLabel);
    winningBidContainer = marketsPlayFramedOutlet<ui::View>(content, typeName, "winningBidContainer", {0, 0, 104, 52});
    winningBidContainer->layer().cornerRadius = 8;
    winningTeamNameLabel = marketsPlayFramedOutlet<LabelSmall>(*winningBidContainer, typeName, "winningTeamNameLabel", {});
    winningBidLabel = marketsPlayFramedOutlet<LabelLarge>(*winningBidContainer, typeName, "winningBidLabel", {});
    creditsIcon = marketsPlayFramedOutlet<ui::ImageView>(*winningBidContainer, typeName, "creditsIcon", {});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    deleteButton = marketsPlayFramedOutlet<ui::Button>(content, typeName, "deleteButton", {0, 0, 28, 28});
    deleteButton->setImage(ui::Image::named("markets_play_delete_icon"), ui::controlStateNormal);
    // Both start hidden so that a cell not yet configured shows neither the badge nor the button.
    underView->setHidden(true);
    deleteButton->setHidden(true);
    // The player's row, the ending time under the team; in the bid's box the
    // winning team over the bid and its credits icon.
    markets_layout::row(content, {.badge = playerView, .badgeSide = 56,
                                  .texts = {playerNameLabel, teamAbbreviationLabel},
                                  .trailing = {winningBidContainer, deleteButton}, .besideLastText = underView,
                                  .cardInsets = {4, 8, 4, 8},
                                  .spacing = markets_layout::cardRowSpacing});
    // The lessThanOrEqual limits let short texts keep their natural width and stop long ones 8
    // points before the edge. In a box 104 wide the icon must end by 96, so with its 20 points and
    // the gap of 4 the bid can reach from 8 to 72, that is 64 points. The bid gets no vertical
    // constraint in this list; that comes from the pair below.
    layout::activate({
        endingTimeStackView->leadingAnchor().constraintEqualTo(teamAbbreviationLabel->leadingAnchor()),
        endingTimeStackView->topAnchor().constraintEqualTo(teamAbbreviationLabel->bottomAnchor(), 2),
        endingTimeStackView->trailingAnchor().constraint(winningBidContainer->leadingAnchor(), -8,
                                                         ui::LayoutRelation::lessThanOrEqual),
        endingTimeStackView->bottomAnchor().constraint(content.bottomAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        layout::edgesTo(*winningTeamNameLabel, *winningBidContainer, {6, 8, 0, 0}, layout::edges::top | layout::edges::leading),
        winningTeamNameLabel->trailingAnchor().constraint(winningBidContainer->trailingAnchor(), -8,
                                                          ui::LayoutRelation::lessThanOrEqual),
        layout::edgesTo(*winningBidLabel, *winningBidContainer, {0, 8, 0, 0}, layout::edges::leading),
        creditsIcon->leadingAnchor().constraintEqualTo(winningBidLabel->trailingAnchor(), 4),
        creditsIcon->centerYAnchor().constraintEqualTo(winningBidLabel->centerYAnchor()),
        layout::sizeOf(*creditsIcon, 20, 20),
        creditsIcon->trailingAnchor().constraint(winningBidContainer->trailingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
    });
    // These two contradict each other: in a box 52 high a bid 20 high has its centre at 36 with
    // the first and at 26 with the second. They are kept as members so that configure() can switch
    // between them.
    bidAtBottom_ = winningBidLabel->bottomAnchor().constraintEqualTo(winningBidContainer->bottomAnchor(), -6);
    bidCentred_ = winningBidLabel->centerYAnchor().constraintEqualTo(winningBidContainer->centerYAnchor());
    // Matches the view model's default, where the winning team's name is shown.
    bidAtBottom_->setActive(true);
}

MarketsPlayMovementCell::~MarketsPlayMovementCell() = default;

// Clears only what configure() would not overwrite. Texts, colours and hidden flags stay as they
// were, because configure() writes each of them whatever the model holds.
void MarketsPlayMovementCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
    // The previous row's delete taps must not reach the new row's relay.
    disposeBag_ = rx::DisposeBag();
}

// Call it once per prepareForReuse(): the tap subscription is added to disposeBag_ and does not
// replace an earlier one, so a second call in a row would make one tap send two ids.
void MarketsPlayMovementCell::configure(const MarketsPlayMovementCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    endingTimeStackView->setHidden(model.isEndingTimeHidden);
    endingTimeLabel->setText(model.endingTimeText);
    winningBidContainer->setBackgroundColor(model.winningBidContainerColor);
    // The user's own green badge is too light for white letters: they darken to read.
    const ui::Color content = readableInk(model.winningBidContainerColor, model.winningBidContentColor);
    winningTeamNameLabel->setHidden(model.isWinningTeamNameHidden);
    // The two calls get opposite values, so one position holds afterwards. With the name hidden,
    // as for a pending release, the bid moves to the middle of the box.
    bidAtBottom_->setActive(!model.isWinningTeamNameHidden);
    bidCentred_->setActive(model.isWinningTeamNameHidden);
    winningTeamNameLabel->setText(model.winningTeamName);
    winningTeamNameLabel->textColor = content;
    winningBidLabel->setText(model.winningBidValue);
    winningBidLabel->textColor = content;
    // A cancelled row hides both the bid and the icon, which leaves the mark in
    // winningTeamNameLabel alone in the box.
    winningBidLabel->setHidden(model.isWinningBidHidden);
    creditsIcon->setHidden(model.isCreditsiconHidden);
    // As a template the icon ignores its own colours and takes the tint set next, so it matches
    // the text. The check covers an image that was not found by name.
    if (creditsIcon->image) creditsIcon->image = creditsIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    creditsIcon->setTintColor(content);
    deleteButton->setHidden(model.isDeleteButtonHidden);
    // The lambda copies the relay and the id, since the model may be gone when the tap comes, and
    // it does not capture the cell, which would then keep itself alive through its own button.
    // Without a relay the button simply has no subscriber.
    if (auto relay = model.deleteButtonRelay) {
        const std::string id = model.movementId;
        ui::reactive::tap(deleteButton).subscribe([relay, id](const rx::Void&) { relay->accept(id); }).disposed(disposeBag_);
    }
    // Both branches set the flag, otherwise a reused cell would keep the badge of its previous
    // player.
    if (model.underViewModel) {
        underView->setHidden(false);
        underView->configure(*model.underViewModel);
    } else {
        underView->setHidden(true);
    }
}

} // namespace drovo
