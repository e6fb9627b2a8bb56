/*
 * Builds the header and the two row types of the movement detail and fills them from view models.
 * The constructors create the subviews once. The header places its own by fixed frames, while the
 * rows leave theirs to markets_layout. After that, configure only overwrites texts, images and
 * colours, so one row object can show many movements in turn. Two helpers are shared: one paints
 * the price badge of both rows, the other shows or hides the under-age badge of the header and the
 * player row. Images load through the shared downloader, which is why both rows reset theirs on
 * reuse.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// The price badge of both rows: its colour, the text, the credits icon redrawn as a template in the text's colour.
void configureDetailBid(ui::View& container, ui::Label& label, ui::ImageView& icon, const ui::Color& background,
                        const std::string& value, bool iconHidden, const ui::Color& contentColor) {
    // The user's own green badge is too light for the white price: it darkens to read.
    const ui::Color content = readableInk(background, contentColor);
    container.setBackgroundColor(background);
    label.setText(value);
    // The text and the icon's tint both take the adjusted colour, not the view model's
    // contentColor, so the price and its icon stay alike on any background.
    label.textColor = content;
    icon.setHidden(iconHidden);
    // A template image is drawn in its view's tint colour; without this mode the icon would keep
    // its own colours and ignore the tint set below. An icon view without an image is left as it
    // is. Repeating this on every configure changes nothing further.
    if (icon.image) icon.image = icon.image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    icon.setTintColor(content);
}

// Sets the hidden flag in both cases, because the view may still carry the previous subject's
// badge: no model hides it, and a later model brings it back with fresh content.
void configureDetailUnder(MarketsPlayUnderView& view, const std::optional<MarketsPlayUnderViewModel>& model) {
    view.setHidden(!model);
    if (model) view.configure(*model);
}

} // namespace

// ---- header

MarketsPlayMovementDetailHeader::MarketsPlayMovementDetailHeader(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlayMovementDetailHeader";
    const std::string p = "MarketsPlayMovementDetailHeader.";
    // The frames assume a width of 390 with margins of 16. The image ends at 80 and the texts
    // start 12 further on, at 92. The name runs to 92 + 282 = 374, and so does the badge, 338 +
    // 36. The second line stops at 332, which leaves 6 before the badge.
    imageView = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(*this, p + "imageView", {16, 16, 64, 64});
    headerLabel = marketsPlayFramedOutlet<TitleMedium>(*this, p + "headerLabel", {92, 18, 282, 24});
    subHeaderLabel = marketsPlayFramedOutlet<LabelMedium>(*this, p + "subHeaderLabel", {92, 46, 240, 18});
    // Zero lifts the line limit, so a long second line wraps instead of being cut; fittingHeight
    // counts on that.
    subHeaderLabel->numberOfLines = 0;
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(*this, p + "underView", {338, 46, 36, 18});
    // Hidden until configure brings a model, so a header that isn't configured yet shows no empty
    // badge.
    underView->setHidden(true);
}

MarketsPlayMovementDetailHeader::~MarketsPlayMovementDetailHeader() = default;

void MarketsPlayMovementDetailHeader::configure(const MarketsPlayMovementDetailHeaderViewModel& model) {
    imageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    headerLabel->setText(model.header);
    subHeaderLabel->setText(model.subHeader);
    configureDetailUnder(*underView, model.underViewModel);
}

// Works from the current text and frames, so configure has to come first. With a one-line text 18
// high, the text ends at 46 + 18 = 64, above the image's bottom at 80, and the result is 80 + 16 =
// 96. A text 500 wide in the 240 label counts as ceil(2.08) = 3 lines, ends at 46 + 54 = 100 and
// gives 116.
double MarketsPlayMovementDetailHeader::fittingHeight() const {
    const ui::Size line = subHeaderLabel->intrinsicContentSize();
    const double width = subHeaderLabel->frame().width();
    // A label without width, or a text that fits, counts as one line; the width check also keeps
    // the division away from zero.
    const double lines = width > 0 && line.width > width ? std::ceil(line.width / width) : 1;
    const double textBottom = subHeaderLabel->frame().minY() + lines * std::max(line.height, 18.0);
    // The lower of the image and the text decides, and 16 repeats the image's top margin below it.
    return std::max(imageView->frame().maxY(), textBottom) + 16;
}

// ---- rows

MarketsPlayMovementDetailPlayerCell::MarketsPlayMovementDetailPlayerCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayMovementDetailPlayerCell.";
    playerView = marketsPlayFramedOutlet<MarketsPlayPlayerView>(content, p + "playerView", {});
    playerNameLabel = marketsPlayFramedOutlet<TitleMedium>(content, p + "playerNameLabel", {});
    teamAbbreviationLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "teamAbbreviationLabel", {});
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(content, p + "underView", {0, 0, 36, 18});
    endingTimeLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "endingTimeLabel", {});
    winningBidContainer = marketsPlayFramedOutlet<ui::View>(content, p + "winningBidContainer", {});
    // The price and its icon are children of the badge container, not of the content view, so the
    // container has to exist before them.
    winningBidLabel = marketsPlayFramedOutlet<LabelLarge>(*winningBidContainer, p + "winningBidLabel", {});
    creditsIcon = marketsPlayFramedOutlet<ui::ImageView>(*winningBidContainer, p + "creditsIcon", {});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    underView->setHidden(true);
    // The player's row, the ending time under the team.
    markets_layout::valueBox(*winningBidContainer, *winningBidLabel, *creditsIcon);
    // The text views are passed in the order name, team, under-age badge, ending time. The price
    // badge is the trailing view, apart from them.
    markets_layout::row(content, {.badge = playerView, .badgeSide = 56,
                                  .texts = {playerNameLabel, teamAbbreviationLabel, underView, endingTimeLabel},
                                  .trailing = {winningBidContainer}, .cardInsets = {4, 8, 4, 8},
                                  .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayMovementDetailPlayerCell::~MarketsPlayMovementDetailPlayerCell() = default;

void MarketsPlayMovementDetailPlayerCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // Only the photo needs clearing here: configure overwrites the texts, the colours and the
    // badge at once, whereas a photo arrives later and the old one would show until then.
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayMovementDetailPlayerCell::configure(const MarketsPlayMovementDetailPlayerCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    endingTimeLabel->setText(model.endingTimeText);
    configureDetailBid(*winningBidContainer, *winningBidLabel, *creditsIcon, model.winningBidContainerColor,
                       model.winningBidValue, model.isCreditsiconHidden, model.winningBidContentColor);
    configureDetailUnder(*underView, model.underViewModel);
}

MarketsPlayMovementDetailTeamCell::MarketsPlayMovementDetailTeamCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayMovementDetailTeamCell.";
    teamLogo = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(content, p + "teamLogo", {});
    teamNameLabel = marketsPlayFramedOutlet<TitleMedium>(content, p + "teamNameLabel", {});
    endingTimeLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "endingTimeLabel", {});
    winningBidContainer = marketsPlayFramedOutlet<ui::View>(content, p + "winningBidContainer", {});
    winningBidLabel = marketsPlayFramedOutlet<LabelLarge>(*winningBidContainer, p + "winningBidLabel", {});
    creditsIcon = marketsPlayFramedOutlet<ui::ImageView>(*winningBidContainer, p + "creditsIcon", {});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    markets_layout::valueBox(*winningBidContainer, *winningBidLabel, *creditsIcon);
    // The same card insets and spacing as the player's row, with a smaller badge, 48 against 56,
    // and only two texts, since a team has neither an abbreviation nor an under-age badge here.
    markets_layout::row(content, {.badge = teamLogo, .badgeSide = 48, .texts = {teamNameLabel, endingTimeLabel},
                                  .trailing = {winningBidContainer}, .cardInsets = {4, 8, 4, 8},
                                  .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayMovementDetailTeamCell::~MarketsPlayMovementDetailTeamCell() = default;

void MarketsPlayMovementDetailTeamCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    teamLogo->prepareForReuse();
}

void MarketsPlayMovementDetailTeamCell::configure(const MarketsPlayMovementDetailTeamCellViewModel& model) {
    // Starts the download for this row's team; prepareForReuse must have dropped the earlier one,
    // or a late logo could land on the wrong team.
    teamLogo->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    endingTimeLabel->setText(model.endingTimeText);
    configureDetailBid(*winningBidContainer, *winningBidLabel, *creditsIcon, model.winningBidContainerColor,
                       model.winningBidValue, model.isCreditsiconHidden, model.winningBidContentColor);
}

} // namespace drovo
