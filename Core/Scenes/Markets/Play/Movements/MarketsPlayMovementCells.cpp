/*
 * Builds and fills the rows of the movements list, of the player and team searches and of the
 * movement detail, with the detail's header and the styling of the search bar. The cells share one
 * path: the constructor creates the outlets and then places them, and configure() copies a view
 * model onto them, after a reset when the cell is reused. The price box is painted by
 * configureDetailBid() for list and detail rows alike. The two detail cells also share makeBid()
 * and showBid(), and makeBid() must run first because it creates the views that showBid() writes
 * to.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// The price badge of the movement rows: its colour, the text, the credits icon redrawn as a template in the text's colour.
void configureDetailBid(ui::View& container, ui::Label& label, ui::ImageView& icon, const ui::Color& background,
                        const std::string& value, bool iconHidden, const ui::Color& contentColor) {
    // The user's own green badge is too light for the white price: it darkens to read.
    const ui::Color content = readableInk(background, contentColor);
    // The background is painted exactly as given; only the text and the icon take the adjusted
    // colour.
    container.setBackgroundColor(background);
    label.setText(value);
    // The list row reads this colour back for the winning team's name, so it must be the final
    // one.
    label.textColor = content;
    icon.setHidden(iconHidden);
    // A template image drops its own colours and is drawn in the tint set below. An icon without
    // an image is left as it is.
    if (icon.image) icon.image = icon.image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    icon.setTintColor(content);
}

} // namespace

MarketsPlayMovementCell::MarketsPlayMovementCell() {
    auto& content = *contentView();
    // Has to come first: the player's view, the two labels and the under-age badge placed further
    // down are not created in this constructor.
    makePlayer(typeName, true);
    endingTimeStackView = marketsPlayNamed<ui::StackView>("MarketsPlayMovementCell.endingTimeStackView");
    content.addSubview(endingTimeStackView);
    endingTimeLabel = marketsPlayNamed<LabelMedium>("MarketsPlayMovementCell.endingTimeLabel");
    // With the label inside the stack, configure() hides the ending time by hiding the stack
    // alone.
    endingTimeStackView->addArrangedSubview(endingTimeLabel);
    // The name, the bid and the icon are created inside this box, so it has to exist before them,
    // and they move with it.
    winningBidContainer = marketsPlayFramedOutlet<ui::View>(content, typeName, "winningBidContainer", {0, 0, 104, 52});
    winningBidContainer->layer().cornerRadius = 8;
    winningTeamNameLabel = marketsPlayFramedOutlet<LabelSmall>(*winningBidContainer, typeName, "winningTeamNameLabel", {});
    winningBidLabel = marketsPlayFramedOutlet<LabelLarge>(*winningBidContainer, typeName, "winningBidLabel", {});
    creditsIcon = marketsPlayFramedOutlet<ui::ImageView>(*winningBidContainer, typeName, "creditsIcon", {});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    deleteButton = marketsPlayFramedOutlet<ui::Button>(content, typeName, "deleteButton", {0, 0, 28, 28});
    deleteButton->setImage(ui::Image::named("markets_play_delete_icon"), ui::controlStateNormal);
    // Stays hidden until configure() finds a model that allows deletion.
    deleteButton->setHidden(true);
    // The player's row, the ending time under the team; in the bid's box the
    // winning team over the bid and its credits icon.
    markets_layout::placeRow(content, {.badge = playerView,
                                       .badgeSide = 56,
                                       .texts = {playerNameLabel, teamAbbreviationLabel},
                                       .trailing = {winningBidContainer, deleteButton},
                                       .besideLastText = underView,
                                       .cardInsets = {4, 8, 4, 8},
                                       .spacing = markets_layout::cardRowSpacing});
    // The atMost limits only cap the texts: a short name keeps its width, a long one ends 8 points
    // before the box's edge. The bid gets just its leading edge here, because its vertical place
    // depends on the model.
    layout::activate({
        layout::edgesTo(*endingTimeStackView, *teamAbbreviationLabel, {}, layout::edges::leading),
        layout::below(*endingTimeStackView, *teamAbbreviationLabel, 2),
        layout::atMost(endingTimeStackView->trailingAnchor(), winningBidContainer->leadingAnchor(), -8),
        layout::atMost(endingTimeStackView->bottomAnchor(), content.bottomAnchor(), -8),
        layout::edgesTo(*winningTeamNameLabel, *winningBidContainer, {6, 8, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::atMost(winningTeamNameLabel->trailingAnchor(), winningBidContainer->trailingAnchor(), -8),
        layout::edgesTo(*winningBidLabel, *winningBidContainer, {0, 8, 0, 0}, layout::edges::leading),
        layout::after(*creditsIcon, *winningBidLabel, 4),
        layout::edgesTo(*creditsIcon, *winningBidLabel, {}, layout::edges::centerY),
        layout::sizeOf(*creditsIcon, 20, 20),
        layout::atMost(creditsIcon->trailingAnchor(), winningBidContainer->trailingAnchor(), -8),
    });
    // One edge is asked for, so front() is the constraint wanted. Both are kept out of the list
    // above because they cannot hold together: one ties the bid to the bottom of the box, the
    // other to its middle.
    bidAtBottom_ = layout::edgesTo(*winningBidLabel, *winningBidContainer, {0, 0, 6, 0}, layout::edges::bottom).front();
    bidCentred_ = layout::edgesTo(*winningBidLabel, *winningBidContainer, {}, layout::edges::centerY).front();
    // The starting position is the one for a visible team name, as in the view model's default.
    layout::activate({bidAtBottom_});
}

MarketsPlayMovementCell::~MarketsPlayMovementCell() = default;

// Calls the direct base and not ui::TableViewCell, so that the reset of the player's part, which
// lives there, is not skipped.
void MarketsPlayMovementCell::prepareForReuse() {
    MarketsPlayKindBidPlayerCell::prepareForReuse();
    // The previous row's delete taps must not reach the new row's relay.
    disposeBag_ = rx::DisposeBag();
}

// Needs prepareForReuse() before each further call, since every call with a relay adds one more
// tap subscription to disposeBag_.
void MarketsPlayMovementCell::configure(const MarketsPlayMovementCellViewModel& model) {
    showPlayer(model.playerViewModel, model.playerName, model.teamAbbreviation, model.underViewModel);
    endingTimeStackView->setHidden(model.isEndingTimeHidden);
    endingTimeLabel->setText(model.endingTimeText);
    // Must run before the team's name is coloured below, which copies the colour this call gives
    // to winningBidLabel.
    configureDetailBid(*winningBidContainer, *winningBidLabel, *creditsIcon, model.winningBidContainerColor,
                       model.winningBidValue, model.isCreditsiconHidden, model.winningBidContentColor);
    // configureDetailBid() sets the flag of the icon but not of the label, so the label's is set
    // here.
    winningBidLabel->setHidden(model.isWinningBidHidden);
    winningTeamNameLabel->setHidden(model.isWinningTeamNameHidden);
    // Opposite values keep exactly one position active: under the name when it shows, in the
    // middle of the box when it does not.
    bidAtBottom_->setActive(!model.isWinningTeamNameHidden);
    bidCentred_->setActive(model.isWinningTeamNameHidden);
    winningTeamNameLabel->setText(model.winningTeamName);
    // The team's name in the price's readable colour.
    winningTeamNameLabel->textColor = winningBidLabel->textColor;
    deleteButton->setHidden(model.isDeleteButtonHidden);
    // Relay and id are copied into the lambda, so a later tap needs neither the model nor the
    // cell. A null relay means no subscription.
    if (auto relay = model.deleteButtonRelay) {
        const std::string id = model.movementId;
        ui::reactive::tap(deleteButton).subscribe([relay, id](const rx::Void&) { relay->accept(id); }).disposed(disposeBag_);
    }
}

MarketsPlayPlayersSearchCell::MarketsPlayPlayersSearchCell() {
    auto& content = *contentView();
    // The prefix ends in a dot because the outlet names are appended straight to it, as in
    // "MarketsPlayPlayersSearchCell.nameLabel".
    const std::string p = "MarketsPlayPlayersSearchCell.";
    playerView = marketsPlayFramedOutlet<MarketsPlayPlayerView>(content, p + "playerView", {});
    nameLabel = marketsPlayFramedOutlet<TitleMedium>(content, p + "nameLabel", {});
    teamAbbreviationLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "teamAbbreviationLabel", {});
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(content, p + "underView", {0, 0, 36, 18});
    underView->setHidden(true);
    // The same badge size and spacing as a movement row, but with nothing on the trailing side and
    // no vertical insets.
    markets_layout::placeRow(content, {.badge = playerView,
                                       .badgeSide = 56,
                                       .texts = {nameLabel, teamAbbreviationLabel},
                                       .trailing = {},
                                       .besideLastText = underView,
                                       .cardInsets = {0, 8, 0, 8},
                                       .spacing = markets_layout::cardRowSpacing});
}

// Only the photo is reset; configure() writes both labels each time.
void MarketsPlayPlayersSearchCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayPlayersSearchCell::configure(const MarketsPlayPlayersSearchCellViewModel& model) {
    // The player's model is optional. Without it playerView is left as the last reset or
    // configure() left it, while the name and the team are still updated.
    if (model.playerViewModel) playerView->configure(*model.playerViewModel);
    nameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

// Picks the label types and leaves the creation of the outlets to the constructor below. The row
// is placed here, after the delegation, because logoImageView exists only from then on, and so a
// caller of the other constructor is free to use a layout of its own.
MarketsPlayTeamsSearchCell::MarketsPlayTeamsSearchCell()
    : MarketsPlayTeamsSearchCell(typeName, std::make_shared<TitleMedium>(), std::make_shared<LabelMedium>()) {
    markets_layout::placeRow(*contentView(), {.badge = logoImageView,
                                              .badgeSide = 48,
                                              .texts = {teamNameLabel, managerNameLabel},
                                              .cardInsets = {0, 8, 0, 8},
                                              .spacing = markets_layout::cardRowSpacing});
}

// Neither label may be null, as both are used at once. The owner string serves as the reuse
// identifier and as the prefix of the accessibility identifiers, so each kind of cell needs its
// own. After the moves the parameters are empty, and the body must go through the members.
MarketsPlayTeamsSearchCell::MarketsPlayTeamsSearchCell(const std::string& owner, std::shared_ptr<ui::Label> teamName,
                                                       std::shared_ptr<ui::Label> managerName)
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, owner),
      teamNameLabel(std::move(teamName)),
      managerNameLabel(std::move(managerName)) {
    auto& content = *contentView();
    logoImageView = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(content, owner, "logoImageView", {});
    teamNameLabel->accessibilityIdentifier = owner + ".teamNameLabel";
    managerNameLabel->accessibilityIdentifier = owner + ".managerNameLabel";
    content.addSubview(teamNameLabel);
    content.addSubview(managerNameLabel);
}

// Resets the logo before configure() asks for the next team's; the two texts are simply
// overwritten.
void MarketsPlayTeamsSearchCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    logoImageView->prepareForReuse();
}

void MarketsPlayTeamsSearchCell::configure(const MarketsPlayTeamsSearchCellViewModel& model) {
    logoImageView->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
}

void MarketsPlaySearchBarCustomizer::customize(ui::SearchBar& searchBar, const std::string& placeholder) {
    searchBar.setTintColor(assetColor("onSurface"));
    searchBar.setPlaceholder(placeholder);
    searchBar.setBackgroundColor(assetColor("surface2"));
    // Takes the place of the bar's own background image, so that the colour set above is what
    // fills the bar.
    searchBar.backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    // A radius of 22 gives fully round ends on a bar 44 points high. The height is not set here,
    // and clipping is needed for the contents to follow the corners.
    searchBar.layer().cornerRadius = 22;
    searchBar.setClipsToBounds(true);
    const auto& field = searchBar.searchTextField();
    // The field fills the bar whatever places the bar (a frame or constraints).
    field->setFrame(searchBar.bounds());
    // The frame above is only the bar's size at the moment of the call; the mask makes the field
    // follow when the bar is resized later.
    field->autoresizingMask = ui::flexibleSize;
    field->setBackgroundColor(assetColor("surface2"));
    field->font = ui::Font::system(17);
    field->textColor = assetColor("onSurface");
    // Repeats the bar's radius so that the field's own background does not show square corners
    // inside the round ones.
    field->layer().cornerRadius = 22;
    field->setClipsToBounds(true);
}

// ---- header

MarketsPlayMovementDetailHeader::MarketsPlayMovementDetailHeader(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlayMovementDetailHeader";
    const std::string p = "MarketsPlayMovementDetailHeader.";
    // The header uses fixed frames that fit together: the texts start at 92, 12 points after the
    // image's edge at 80, and the title and the badge both end at 374. The subtitle ends at 332, 6
    // points before the badge. Moving one means checking the others.
    imageView = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(*this, p + "imageView", {16, 16, 64, 64});
    headerLabel = marketsPlayFramedOutlet<TitleMedium>(*this, p + "headerLabel", {92, 18, 282, 24});
    subHeaderLabel = marketsPlayFramedOutlet<LabelMedium>(*this, p + "subHeaderLabel", {92, 46, 240, 18});
    // Zero means no limit on lines, so a long subtitle can outgrow its 18 point frame;
    // fittingHeight() estimates by how much.
    subHeaderLabel->numberOfLines = 0;
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(*this, p + "underView", {338, 46, 36, 18});
    underView->setHidden(true);
}

MarketsPlayMovementDetailHeader::~MarketsPlayMovementDetailHeader() = default;

// Run it before asking for fittingHeight(), which measures the subtitle set here.
void MarketsPlayMovementDetailHeader::configure(const MarketsPlayMovementDetailHeaderViewModel& model) {
    imageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    headerLabel->setText(model.header);
    subHeaderLabel->setText(model.subHeader);
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

// Estimates the height from the subtitle's unwrapped width. A text 500 wide and 16 high in the 240
// wide frame counts as 3 lines of 18, ends at 46 + 54 = 100 and gives 116. It is an estimate
// because breaks between words can need more lines than the division says.
double MarketsPlayMovementDetailHeader::fittingHeight() const {
    const ui::Size line = subHeaderLabel->intrinsicContentSize();
    const double width = subHeaderLabel->frame().width();
    // The width test avoids a division by zero and falls back to one line. A text of exactly 240
    // still counts as one line, and one of 241 as two.
    const double lines = width > 0 && line.width > width ? std::ceil(line.width / width) : 1;
    // A line counts for at least 18 points, the height of the subtitle's frame, even if the font
    // reports less.
    const double textBottom = subHeaderLabel->frame().minY() + lines * std::max(line.height, 18.0);
    // The image ends at 80, so the header is never lower than 96: a one-line subtitle ends at 64
    // and does not count.
    return std::max(imageView->frame().maxY(), textBottom) + 16;
}

// ---- rows

void MarketsPlayMovementDetailBidOutlets::makeBid(ui::View& content, const std::string& owner) {
    // Takes the owner's bare name and adds the dot itself. It must be called from the cell's
    // constructor before the row is placed, since placing needs endingTimeLabel and
    // winningBidContainer.
    const std::string p = owner + ".";
    endingTimeLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "endingTimeLabel", {});
    winningBidContainer = marketsPlayFramedOutlet<ui::View>(content, p + "winningBidContainer", {});
    winningBidLabel = marketsPlayFramedOutlet<LabelLarge>(*winningBidContainer, p + "winningBidLabel", {});
    creditsIcon = marketsPlayFramedOutlet<ui::ImageView>(*winningBidContainer, p + "creditsIcon", {});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    // Comes last because it arranges the label and the icon inside the box, and both have to be
    // there.
    markets_layout::valueBox(*winningBidContainer, *winningBidLabel, *creditsIcon);
}

// Reads only the badge part of a row, which lets the player and the team cell pass their own
// models unchanged. The bid label has no hidden flag here, unlike in the list row; only the icon
// can be hidden.
void MarketsPlayMovementDetailBidOutlets::showBid(const MarketsPlayMovementDetailRowBadge& row) {
    endingTimeLabel->setText(row.endingTimeText);
    configureDetailBid(*winningBidContainer, *winningBidLabel, *creditsIcon, row.winningBidContainerColor, row.winningBidValue,
                       row.isCreditsiconHidden, row.winningBidContentColor);
}

MarketsPlayMovementDetailPlayerCell::MarketsPlayMovementDetailPlayerCell() {
    auto& content = *contentView();
    // Both helpers must run before placeRow(), which uses the views they create. Here the
    // under-age badge has a line of its own between the team and the ending time, not a place
    // beside the last text.
    makePlayer(typeName, true);
    makeBid(content, typeName);
    // The player's row, the ending time under the team.
    markets_layout::placeRow(content, {.badge = playerView,
                                       .badgeSide = 56,
                                       .texts = {playerNameLabel, teamAbbreviationLabel, underView, endingTimeLabel},
                                       .trailing = {winningBidContainer},
                                       .cardInsets = {4, 8, 4, 8},
                                       .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayMovementDetailPlayerCell::~MarketsPlayMovementDetailPlayerCell() = default;

// The work is split as in the constructor: the player's part goes to the base, the time and the
// price to the shared bid outlets.
void MarketsPlayMovementDetailPlayerCell::configure(const MarketsPlayMovementDetailPlayerCellViewModel& model) {
    showPlayer(model.playerViewModel, model.playerName, model.teamAbbreviation, model.underViewModel);
    showBid(model);
}

MarketsPlayMovementDetailTeamCell::MarketsPlayMovementDetailTeamCell() {
    auto& content = *contentView();
    // This prefix already ends in a dot, while makeBid() below adds its own; passing it there
    // would double the dot in the identifiers.
    const std::string p = "MarketsPlayMovementDetailTeamCell.";
    teamLogo = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(content, p + "teamLogo", {});
    teamNameLabel = marketsPlayFramedOutlet<TitleMedium>(content, p + "teamNameLabel", {});
    makeBid(content, typeName);
    // A team's logo is 48 points wide, against 56 for a player's badge, and the ending time goes
    // straight under the team's name.
    markets_layout::placeRow(content, {.badge = teamLogo,
                                       .badgeSide = 48,
                                       .texts = {teamNameLabel, endingTimeLabel},
                                       .trailing = {winningBidContainer},
                                       .cardInsets = {4, 8, 4, 8},
                                       .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayMovementDetailTeamCell::~MarketsPlayMovementDetailTeamCell() = default;

// The logo is the one thing to reset; configure() replaces the name, the time and the price on
// every call.
void MarketsPlayMovementDetailTeamCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    teamLogo->prepareForReuse();
}

void MarketsPlayMovementDetailTeamCell::configure(const MarketsPlayMovementDetailTeamCellViewModel& model) {
    teamLogo->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    showBid(model);
}

} // namespace drovo
