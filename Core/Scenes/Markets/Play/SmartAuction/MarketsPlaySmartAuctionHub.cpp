/*
 * Turns the outcomes of a smart-auction item into the hub's section of latest auctions and
 * supplies the cell, layout, view model and controller that show it. The view model gives the
 * shared hub base two functions, one that fetches the item and one that maps an item to sections.
 * The mapping looks up each outcome's player and builds a row model, and the cell then shows
 * either the credits box or the reason box. Nothing here keeps state beyond the row models and the
 * cell's views.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindBidHubPolicy.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/Labels/BodySmall.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// The two hidden flags are exact opposites, so one box shows and the other does not. An outcome
// that stands with a cost of 25 gives the value "25" in the credits box; the same outcome deleted
// gives "-", hides that box and shows the reason instead.
MarketsPlaySmartAuctionHubPlayerCellViewModel::MarketsPlaySmartAuctionHubPlayerCellViewModel(
    const MarketsPlaySmartAuctionOutcome& outcome, const MarketsPlayer& player, std::optional<std::int64_t> underAgeLimit,
    bool isVelandra)
    : MarketsPlayHubPlayerRow{MarketsPlayPlayerViewModel(player, isVelandra, assetColor("surface2")), player.name,
                              player.teamName, outcome.isDeleted ? "-" : std::to_string(outcome.cost),
                              marketsPlayKindBidUnderBadge(underAgeLimit, player.age)},
      isCreditContainerHidden(outcome.isDeleted),
      isAdminContainerHidden(!outcome.isDeleted) {
    if (outcome.isDeleted) notAssignedReason = localizedDescription(outcome.deletedReason);
}

// `players` must point to a store whenever the item has outcomes, because it is used directly for
// the lookup. `leagueRepository` may be null: the rows then get no under limit and `isVelandra` is
// false.
std::vector<MarketsPlayHubSection> marketsPlaySmartAuctionHubAuctions(const MarketsPlaySmartAuctionItem& item,
                                                                      const MarketsPlaySmartAuctionRepository* players,
                                                                      const MarketsLeagueRepository* leagueRepository) {
    using Kind = MarketsPlayHubCellType::Kind;
    MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
    if (item.auctions.empty()) {
        section.items.push_back(
            {.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>("Non ti sei aggiudicato nessuna asta")});
        return {section};
    }
    // Both league values are read once before the loop, so all rows of one section are built from
    // the same limit and role system.
    const auto limit = leagueRepository ? leagueRepository->underLimit() : std::nullopt;
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    for (const auto& outcome : item.auctions) {
        auto player = players->player(outcome.playerId);
        // A row needs the player's name and club, so an outcome the store cannot resolve is
        // skipped: three outcomes with one unknown player give two rows.
        if (!player) continue;
        section.items.push_back({.kind = Kind::kind,
                                 .kindRow = std::make_shared<const MarketsPlaySmartAuctionHubPlayerCellViewModel>(
                                     outcome, *player, limit, isVelandra)});
    }
    return {section};
}

// The base receives the fetch and the section mapping as pointers, so a change to either signature
// must match what the base template expects.
MarketsPlaySmartAuctionHubViewModel::MarketsPlaySmartAuctionHubViewModel(
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> relay, std::shared_ptr<MarketsPlaySmartAuctionRepository> repo,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
    : MarketsPlayKindBidHubViewModel(&MarketsPlaySmartAuctionRepository::fetchItem, &marketsPlaySmartAuctionHubAuctions,
                                     std::move(relay), std::move(repo), std::move(roster), std::move(league), std::move(user),
                                     std::move(sponsor), std::move(strong)) {}

MarketsPlaySmartAuctionHubLayoutProvider::MarketsPlaySmartAuctionHubLayoutProvider()
    : MarketsPlayKindHubLayoutProvider(marketsPlayKindHubRowsSection(88)) {}

MarketsPlaySmartAuctionHubPlayerCell::MarketsPlaySmartAuctionHubPlayerCell() {
    auto& content = *contentView();
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(content, typeName, "playerNameLabel");
    teamLabel = marketsPlayOutlet<LabelMedium>(content, typeName, "teamLabel");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, typeName, "underView");
    // The labels are created inside their boxes, so hiding a box in `configure` hides its text
    // with it.
    creditsContainer = marketsPlayOutlet<ui::View>(content, typeName, "creditsContainer");
    creditsContainer->layer().cornerRadius = 8;
    creditsContainer->setBackgroundColor(assetColor("primaryContainer"));
    playerValue = marketsPlayOutlet<TitleMedium>(*creditsContainer, typeName, "creditsLabel");
    playerValue->textColor = assetColor("onPrimaryContainer");
    layout::pin(playerValue, *creditsContainer, {4, 8, 4, 8});
    adminContainer = marketsPlayOutlet<ui::View>(content, typeName, "adminContainer");
    adminContainer->layer().cornerRadius = 8;
    adminContainer->setBackgroundColor(assetColor("surfaceVariant"));
    notAssignedReasonLabel = marketsPlayOutlet<BodySmall>(*adminContainer, typeName, "notAssignedReasonLabel");
    // Zero lifts the line limit, so a long reason wraps inside the 150-point box instead of being
    // cut after one line.
    notAssignedReasonLabel->numberOfLines = 0;
    notAssignedReasonLabel->textColor = assetColor("onSurfaceVariant");
    layout::pin(notAssignedReasonLabel, *adminContainer, {4, 8, 4, 8});
    layout::fixSize(*adminContainer, 150, -1);
    for (const auto& label : {playerNameLabel, teamLabel}) label->textColor = assetColor("onSurface");
    markets_layout::placeRow(content, playerView, 64, {playerNameLabel, teamLabel, underView},
                             {creditsContainer, adminContainer});
}

MarketsPlaySmartAuctionHubPlayerCell::~MarketsPlaySmartAuctionHubPlayerCell() = default;

// The base call takes the shared row part of the model; the lines after it cover what this kind
// adds. Text and both flags are written on every call, so a reused cell that showed an annulled
// auction carries nothing over to a won one.
void MarketsPlaySmartAuctionHubPlayerCell::configure(const MarketsPlaySmartAuctionHubPlayerCellViewModel& model) {
    MarketsPlayHubPlayerCell::configure(model);
    notAssignedReasonLabel->setText(model.notAssignedReason);
    creditsContainer->setHidden(model.isCreditContainerHidden);
    adminContainer->setHidden(model.isAdminContainerHidden);
}

// The kind description ties the cell class to its row model and carries the analytics name, the
// collection view's identifier and the section title. Cell and model must stay a matching pair,
// since the cell's `configure` accepts only that model type.
MarketsPlaySmartAuctionHubController::MarketsPlaySmartAuctionHubController(
    std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> model,
    std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> provider)
    : MarketsPlayKindBidHubController(
          typeName, std::move(model), std::move(provider),
          marketsPlayKindHubKind<MarketsPlaySmartAuctionHubPlayerCell, MarketsPlaySmartAuctionHubPlayerCellViewModel>(
              analyticsName<MarketsType::smartAuction, MarketsScreen::hub>(), "MarketsPlaySmartAuctionHub.collectionView",
              {"Ultime aste vinte"})) {}

} // namespace drovo
