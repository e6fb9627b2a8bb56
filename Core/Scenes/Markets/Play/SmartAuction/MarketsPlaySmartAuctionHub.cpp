#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubBindings.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MarketsPlaySmartAuctionHubPlayerCellViewModel::MarketsPlaySmartAuctionHubPlayerCellViewModel(
    const MarketsPlaySmartAuctionOutcome& outcome, const MarketsPlayer& player, std::optional<std::int64_t> underAgeLimit,
    bool isVelandra)
    : playerViewModel(player, isVelandra, assetColor("surface2")), playerName(player.name), teamName(player.teamName) {
    if (outcome.isDeleted) {
        creditsText = "-";
        isCreditContainerHidden = true;
        isAdminContainerHidden = false;
        notAssignedReason = localizedDescription(outcome.deletedReason);
    } else {
        creditsText = std::to_string(outcome.cost);
        isCreditContainerHidden = false;
        isAdminContainerHidden = true;
    }
    if (underAgeLimit && player.age <= *underAgeLimit) underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, false);
}

std::vector<MarketsPlayHubSection> marketsPlaySmartAuctionHubSections(const MarketsPlaySmartAuctionItem& item,
                                                                      const MarketsPlayHubSectionsContext& context,
                                                                      const MarketsPlaySmartAuctionRepository& players,
                                                                      bool isPhone) {
    auto auctions = [&]() -> std::vector<MarketsPlayHubSection> {
        using Kind = MarketsPlayHubCellType::Kind;
        MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
        if (item.auctions.empty()) {
            MarketsPlayHubCellType row;
            row.kind = Kind::info;
            row.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>("Non ti sei aggiudicato nessuna asta");
            section.items.push_back(std::move(row));
            return {section};
        }
        const auto limit = context.leagueRepository ? context.leagueRepository->underLimit() : std::nullopt;
        const bool isVelandra = context.leagueRepository && context.leagueRepository->leagueType() == LeagueType::velandra;
        for (const auto& outcome : item.auctions) {
            auto player = players.player(outcome.playerId);
            if (!player) continue;
            MarketsPlayHubCellType row;
            row.kind = Kind::kind;
            row.kindRow = std::make_shared<const MarketsPlaySmartAuctionHubPlayerCellViewModel>(outcome, *player, limit,
                                                                                                isVelandra);
            section.items.push_back(std::move(row));
        }
        return {section};
    };
    return marketsPlayHubSections(item, context, isPhone, auctions);
}

MarketsPlaySmartAuctionHubViewModel::MarketsPlaySmartAuctionHubViewModel(
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> relay, std::shared_ptr<MarketsPlaySmartAuctionRepository> repo,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor,
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router)
    : itemRelay(std::move(relay)), leagueRepository(std::move(league)), repository(std::move(repo)),
      rosterRepository(std::move(roster)), userRepository(std::move(user)), router(std::move(router)),
      sponsorUseCase_(std::move(sponsor)) {
    // The first appearance finds the item fresh from the markets list; a closed market is never reloaded.
    disposeBag_.insert(marketsPlayKindHubReloads(
        refreshData, itemRelay, repository,
        [](const MarketsPlaySmartAuctionRepository& items, const std::string& division, const std::string& marketId) {
            return items.fetchItem(division, marketId);
        },
        MarketsPlayHubReloadFailure::rewrite, MarketsPlayHubClosedMarket::keep));
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    disposeBag_.insert(marketsPlayKindHubRoutes<MarketsPlaySmartAuctionRoute>(
        actionRelay, rosterRepository, itemRelay,
        [self](const MarketsPlaySmartAuctionRoute& route) { self->router.trigger(route); }));
}

MarketsPlaySmartAuctionHubViewModel::~MarketsPlaySmartAuctionHubViewModel() = default;

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlaySmartAuctionHubViewModel::dataSource() const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    auto repo = repository;
    return itemRelay.asObservable().map([context, repo](const MarketsPlaySmartAuctionItem& item) {
        return marketsPlaySmartAuctionHubSections(item, context, *repo,
                                                  MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone);
    });
}

MarketsPlaySmartAuctionHubLayoutProvider::MarketsPlaySmartAuctionHubLayoutProvider()
    : MarketsPlayKindHubLayoutProvider(marketsPlayKindHubRowsSection(ui::LayoutDimension::absolute(88))) {}

namespace {

template <class V>
std::shared_ptr<V> marketsAuctionHubOutlet(ui::View& parent, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string(MarketsPlaySmartAuctionHubPlayerCell::typeName) + "." + name;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlaySmartAuctionHubPlayerCell::MarketsPlaySmartAuctionHubPlayerCell() {
    namespace layout = markets_layout;
    auto& content = *contentView();
    playerView = marketsAuctionHubOutlet<MarketsPlayPlayerView>(content, "playerView", {});
    playerNameLabel = marketsAuctionHubOutlet<ui::Label>(content, "playerNameLabel", {});
    playerNameLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    teamLabel = marketsAuctionHubOutlet<ui::Label>(content, "teamLabel", {});
    teamLabel->font = ui::Font::system(13);
    underView = marketsAuctionHubOutlet<MarketsPlayUnderView>(content, "underView", {});
    creditsContainer = marketsAuctionHubOutlet<ui::View>(content, "creditsContainer", {});
    creditsContainer->layer().cornerRadius = 8;
    creditsContainer->setBackgroundColor(assetColor("primaryContainer"));
    creditsLabel = marketsAuctionHubOutlet<ui::Label>(*creditsContainer, "creditsLabel", {});
    creditsLabel->textColor = assetColor("onPrimaryContainer");
    creditsLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    layout::pin(creditsLabel, *creditsContainer, {4, 8, 4, 8});
    adminContainer = marketsAuctionHubOutlet<ui::View>(content, "adminContainer", {});
    adminContainer->layer().cornerRadius = 8;
    adminContainer->setBackgroundColor(assetColor("surfaceVariant"));
    notAssignedReasonLabel = marketsAuctionHubOutlet<ui::Label>(*adminContainer, "notAssignedReasonLabel", {});
    notAssignedReasonLabel->numberOfLines = 0;
    notAssignedReasonLabel->font = ui::Font::system(12);
    notAssignedReasonLabel->textColor = assetColor("onSurfaceVariant");
    layout::pin(notAssignedReasonLabel, *adminContainer, {4, 8, 4, 8});
    layout::fixSize(*adminContainer, 150, -1);
    for (const auto& label : {playerNameLabel, teamLabel}) label->textColor = assetColor("onSurface");
    layout::row(content, playerView, 64, {playerNameLabel, teamLabel, underView}, {creditsContainer, adminContainer});
}

MarketsPlaySmartAuctionHubPlayerCell::~MarketsPlaySmartAuctionHubPlayerCell() = default;

void MarketsPlaySmartAuctionHubPlayerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    playerView->playerImageView->image = nullptr;
}

void MarketsPlaySmartAuctionHubPlayerCell::configure(const MarketsPlaySmartAuctionHubPlayerCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamLabel->setText(model.teamName);
    creditsLabel->setText(model.creditsText);
    notAssignedReasonLabel->setText(model.notAssignedReason);
    creditsContainer->setHidden(model.isCreditContainerHidden);
    adminContainer->setHidden(model.isAdminContainerHidden);
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

namespace smart_auction_hub_detail {

MarketsPlayKindHubController::Kind hubKind(const std::shared_ptr<MarketsPlaySmartAuctionHubViewModel>& model,
                                           std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> provider) {
    MarketsPlayKindHubController::Kind kind;
    kind.collectionIdentifier = "MarketsPlaySmartAuctionHub.collectionView";
    kind.headerTitles = {"Ultime aste vinte"};
    kind.registerKindCell = [](ui::CollectionView& collection) {
        collection.registerClass<MarketsPlaySmartAuctionHubPlayerCell>(MarketsPlaySmartAuctionHubPlayerCell::typeName);
    };
    kind.kindCell = [](ui::CollectionView& collection, ui::IndexPath path,
                       const MarketsPlayHubCellType& row) -> std::shared_ptr<ui::CollectionViewCell> {
        auto cell = collection.dequeue<MarketsPlaySmartAuctionHubPlayerCell>(MarketsPlaySmartAuctionHubPlayerCell::typeName, path);
        auto outcome = std::static_pointer_cast<const MarketsPlaySmartAuctionHubPlayerCellViewModel>(row.kindRow);
        if (cell && outcome) cell->configure(*outcome);
        return cell;
    };
    kind.makeLayout = [provider] { return provider->makeLayout(); };
    kind.refreshData = model->refreshData;
    kind.dataSource = [model] { return model->dataSource(); };
    return kind;
}

} // namespace smart_auction_hub_detail

MarketsPlaySmartAuctionHubController::MarketsPlaySmartAuctionHubController(
    std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> model,
    std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> provider)
    : MarketsPlayKindHubController(ClassName(typeName), smart_auction_hub_detail::hubKind(model, provider)),
      viewModel(std::move(model)), layoutProvider(std::move(provider)) {}

MarketsPlaySmartAuctionHubController::~MarketsPlaySmartAuctionHubController() = default;

} // namespace drovo
