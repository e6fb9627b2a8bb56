#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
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
      rosterRepository(std::move(roster)), userRepository(std::move(user)), sponsorUseCase_(std::move(sponsor)) {
    const auto first = itemRelay.value();
    const std::string division = first.division;
    const std::string marketId = first.id;

    // The first appearance finds the item fresh from the markets list; a closed market is never reloaded.
    using Loaded = std::optional<MarketsPlaySmartAuctionItem>;
    auto items = itemRelay;
    auto repo_ = repository;
    refreshData.asObservable()
        .skip(1)
        .flatMapLatest([items, repo_, division, marketId](const rx::Void&) -> rx::Observable<Loaded> {
            const auto current = items.value();
            if (static_cast<const MarketsPlayItem&>(current).state() == MarketsPlayGenericState::closed)
                return rx::Observable<Loaded>::empty();
            return repo_->fetchItem(division, marketId)
                .map([](const MarketsPlaySmartAuctionItem& item) { return Loaded(item); })
                .catchAndReturn(Loaded())
                .take(1);
        })
        .subscribe([items](const Loaded& item) { items.accept(item ? *item : items.value()); })
        .disposed(disposeBag_);

    // Roster rules and the roster need the team's roster first; a newer action drops a load under way.
    using Action = MarketsPlayHubAction;
    using Route = std::optional<MarketsPlaySmartAuctionRoute>;
    auto rosterRepo = rosterRepository;
    actionRelay.asObservable()
        .flatMapLatest([rosterRepo, items](const Action& action) -> rx::Observable<Route> {
            switch (action) {
            case Action::openMarketInfo: return rx::Observable<Route>::just(MarketsPlaySmartAuctionRoute::rules());
            case Action::goBack: return rx::Observable<Route>::just(MarketsPlaySmartAuctionRoute::pop());
            case Action::openRosterRules:
            case Action::openRoster: break;
            }
            if (!rosterRepo) return rx::Observable<Route>::just(std::nullopt);
            const bool rules = action == Action::openRosterRules;
            return rosterRepo->getRosterInfo().take(1).map(
                [rules, items](const fnd::Result<MarketsPlayRosterInfo>& result) -> Route {
                    if (!result) return std::nullopt;
                    const auto options = items.value().rosterOptions;
                    if (rules) return MarketsPlaySmartAuctionRoute::rosterRules(result.value(), options);
                    return MarketsPlaySmartAuctionRoute::myRoster(result.value(), options.underOptions);
                });
        })
        .subscribe([router](const Route& route) mutable {
            if (route) router.trigger(*route);
        })
        .disposed(disposeBag_);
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

ui::LayoutSection MarketsPlaySmartAuctionHubLayoutProvider::auctionsSection() const {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::absolute(88)};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    section.contentInsets = {0, 0, 20, 0};
    section.boundarySupplementaryItems.push_back(
        {{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(32)},
         MarketsPlayHubGenericHeader::typeName, ui::LayoutBoundarySupplementaryItem::Alignment::top});
    return section;
}

std::optional<ui::LayoutSection> MarketsPlaySmartAuctionHubLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return std::nullopt;
    const auto sections = owner->hubSections();
    if (index < 0 || index >= static_cast<int>(sections.size())) return std::nullopt;
    switch (sections[static_cast<std::size_t>(index)].model) {
    case MarketsPlayHubSectionKind::header: return headerSection();
    case MarketsPlayHubSectionKind::hubState: return hubStateSection();
    case MarketsPlayHubSectionKind::info: return infoSection();
    case MarketsPlayHubSectionKind::kind: return auctionsSection();
    }
    return std::nullopt;
}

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
    setFrame({0, 0, 390, 88});
    auto& content = *contentView();
    content.setFrame(bounds());
    playerView = marketsAuctionHubOutlet<MarketsPlayPlayerView>(content, "playerView", {16, 12, 64, 64});
    playerNameLabel = marketsAuctionHubOutlet<ui::Label>(content, "playerNameLabel", {92, 16, 180, 22});
    teamLabel = marketsAuctionHubOutlet<ui::Label>(content, "teamLabel", {92, 40, 180, 18});
    underView = marketsAuctionHubOutlet<MarketsPlayUnderView>(content, "underView", {92, 62, 40, 16});
    creditsContainer = marketsAuctionHubOutlet<ui::View>(content, "creditsContainer", {290, 28, 84, 32});
    creditsLabel = marketsAuctionHubOutlet<ui::Label>(*creditsContainer, "creditsLabel", {8, 4, 68, 24});
    adminContainer = marketsAuctionHubOutlet<ui::View>(content, "adminContainer", {200, 16, 174, 56});
    notAssignedReasonLabel = marketsAuctionHubOutlet<ui::Label>(*adminContainer, "notAssignedReasonLabel", {8, 4, 158, 48});
    notAssignedReasonLabel->numberOfLines = 0;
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

namespace {

using MarketsAuctionHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlayHubSection>;

std::shared_ptr<ui::CollectionViewCell> marketsAuctionHubCell(ui::CollectionView& collection, ui::IndexPath path,
                                                              const MarketsPlayHubCellType& row) {
    using Kind = MarketsPlayHubCellType::Kind;
    switch (row.kind) {
    case Kind::sponsorTop: {
        auto cell = collection.dequeue<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName, path);
        if (cell && row.sponsorTop) cell->configure(*row.sponsorTop);
        return cell;
    }
    case Kind::hubState: {
        auto cell = collection.dequeue<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName, path);
        if (cell && row.hubState) cell->configure(*row.hubState);
        return cell;
    }
    case Kind::kind: {
        auto cell = collection.dequeue<MarketsPlaySmartAuctionHubPlayerCell>(MarketsPlaySmartAuctionHubPlayerCell::typeName,
                                                                             path);
        auto model = std::static_pointer_cast<const MarketsPlaySmartAuctionHubPlayerCellViewModel>(row.kindRow);
        if (cell && model) cell->configure(*model);
        return cell;
    }
    case Kind::info: break;
    }
    auto cell = collection.dequeue<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName, path);
    if (cell && row.info) cell->configure(*row.info);
    return cell;
}

} // namespace

struct MarketsPlaySmartAuctionHubController::State {
    std::shared_ptr<MarketsAuctionHubDataSource> dataSource;
};

MarketsPlaySmartAuctionHubController::MarketsPlaySmartAuctionHubController(
    std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> model,
    std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> provider)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), layoutProvider(std::move(provider)),
      state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsAuctionHubDataSource>(
        [](MarketsAuctionHubDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MarketsPlayHubCellType& row) { return marketsAuctionHubCell(collection, path, row); },
        [](MarketsAuctionHubDataSource& source, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            // Only the auctions section lays out a header.
            if (source.sectionAt(path.section).model != MarketsPlayHubSectionKind::kind) return nullptr;
            auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
                collection.dequeueReusableSupplementaryView(kind, MarketsPlayHubGenericHeader::typeName, path));
            if (header) header->label->setText("Ultime aste vinte");
            return header;
        });
}

MarketsPlaySmartAuctionHubController::~MarketsPlaySmartAuctionHubController() = default;

std::vector<MarketsPlayHubSection> MarketsPlaySmartAuctionHubController::hubSections() const {
    return state_->dataSource->sectionModels();
}

void MarketsPlaySmartAuctionHubController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    std::weak_ptr<MarketsPlaySmartAuctionHubLayoutProvider> provider = layoutProvider;
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [provider](int section, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto owner = provider.lock();
            return owner ? owner->section(section) : std::nullopt;
        });
    collectionView = std::make_shared<ui::CollectionView>(root->bounds(), layout);
    collectionView->accessibilityIdentifier = "MarketsPlaySmartAuctionHub.collectionView";
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerClass<MarketsPlaySmartAuctionHubPlayerCell>(MarketsPlaySmartAuctionHubPlayerCell::typeName);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    if (MarketsListCellViewModel::currentIdiom() != ui::UserInterfaceIdiom::phone) collectionView->contentInset.top = 16;
    root->addSubview(collectionView);
    setView(root);
}

void MarketsPlaySmartAuctionHubController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (collectionView) collectionView->contentInset.bottom = view()->safeAreaInsets().bottom + 90;
}

void MarketsPlaySmartAuctionHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), collectionView, state_->dataSource));
}

void MarketsPlaySmartAuctionHubController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    viewModel->refreshData.accept(rx::Void{});
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

} // namespace drovo
