#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using MarketsTradesHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlayHubSection>;

std::shared_ptr<ui::CollectionViewCell> marketsTradesHubCell(ui::CollectionView& collection, ui::IndexPath path,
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
        auto cell = collection.dequeue<MarketsPlayTradesHubProposalCell>(MarketsPlayTradesHubProposalCell::typeName, path);
        if (cell && row.kindRow)
            cell->proposalView->configure(
                std::static_pointer_cast<const MarketsPlayTradesHubProposalCellViewModel>(row.kindRow)->proposalViewModel);
        return cell;
    }
    case K::info: break;
    }
    auto cell = collection.dequeue<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName, path);
    if (cell && row.info) cell->configure(*row.info);
    return cell;
}

bool marketsTradesHubIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

} // namespace

MarketsPlayTradesHubProposalCell::MarketsPlayTradesHubProposalCell() {
    setFrame({0, 0, 390, 216});
    auto& content = *contentView();
    content.setFrame(bounds());
    proposalView = std::make_shared<MarketsPlayTradesProposalView>(ui::Rect{16, 8, 358, 200});
    proposalView->accessibilityIdentifier = "MarketsPlayTradesHubProposalCell.proposalView";
    content.addSubview(proposalView);
}

void MarketsPlayTradesHubProposalCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    proposalView->prepareForReuse();
}

ui::LayoutSection MarketsPlayTradesHubLayoutProvider::proposalsSection() const {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(200)};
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

std::shared_ptr<ui::CollectionViewCompositionalLayout> MarketsPlayTradesHubLayoutProvider::makeLayout() {
    std::weak_ptr<MarketsPlayTradesHubLayoutProvider> weak = weak_from_this();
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
            return self->proposalsSection();
        });
}

MarketsPlayTradesHubViewModel::MarketsPlayTradesHubViewModel(
    rx::BehaviorRelay<MarketsPlayTradesItem> relay, std::shared_ptr<MarketsPlayTradesRepository> trades,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<MarketsPlayTradesHubUseCases> hubUseCases,
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
    : itemRelay(std::move(relay)), leagueRepository(std::move(league)), router(std::move(strong)),
      repository(std::move(trades)), rosterRepository(std::move(roster)), userRepository(std::move(user)),
      useCases(std::move(hubUseCases)), sponsorUseCase_(std::move(sponsor)) {
    // The market is the one the module opened: every reload asks for it.
    const auto opened = itemRelay.value();
    auto items = repository;
    const auto division = opened.division;
    const auto marketId = opened.id;
    using Reloaded = std::optional<MarketsPlayTradesItem>;
    auto reloads = refreshData.asObservable().skip(1).flatMapLatest([items, division, marketId](const rx::Void&) {
        if (!items) return rx::Observable<Reloaded>::just(std::nullopt);
        return items->item(division, marketId)
            .map([](const MarketsPlayTradesItem& item) -> Reloaded { return item; })
            .catchAndReturn(std::nullopt);
    });
    // A failure writes the relay's current item again: the hub is rebuilt, a newer item stays.
    auto target = itemRelay;
    disposeBag_.insert(reloads.subscribe([target](const Reloaded& item) { target.accept(item ? *item : target.value()); }));

    auto* self = this;
    disposeBag_.insert(selectedProposalIndex.asObservable().subscribe([self](int index) {
        if (!self->useCases || index < 0) return;
        auto proposals = self->useCases->proposals(self->itemRelay.value().proposals);
        if (index >= static_cast<int>(proposals.size())) return;
        self->router.trigger(MarketsPlayTradesRoute::proposalDetail(proposals[static_cast<std::size_t>(index)]));
    }));

    auto rosterSource = rosterRepository;
    auto current = itemRelay;
    using Action = MarketsPlayHubAction;
    using Loaded = std::optional<MarketsPlayTradesRoute>;
    auto routes = actionRelay.asObservable().flatMapLatest([rosterSource, current](const Action& action) -> rx::Observable<Loaded> {
        switch (action) {
        case Action::openMarketInfo: return rx::Observable<Loaded>::just(MarketsPlayTradesRoute::rules());
        case Action::goBack: return rx::Observable<Loaded>::just(MarketsPlayTradesRoute::pop());
        case Action::openRosterRules:
        case Action::openRoster: break;
        }
        if (!rosterSource) return rx::Observable<Loaded>::just(std::nullopt);
        const bool rules = action == Action::openRosterRules;
        return rosterSource->getRosterInfo().map([rules, current](const fnd::Result<MarketsPlayRosterInfo>& result) -> Loaded {
            if (!result) return std::nullopt;
            const auto options = current.value().rosterOptions;
            if (rules) return MarketsPlayTradesRoute::rosterRules(result.value(), options);
            return MarketsPlayTradesRoute::myRoster(result.value(), options.underOptions);
        });
    });
    // The router is reached through this model: the subscription must not keep it.
    disposeBag_.insert(routes.subscribe([self](const Loaded& route) {
        if (route) self->router.trigger(*route);
    }));
}

MarketsPlayTradesHubViewModel::~MarketsPlayTradesHubViewModel() = default;

MarketsPlayHubSection MarketsPlayTradesHubViewModel::proposalsSection(const MarketsPlayTradesItem& item) const {
    MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
    auto proposals = useCases ? useCases->proposals(item.proposals) : std::vector<MarketsPlayTradesProposal>{};
    if (proposals.empty()) {
        MarketsPlayHubCellType info;
        info.kind = MarketsPlayHubCellType::Kind::info;
        info.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>("Nessuna proposta in arrivo");
        section.items.push_back(std::move(info));
        return section;
    }
    const auto userTeam = leagueRepository ? leagueRepository->userTeam() : std::nullopt;
    for (const auto& proposal : proposals) {
        MarketsPlayHubCellType cell;
        cell.kind = MarketsPlayHubCellType::Kind::kind;
        const bool isSent = userTeam && userTeam->id == proposal.senderTeam.id;
        cell.kindRow = std::make_shared<const MarketsPlayTradesHubProposalCellViewModel>(
            MarketsPlayTradesHubProposalCellViewModel{MarketsPlayTradesProposalViewModel(proposal, isSent)});
        section.items.push_back(std::move(cell));
    }
    return section;
}

std::vector<MarketsPlayHubSection> MarketsPlayTradesHubViewModel::sections(const MarketsPlayTradesItem& item) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    return marketsPlayHubSections(item, context, marketsTradesHubIsPhone(), [this, &item] {
        return std::vector<MarketsPlayHubSection>{proposalsSection(item)};
    });
}

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayTradesHubViewModel::dataSource() const {
    const auto* self = this;
    return itemRelay.asObservable().map([self](const MarketsPlayTradesItem& item) { return self->sections(item); });
}

struct MarketsPlayTradesHubController::State {
    std::shared_ptr<MarketsTradesHubDataSource> dataSource;
};

MarketsPlayTradesHubController::MarketsPlayTradesHubController(std::shared_ptr<MarketsPlayTradesHubViewModel> model,
                                                               std::shared_ptr<MarketsPlayTradesHubLayoutProvider> provider)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), layoutProvider(std::move(provider)),
      state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsTradesHubDataSource>(
        [](MarketsTradesHubDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MarketsPlayHubCellType& row) { return marketsTradesHubCell(collection, path, row); },
        [](MarketsTradesHubDataSource&, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
                collection.dequeueReusableSupplementaryView(kind, MarketsPlayHubGenericHeader::typeName, path));
            if (header) header->label->setText("Nuove proposte in arrivo");
            return header;
        });
}

MarketsPlayTradesHubController::~MarketsPlayTradesHubController() = default;

void MarketsPlayTradesHubController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    collectionView = std::make_shared<ui::CollectionView>(root->bounds(), layoutProvider->makeLayout());
    collectionView->accessibilityIdentifier = "MarketsPlayTradesHub.collectionView";
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerClass<MarketsPlayTradesHubProposalCell>(MarketsPlayTradesHubProposalCell::typeName);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    if (!marketsTradesHubIsPhone()) collectionView->contentInset.top = 16;
    root->addSubview(collectionView);
    setView(root);
}

void MarketsPlayTradesHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), collectionView, state_->dataSource));
}

void MarketsPlayTradesHubController::bindInputs() {
    // Only the proposals section's positions; the controller is held weakly.
    std::weak_ptr<MarketsPlayTradesHubController> weak =
        std::static_pointer_cast<MarketsPlayTradesHubController>(shared_from_this());
    auto selected = viewModel->selectedProposalIndex;
    disposeBag.insert(collectionView->itemSelected().subscribe([weak, selected](const ui::IndexPath& path) {
        auto self = weak.lock();
        if (!self || self->sectionType(path.section) != MarketsPlayHubSectionKind::kind) return;
        selected.accept(path.item);
    }));
}

void MarketsPlayTradesHubController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (marketsTradesHubIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayTradesHubController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (collectionView) collectionView->contentInset.bottom = collectionView->safeAreaInsets().bottom + 90;
}

MarketsPlayTradesHubSectionType MarketsPlayTradesHubController::sectionType(int index) const {
    const auto& sections = state_->dataSource->sectionModels();
    if (index < 0 || index >= static_cast<int>(sections.size())) return MarketsPlayHubSectionKind::info;
    return sections[static_cast<std::size_t>(index)].model;
}

} // namespace drovo
