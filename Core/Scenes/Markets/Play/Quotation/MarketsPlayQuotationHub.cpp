#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubBindings.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubCellType.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/BodyLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TextAlignment.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> marketsQuotationHubOutlet(ui::View& parent, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = "MarketsPlayQuotationHubPlayerCell." + name;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlayQuotationHubPlayerCellViewModel::MarketsPlayQuotationHubPlayerCellViewModel(
    const MarketsPlayer& player, std::int64_t quotation, bool isVelandra, std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05)), playerName(player.name),
      teamName(player.teamName), value(std::to_string(quotation)) {
    if (underAgeLimit && player.age <= *underAgeLimit) underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, false);
}

MarketsPlayQuotationHubCellType MarketsPlayQuotationHubPlayerCellViewModel::player(
    const std::pair<MarketsPlayer, std::int64_t>& top, const MarketsLeagueRepository& leagueRepository) {
    MarketsPlayQuotationHubCellType cell;
    cell.kind = MarketsPlayHubCellType::Kind::kind;
    cell.kindRow = std::make_shared<const MarketsPlayQuotationHubPlayerCellViewModel>(
        top.first, top.second, leagueRepository.leagueType() == LeagueType::velandra, leagueRepository.underLimit());
    return cell;
}

MarketsPlayHubSection MarketsPlayQuotationHubPlayerCellViewModel::section(
    const std::vector<std::pair<MarketsPlayer, std::int64_t>>& tops, const MarketsLeagueRepository* leagueRepository) {
    MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
    if (leagueRepository)
        for (const auto& top : tops) section.items.push_back(player(top, *leagueRepository));
    return section;
}

MarketsPlayKindHubController::Kind marketsPlayTopPlayersHubKind(
    std::string collectionIdentifier, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider,
    rx::PublishRelay<rx::Void> refreshData, std::function<rx::Observable<std::vector<MarketsPlayHubSection>>()> dataSource) {
    MarketsPlayKindHubController::Kind kind;
    kind.collectionIdentifier = std::move(collectionIdentifier);
    kind.headerTitles = {"Top player per ruolo"};
    kind.registerKindCell = [](ui::CollectionView& collection) {
        collection.registerClass<MarketsPlayQuotationHubPlayerCell>(MarketsPlayQuotationHubPlayerCell::typeName);
    };
    kind.kindCell = [](ui::CollectionView& collection, ui::IndexPath path,
                       const MarketsPlayHubCellType& row) -> std::shared_ptr<ui::CollectionViewCell> {
        auto cell = collection.dequeue<MarketsPlayQuotationHubPlayerCell>(MarketsPlayQuotationHubPlayerCell::typeName, path);
        if (cell && row.kindRow)
            cell->configure(*std::static_pointer_cast<const MarketsPlayQuotationHubPlayerCellViewModel>(row.kindRow));
        return cell;
    };
    kind.makeLayout = [layoutProvider] { return layoutProvider->makeLayout(); };
    kind.refreshData = std::move(refreshData);
    kind.dataSource = std::move(dataSource);
    return kind;
}

MarketsPlayQuotationHubPlayerCell::MarketsPlayQuotationHubPlayerCell() {
    auto& content = *contentView();
    playerView = marketsQuotationHubOutlet<MarketsPlayPlayerView>(content, "playerView", {});
    playerNameLabel = marketsQuotationHubOutlet<TitleMedium>(content, "playerNameLabel", {});
    teamLabel = marketsQuotationHubOutlet<LabelMedium>(content, "teamLabel", {});
    underView = marketsQuotationHubOutlet<MarketsPlayUnderView>(content, "underView", {});
    playerValue = marketsQuotationHubOutlet<BodyLarge>(content, "playerValue", {});
    playerValue->textAlignment = ui::TextAlignment::right;
    underView->setHidden(true);
    markets_layout::row(content, playerView, 56, {playerNameLabel, teamLabel, underView}, {playerValue});
}

void MarketsPlayQuotationHubPlayerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayQuotationHubPlayerCell::configure(const MarketsPlayQuotationHubPlayerCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamLabel->setText(model.teamName);
    playerValue->setText(model.value);
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

ui::LayoutSection MarketsPlayQuotationHubLayoutProvider::playerSection() const { return marketsPlayKindHubRowsSection(88); }

std::shared_ptr<ui::CollectionViewCompositionalLayout> MarketsPlayQuotationHubLayoutProvider::makeLayout() {
    return marketsPlayKindHubLayout(weak_from_this(), [](const MarketsPlayQuotationHubLayoutProvider& self) {
        return self.playerSection();
    });
}

MarketsPlayQuotationHubViewModel::MarketsPlayQuotationHubViewModel(
    rx::BehaviorRelay<MarketsPlayQuotationItem> relay, std::shared_ptr<MarketsPlayQuotationRepository> quotation,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor,
    Router strong)
    : itemRelay(std::move(relay)), leagueRepository(std::move(league)), repository(std::move(quotation)),
      rosterRepository(std::move(roster)), userRepository(std::move(user)), router(std::move(strong)),
      sponsorUseCase_(std::move(sponsor)) {
    // A failed reload writes nothing: a newer item (a purchase's) stays.
    disposeBag_.insert(marketsPlayKindHubReloads(
        refreshData, itemRelay, repository,
        [](const MarketsPlayQuotationRepository& items, const std::string& division, const std::string& marketId) {
            return items.getItem(division, marketId);
        },
        MarketsPlayHubReloadFailure::keep));
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    disposeBag_.insert(marketsPlayKindHubRoutes<MarketsPlayQuotationRoute>(
        actionRelay, rosterRepository, itemRelay, [self](const MarketsPlayQuotationRoute& route) { self->router.trigger(route); }));
}

MarketsPlayQuotationHubViewModel::~MarketsPlayQuotationHubViewModel() = default;

std::vector<MarketsPlayHubSection> MarketsPlayQuotationHubViewModel::sections(const MarketsPlayQuotationItem& item) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    return marketsPlayHubSections(item, context, MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone, [this, &item] {
        const auto tops = repository ? repository->topPlayers(item) : std::vector<std::pair<MarketsPlayer, std::int64_t>>{};
        return std::vector<MarketsPlayHubSection>{
            MarketsPlayQuotationHubPlayerCellViewModel::section(tops, leagueRepository.get())};
    });
}

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayQuotationHubViewModel::dataSource() const {
    const auto* self = this;
    return itemRelay.asObservable().map([self](const MarketsPlayQuotationItem& item) { return self->sections(item); });
}

MarketsPlayQuotationHubController::MarketsPlayQuotationHubController(
    std::shared_ptr<MarketsPlayQuotationHubViewModel> model, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> provider)
    : MarketsPlayKindHubController(ClassName(typeName),
                                   marketsPlayTopPlayersHubKind("MarketsPlayQuotationHub.collectionView", provider, model->refreshData,
                                                                [model] { return model->dataSource(); })),
      viewModel(std::move(model)), layoutProvider(std::move(provider)) {}

MarketsPlayQuotationHubController::~MarketsPlayQuotationHubController() = default;

} // namespace drovo
