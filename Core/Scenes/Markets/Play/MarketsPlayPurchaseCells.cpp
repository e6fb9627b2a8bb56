/*
 * Turns a free agent or a line of text into a ready view model, and view models into rows. The
 * view models do the choosing and formatting when they are built, so the cells only copy finished
 * values into their outlets. A cell's constructor creates and places its outlets once; configure
 * may then run many times on the same cell as the table reuses it. For that reason configure
 * writes every value that varies from row to row, with prepareForReuse clearing the player image
 * in between.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// Examples: 6.0 gives "6", 6.25 gives "6.25" and 6.5 gives "6.5", with no trailing zeros.
std::string marketsPlayMarkText(double mark) {
    char buffer[64];
    // The finite test is needed because infinity equals its own truncation and would otherwise
    // count as whole. Infinity and NaN go on to the last line, which writes them as text.
    if (std::isfinite(mark) && mark == std::trunc(mark)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", mark);
        return buffer;
    }
    // std::to_chars writes no terminating zero, so the string is built from the start of the
    // buffer and the returned end pointer. The shortest form of a double fits easily in 64
    // characters, hence no error check.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, mark).ptr);
}

namespace {

// The current sorting wins, and the fallback counts only when that sorting is neither of the two
// values. Sorted by gamesPlayed with xevp as the default, the column shows xevQuotation; with
// averageFantasyMark as the default it shows currentQuotation.
std::int64_t marketsPurchaseThirdValue(const MarketsPlayGenericFreeAgent& player, MarketsPlayFreeAgentsSortingCriteria current,
                                       MarketsPlayFreeAgentsSortingCriteria fallback) {
    using S = MarketsPlayFreeAgentsSortingCriteria;
    if (current == S::xevp) return player.xevQuotation;
    if (current == S::quotation) return player.currentQuotation;
    return fallback == S::xevp ? player.xevQuotation : player.currentQuotation;
}

} // namespace

// Leaves isEnvelopeIconHidden at its default of true, so a list that wants the envelope must clear
// it before configuring the cell. The third text depends on the sorting, so a change of sorting
// needs new view models, not just a new order.
MarketsPlayGenericPurchaseCellViewModel::MarketsPlayGenericPurchaseCellViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra, MarketsPlayFreeAgentsSortingCriteria currentSorting,
    MarketsPlayFreeAgentsSortingCriteria defaultSorting, std::optional<std::int64_t> underAge)
    : player(freeAgent),
      playerViewModel(freeAgent, isVelandra, assetColor("surface2")),
      name(freeAgent.playerName),
      teamAbbreviation(freeAgent.teamName),
      firstStatisticsText(std::to_string(freeAgent.playedGames)),
      secondStatisticsText(marketsPlayMarkText(freeAgent.averageFantasyMark)),
      thirdStatisticsText(std::to_string(marketsPurchaseThirdValue(freeAgent, currentSorting, defaultSorting))),
      underViewModel(marketsPlayKindBidUnderBadge(underAge, freeAgent.age)) {}

MarketsPlayTableInfoCellViewModel::MarketsPlayTableInfoCellViewModel(std::string text)
    : labelText(std::move(text)),
      labelTextColor(assetColor("onSurface")),
      containerColor(assetColor("surface5")),
      borderColor(assetColor("inversePrimary")) {}

// All outlets are created before placeRow receives them, since it is handed the pointers
// themselves. Each identifier is the class name, a dot and the outlet's name.
MarketsPlayGenericPurchaseCell::MarketsPlayGenericPurchaseCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayGenericPurchaseCell.";
    playerView = marketsPlayFramedOutlet<MarketsPlayPlayerView>(content, p + "playerView", {});
    nameLabel = marketsPlayFramedOutlet<TitleMedium>(content, p + "nameLabel", {});
    // A long name wraps rather than being cut where the envelope narrows its room.
    nameLabel->numberOfLines = 0;
    teamLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "teamLabel", {});
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(content, p + "underView", {0, 0, 36, 18});
    envelopeIcon = marketsPlayFramedOutlet<ui::ImageView>(content, p + "envelopeIcon", {0, 0, 20, 20});
    envelopeIcon->image = ui::Image::named("markets_envelope_icon");
    // The statistics in columns of one width, so the rows line up.
    firstStatisticsLabel = marketsPlayFramedOutlet<LabelLarge>(content, p + "firstStatisticsLabel", {0, 0, 36, 0});
    // The average mark ("6.25") is wider than the other columns' whole numbers.
    secondStatisticsLabel = marketsPlayFramedOutlet<LabelLarge>(content, p + "secondStatisticsLabel", {0, 0, 44, 0});
    thirdStatisticsLabel = marketsPlayFramedOutlet<LabelLarge>(content, p + "thirdStatisticsLabel", {0, 0, 40, 0});
    // Centred within the fixed widths of 36, 44 and 40, so a short number sits in the middle of
    // its column.
    for (auto* label : {&firstStatisticsLabel, &secondStatisticsLabel, &thirdStatisticsLabel})
        (*label)->textAlignment = ui::TextAlignment::center;
    // The badge and the envelope are optional, so both start hidden until configure decides on
    // them.
    underView->setHidden(true);
    envelopeIcon->setHidden(true);
    // The under badge goes beside the last of the texts, which is teamLabel, so the order of that
    // list matters.
    markets_layout::placeRow(content,
                             {.badge = playerView,
                              .badgeSide = 56,
                              .texts = {nameLabel, teamLabel},
                              .trailing = {envelopeIcon, firstStatisticsLabel, secondStatisticsLabel, thirdStatisticsLabel},
                              .besideLastText = underView,
                              .cardInsets = {0, 8, 0, 4},
                              .spacing = markets_layout::cardRowSpacing});
}

// Only the image needs clearing here, because configure overwrites the texts and decides the
// envelope and the badge again.
void MarketsPlayGenericPurchaseCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayGenericPurchaseCell::configure(const MarketsPlayGenericPurchaseCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    nameLabel->setText(model.name);
    teamLabel->setText(model.teamAbbreviation);
    envelopeIcon->setHidden(model.isEnvelopeIconHidden);
    firstStatisticsLabel->setText(model.firstStatisticsText);
    secondStatisticsLabel->setText(model.secondStatisticsText);
    thirdStatisticsLabel->setText(model.thirdStatisticsText);
    // Called with the optional as it is, also when it is empty. Skipping the call for a player
    // without a badge would leave the previous player's badge on a reused cell.
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

// Must run before configure, which dereferences both outlets; MarketsPlayTableInfoCell calls it in
// its constructor. The label is pinned to the container and the container to the content on all
// sides, so wrapped text makes the whole row grow.
void MarketsPlayInfoRow::makeInfo(ui::View& content, const std::string& owner) {
    labelContainer = marketsPlayFramedOutlet<ui::View>(content, owner, "labelContainer", {});
    labelContainer->layer().cornerRadius = 12;
    label = marketsPlayFramedOutlet<BodyLarge>(*labelContainer, owner, "label", {});
    label->numberOfLines = 0;
    layout::pin(label, *labelContainer, {12, 16, 12, 16});
    layout::pin(labelContainer, content, {16, 16, 16, 16});
}

// Colours and border come with the model, so the frame has neither until the first call.
void MarketsPlayInfoRow::configure(const MarketsPlayTableInfoCellViewModel& model) {
    label->setText(model.labelText);
    label->textColor = model.labelTextColor;
    labelContainer->setBackgroundColor(model.containerColor);
    labelContainer->layer().borderColor = model.borderColor;
    labelContainer->layer().borderWidth = 1;
}

// Pinned on all four sides, so the header's height follows its text plus the insets.
MarketsPlayGenericTableViewHeader::MarketsPlayGenericTableViewHeader() {
    label = marketsPlayFramedOutlet<LabelMedium>(*contentView(), "MarketsPlayGenericTableViewHeader.label", {});
    layout::pin(label, *contentView(), {8, 16, 8, 16});
}

} // namespace drovo
