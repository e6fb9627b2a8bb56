#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using MarketsKindHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlayHubSection>;

} // namespace

ui::LayoutSection marketsPlayKindHubRowsSection(double estimatedHeight) {
    return marketsPlayKindHubRowsSection(ui::LayoutDimension::estimated(estimatedHeight));
}

ui::LayoutSection marketsPlayKindHubRowsSection(ui::LayoutDimension rowHeight) {
    auto section = MarketsPlayHubLayoutProvider::fullWidthSection(rowHeight);
    ui::LayoutBoundarySupplementaryItem header;
    header.size = {ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(32)};
    header.elementKind = MarketsPlayHubGenericHeader::typeName;
    header.alignment = ui::LayoutBoundarySupplementaryItem::Alignment::top;
    section.boundarySupplementaryItems = {header};
    section.contentInsets = {0, 0, 20, 0};
    return section;
}

MarketsPlayKindHubLayoutProvider::MarketsPlayKindHubLayoutProvider(ui::LayoutSection rowsSection,
                                                                   std::optional<ui::LayoutSection> stateSection)
    : rowsSection_(std::move(rowsSection)), stateSection_(std::move(stateSection)) {}

std::shared_ptr<ui::CollectionViewCompositionalLayout> MarketsPlayKindHubLayoutProvider::makeLayout() {
    std::weak_ptr<MarketsPlayKindHubLayoutProvider> weak = weak_from_this();
    return std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            auto delegate = self ? self->delegate.lock() : nullptr;
            if (!delegate) return std::nullopt;
            switch (delegate->sectionType(index)) {
            case MarketsPlayHubSectionKind::header: return self->headerSection();
            case MarketsPlayHubSectionKind::hubState: return self->stateSection_.value_or(self->hubStateSection());
            case MarketsPlayHubSectionKind::info: return self->infoSection();
            case MarketsPlayHubSectionKind::kind: break;
            }
            return self->rowsSection_;
        });
}

struct MarketsPlayKindHubController::State {
    std::shared_ptr<MarketsPlayKindHubViewModel> viewModel;
    std::shared_ptr<MarketsPlayKindHubLayoutProvider> layoutProvider;
    Kind kind;
    std::shared_ptr<MarketsKindHubDataSource> dataSource;
};

MarketsPlayKindHubController::MarketsPlayKindHubController(ClassName name, std::shared_ptr<MarketsPlayKindHubViewModel> viewModel,
                                                           std::shared_ptr<MarketsPlayKindHubLayoutProvider> layoutProvider,
                                                           Kind kind)
    : BaseViewController(std::move(name)), state_(std::make_unique<State>()) {
    state_->viewModel = std::move(viewModel);
    state_->layoutProvider = std::move(layoutProvider);
    state_->kind = std::move(kind);
    auto kindCell = state_->kind.rowCell.cell;
    auto stateCell = state_->kind.stateCell.cell;
    auto titles = state_->kind.headerTitles;
    state_->dataSource = std::make_shared<MarketsKindHubDataSource>(
        [kindCell, stateCell](MarketsKindHubDataSource&, ui::CollectionView& collection, ui::IndexPath path,
                              const MarketsPlayHubCellType& row) -> std::shared_ptr<ui::CollectionViewCell> {
            using K = MarketsPlayHubCellType::Kind;
            switch (row.kind) {
            case K::sponsorTop: return marketsPlayConfiguredRow<MarketsPlaySponsorTopCell>(collection, path, row.sponsorTop);
            case K::hubState: return marketsPlayConfiguredRow<MarketsPlayGenericHubStateCell>(collection, path, row.hubState);
            case K::kind: return kindCell(collection, path, row);
            case K::kindState: return stateCell(collection, path, row);
            case K::info: break;
            }
            return marketsPlayConfiguredRow<MarketsPlayInfoHubCell>(collection, path, row.info);
        },
        [titles](MarketsKindHubDataSource& source, ui::CollectionView& collection, const std::string& kind,
                 ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
                collection.dequeueReusableSupplementaryView(kind, MarketsPlayHubGenericHeader::typeName, path));
            if (!header || titles.empty()) return header;
            // Which of the kind's sections this is: the ones above it of the kind's own.
            std::size_t ordinal = 0;
            for (int i = 0; i < path.section; ++i)
                if (source.sectionAt(i).model == MarketsPlayHubSectionKind::kind) ++ordinal;
            header->label->setText(titles[std::min(ordinal, titles.size() - 1)]);
            return header;
        });
}

MarketsPlayKindHubController::~MarketsPlayKindHubController() = default;

void MarketsPlayKindHubController::loadView() {
    auto root = markets_layout::screenRoot();
    if (!state_->layoutProvider->delegate.lock())
        state_->layoutProvider->delegate = std::static_pointer_cast<MarketsPlayKindHubController>(shared_from_this());
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{}, state_->layoutProvider->makeLayout());
    collectionView->setBackgroundColor(assetColor("background"));
    collectionView->accessibilityIdentifier = state_->kind.collectionIdentifier;
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    for (const auto* cell : {&state_->kind.rowCell, &state_->kind.stateCell})
        if (cell->registerCell) cell->registerCell(*collectionView);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    root->addSubview(collectionView);
    if (state_->kind.headerOnEveryDevice) {
        layout::pinToSafeArea(collectionView, *root, {}, layout::edges::sides | layout::edges::bottom);
        layout::pin(collectionView, *root, {}, layout::edges::top);
        collectionView->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    } else {
        if (!marketsPlayIsPhone()) collectionView->contentInset.top = 16;
        markets_layout::pinHubCollection(*root, *collectionView);
    }
    setView(root);
}

void MarketsPlayKindHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(state_->viewModel->dataSource(), collectionView, state_->dataSource));
}

void MarketsPlayKindHubController::viewWillAppear(bool animated) {
    state_->viewModel->refreshData.accept(rx::Void{});
    if (marketsPlayIsPhone())
        if (auto navigation = navigationController())
            navigation->setNavigationBarHidden(!state_->kind.headerOnEveryDevice, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayKindHubController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (collectionView && !state_->kind.headerOnEveryDevice)
        collectionView->contentInset.bottom = collectionView->safeAreaInsets().bottom + 90;
}

std::optional<std::string> MarketsPlayKindHubController::screenName() const { return state_->kind.screenName; }

std::vector<MarketsPlayHubSection> MarketsPlayKindHubController::hubSections() const {
    return state_->dataSource->sectionModels();
}

MarketsPlayHubSectionKind MarketsPlayKindHubController::sectionType(int index) const {
    const auto& sections = state_->dataSource->sectionModels();
    if (index < 0 || index >= static_cast<int>(sections.size())) return MarketsPlayHubSectionKind::info;
    return sections[static_cast<std::size_t>(index)].model;
}

MarketsPlayKindHubViewModel::MarketsPlayKindHubViewModel(MarketsPlayKindHubPolicy policy,
                                                         std::shared_ptr<MarketsPlayRosterRepository> roster,
                                                         std::shared_ptr<MarketsLeagueRepository> league,
                                                         std::shared_ptr<MarketsUserRepository> user,
                                                         std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor)
    : leagueRepository(std::move(league)),
      userRepository(std::move(user)),
      policy_(std::move(policy)),
      sponsorUseCase_(std::move(sponsor)) {
    if (policy_.reloads) disposeBag_.insert(policy_.reloads(refreshData));
    using Action = MarketsPlayHubAction;
    using Loaded = std::optional<MarketsPlayHubRoute>;
    auto routes = actionRelay.asObservable().flatMapLatest([roster](const Action& action) -> rx::Observable<Loaded> {
        switch (action) {
        case Action::openMarketInfo: return rx::Observable<Loaded>::just(MarketsPlayHubRoute::rules());
        case Action::goBack: return rx::Observable<Loaded>::just(MarketsPlayHubRoute::pop());
        case Action::openRosterRules:
        case Action::openRoster: break;
        }
        if (!roster) return rx::Observable<Loaded>::just(std::nullopt);
        const bool rules = action == Action::openRosterRules;
        return roster->getRosterInfo().map([rules](const fnd::Result<MarketsPlayRosterInfo>& result) -> Loaded {
            if (!result) return std::nullopt;
            return rules ? MarketsPlayHubRoute::rosterRules(result.value()) : MarketsPlayHubRoute::myRoster(result.value());
        });
    });
    disposeBag_.insert(routes.subscribe([open = policy_.open](const Loaded& route) {
        if (route && open) open(*route);
    }));
}

MarketsPlayKindHubViewModel::~MarketsPlayKindHubViewModel() = default;

std::vector<MarketsPlayHubSection> MarketsPlayKindHubViewModel::sections(const MarketsPlayItem& item) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    if (policy_.sections) return policy_.sections(item, context);
    std::function<std::vector<MarketsPlayHubSection>()> kind;
    if (policy_.kindSections) kind = [this, &item] { return policy_.kindSections(item); };
    std::function<MarketsPlayHubCellType(MarketsPlayGenericState, bool)> state;
    if (policy_.stateRow)
        state = [this, &item, &context](MarketsPlayGenericState now, bool otherDivision) {
            return policy_.stateRow(item, context, now, otherDivision);
        };
    return marketsPlayHubSections(item, context, marketsPlayIsPhone(), kind, state);
}

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayKindHubViewModel::dataSource() const {
    // The controller that binds this holds the model.
    const auto* self = this;
    return policy_.items.map([self](const std::shared_ptr<const MarketsPlayItem>& item) {
        return item ? self->sections(*item) : std::vector<MarketsPlayHubSection>{};
    });
}

// The top players' hubs draw their rows with the quotation hub's player cell (the standard hub too).
// Each row reads the league's role system and limit now.
std::vector<MarketsPlayHubSection> marketsPlayTopPlayersHubSections(const MarketsPlayTopPlayers& tops,
                                                                    const MarketsLeagueRepository* leagueRepository) {
    MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
    if (leagueRepository)
        for (const auto& [player, quotation] : tops) {
            MarketsPlayHubCellType& cell = section.items.emplace_back();
            cell.kind = MarketsPlayHubCellType::Kind::kind;
            cell.kindRow = std::make_shared<const MarketsPlayQuotationHubPlayerCellViewModel>(
                player, quotation, leagueRepository->leagueType() == LeagueType::velandra, leagueRepository->underLimit());
        }
    return {section};
}

MarketsPlayKindHubController::Kind marketsPlayTopPlayersHubKind(std::string screenName, std::string collectionIdentifier) {
    return marketsPlayKindHubKind<MarketsPlayQuotationHubPlayerCell, MarketsPlayQuotationHubPlayerCellViewModel>(
        std::move(screenName), std::move(collectionIdentifier), {"Top player per ruolo"});
}

} // namespace drovo
