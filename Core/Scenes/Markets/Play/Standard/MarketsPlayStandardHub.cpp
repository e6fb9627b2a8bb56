#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHub.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using MarketsStandardHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlayHubSection>;

std::shared_ptr<ui::CollectionViewCell> marketsStandardHubCell(ui::CollectionView& collection, ui::IndexPath path,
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

bool marketsStandardHubIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

} // namespace

MarketsPlayStandardHubViewModel::MarketsPlayStandardHubViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsPlayStandardRepository> standard,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
    : itemRelay(std::move(relay)), leagueRepository(std::move(league)), repository(std::move(standard)),
      rosterRepository(std::move(roster)), userRepository(std::move(user)), router(std::move(strong)),
      sponsorUseCase_(std::move(sponsor)) {
    // The market is the one the module opened: every reload asks for it.
    const auto opened = itemRelay.value();
    auto items = repository;
    const auto division = opened.division;
    const auto marketId = opened.id;
    using Reloaded = std::optional<MarketsPlayStandardItem>;
    auto reloads = refreshData.asObservable().skip(1).flatMapLatest([items, division, marketId](const rx::Void&) {
        if (!items) return rx::Observable<Reloaded>::just(std::nullopt);
        return items->getItem(division, marketId)
            .map([](const MarketsPlayStandardItem& item) -> Reloaded { return item; })
            .catchAndReturn(std::nullopt);
    });
    // A failed reload writes nothing: the item on screen stays, and nobody redraws.
    auto target = itemRelay;
    disposeBag_.insert(reloads.subscribe([target](const Reloaded& item) {
        if (item) target.accept(*item);
    }));

    auto rosterSource = rosterRepository;
    auto current = itemRelay;
    using Action = MarketsPlayHubAction;
    using Loaded = std::optional<MarketsPlayStandardRoute>;
    auto routes = actionRelay.asObservable().flatMapLatest([rosterSource, current](const Action& action) -> rx::Observable<Loaded> {
        switch (action) {
        case Action::openMarketInfo: return rx::Observable<Loaded>::just(MarketsPlayStandardRoute::rules());
        case Action::goBack: return rx::Observable<Loaded>::just(MarketsPlayStandardRoute::pop());
        case Action::openRosterRules:
        case Action::openRoster: break;
        }
        if (!rosterSource) return rx::Observable<Loaded>::just(std::nullopt);
        const bool rules = action == Action::openRosterRules;
        return rosterSource->getRosterInfo().map([rules, current](const fnd::Result<MarketsPlayRosterInfo>& result) -> Loaded {
            if (!result) return std::nullopt;
            const auto options = current.value().rosterOptions;
            if (rules) return MarketsPlayStandardRoute::rosterRules(result.value(), options);
            return MarketsPlayStandardRoute::myRoster(result.value(), options.underOptions);
        });
    });
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    disposeBag_.insert(routes.subscribe([self](const Loaded& route) {
        if (route) self->router.trigger(*route);
    }));
}

MarketsPlayStandardHubViewModel::~MarketsPlayStandardHubViewModel() = default;

std::vector<MarketsPlayHubSection> MarketsPlayStandardHubViewModel::sections(const MarketsPlayStandardItem& item) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    auto topPlayers = [this, &item] {
        MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
        if (repository && leagueRepository)
            for (const auto& top : repository->topPlayers(item))
                section.items.push_back(MarketsPlayQuotationHubPlayerCellViewModel::player(top, *leagueRepository));
        return std::vector<MarketsPlayHubSection>{std::move(section)};
    };
    return marketsPlayHubSections(item, context, marketsStandardHubIsPhone(), topPlayers);
}

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayStandardHubViewModel::dataSource() const {
    const auto* self = this;
    return itemRelay.asObservable().map([self](const MarketsPlayStandardItem& item) { return self->sections(item); });
}

struct MarketsPlayStandardHubController::State {
    std::shared_ptr<MarketsStandardHubDataSource> dataSource;
};

MarketsPlayStandardHubController::MarketsPlayStandardHubController(
    std::shared_ptr<MarketsPlayStandardHubViewModel> model, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> provider)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), layoutProvider(std::move(provider)),
      state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsStandardHubDataSource>(
        [](MarketsStandardHubDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MarketsPlayHubCellType& row) { return marketsStandardHubCell(collection, path, row); },
        [](MarketsStandardHubDataSource&, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
                collection.dequeueReusableSupplementaryView(kind, MarketsPlayHubGenericHeader::typeName, path));
            if (header) header->label->setText("Top player per ruolo");
            return header;
        });
}

MarketsPlayStandardHubController::~MarketsPlayStandardHubController() = default;

void MarketsPlayStandardHubController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    collectionView = std::make_shared<ui::CollectionView>(root->bounds(), layoutProvider->makeLayout());
    collectionView->accessibilityIdentifier = "MarketsPlayStandardHub.collectionView";
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerClass<MarketsPlayQuotationHubPlayerCell>(MarketsPlayQuotationHubPlayerCell::typeName);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    if (!marketsStandardHubIsPhone()) collectionView->contentInset.top = 16;
    root->addSubview(collectionView);
    setView(root);
}

void MarketsPlayStandardHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), collectionView, state_->dataSource));
}

void MarketsPlayStandardHubController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (marketsStandardHubIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayStandardHubController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (collectionView) collectionView->contentInset.bottom = collectionView->safeAreaInsets().bottom + 90;
}

MarketsPlayQuotationHubSectionType MarketsPlayStandardHubController::sectionType(int index) const {
    const auto& sections = state_->dataSource->sectionModels();
    if (index < 0 || index >= static_cast<int>(sections.size())) return MarketsPlayHubSectionKind::info;
    return sections[static_cast<std::size_t>(index)].model;
}

} // namespace drovo
