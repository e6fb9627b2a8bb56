/*
 * Turns a stream of market items into the sections of a collection view, and the taps made there
 * into routes. The view model maps each item to sections, and `bindOutputs` feeds them to a
 * reloading data source, which makes the cells and also tells the layout what kind of section
 * stands at an index. Taps come back through the action relay of the sections context, become an
 * optional route and reach the router. `loadView` has to run before `bindOutputs`, because it
 * creates the collection view that the binding uses.
 */
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubController.hpp"

#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using MarketsGenericHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlayHubSection>;

// Chooses the cell by the row's tag and fills it only when the matching model pointer is set; with
// a null model the dequeued cell is returned unconfigured.
std::shared_ptr<ui::CollectionViewCell> marketsGenericHubCell(ui::CollectionView& collection, ui::IndexPath path,
                                                              const MarketsPlayHubCellType& row) {
    switch (row.kind) {
    case MarketsPlayHubCellType::Kind::sponsorTop: {
        auto cell = collection.dequeue<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName, path);
        if (cell && row.sponsorTop) cell->configure(*row.sponsorTop);
        return cell;
    }
    case MarketsPlayHubCellType::Kind::hubState: {
        auto cell = collection.dequeue<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName, path);
        if (cell && row.hubState) cell->configure(*row.hubState);
        return cell;
    }
    // These rows leave the switch and get the information cell below, as does a tag that the
    // switch doesn't name.
    case MarketsPlayHubCellType::Kind::info:
    case MarketsPlayHubCellType::Kind::kind: break;
    }
    auto cell = collection.dequeue<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName, path);
    if (cell && row.info) cell->configure(*row.info);
    return cell;
}

} // namespace

// Routing starts here, not when the sections are first observed, and lasts as long as the model.
MarketsPlayGenericHubViewModel::MarketsPlayGenericHubViewModel(
    rx::Observable<std::shared_ptr<const MarketsPlayItem>> items, MarketsPlayHubSectionsContext context,
    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository, ui::StrongRouter<MarketsPlayHubRoute> strong)
    : router(std::move(strong)), items_(std::move(items)), context_(std::move(context)),
      rosterRepository_(std::move(rosterRepository)) {
    // Captured as a local copy so that the loading closure owns the repository and doesn't refer
    // to the model.
    auto roster = rosterRepository_;
    using Action = MarketsPlayHubAction;
    using Loaded = std::optional<MarketsPlayHubRoute>;
    // `flatMapLatest` drops the inner stream of the previous action: if the user taps the roster
    // and then goes back before it has loaded, only the pop is routed.
    auto routes = context_.actionRelay.asObservable().flatMapLatest([roster](const Action& action) -> rx::Observable<Loaded> {
        switch (action) {
        case Action::openMarketInfo: return rx::Observable<Loaded>::just(MarketsPlayHubRoute::rules());
        case Action::goBack: return rx::Observable<Loaded>::just(MarketsPlayHubRoute::pop());
        case Action::openRosterRules:
        case Action::openRoster: break;
        }
        // Sends an empty route, not an Rx error: an error would end the whole subscription, and
        // later taps would do nothing.
        if (!roster) return rx::Observable<Loaded>::just(std::nullopt);
        // Only the two roster actions get this far, so one flag is enough to tell the routes apart
        // once the roster has loaded.
        const bool rules = action == Action::openRosterRules;
        return roster->getRosterInfo().map([rules](const fnd::Result<MarketsPlayRosterInfo>& result) -> Loaded {
            if (!result) return std::nullopt;
            return rules ? MarketsPlayHubRoute::rosterRules(result.value()) : MarketsPlayHubRoute::myRoster(result.value());
        });
    });
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    disposeBag_.insert(routes.subscribe([self](const Loaded& route) {
        if (route) self->router.trigger(*route);
    }));
}

MarketsPlayGenericHubViewModel::~MarketsPlayGenericHubViewModel() = default;

// The closure takes a copy of the context, so it doesn't refer to the model. A null item gives an
// empty list, which clears the hub, and the idiom is read again for each item.
rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayGenericHubViewModel::sections() const {
    auto context = context_;
    return items_.map([context](const std::shared_ptr<const MarketsPlayItem>& item) {
        if (!item) return std::vector<MarketsPlayHubSection>{};
        return marketsPlayHubSections(*item, context,
                                      MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone);
    });
}

// Keeps the data source type out of the header.
struct MarketsPlayGenericHubController::State {
    std::shared_ptr<MarketsGenericHubDataSource> dataSource;
};

// The data source is made here, before there is a view, because both the layout in `loadView` and
// the binding in `bindOutputs` need it.
MarketsPlayGenericHubController::MarketsPlayGenericHubController(std::shared_ptr<MarketsPlayGenericHubViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsGenericHubDataSource>(
        [](MarketsGenericHubDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MarketsPlayHubCellType& row) { return marketsGenericHubCell(collection, path, row); });
}

// Defined where `State` is complete, which the `unique_ptr` to it needs in order to delete it.
MarketsPlayGenericHubController::~MarketsPlayGenericHubController() = default;

void MarketsPlayGenericHubController::loadView() {
    auto root = markets_layout::screenRoot();
    // Weak, so that the layout doesn't keep the data source alive; once that is gone the layout
    // gives no section.
    std::weak_ptr<MarketsGenericHubDataSource> source = state_->dataSource;
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [source](int section, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto dataSource = source.lock();
            // The layout can ask before the first sections have arrived: with no models, section 0
            // fails the test 0 < 0 and gets no layout.
            if (!dataSource || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
            const MarketsPlayHubLayoutProvider provider;
            // Chosen by the model and not by the index, because the header exists on phones only:
            // index 0 is the header there and the state card elsewhere.
            switch (dataSource->sectionAt(section).model) {
            case MarketsPlayHubSectionKind::header: return provider.headerSection();
            case MarketsPlayHubSectionKind::hubState: return provider.hubStateSection();
            case MarketsPlayHubSectionKind::info:
            case MarketsPlayHubSectionKind::kind: break;
            }
            return provider.infoSection();
        });
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collectionView->accessibilityIdentifier = "MarketsPlayGenericHub.collectionView";
    // Each name registered here is the one `marketsGenericHubCell` dequeues by, so a cell type
    // added there needs its line here too.
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    root->addSubview(collectionView);
    markets_layout::pinHubCollection(*root, *collectionView);
    setView(root);
}

// The subscription goes into the controller's bag and ends with it.
void MarketsPlayGenericHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->sections(), collectionView, state_->dataSource));
}

} // namespace drovo
