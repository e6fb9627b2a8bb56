/*
 * Runs the match-selection list: sections from the view model go into a reload data source, which
 * dequeues and configures the cells and headers, while taps go back to the view model through its
 * actions relay. A shared State object ties the data source to the layout provider, so the layout
 * can ask which kind of section stands at an index. The list must have its nibs registered before
 * a section list is bound to it, since the cell and header functions dequeue by those names.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionCells.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

using SelectionControllerDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailSelectionSection>;

// Picks the cell class by the item's kind and fills it from the matching payload. An item whose
// payload is missing still gets its cell, only without a configure call.
std::shared_ptr<ui::CollectionViewCell> selectionControllerCell(ui::CollectionView& collection, ui::IndexPath path,
                                                                const MatchDetailSelectionCellType& item) {
    using Kind = MatchDetailSelectionCellType::Kind;
    switch (item.kind) {
    case Kind::match: {
        auto cell = collection.dequeue<MatchDetailSelectionMatchCell>(MatchDetailSelectionMatchCell::typeName, path);
        if (cell && item.match) cell->configure(*item.match);
        return cell;
    }
    case Kind::league: {
        auto cell = collection.dequeue<MatchDetailSelectionCell>(MatchDetailSelectionCell::typeName, path);
        if (cell && item.league) cell->configure(*item.league);
        return cell;
    }
    // Dequeues the same class as the league case; only the configure overload differs.
    case Kind::competition: {
        auto cell = collection.dequeue<MatchDetailSelectionCell>(MatchDetailSelectionCell::typeName, path);
        if (cell && item.competition) cell->configure(*item.competition);
        return cell;
    }
    case Kind::empty: {
        auto cell = collection.dequeue<MatchDetailSelectionEmptyCell>(MatchDetailSelectionEmptyCell::typeName, path);
        if (cell && item.empty) cell->configure(*item.empty);
        return cell;
    }
    }
    // Reached only for a kind outside the four cases above.
    return nullptr;
}

// Returns a header only when the requested kind fits the section: a favourites section asked for
// the titled header yields null, and so does a league section asked for the favourites one. The
// kinds set in the layout provider must therefore agree with the checks here.
std::shared_ptr<ui::CollectionReusableView> selectionControllerHeader(SelectionControllerDataSource& source,
                                                                      ui::CollectionView& collection, const std::string& kind,
                                                                      ui::IndexPath path) {
    // The path must come from the source's current section list, as the index is used here without
    // a range check.
    const auto& section = source.sectionAt(path.section).model;
    if (section.kind == MatchDetailSelectionSectionType::Kind::favourites) {
        if (kind != MatchDetailSelectionFavouritesHeaderView::typeName) return nullptr;
        // The kind doubles as the reuse identifier, matching the way setupCollectionView registers
        // both under one name.
        return collection.dequeueReusableSupplementaryView(kind, kind, path);
    }
    if (kind != MatchDetailSelectioMatchesHeader::typeName) return nullptr;
    auto header = std::dynamic_pointer_cast<MatchDetailSelectioMatchesHeader>(
        collection.dequeueReusableSupplementaryView(kind, kind, path));
    if (header) header->configure(section.header);
    return header;
}

} // namespace

// Lives in its own shared object so that the layout provider and the tap handler can refer to it
// weakly. State owns the provider and the provider only points back through a weak delegate, so
// the two form no ownership cycle.
struct MatchDetailSelectionController::State : MatchDetailSelectionLayoutProviderDelegate {
    std::shared_ptr<SelectionControllerDataSource> dataSource;
    std::shared_ptr<MatchDetailSelectionLayoutProvider> layoutProvider = std::make_shared<MatchDetailSelectionLayoutProvider>();
    std::optional<MatchDetailSelectionSectionType::Kind> selectionSectionKind(int section) const override {
        // An index the data source does not hold gives no kind, and the layout then falls back to
        // an empty section. With three sections, 0 to 2 are answered while -1 and 3 are not.
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionAt(section).model.kind;
    }
};

// Inside the constructor the name viewModel means the parameter, which has already been moved from
// when the body runs; the body must not read it.
MatchDetailSelectionController::MatchDetailSelectionController(std::shared_ptr<MatchDetailSelectionViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)), state_(std::make_shared<State>()) {
    state_->dataSource = std::make_shared<SelectionControllerDataSource>(
        [](SelectionControllerDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MatchDetailSelectionCellType& item) { return selectionControllerCell(collection, path, item); },
        [](SelectionControllerDataSource& source, ui::CollectionView& collection, const std::string& kind, ui::IndexPath path) {
            return selectionControllerHeader(source, collection, kind, path);
        });
    // Set here rather than in State itself, because a weak delegate needs the shared pointer that
    // exists only once State has been made.
    state_->layoutProvider->delegate = state_;
}

MatchDetailSelectionController::~MatchDetailSelectionController() = default;

const std::shared_ptr<MatchDetailSelectionLayoutProvider>& MatchDetailSelectionController::layoutProvider() const {
    return state_->layoutProvider;
}

std::optional<std::string> MatchDetailSelectionController::screenName() const {
    if (!viewModel) return std::nullopt;
    return viewModel->analyticsIdentifier();
}

void MatchDetailSelectionController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupCollectionView();
}

void MatchDetailSelectionController::setupCollectionView() {
    auto collection = collectionView.lock();
    // The list is held weakly by the controller; without a loaded view there is nothing to set up.
    if (!collection) return;
    collection->setBackgroundColor(assetColor("surface"));
    // The layout refers to its provider weakly, so state_ has to outlive its use: once the
    // provider is gone, the sections come out empty.
    collection->setCollectionViewLayout(state_->layoutProvider->layout());
    for (const char* cell :
         {MatchDetailSelectionMatchCell::typeName, MatchDetailSelectionCell::typeName, MatchDetailSelectionEmptyCell::typeName})
        collection->registerNib(cell, cell);
    // One name fills all three arguments, so the header function can compare the kind with
    // typeName and dequeue with it.
    for (const char* header : {MatchDetailSelectionFavouritesHeaderView::typeName, MatchDetailSelectioMatchesHeader::typeName})
        collection->registerSupplementaryNib(header, header, header);
}

void MatchDetailSelectionController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel) return;
    // The subscription stays in the controller's bag and ends with it.
    disposeBag.insert(ui::bindSections(viewModel->dataSource().asObservable(), collection, state_->dataSource));
}

void MatchDetailSelectionController::bindInputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel) return;
    auto relay = viewModel->actionsRelay();
    // Weak captures keep the stored tap handler from prolonging the life of the state or the list.
    std::weak_ptr<State> state = state_;
    std::weak_ptr<ui::CollectionView> weakCollection = collection;
    // The menus point at the tapped row.
    disposeBag.insert(collection->itemSelected().subscribe([state, weakCollection, relay](const ui::IndexPath& path) {
        auto self = state.lock();
        auto view = weakCollection.lock();
        if (!self || !view) return;
        auto kind = self->selectionSectionKind(path.section);
        auto cell = std::dynamic_pointer_cast<MatchDetailSelectionCell>(view->cellForItem(path));
        // A tapped match or empty row has another cell class, so the cast fails and the handler
        // stops here; match rows are handled by the second subscription below.
        if (!kind || !cell) return;
        if (*kind == MatchDetailSelectionSectionType::Kind::league)
            relay.accept(MatchDetailSelectionActions::openLeaguesMenu(cell));
        else if (*kind == MatchDetailSelectionSectionType::Kind::competition)
            relay.accept(MatchDetailSelectionActions::openCompetitionsMenu(cell));
    }));
    // Needs the controller to be owned by a shared_ptr already, so bindInputs cannot be called
    // from the constructor.
    std::weak_ptr<MatchDetailSelectionController> weak =
        std::static_pointer_cast<MatchDetailSelectionController>(shared_from_this());
    // The pick reaches the view model once the sheet has gone (the view model
    // kept alive until then), so the scene's change of match never meets a
    // sheet still leaving.
    disposeBag.insert(collection->modelSelected<MatchDetailSelectionCellType>().subscribe(
        [weak, relay](const MatchDetailSelectionCellType& item) {
            if (item.kind != MatchDetailSelectionCellType::Kind::match || !item.match) return;
            // Built before the dismissal and captured by copy, because the item is only a
            // reference that need not last until the completion runs.
            const auto action = MatchDetailSelectionActions::selectMatch(item.match->matchIdentifier, item.match->isFavourite);
            auto self = weak.lock();
            // If the controller is already gone there is no sheet to close, and the pick is
            // dropped.
            if (!self) return;
            self->dismiss(true, [viewModel = self->viewModel, relay, action] { relay.accept(action); });
        }));
}

// Registers the builder of the controller's view under typeName, together with the layouts of the
// cells and headers that the list refers to by name.
void MatchDetailSelectionController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailSelectionController>(
        typeName, [](MatchDetailSelectionController& owner) -> std::shared_ptr<ui::View> {
            // The container gives the root the screen's size; the list fills
            // it below the status bar.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("surface"));
            auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<ui::CollectionViewFlowLayout>());
            // Yields "MatchDetailSelectionController.collectionView", so renaming typeName changes
            // this identifier too.
            collection->accessibilityIdentifier = std::string(typeName) + ".collectionView";
            collection->translatesAutoresizingMaskIntoConstraints = false;
            // Must precede the constraints below, which need both views in one hierarchy.
            root->addSubview(collection);
            // Only the top edge follows the safe area; the sides and bottom reach the root's own
            // edges, so rows can scroll down to the very end of the screen.
            layout::activate({
                layout::safeEdgesTo(*collection, *root, {}, layout::edges::top),
                layout::edgesTo(*collection, *root, {}, layout::edges::sides | layout::edges::bottom),
            });
            // The outlet is weak; it is the root, returned next, that keeps the list alive as its
            // subview.
            owner.collectionView = collection;
            return root;
        });
    MatchDetailSelectionCell::registerLayout();
    MatchDetailSelectionMatchCell::registerLayout();
    MatchDetailSelectionEmptyCell::registerLayout();
    MatchDetailSelectioMatchesHeader::registerLayout();
    MatchDetailSelectionFavouritesHeaderView::registerLayout();
}

} // namespace drovo
