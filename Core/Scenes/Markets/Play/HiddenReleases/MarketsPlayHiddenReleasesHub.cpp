/*
 * Builds the hub of a hidden-releases market: a state card and the list of players already
 * released. A policy carries the two parts specific to this kind, the card's row and the
 * released-players section, and the shared hub code calls them. The view model puts them into a
 * general policy that also covers reloading, while a free function gives the same sections without
 * a view model. Row data travels type-erased in the cell's kindRow, so the controller must
 * register cells whose model types match what the policy stored.
 */
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationItem.hpp"

namespace drovo {

namespace {

using HubSection = MarketsPlayHiddenReleasesHubSection;
using HubCell = MarketsPlayHubCellType;

} // namespace

// The name, icon colour and action relay are set for every market, so the card's info button can
// be bound even when the rest stays empty.
MarketsPlayHiddenReleasesHubCellViewModel::MarketsPlayHiddenReleasesHubCellViewModel(const MarketsPlayHiddenReleasesItem& item,
                                                                                     bool isPlayable, bool isVelandra,
                                                                                     rx::PublishRelay<MarketsPlayHubAction> relay)
    : marketName(item.name), actionRelay(relay), iconContainerColor(colorFromHex(item.color, 1)) {
    // A market that isn't playable keeps the default summary, texts and hidden flags, and the card
    // shows no figures for it.
    if (!isPlayable) return;
    summaryViewModel = MarketsPlaySummaryViewModel(item.remainingCredits, item.rosterOptions, isVelandra, relay);
    isInfoContainerHidden = false;
    // Formatted in the device's time zone, so the same closing date can read differently on two
    // devices.
    closeDate = dateString(item.endDate, "dd/MM - HH:mm", fnd::TimeZone::current());
    activeOperations = std::to_string(item.activeOperations);
    // Only a limited market shows the releases left: a count of 3 gives "3" and reveals the
    // column. Any other kind leaves it hidden.
    if (item.remainingOpertions.kind == MarketsPlayRemainingOperations::Kind::limited) {
        remainingOperations = std::to_string(item.remainingOpertions.count);
        isRemainingOperationContainerHidden = false;
    }
}

// Looks up each released id, sorts the players found by role and turns them into rows. Works
// without a league repository, but then uses the standard roles and no age limit.
std::vector<MarketsPlayHubPlayerRow> MarketsPlayHiddenReleasesHubUseCases::releasedPlayers(
    const MarketsPlayHiddenReleasesItem& item) const {
    // Without the players repository no id can be resolved, so the list is empty and the hub shows
    // its info row.
    if (!playersRepository) return {};
    struct Found {
        MarketsPlayer player;
        std::int64_t quotation;
    };
    std::vector<Found> found;
    // Ids the repository doesn't know are skipped, so there can be fewer rows than releases. The
    // quotation comes from the release record, not from the player looked up.
    for (const auto& released : item.releasedPlayers)
        if (auto player = playersRepository->player(released.id)) found.push_back({*player, released.quotation});
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    const auto limit = leagueRepository ? leagueRepository->underLimit() : std::nullopt;
    std::vector<MarketsPlayHubPlayerRow> out;
    // Sorting works on the pairs, so each quotation stays with its player.
    for (const auto& [player, quotation] : marketsPlayInRoleOrder(
             found, [](const Found& f) { return f.player; }, isVelandra)) {
        // The value is written as a gain: a quotation of 12 becomes "+12".
        out.push_back({MarketsPlayPlayerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
                       player.name, player.teamName, "+" + std::to_string(quotation),
                       marketsPlayKindBidUnderBadge(limit, player.age)});
    }
    return out;
}

// Fills in only stateRow and kindSections; the other members of the policy keep their defaults.
MarketsPlayKindHubPolicy marketsPlayHiddenReleasesHubPolicy(const MarketsPlayHiddenReleasesHubUseCases& useCases) {
    MarketsPlayKindHubPolicy policy;
    policy.stateRow = [](const MarketsPlayItem& market, const MarketsPlayHubSectionsContext& context,
                         MarketsPlayGenericState state, bool otherDivision) {
        // The cast is unchecked: this policy must only be used with hidden-releases items. The
        // same holds for kindSections below.
        const auto& item = static_cast<const MarketsPlayHiddenReleasesItem&>(market);
        const bool isVelandra = context.leagueRepository && context.leagueRepository->leagueType() == LeagueType::velandra;
        HubCell card;
        card.kind = HubCell::Kind::kindState;
        // Playable means running and in the user's own division. A running market of another
        // division gets the reduced card.
        card.kindRow = std::make_shared<const MarketsPlayHiddenReleasesHubCellViewModel>(
            item, state == MarketsPlayGenericState::running && !otherDivision, isVelandra, context.actionRelay);
        return card;
    };
    // Captures a copy of the use cases, since the policy outlives this call.
    policy.kindSections = [useCases](const MarketsPlayItem& market) {
        auto released = useCases.releasedPlayers(static_cast<const MarketsPlayHiddenReleasesItem&>(market));
        HubSection players{MarketsPlayHubSectionKind::kind, {}};
        // The section is never empty: with no releases it holds one info row, and the loop below
        // then adds nothing.
        if (released.empty()) {
            HubCell info;
            info.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>("Nessuno svincolo effettuato");
            players.items.push_back(std::move(info));
        }
        // The rows are moved out one by one, so released must not be read after this loop.
        for (auto& row : released) {
            HubCell cell;
            cell.kind = HubCell::Kind::kind;
            cell.kindRow = std::make_shared<const MarketsPlayHubPlayerRow>(std::move(row));
            players.items.push_back(std::move(cell));
        }
        return std::vector<HubSection>{std::move(players)};
    };
    return policy;
}

// Uses the same policy as the view model, so both give the same card and released players for an
// item.
std::vector<MarketsPlayHiddenReleasesHubSection> marketsPlayHiddenReleasesHubSections(
    const MarketsPlayHiddenReleasesItem& item, const MarketsPlayHubSectionsContext& context,
    const MarketsPlayHiddenReleasesHubUseCases& useCases, bool isPhone) {
    const auto policy = marketsPlayHiddenReleasesHubPolicy(useCases);
    // The lambdas refer to the policy, item and context of this call and are valid only while it
    // runs.
    return marketsPlayHubSections(
        item, context, isPhone, [&] { return policy.kindSections(item); },
        [&](MarketsPlayGenericState state, bool otherDivision) { return policy.stateRow(item, context, state, otherDivision); });
}

// The base is constructed before the router member, so the policy is given the router's address
// and not its value. The router is moved in afterwards.
MarketsPlayHiddenReleasesHubViewModel::MarketsPlayHiddenReleasesHubViewModel(
    rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> relay, std::shared_ptr<MarketsPlayHiddenReleasesRepository> repository,
    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository, MarketsPlayHubSectionsContext context,
    MarketsPlayHiddenReleasesHubUseCases useCases, ui::StrongRouter<MarketsPlayHiddenReleasesRoute> strong)
    : MarketsPlayKindHubViewModel(
          [&] {
              // A failed reload writes back the item held when it began.
              auto policy = marketsPlayKindHubPolicy(
                  relay, repository,
                  [](const MarketsPlayHiddenReleasesRepository& items, const std::string& division, const std::string& marketId) {
                      return items.getItem(division, marketId);
                  },
                  MarketsPlayHubReloadFailure::restore, MarketsPlayHubClosedMarket::reload, &router,
                  [](const MarketsPlayHiddenReleasesItem&) { return std::vector<HubSection>{}; });
              // Replaces the card row of the general policy and the empty section list passed just
              // above; its reload and closed-market behaviour stays.
              auto own = marketsPlayHiddenReleasesHubPolicy(useCases);
              policy.stateRow = std::move(own.stateRow);
              policy.kindSections = std::move(own.kindSections);
              return policy;
          }(),
          std::move(rosterRepository), context.leagueRepository, context.userRepository, context.sponsorUseCase),
      router(std::move(strong)) {}

MarketsPlayHiddenReleasesHubViewModel::~MarketsPlayHiddenReleasesHubViewModel() = default;

// ---- state card

MarketsPlayHiddenReleasesHubCell::MarketsPlayHiddenReleasesHubCell() : MarketsPlayHubStateCardCell(typeName) {
    auto& content = *contentView();
    const std::string owner = typeName;
    summaryView = marketsPlayOutlet<MarketsPlaySummaryView>(content, owner, "summaryView");
    infoContainer = marketsPlayOutlet<ui::View>(content, owner, "infoContainer");
    // Under the summary three columns of one width, each a caption over its
    // value: the closing date, the releases made, the releases left (a hidden
    // column keeps its place).
    auto column = [&](const std::string& text, std::shared_ptr<LabelLarge>& value, const std::string& name) {
        // Returns the finished column and hands its value label back through the reference, so
        // that configure can reach it later. The caption is fixed and needs no outlet.
        auto caption = std::make_shared<LabelMedium>();
        caption->setText(text);
        value = marketsPlayOutlet<LabelLarge>(*infoContainer, owner, name);
        return layout::column(2, {caption, value});
    };
    auto closeColumn = column("Chiusura", closeDateLabel, "closeDateLabel");
    auto activeColumn = column("Svincoli", activeOperationsLabel, "activeOperationsLabel");
    // This column gets a container of its own, so caption and value are hidden with a single call.
    remainingOperationsContainer = marketsPlayOutlet<ui::View>(*infoContainer, owner, "remainingOperationsContainer");
    layout::pin(column("Rimanenti", remainingOperationsLabel, "remainingOperationsLabel"), *remainingOperationsContainer);
    markets_layout::hubHead(content,
                            {marketIconContainer, marketIcon, marketNameLabel, marketTypeLabel, infoButton, summaryView});
    layout::pin(infoContainer, content, {0, 16, 16, 16}, layout::edges::sides | layout::edges::bottom);
    // The row receives the box, while configure hides the container within it.
    auto remainingColumn = layout::boxed(remainingOperationsContainer, {});
    layout::pin(layout::evenRow(8, {closeColumn, activeColumn, remainingColumn}), *infoContainer);
    // Supplies the top edge, which the pin above leaves out: it fixes only the sides and bottom.
    layout::activate({layout::below(*infoContainer, *summaryView, 8)});
    // The kind's icon and name are the card's own.
    marketIcon->image = ui::Image::named(iconName(MarketsType::hiddenReleases));
    marketTypeLabel->setText(localizedDescription(MarketsType::hiddenReleases));
}

MarketsPlayHiddenReleasesHubCell::~MarketsPlayHiddenReleasesHubCell() = default;

// Writes every varying part on each call, hidden ones included, so a reused card shows nothing of
// the market before. The icon and type are the same for all rows and are set in the constructor.
void MarketsPlayHiddenReleasesHubCell::configure(const MarketsPlayHiddenReleasesHubCellViewModel& model) {
    marketNameLabel->setText(model.marketName);
    marketIconContainer->setBackgroundColor(model.iconContainerColor);
    infoContainer->setHidden(model.isInfoContainerHidden);
    activeOperationsLabel->setText(model.activeOperations);
    remainingOperationsContainer->setHidden(model.isRemainingOperationContainerHidden);
    closeDateLabel->setText(model.closeDate);
    remainingOperationsLabel->setText(model.remainingOperations);
    summaryView->configure(model.summaryViewModel);
    // Bound again on each configure, because the relay arrives with the model.
    bindInfoButton(model.actionRelay);
}

// ---- released player

MarketsPlayHiddenReleasesHubPlayerCell::MarketsPlayHiddenReleasesHubPlayerCell() {
    auto& content = *contentView();
    content.setBackgroundColor(assetColor("background"));
    const std::string owner = typeName;
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, owner, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(content, owner, "playerNameLabel");
    teamLabel = marketsPlayOutlet<LabelMedium>(content, owner, "teamLabel");
    // Hidden from the start, so no badge shows before a row has been applied.
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, owner, "underView", {0, 0, 36, 20});
    playerValue = marketsPlayOutlet<TitleMedium>(content, owner, "playerValue");
    underView->setHidden(true);
    // The under badge goes beside the last text, the team name, and the value at the trailing end.
    markets_layout::placeRow(content, {.badge = playerView,
                                       .badgeSide = 56,
                                       .texts = {playerNameLabel, teamLabel},
                                       .trailing = {playerValue},
                                       .besideLastText = underView,
                                       .cardInsets = {4, 8, 4, 8},
                                       .spacing = markets_layout::cardRowSpacing});
}

// ---- screen

MarketsPlayHiddenReleasesHubController::MarketsPlayHiddenReleasesHubController(
    std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> model)
    : MarketsPlayKindHubController(
          ClassName(typeName), model, std::make_shared<MarketsPlayKindHubLayoutProvider>(marketsPlayKindHubRowsSection(200)),
          [] {
              // Pairs the player cell with MarketsPlayHubPlayerRow, the type kindSections stores
              // in kindRow for each released player.
              auto kind = marketsPlayKindHubKind<MarketsPlayHiddenReleasesHubPlayerCell, MarketsPlayHubPlayerRow>(
                  analyticsName<MarketsType::hiddenReleases, MarketsScreen::hub>(), std::string(typeName) + ".collectionView",
                  {"Svincoli effettuati"});
              // The state card is registered separately, with the view model type that stateRow
              // stores. Changing a type on one side means changing it on the other.
              kind.stateCell =
                  marketsPlayKindHubCell<MarketsPlayHiddenReleasesHubCell, MarketsPlayHiddenReleasesHubCellViewModel>();
              return kind;
          }()),
      viewModel(std::move(model)) {
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
}

MarketsPlayHiddenReleasesHubController::~MarketsPlayHiddenReleasesHubController() = default;

} // namespace drovo
