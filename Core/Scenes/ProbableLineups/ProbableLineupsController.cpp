/*
 * Connects one view model to two collection views: a strip of matches and the sections of the
 * selected match. Data comes in through bindOutputs, which feeds each list's data source; taps and
 * typed text go back through bindInputs. A tapped match sets selectedMatchId, which closes an
 * active search and reloads the strip. The layout provider sits beside this flow and, as its
 * delegate, the controller answers it with row counts read from the sections source. The order is
 * make, loadView, then setup and binding, since the later steps use views that loadView creates.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsCells.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchController.hpp"
#include "Core/View/Components/Feedback/NoDataView.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/MainSearchController.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

using DataSource = ui::CollectionViewSectionedReloadDataSource<ProbableLineupsSection>;
using Kind = ProbableLineupsSectionModel::Kind;

// Passes typeName both as element kind and as reuse identifier, matching how setupCollectionViews
// registers these classes. The result is null when the dequeued view is of another class, so
// callers test it before configuring.
template <class V>
std::shared_ptr<V> supplementary(ui::CollectionView& view, ui::IndexPath path) {
    return std::dynamic_pointer_cast<V>(view.dequeueReusableSupplementaryView(V::typeName, V::typeName, path));
}

// The selection bar shows under the selected match only. The collection view sets every supplementary view's
// hidden flag from its layout attributes, so an unselected match's bar is cleared rather than hidden.
std::shared_ptr<ui::CollectionReusableView> selector(DataSource& source, ui::CollectionView& view, ui::IndexPath path) {
    auto bar = view.dequeueReusableSupplementaryView("SelectorReusableView", "SelectorReusableView", path);
    // A path outside the current sections leaves the bar as it was dequeued instead of indexing
    // the source with it.
    if (bar && source.contains(path)) {
        const auto& item = source[path];
        // The kind is tested first, so matchViewModel is read only for match items. Both outcomes
        // set a colour, because a recycled bar may still carry the one from an earlier match.
        const bool selected = item.kind == ProbableLineupsCellType::Kind::match && item.matchViewModel->isSelected;
        bar->setBackgroundColor(selected ? assetColor("azul") : ui::Color::clear());
    }
    return bar;
}

// Picks the cell class from the item's kind and fills it from the view model belonging to that
// kind. Those pointers are dereferenced unchecked, so an item must carry the view model its kind
// names; only the cell itself is tested for null.
std::shared_ptr<ui::CollectionViewCell> listCell(ui::CollectionView& view, ui::IndexPath path,
                                                 const ProbableLineupsCellType& item) {
    switch (item.kind) {
    case ProbableLineupsCellType::Kind::players: {
        auto cell = view.dequeue<ProbableLineupsPlayersCell>(ProbableLineupsPlayersCell::typeName, path);
        if (cell) cell->configure(*item.playersViewModel);
        return cell;
    }
    case ProbableLineupsCellType::Kind::teamDescription: {
        auto cell = view.dequeue<ProbableLineupsTeamDescriptionCell>(ProbableLineupsTeamDescriptionCell::typeName, path);
        if (cell) {
            // This cell has no configure, so both labels are written here; skipping one would
            // leave a recycled cell with another team's text.
            cell->nameLabel->setText(item.teamDescriptionViewModel->teamName);
            cell->descriptionLabel->setAttributedText(item.teamDescriptionViewModel->attributedDescription);
        }
        return cell;
    }
    case ProbableLineupsCellType::Kind::doubt: {
        auto cell = view.dequeue<ProbableLineupsDoubtsCell>(ProbableLineupsDoubtsCell::typeName, path);
        if (cell) cell->configure(*item.doubtViewModel);
        return cell;
    }
    case ProbableLineupsCellType::Kind::playersDetails: {
        auto cell = view.dequeue<ProbableDoubtsPlayersDetailsCell>(ProbableDoubtsPlayersDetailsCell::typeName, path);
        if (cell) cell->configure(*item.playersDetailsViewModel);
        return cell;
    }
    // Leaves the switch for the shared tail below, which gives the function a return value on
    // every path.
    case ProbableLineupsCellType::Kind::match: break;
    }
    auto cell = view.dequeue<ProbableLineupsMatchCell>(ProbableLineupsMatchCell::typeName, path);
    if (cell) cell->configure(*item.matchViewModel);
    return cell;
}

// Chooses by section kind first and by element kind second, because the same section can ask for
// several views. Section view models are optional: when one is absent the view is still returned,
// just not configured.
std::shared_ptr<ui::CollectionReusableView> listSupplementary(DataSource& source, ui::CollectionView& view,
                                                              const std::string& kind, ui::IndexPath path) {
    const auto& section = source.sectionAt(path.section).model;
    switch (section.kind) {
    case Kind::players:
        if (kind == ProbableLineupsPlayersHeader::typeName) {
            auto header = supplementary<ProbableLineupsPlayersHeader>(view, path);
            if (header && section.headerViewModel) header->configure(*section.headerViewModel);
            return header;
        }
        if (kind == ProbableLineupsPlayersFooter::typeName) {
            auto footer = supplementary<ProbableLineupsPlayersFooter>(view, path);
            if (footer && section.footerViewModel) footer->configure(*section.footerViewModel);
            return footer;
        }
        // Takes any element kind that is neither header nor footer. A further kind added to the
        // players layout would need its own test above this line, or it would be answered with a
        // bench view.
        return supplementary<ProbableLineupsPlayersBenchView>(view, path);
    case Kind::homeDoubts:
    case Kind::awayDoubts: {
        // The element kind is not looked at, so this section can have one kind of supplementary
        // view only; a second in its layout would get this header too.
        auto header = supplementary<ProbableLineupsDoubtsTeamHeader>(view, path);
        if (header && section.doubtsViewModel) header->configure(*section.doubtsViewModel);
        return header;
    }
    case Kind::banned:
    case Kind::unavailable:
    case Kind::inDoubt:
    case Kind::warned: {
        // The footer needs no data and returns early; any other kind in these four sections is
        // taken to be the sub-header.
        if (kind == ProbableLineupsPlayerDetailsFooter::typeName)
            return supplementary<ProbableLineupsPlayerDetailsFooter>(view, path);
        auto header = supplementary<ProbableLineupsPlayersDetailsSubHeader>(view, path);
        if (header && section.subHeaderViewModel) header->configure(*section.subHeaderViewModel);
        return header;
    }
    case Kind::matches: return selector(source, view, path);
    // The teams section ends at the plain title header after the switch, which needs no view
    // model.
    case Kind::teams: break;
    }
    return supplementary<ProbableLineupsHeader>(view, path);
}

} // namespace

// Keeps the data source template out of the header. Because the header holds this struct in a
// unique_ptr while it is incomplete, the controller's destructor has to be defined in this file,
// after this point.
struct ProbableLineupsController::DataSources {
    std::shared_ptr<DataSource> matches;
    std::shared_ptr<DataSource> sections;
};

// Creation has two steps because the constructor cannot yet hand out a shared pointer to its own
// object. The delegate is set once that pointer exists, before any caller can load the view. Plain
// new is used since make_shared cannot reach the private constructor.
std::shared_ptr<ProbableLineupsController> ProbableLineupsController::make(std::shared_ptr<ProbableLineupsViewModel> viewModel) {
    auto controller = std::shared_ptr<ProbableLineupsController>(new ProbableLineupsController(std::move(viewModel)));
    controller->layoutProvider->delegate = controller;
    return controller;
}

// Needs a non-null model, as its search view model is read below. The parameter is moved from in
// the initialiser list, so the body uses the member viewModel instead.
ProbableLineupsController::ProbableLineupsController(std::shared_ptr<ProbableLineupsViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), dataSources_(std::make_unique<DataSources>()) {
    dataSources_->matches = std::make_shared<DataSource>(
        [](DataSource&, ui::CollectionView& view, ui::IndexPath path, const ProbableLineupsCellType& item) {
            // The strip holds one class of cell, so it does without listCell and dequeues
            // directly.
            auto cell = view.dequeue<ProbableLineupsMatchCell>(ProbableLineupsMatchCell::typeName, path);
            if (cell && item.matchViewModel) cell->configure(*item.matchViewModel);
            return std::static_pointer_cast<ui::CollectionViewCell>(cell);
        },
        [](DataSource& source, ui::CollectionView& view, const std::string&, ui::IndexPath path) {
            return selector(source, view, path);
        });
    // Both callbacks receive the data source as an argument and capture nothing, so the source
    // does not end up owning itself through its own closures.
    dataSources_->sections =
        std::make_shared<DataSource>([](DataSource&, ui::CollectionView& view, ui::IndexPath path,
                                        const ProbableLineupsCellType& item) { return listCell(view, path, item); },
                                     [](DataSource& source, ui::CollectionView& view, const std::string& kind,
                                        ui::IndexPath path) { return listSupplementary(source, view, kind, path); });
    layoutProvider = std::make_shared<ProbableLineupsLayoutProvider>();
    resultsController = std::make_shared<ProbableLineupsSearchController>(viewModel->searchVieModel);
    searchController = MainSearchController::make(resultsController);
}

// Closes a search that is still open when the screen goes away; the search controller is held by a
// shared pointer and could otherwise outlive this object while active.
ProbableLineupsController::~ProbableLineupsController() {
    if (searchController) searchController->setActive(false);
}

void ProbableLineupsController::loadView() {
    auto root = layout::rootView();
    // The line-ups' dark texts are drawn on white, not on the window's black.
    root->setBackgroundColor(ui::Color::white());
    // The layout closures take the provider weakly so that a collection view kept alive elsewhere
    // does not prolong its life; once it is gone they return no section.
    std::weak_ptr<ProbableLineupsLayoutProvider> provider = layoutProvider;
    matchesCollectionView = std::make_shared<ui::CollectionView>(
        ui::Rect{}, std::make_shared<ui::CollectionViewCompositionalLayout>(
                        [provider](int, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
                            auto owner = provider.lock();
                            if (!owner) return std::nullopt;
                            // The section index is ignored: every section of the strip gets the
                            // same layout.
                            return owner->matchesLayoutSection();
                        }));
    matchesCollectionView->accessibilityIdentifier = "ProbableLineups.matchesCollectionView";
    collectionView = std::make_shared<ui::CollectionView>(
        ui::Rect{}, std::make_shared<ui::CollectionViewCompositionalLayout>(
                        [provider](int section, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
                            auto owner = provider.lock();
                            // Indexes 0 to 7 have a layout, and 8 or more gives none. Adding a
                            // ninth section means raising this bound as well as extending the
                            // provider.
                            if (!owner || section > 7) return std::nullopt;
                            return owner->layoutSection(section);
                        }));
    collectionView->accessibilityIdentifier = "ProbableLineups.collectionView";
    noDataView = std::make_shared<NoDataView>(root->bounds());
    noDataView->autoresizingMask = ui::flexibleSize;
    noDataView->accessibilityIdentifier = "ProbableLineups.noDataView";
    root->addSubview(matchesCollectionView);
    root->addSubview(collectionView);
    // Added last so that it lies over both lists whenever it is not hidden.
    root->addSubview(noDataView);
    // The strip of matches under the navigation bar, the line-ups down to the screen's bottom.
    const auto safe = root->safeAreaLayoutGuide();
    // The views are already in the root here, which constraints between them depend on. With a
    // safe area starting at 100, the strip covers 100 to 180 and the list begins beneath it. The
    // list ends at the root's edge and not at the safe area, so its rows can scroll behind the
    // bottom bar.
    layout::activate({
        layout::edgesTo(*matchesCollectionView, safe, {}, layout::edges::top),
        layout::edgesTo(*matchesCollectionView, *root, {}, layout::edges::sides),
        layout::heightOf(*matchesCollectionView, 80),
        layout::below(*collectionView, *matchesCollectionView),
        layout::edgesTo(*collectionView, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    setView(root);
}

void ProbableLineupsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupView();
}

// Uses the collection views made in loadView, so it cannot run before the view is loaded.
void ProbableLineupsController::setupView() {
    setTitle(localizedString("probable_lineups.title"));
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
    setupSearchController();
    setupCollectionViews();
}

void ProbableLineupsController::setupSearchController() {
    auto bar = searchController->searchBar();
    bar->searchTextField()->keyboardType = ui::KeyboardType::asciiCapable;
    const auto placeholder = localizedString("probable_lineups.search.placeholder_text");
    bar->setPlaceholder(placeholder);
    ui::TextAttributes white;
    white.foregroundColor = ui::Color::white();
    // Carries the white colour the plain placeholder lacks, and is set after it so that the plain
    // text does not take its place.
    bar->searchTextField()->setAttributedPlaceholder(ui::AttributedString(placeholder, white));
    // Uses shared_from_this, so it works only on an object owned by a shared pointer, as make
    // guarantees. Without this delegate the strip would not scroll back to the selected match
    // after a search.
    searchController->delegate = std::dynamic_pointer_cast<ui::SearchControllerDelegate>(shared_from_this());
    // Typed text has two receivers: this updater refreshes the results, while bindInputs passes
    // the same text to the view model.
    searchController->searchResultsUpdater = resultsController;
    // Makes the results appear within this screen, so that a screen pushed from here is not
    // covered by them.
    definesPresentationContext = true;
}

// Each class dequeued by listCell or listSupplementary needs its registration here under the same
// name; a new one takes a line here and a branch there.
void ProbableLineupsController::setupCollectionViews() {
    collectionView->registerClass<ProbableLineupsPlayersCell>(ProbableLineupsPlayersCell::typeName);
    collectionView->registerClass<ProbableLineupsTeamDescriptionCell>(ProbableLineupsTeamDescriptionCell::typeName);
    collectionView->registerClass<ProbableLineupsDoubtsCell>(ProbableLineupsDoubtsCell::typeName);
    collectionView->registerClass<ProbableDoubtsPlayersDetailsCell>(ProbableDoubtsPlayersDetailsCell::typeName);
    // The null pointer passed as tag carries only a type and is never dereferenced; V is recovered
    // from it. The name is given twice, as element kind and as reuse identifier, just as
    // supplementary asks for it.
    auto kind = [&](auto* tag, const char* name) {
        using V = std::remove_pointer_t<decltype(tag)>;
        collectionView->registerSupplementaryClass<V>(name, name);
    };
    kind(static_cast<ProbableLineupsPlayersHeader*>(nullptr), ProbableLineupsPlayersHeader::typeName);
    kind(static_cast<ProbableLineupsPlayersFooter*>(nullptr), ProbableLineupsPlayersFooter::typeName);
    kind(static_cast<ProbableLineupsPlayersBenchView*>(nullptr), ProbableLineupsPlayersBenchView::typeName);
    kind(static_cast<ProbableLineupsHeader*>(nullptr), ProbableLineupsHeader::typeName);
    kind(static_cast<ProbableLineupsDoubtsTeamHeader*>(nullptr), ProbableLineupsDoubtsTeamHeader::typeName);
    kind(static_cast<ProbableLineupsPlayersDetailsSubHeader*>(nullptr), ProbableLineupsPlayersDetailsSubHeader::typeName);
    kind(static_cast<ProbableLineupsPlayerDetailsFooter*>(nullptr), ProbableLineupsPlayerDetailsFooter::typeName);
    // Leaves 100 points of free space after the last row, since the list reaches down to the
    // screen's edge.
    collectionView->contentInset = {0, 0, 100, 0};
    matchesCollectionView->registerClass<ProbableLineupsMatchCell>(ProbableLineupsMatchCell::typeName);
    // Comes from a nib, unlike the classes registered above. Element kind and identifier must stay
    // equal to those used in selector.
    matchesCollectionView->registerSupplementaryNib("SelectorReusableView", "SelectorReusableView", "SelectorReusableView");
}

// The search field joins the navigation item on the first layout pass, not during setup; later
// passes assign the same controller again.
void ProbableLineupsController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    navigationItem().searchController = searchController;
}

void ProbableLineupsController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->sectionsDataSource().asObservable(), collectionView, dataSources_->sections));
    disposeBag.insert(
        ui::bindSections(viewModel->matchesDataSource().asObservable(), matchesCollectionView, dataSources_->matches));
    // Captured weakly, like the controller below: the subscriptions sit in the controller's bag,
    // and a strong capture of the controller would form a cycle that keeps it alive.
    std::weak_ptr<NoDataView> noData = noDataView;
    // The value is used unchanged as the hidden flag, so true takes the message away. Delivery
    // moves to the main scheduler because the closure touches a view.
    disposeBag.insert(viewModel->noDataHidden().observeOn(rx::MainScheduler::instance()).subscribe([noData](const bool& hidden) {
        if (auto view = noData.lock()) view->setHidden(hidden);
    }));
    std::weak_ptr<ProbableLineupsController> weak = std::static_pointer_cast<ProbableLineupsController>(shared_from_this());
    disposeBag.insert(
        viewModel->selectedMatchId.asObservable().observeOn(rx::MainScheduler::instance()).subscribe([weak](const std::int64_t&) {
            auto self = weak.lock();
            if (!self) return;
            // Covers a match chosen while the search is open. Dismissing the search in turn leads
            // to didDismissSearchController, which scrolls the strip to the selection.
            if (self->searchController->isActive()) self->searchController->setActive(false);
            // Makes the strip ask for its selector bars again, so the bar clears under the old
            // match and colours under the new one. The id itself is not needed for that.
            self->matchesCollectionView->reloadData();
        }));
}

void ProbableLineupsController::bindInputs() {
    std::weak_ptr<DataSource> source = dataSources_->matches;
    // The closure keeps its own handle on the relay, so it needs neither the controller nor the
    // view model to report a tap.
    auto selected = viewModel->selectedMatchId;
    disposeBag.insert(matchesCollectionView->itemSelected()
                          .observeOn(rx::MainScheduler::instance())
                          .subscribe([source, selected](const ui::IndexPath& path) {
                              auto strip = source.lock();
                              // The tap arrives through a scheduler, and the strip may have been
                              // replaced in between; a path that no longer exists is dropped.
                              if (!strip || !strip->contains(path)) return;
                              const auto& item = (*strip)[path];
                              if (item.kind != ProbableLineupsCellType::Kind::match) return;
                              // Copied: accepting it rebuilds the strip under the item.
                              const std::int64_t id = item.matchViewModel->matchId;
                              selected.accept(id);
                          }));
    auto text = viewModel->searchText;
    // Text goes on exactly as typed, a missing value included; trimming or delaying it is left to
    // whoever listens to searchText.
    disposeBag.insert(
        ui::reactive::text(searchController->searchBar()).subscribe([text](const std::optional<std::string>& value) {
            text.accept(value);
        }));
}

// Reads the first section only, which is expected to be the players section. Without sections it
// returns the provider's default. Otherwise it counts players rows not marked as bench: 18 rows
// with 7 on the bench give 11. A first section with no such rows gives 0, not the default.
int ProbableLineupsController::numberOfStarterRows() const {
    const auto& sections = dataSources_->sections->sectionModels();
    if (sections.empty()) return ProbableLineupsLayoutProvider::defaultStarterRows;
    int starters = 0;
    for (const auto& item : sections.front().items)
        if (item.kind == ProbableLineupsCellType::Kind::players && !item.playersViewModel->isBenchSection) ++starters;
    return starters;
}

// Takes what is left of the first section after the starters: 18 rows less 11 give 7. With 11 rows
// the remainder is 0 and is raised to 1, so the layout provider never receives an empty bench. Any
// item that is not a starter counts here, whatever its kind.
int ProbableLineupsController::numberOfBenchRows() const {
    const auto& sections = dataSources_->sections->sectionModels();
    if (sections.empty()) return 1;
    const int rows = static_cast<int>(sections.front().items.size()) - numberOfStarterRows();
    return rows < 1 ? 1 : rows;
}

// Brings the selected match back into sight once the search closes. It searches the first section
// of the strip, which is why the scroll target is always in section 0.
void ProbableLineupsController::didDismissSearchController(ui::SearchController&) {
    const auto& sections = dataSources_->matches->sectionModels();
    if (sections.empty()) return;
    const auto& items = sections.front().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != ProbableLineupsCellType::Kind::match || !items[i].matchViewModel->isSelected) continue;
        // The view's own counts are checked as well as the data source's, because the two can
        // differ until a reload has been carried out, and scrolling to an item the view does not
        // have must be avoided.
        if (matchesCollectionView->numberOfSections() > 0 && static_cast<int>(i) < matchesCollectionView->numberOfItems(0))
            matchesCollectionView->scrollToItem({0, static_cast<int>(i)}, true);
    }
}

} // namespace drovo
