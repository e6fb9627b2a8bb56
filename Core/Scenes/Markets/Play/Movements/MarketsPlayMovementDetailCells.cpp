#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailCells.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> detailOutlet(ui::View& parent, const std::string& id, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = id;
    parent.addSubview(view);
    return view;
}

// The price badge of both rows: its colour, the text, the credits icon redrawn as a template in the text's colour.
void configureDetailBid(ui::View& container, ui::Label& label, ui::ImageView& icon, const ui::Color& background,
                        const std::string& value, bool iconHidden, const ui::Color& content) {
    container.setBackgroundColor(background);
    label.setText(value);
    label.textColor = content;
    icon.setHidden(iconHidden);
    if (icon.image) icon.image = icon.image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    icon.setTintColor(content);
}

void configureDetailUnder(MarketsPlayUnderView& view, const std::optional<MarketsPlayUnderViewModel>& model) {
    view.setHidden(!model);
    if (model) view.configure(*model);
}

} // namespace

// ---- header

MarketsPlayMovementDetailHeader::MarketsPlayMovementDetailHeader(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlayMovementDetailHeader";
    const std::string p = "MarketsPlayMovementDetailHeader.";
    imageView = detailOutlet<pictoran::DownloadableImageView>(*this, p + "imageView", {16, 16, 64, 64});
    headerLabel = detailOutlet<TitleMedium>(*this, p + "headerLabel", {92, 18, 282, 24});
    subHeaderLabel = detailOutlet<LabelMedium>(*this, p + "subHeaderLabel", {92, 46, 240, 18});
    subHeaderLabel->numberOfLines = 0;
    underView = detailOutlet<MarketsPlayUnderView>(*this, p + "underView", {338, 46, 36, 18});
    underView->setHidden(true);
}

MarketsPlayMovementDetailHeader::~MarketsPlayMovementDetailHeader() = default;

void MarketsPlayMovementDetailHeader::configure(const MarketsPlayMovementDetailHeaderViewModel& model) {
    imageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    headerLabel->setText(model.header);
    subHeaderLabel->setText(model.subHeader);
    configureDetailUnder(*underView, model.underViewModel);
}

double MarketsPlayMovementDetailHeader::fittingHeight() const {
    const ui::Size line = subHeaderLabel->intrinsicContentSize();
    const double width = subHeaderLabel->frame().width();
    const double lines = width > 0 && line.width > width ? std::ceil(line.width / width) : 1;
    const double textBottom = subHeaderLabel->frame().minY() + lines * std::max(line.height, 18.0);
    return std::max(imageView->frame().maxY(), textBottom) + 16;
}

// ---- rows

MarketsPlayMovementDetailPlayerCell::MarketsPlayMovementDetailPlayerCell() {
    setFrame({0, 0, 390, 80});
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string p = "MarketsPlayMovementDetailPlayerCell.";
    playerView = detailOutlet<MarketsPlayPlayerView>(content, p + "playerView", {16, 12, 56, 56});
    playerNameLabel = detailOutlet<TitleMedium>(content, p + "playerNameLabel", {80, 10, 150, 22});
    teamAbbreviationLabel = detailOutlet<LabelMedium>(content, p + "teamAbbreviationLabel", {80, 34, 110, 18});
    underView = detailOutlet<MarketsPlayUnderView>(content, p + "underView", {194, 34, 36, 18});
    endingTimeLabel = detailOutlet<LabelMedium>(content, p + "endingTimeLabel", {80, 54, 150, 18});
    winningBidContainer = detailOutlet<ui::View>(content, p + "winningBidContainer", {262, 22, 112, 36});
    winningBidContainer->layer().cornerRadius = 8;
    winningBidLabel = detailOutlet<LabelLarge>(*winningBidContainer, p + "winningBidLabel", {8, 8, 72, 20});
    creditsIcon = detailOutlet<ui::ImageView>(*winningBidContainer, p + "creditsIcon", {84, 8, 20, 20});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    underView->setHidden(true);
}

MarketsPlayMovementDetailPlayerCell::~MarketsPlayMovementDetailPlayerCell() = default;

void MarketsPlayMovementDetailPlayerCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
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
    setFrame({0, 0, 390, 72});
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string p = "MarketsPlayMovementDetailTeamCell.";
    teamLogo = detailOutlet<pictoran::DownloadableImageView>(content, p + "teamLogo", {16, 12, 48, 48});
    teamNameLabel = detailOutlet<TitleMedium>(content, p + "teamNameLabel", {76, 14, 180, 22});
    endingTimeLabel = detailOutlet<LabelMedium>(content, p + "endingTimeLabel", {76, 40, 180, 18});
    winningBidContainer = detailOutlet<ui::View>(content, p + "winningBidContainer", {262, 18, 112, 36});
    winningBidContainer->layer().cornerRadius = 8;
    winningBidLabel = detailOutlet<LabelLarge>(*winningBidContainer, p + "winningBidLabel", {8, 8, 72, 20});
    creditsIcon = detailOutlet<ui::ImageView>(*winningBidContainer, p + "creditsIcon", {84, 8, 20, 20});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
}

MarketsPlayMovementDetailTeamCell::~MarketsPlayMovementDetailTeamCell() = default;

void MarketsPlayMovementDetailTeamCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    teamLogo->prepareForReuse();
}

void MarketsPlayMovementDetailTeamCell::configure(const MarketsPlayMovementDetailTeamCellViewModel& model) {
    teamLogo->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    endingTimeLabel->setText(model.endingTimeText);
    configureDetailBid(*winningBidContainer, *winningBidLabel, *creditsIcon, model.winningBidContainerColor,
                       model.winningBidValue, model.isCreditsiconHidden, model.winningBidContentColor);
}

} // namespace drovo
