/*
 * Prepares the hub's player rows: the view model turns a player and a quotation into display-ready
 * values, the cell builds and places the views for them, and the layout provider supplies the
 * section they sit in.
 */
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TextAlignment.hpp"

namespace drovo {

// The values reach the base row by position, so their order must match MarketsPlayHubPlayerRow.
// The quotation becomes plain digits, 15 giving "15", and the badge is worked out from the age
// limit, which may be absent, and the player's age.
MarketsPlayQuotationHubPlayerCellViewModel::MarketsPlayQuotationHubPlayerCellViewModel(const MarketsPlayer& player,
                                                                                       std::int64_t quotation, bool isVelandra,
                                                                                       std::optional<std::int64_t> underAgeLimit)
    : MarketsPlayHubPlayerRow{MarketsPlayPlayerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05)),
                              player.name, player.teamName, std::to_string(quotation),
                              marketsPlayKindBidUnderBadge(underAgeLimit, player.age)} {}

MarketsPlayQuotationHubPlayerCell::MarketsPlayQuotationHubPlayerCell() {
    auto& content = *contentView();
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(content, typeName, "playerNameLabel");
    teamLabel = marketsPlayOutlet<LabelMedium>(content, typeName, "teamLabel");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, typeName, "underView");
    playerValue = marketsPlayOutlet<BodyLarge>(content, typeName, "playerValue");
    // Right alignment makes values of different lengths, such as 5 and 120, end at the same edge.
    playerValue->textAlignment = ui::TextAlignment::right;
    // Hidden from the start, so a new cell shows no badge before a player has been set.
    underView->setHidden(true);
    markets_layout::placeRow(content, playerView, 56, {playerNameLabel, teamLabel, underView}, {playerValue});
}

MarketsPlayQuotationHubLayoutProvider::MarketsPlayQuotationHubLayoutProvider()
    : MarketsPlayKindHubLayoutProvider(marketsPlayKindHubRowsSection(88)) {}

} // namespace drovo
