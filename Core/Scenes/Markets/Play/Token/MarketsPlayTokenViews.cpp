/*
 * Builds the token market's rows and header in code and fills them from view models. Each
 * constructor creates its labels and images once as named outlets, and a later configure call
 * writes a model's values into them, so one view can show many rows in turn. The avatar keeps
 * three steps apart: makeAvatar creates the parts without frames, configureAvatar fills them and
 * asks for a layout, and layOutAvatar measures the new texts and places the parts. Reused cells
 * reset their photo, and the movement cell also drops its button subscription.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// Both containers take the same 130 by 18 area, so the model has to hide at least one of them. The
// club labels fill it as 60 + 10 + 60 = 130; the description starts at 24, after the 18 wide icon
// box and a gap of 6, and gets 130 - 24 = 106.
MarketsPlayTokenFreeAgentStateView::MarketsPlayTokenFreeAgentStateView(ui::Rect frame) : ui::View(frame) {
    setBackgroundColor(ui::Color::clear());
    const std::string p = "MarketsPlayTokenFreeAgentStateView.";
    constexpr double width = MarketsPlayTokenFreeAgentStateView::width;
    matchContainer = marketsPlayOutlet<ui::View>(*this, p + "matchContainer", {0, 0, width, 18});
    homeTeamLabel = marketsPlayOutlet<LabelMedium>(*matchContainer, p + "homeTeamLabel", {0, 0, 60, 18});
    awayTeamLabel = marketsPlayOutlet<LabelMedium>(*matchContainer, p + "awayTeamLabel", {70, 0, 60, 18});
    stateContainer = marketsPlayOutlet<ui::View>(*this, p + "stateContainer", {0, 0, width, 18});
    stateIconContainer = marketsPlayOutlet<ui::View>(*stateContainer, p + "stateIconContainer", {0, 0, 18, 18});
    stateIcon = marketsPlayOutlet<ui::ImageView>(*stateIconContainer, p + "stateIcon", {2, 2, 14, 14});
    stateDescriptionLabel = marketsPlayOutlet<LabelMedium>(*stateContainer, p + "stateDescriptionLabel", {24, 0, width - 24, 18});
}

MarketsPlayTokenFreeAgentStateView::~MarketsPlayTokenFreeAgentStateView() = default;

void MarketsPlayTokenFreeAgentStateView::configure(const MarketsPlayTokenFreeAgentStateViewModel& model) {
    matchContainer->setHidden(model.isMatchConainerHidden);
    homeTeamLabel->setText(model.homeTeamText);
    homeTeamLabel->textColor = model.homeTeamTextColor;
    awayTeamLabel->setText(model.awayTeamText);
    awayTeamLabel->textColor = model.awayTeamTextColor;
    stateContainer->setHidden(model.isStateContainerHidden);
    stateIconContainer->setBackgroundColor(model.stateIconContainerColor);
    // An empty name sets no image instead of skipping the line, so a reused view loses the icon of
    // the row it showed before.
    stateIcon->image = model.stateIconName.empty() ? nullptr : ui::Image::named(model.stateIconName);
    stateDescriptionLabel->setText(model.stateDescription);
}

// Leaves the parts without frames, as their sizes depend on the box and the texts; layOutAvatar
// sets them. Parts made later lie over earlier ones, so the badges and the percentage pill cover
// the photo's edge. Call it once per avatar, since a second call would add a second set of views
// to the box.
void MarketsPlayTokenAvatar::makeAvatar(ui::View& box, const std::string& owner, const ui::Font& roleFont) {
    const std::string p = owner + ".";
    ringView = marketsPlayOutlet<CircleRingView>(box, p + "ringView");
    playerImageContainer = marketsPlayOutlet<ui::View>(box, p + "playerImageContainer");
    playerImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*playerImageContainer, p + "playerImageView");
    // The callback wraps each label in a container of its own, which layOutAvatar later sizes and
    // rounds, and returns that container to the shared badge code. The avatar's members for the
    // badges are weak, so it is the view tree that keeps them alive.
    buildRoleBadges(owner, [&box, &roleFont](const std::shared_ptr<ui::Label>& label, int) {
        label->font = roleFont;
        label->textAlignment = ui::TextAlignment::center;
        auto container = marketsPlayOutlet<ui::View>(box, "");
        container->addSubview(label);
        return container;
    });
    percentageContainer = marketsPlayOutlet<ui::View>(box, p + "percentageContainer");
    fromBenchIcon = marketsPlayOutlet<ui::ImageView>(*percentageContainer, p + "fromBenchIcon");
    fromBenchIcon->image = ui::Image::named("markets_play_token_bench_icon");
    percentageLabel = marketsPlayOutlet<LabelSmall>(*percentageContainer, p + "percentageLabel");
    // The span is π/2 - (-3π/2) = 2π, one full turn that starts and ends at the same point, so a
    // full percentage can close the ring.
    ringView->startAngle = -3 * std::numbers::pi / 2;
    ringView->endAngle = std::numbers::pi / 2;
}

void MarketsPlayTokenAvatar::configureAvatar(const MarketsPlayTokenPlayerViewModel& model) {
    playerImageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    // Letters on the role and state colours: white where it reads, dark on
    // the light ones.
    showRoleBadges(model.roleBadges);
    percentageContainer->setBackgroundColor(model.stateColor);
    percentageLabel->setText(model.percentageText);
    percentageLabel->textColor = readableInk(model.stateColor);
    ringView->setRingPercentual(model.ringPercentage);
    ringView->setProgressRingColor(model.stateColor);
    fromBenchIcon->setHidden(model.isBenchIconHidden);
    // The badges and the pill are as wide as their texts, so new texts need a new layout pass. The
    // request goes to the box that holds the pill, whichever view that is, and is skipped when the
    // pill has no superview.
    if (auto box = percentageContainer->superview()) box->setNeedsLayout();
}

void MarketsPlayTokenAvatar::layOutAvatar(ui::Size box) {
    // The ring round the whole box, the photo on its disc inside it, the
    // role badges side by side along the bottom from the leading edge (each
    // as wide as its letters) and the playing percentage in its pill at the
    // top trailing corner, the bench mark before the number.
    const double side = std::min(box.width, box.height);
    constexpr double badgeHeight = 16, pad = 3;
    ringView->setFrame({0, 0, side, side});
    // In a 64 by 64 box the inset is round(64 / 16) = 4, the photo's disc is 64 - 8 = 56 wide with
    // a corner radius of 28, and the badges start at y = 64 - 16 = 48.
    const double inset = std::round(side / 16);
    playerImageContainer->setFrame({inset, inset, side - 2 * inset, side - 2 * inset});
    playerImageContainer->layer().cornerRadius = (side - 2 * inset) / 2;
    playerImageContainer->setClipsToBounds(true);
    playerImageView->setFrame({0, 0, side - 2 * inset, side - 2 * inset});
    double x = 0;
    for (const auto& [weakContainer, weakLabel] :
         {std::pair{firstRoleContainer, firstRoleLabel}, std::pair{secondRoleContainer, secondRoleLabel},
          std::pair{thirdRoleContainer, thirdRoleLabel}}) {
        // The members are weak pointers; a badge whose container or label is gone is skipped and
        // takes no space.
        auto container = weakContainer.lock();
        auto label = weakLabel.lock();
        if (!container || !label) continue;
        const double text = std::ceil(label->intrinsicContentSize().width);
        // Never past the avatar's edge: a longer text is cut there.
        const double width = std::min(std::max(badgeHeight, text + 2 * pad), std::max(badgeHeight, side - x));
        // With a side of 64, a 7 wide letter needs 7 + 6 = 13 and gets the minimum of 16, so the
        // next badge starts at 16 + 2 = 18. There a 50 wide text asks for 56 and is held to 64 -
        // 18 = 46. The minimum of 16 applies to the remaining room too, so the width stays
        // positive when x has passed the side.
        container->setFrame({x, side - badgeHeight, width, badgeHeight});
        container->layer().cornerRadius = 4;
        label->setFrame({0, 0, width, badgeHeight});
        // A hidden badge still gets a frame but does not move x, so the visible ones stay side by
        // side.
        if (!container->isHidden()) x += width + 2;
    }
    // The icon's visibility is read here, so configureAvatar has to set it before the layout runs.
    // A 22 wide number makes a pill of 3 + 22 + 3 = 28 without the mark and 3 + 14 + 22 + 3 = 42
    // with it; in a 64 wide box its left edge is then at 36 or 22.
    const bool bench = !fromBenchIcon->isHidden();
    const double text = std::ceil(percentageLabel->intrinsicContentSize().width);
    const double icon = bench ? 12 + 2 : 0;
    const double width = pad + icon + text + pad;
    percentageContainer->setFrame({box.width - width, 0, width, badgeHeight});
    percentageContainer->layer().cornerRadius = 4;
    fromBenchIcon->setFrame({pad, 2, 12, 12});
    percentageLabel->setFrame({pad + icon, 0, text, badgeHeight});
}

MarketsPlayTokenPlayerView::MarketsPlayTokenPlayerView(ui::Rect frame) : ui::View(frame) {
    makeAvatar(*this, "MarketsPlayTokenPlayerView", ui::Font::system(10, ui::FontWeight::bold));
}

MarketsPlayTokenPlayerView::MarketsPlayTokenPlayerView(const std::string& owner, const ui::Font& roleFont) {
    makeAvatar(*this, owner, roleFont);
}

// The view is its own box here, so the layout asked for by configureAvatar ends up in this method
// with the current bounds.
void MarketsPlayTokenPlayerView::layoutSubviews() {
    ui::View::layoutSubviews();
    layOutAvatar(bounds().size);
}

MarketsPlayTokenPlayerView::~MarketsPlayTokenPlayerView() = default;

MarketsPlayTokenPurchaseCell::MarketsPlayTokenPurchaseCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayTokenPurchaseCell.";
    playerView = marketsPlayOutlet<MarketsPlayTokenPlayerView>(content, p + "playerView");
    nameLabel = marketsPlayOutlet<TitleMedium>(content, p + "nameLabel");
    nameLabel->numberOfLines = 0;
    stateView = marketsPlayOutlet<MarketsPlayTokenFreeAgentStateView>(content, p + "stateView");
    layout::fixSize(*stateView, MarketsPlayTokenFreeAgentStateView::width, 18);
    // The statistics in the columns of the other markets' purchase rows, under the list's titles.
    firstStatisticsLabel = marketsPlayOutlet<LabelLarge>(content, p + "firstStatisticsLabel", {0, 0, 36, 0});
    secondStatisticsLabel = marketsPlayOutlet<LabelLarge>(content, p + "secondStatisticsLabel", {0, 0, 44, 0});
    thirdStatisticsLabel = marketsPlayOutlet<LabelLarge>(content, p + "thirdStatisticsLabel", {0, 0, 40, 0});
    for (const auto& label : {firstStatisticsLabel, secondStatisticsLabel, thirdStatisticsLabel})
        label->textAlignment = ui::TextAlignment::center;
    markets_layout::placeRow(content, {.badge = playerView,
                                       .badgeSide = 64,
                                       .texts = {nameLabel, layout::atLeadingEdge(stateView)},
                                       .trailing = {firstStatisticsLabel, secondStatisticsLabel, thirdStatisticsLabel},
                                       .cardInsets = {0, 8, 0, 4},
                                       .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayTokenPurchaseCell::~MarketsPlayTokenPurchaseCell() = default;

void MarketsPlayTokenPurchaseCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // The cell itself resets just the photo, because configure overwrites the other contents for
    // the next row.
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayTokenPurchaseCell::configure(const MarketsPlayTokenPurchaseCellViewModel& model) {
    // Set on each call, 1 included, as the value of the previous row would otherwise stay on the
    // reused cell.
    contentView()->setAlpha(model.alpha);
    playerView->configure(model.playerViewModel);
    nameLabel->setText(model.name);
    stateView->configure(model.stateViewModel);
    firstStatisticsLabel->setText(model.firstStatisticsText);
    secondStatisticsLabel->setText(model.secondStatisticsText);
    thirdStatisticsLabel->setText(model.thirdStatisticsText);
}

MarketsPlayTokenMovementCell::MarketsPlayTokenMovementCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayTokenMovementCell.";
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, p + "playerView");
    playerNameLabel = marketsPlayOutlet<ui::Label>(content, p + "playerNameLabel");
    playerNameLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    playerTeamLabel = marketsPlayOutlet<ui::Label>(content, p + "playerTeamLabel");
    playerTeamLabel->font = ui::Font::system(13);
    for (const auto& label : {playerNameLabel, playerTeamLabel}) label->textColor = assetColor("onSurface");
    purchaserContainer = marketsPlayOutlet<ui::View>(content, p + "purchaserContainer");
    purchaserContainer->layer().cornerRadius = 6;
    purchaserLabel = marketsPlayOutlet<ui::Label>(*purchaserContainer, p + "purchaserLabel");
    purchaserLabel->font = ui::Font::system(12, ui::FontWeight::medium);
    layout::pin(purchaserLabel, *purchaserContainer, {3, 8, 3, 8});
    matchDayLabel = marketsPlayOutlet<ui::Label>(content, p + "matchDayLabel");
    matchDayLabel->font = ui::Font::system(12);
    matchDayLabel->textColor = assetColor("onSurfaceVariant");
    auto purchase = layout::row(8, {purchaserContainer, matchDayLabel});
    purchase->alignment = ui::StackView::Alignment::center;
    auto purchaseRow = layout::atLeadingEdge(purchase, {4, 0, 0, 0});
    // The button has no action until configure subscribes to its taps, because the relay and the
    // purchaser belong to the row's model.
    deleteButton = marketsPlayOutlet<ui::Button>(content, p + "deleteButton");
    deleteButton->setImage(ui::Image::systemNamed("trash"));
    deleteButton->setTintColor(assetColor("error"));
    layout::fixSize(*deleteButton, 32, 32);
    markets_layout::placeRow(content, playerView, 64, {playerNameLabel, playerTeamLabel, purchaseRow}, {deleteButton});
}

MarketsPlayTokenMovementCell::~MarketsPlayTokenMovementCell() = default;

void MarketsPlayTokenMovementCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
    // Replacing the bag disposes the old tap subscription, so a cell waiting for reuse sends
    // nothing.
    disposeBag_ = rx::DisposeBag();
}

void MarketsPlayTokenMovementCell::configure(const MarketsPlayTokenMovementCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    playerTeamLabel->setText(model.playerTeam);
    purchaserContainer->setBackgroundColor(model.purchaserContainerColor);
    purchaserLabel->setText(model.purchaserText);
    purchaserLabel->textColor = model.purchaserTextColor;
    matchDayLabel->setText(model.matchDayText);
    deleteButton->setHidden(model.isDeleteButtonHidden);
    // Cleared here as well, since configure can be called twice without a reuse in between; with
    // two live subscriptions one tap would send two purchasers.
    disposeBag_ = rx::DisposeBag();
    auto relay = model.deleteButtonRelay;
    auto purchaser = model.purchaser;
    ui::reactive::tap(deleteButton)
        .subscribe([relay, purchaser](const rx::Void&) mutable { relay.accept(purchaser); })
        .disposed(disposeBag_);
}

// The frames fit the default 390 by 96 header: the logo takes 16 to 80 in both directions, the
// texts start 12 further on at 92 and end at 92 + 282 = 374, 16 from the edge.
MarketsPlayTokenTeamMovementsListHeader::MarketsPlayTokenTeamMovementsListHeader(ui::Rect frame) : ui::View(frame) {
    const std::string p = "MarketsPlayTokenTeamMovementsListHeader.";
    imageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*this, p + "imageView", {16, 16, 64, 64});
    teamNameLabel = marketsPlayOutlet<ui::Label>(*this, p + "teamNameLabel", {92, 24, 282, 24});
    managerNameLabel = marketsPlayOutlet<ui::Label>(*this, p + "managerNameLabel", {92, 50, 282, 20});
}

MarketsPlayTokenTeamMovementsListHeader::~MarketsPlayTokenTeamMovementsListHeader() = default;

void MarketsPlayTokenTeamMovementsListHeader::configure(const MarketsPlayTokenTeamMovementsListHeaderViewModel& model) {
    imageView->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
}

void registerMarketsPlayTokenResources() {
    registerMarketsColors({
        {"starterTokenHigh", 0x2E9E48, 0x5CC873},
        {"starterTokenMedium", 0xF5A524, 0xFFBE55},
        {"starterTokenLow", 0x8A93A3, 0xA7AFBD},
        {"starterTokenUnavailable", 0xD93A2B, 0xFF7466},
        {"secondaryContainer", 0xFFF1CC, 0x5A4300},
        {"surface5", 0xDCE3EE, 0x3A4049},
        {"inversePrimary", 0xA8C7FF, 0x1257C9},
        {"errorContainer", 0xFFDAD6, 0x93000A},
    });
    // These names are lookup keys: makeAvatar asks for markets_play_token_bench_icon by the same
    // string, so a rename here must be made there too.
    registerMarketsImages({"markets_play_token_injured_icon", "markets_play_token_redcard_icon", "markets_play_token_house_icon",
                           "markets_play_token_bench_icon", "markets_play_hub_tabbar_icon", "markets_play_purchase_tabbar_icon",
                           "markets_play_movements_tabbar_icon", "markets_play_credits_icon"},
                          24, 24);
}

} // namespace drovo
