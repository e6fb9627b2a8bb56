#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/View/Components/AssetColor.hpp"
#include "Core/View/Components/BodyLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using MarketsQuotationHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlayHubSection>;

template <class V>
std::shared_ptr<V> marketsQuotationHubOutlet(ui::View& parent, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = "MarketsPlayQuotationHubPlayerCell." + name;
    parent.addSubview(view);
    return view;
}

std::shared_ptr<ui::CollectionViewCell> marketsQuotationHubCell(ui::CollectionView& collection, ui::IndexPath path,
                                                                const MarketsPlayHubCellType& row) {
    using K = MarketsPlayHubCellType::Kind;
    switch (row.kind) {
    case K::sponsorTop: {
        auto cell = collection.dequeue<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName, path);
        if (cell && row.sponsorTop) cell->configure(*row.sponsorTop);
        return cell;
    }
    case K::hubState: {
        auto cell = collection.dequeue<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName, path);
        if (cell && row.hubState) cell->configure(*row.hubState);
        return cell;
    }
    case K::kind: {
        auto cell = collection.dequeue<MarketsPlayQuotationHubPlayerCell>(MarketsPlayQuotationHubPlayerCell::typeName, path);
        if (cell && row.kindRow)
            cell->configure(*std::static_pointer_cast<const MarketsPlayQuotationHubPlayerCellViewModel>(row.kindRow));
        return cell;
    }
    case K::info: break;
    }
    auto cell = collection.dequeue<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName, path);
    if (cell && row.info) cell->configure(*row.info);
    return cell;
}

bool marketsQuotationHubIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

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

MarketsPlayQuotationHubPlayerCell::MarketsPlayQuotationHubPlayerCell() {
    setFrame({0, 0, 390, 88});
    auto& content = *contentView();
    content.setFrame(bounds());
    playerView = marketsQuotationHubOutlet<MarketsPlayPlayerView>(content, "playerView", {16, 16, 56, 56});
    playerNameLabel = marketsQuotationHubOutlet<TitleMedium>(content, "playerNameLabel", {84, 20, 200, 22});
    teamLabel = marketsQuotationHubOutlet<LabelMedium>(content, "teamLabel", {84, 46, 150, 18});
    underView = marketsQuotationHubOutlet<MarketsPlayUnderView>(content, "underView", {238, 46, 36, 18});
    playerValue = marketsQuotationHubOutlet<BodyLarge>(content, "playerValue", {310, 32, 64, 24});
    underView->setHidden(true);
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

ui::LayoutSection MarketsPlayQuotationHubLayoutProvider::playerSection() const {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(88)};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    ui::LayoutBoundarySupplementaryItem header;
    header.size = {ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(32)};
    header.elementKind = MarketsPlayHubGenericHeader::typeName;
    header.alignment = ui::LayoutBoundarySupplementaryItem::Alignment::top;
    section.boundarySupplementaryItems = {header};
    section.contentInsets = {0, 0, 20, 0};
    return section;
}

std::shared_ptr<ui::CollectionViewCompositionalLayout> MarketsPlayQuotationHubLayoutProvider::makeLayout() {
    std::weak_ptr<MarketsPlayQuotationHubLayoutProvider> weak = weak_from_this();
    return std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            auto delegate = self ? self->delegate.lock() : nullptr;
            if (!delegate) return std::nullopt;
            switch (delegate->sectionType(index)) {
            case MarketsPlayHubSectionKind::header: return self->headerSection();
            case MarketsPlayHubSectionKind::hubState: return self->hubStateSection();
            case MarketsPlayHubSectionKind::info: return self->infoSection();
            case MarketsPlayHubSectionKind::kind: break;
            }
            return self->playerSection();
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
    // The market is the one the module opened: every reload asks for it.
    const auto opened = itemRelay.value();
    auto items = repository;
    const auto division = opened.division;
    const auto marketId = opened.id;
    using Reloaded = std::optional<MarketsPlayQuotationItem>;
    auto reloads = refreshData.asObservable().skip(1).flatMapLatest([items, division, marketId](const rx::Void&) {
        if (!items) return rx::Observable<Reloaded>::just(std::nullopt);
        return items->getItem(division, marketId)
            .map([](const MarketsPlayQuotationItem& item) -> Reloaded { return item; })
            .catchAndReturn(std::nullopt);
    });
    // A failed reload writes nothing: a newer item (a purchase's) stays.
    auto target = itemRelay;
    disposeBag_.insert(reloads.subscribe([target](const Reloaded& item) {
        if (item) target.accept(*item);
    }));

    auto rosterSource = rosterRepository;
    auto current = itemRelay;
    using Action = MarketsPlayHubAction;
    using Loaded = std::optional<MarketsPlayQuotationRoute>;
    auto routes = actionRelay.asObservable().flatMapLatest([rosterSource, current](const Action& action) -> rx::Observable<Loaded> {
        switch (action) {
        case Action::openMarketInfo: return rx::Observable<Loaded>::just(MarketsPlayQuotationRoute::rules());
        case Action::goBack: return rx::Observable<Loaded>::just(MarketsPlayQuotationRoute::pop());
        case Action::openRosterRules:
        case Action::openRoster: break;
        }
        if (!rosterSource) return rx::Observable<Loaded>::just(std::nullopt);
        const bool rules = action == Action::openRosterRules;
        return rosterSource->getRosterInfo().map([rules, current](const fnd::Result<MarketsPlayRosterInfo>& result) -> Loaded {
            if (!result) return std::nullopt;
            const auto options = current.value().rosterOptions;
            if (rules) return MarketsPlayQuotationRoute::rosterRules(result.value(), options);
            return MarketsPlayQuotationRoute::myRoster(result.value(), options.underOptions);
        });
    });
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    disposeBag_.insert(routes.subscribe([self](const Loaded& route) {
        if (route) self->router.trigger(*route);
    }));
}

MarketsPlayQuotationHubViewModel::~MarketsPlayQuotationHubViewModel() = default;

std::vector<MarketsPlayHubSection> MarketsPlayQuotationHubViewModel::sections(const MarketsPlayQuotationItem& item) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    auto topPlayers = [this, &item] {
        MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
        if (repository && leagueRepository)
            for (const auto& top : repository->topPlayers(item))
                section.items.push_back(MarketsPlayQuotationHubPlayerCellViewModel::player(top, *leagueRepository));
        return std::vector<MarketsPlayHubSection>{std::move(section)};
    };
    return marketsPlayHubSections(item, context, marketsQuotationHubIsPhone(), topPlayers);
}

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayQuotationHubViewModel::dataSource() const {
    const auto* self = this;
    return itemRelay.asObservable().map([self](const MarketsPlayQuotationItem& item) { return self->sections(item); });
}

struct MarketsPlayQuotationHubController::State {
    std::shared_ptr<MarketsQuotationHubDataSource> dataSource;
};

MarketsPlayQuotationHubController::MarketsPlayQuotationHubController(
    std::shared_ptr<MarketsPlayQuotationHubViewModel> model, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> provider)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), layoutProvider(std::move(provider)),
      state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsQuotationHubDataSource>(
        [](MarketsQuotationHubDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MarketsPlayHubCellType& row) { return marketsQuotationHubCell(collection, path, row); },
        [](MarketsQuotationHubDataSource&, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
                collection.dequeueReusableSupplementaryView(kind, MarketsPlayHubGenericHeader::typeName, path));
            if (header) header->label->setText("Top player per ruolo");
            return header;
        });
}

MarketsPlayQuotationHubController::~MarketsPlayQuotationHubController() = default;

void MarketsPlayQuotationHubController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    collectionView = std::make_shared<ui::CollectionView>(root->bounds(), layoutProvider->makeLayout());
    collectionView->accessibilityIdentifier = "MarketsPlayQuotationHub.collectionView";
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerClass<MarketsPlayQuotationHubPlayerCell>(MarketsPlayQuotationHubPlayerCell::typeName);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    if (!marketsQuotationHubIsPhone()) collectionView->contentInset.top = 16;
    root->addSubview(collectionView);
    setView(root);
}

void MarketsPlayQuotationHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), collectionView, state_->dataSource));
}

void MarketsPlayQuotationHubController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (marketsQuotationHubIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayQuotationHubController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (collectionView) collectionView->contentInset.bottom = collectionView->safeAreaInsets().bottom + 90;
}

MarketsPlayQuotationHubSectionType MarketsPlayQuotationHubController::sectionType(int index) const {
    const auto& sections = state_->dataSource->sectionModels();
    if (index < 0 || index >= static_cast<int>(sections.size())) return MarketsPlayHubSectionKind::info;
    return sections[static_cast<std::size_t>(index)].model;
}

} // namespace drovo
