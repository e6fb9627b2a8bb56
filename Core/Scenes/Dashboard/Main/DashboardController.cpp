/*
 * Runs the dashboard screen: a list of cards and section headers fed by the view model's sections.
 * An item's kind picks the cell class, the model it is filled from and the way its height is
 * found. loadView builds the views, viewDidLoad registers cells and headers and then makes the
 * controller the list's delegate, and the bindings connect sections, refreshing and taps. One data
 * source serves display, selection and sizing, so an index path means the same item in all three.
 * Heights that are not fixed come from cached sample cells filled by the same code as the visible
 * ones.
 */
#include "Core/Scenes/Dashboard/Main/DashboardController.hpp"

#include <chrono>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAppsCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCollectionCellType.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardTeamCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardTwoTeamCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardMediaCells.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardSponsorCardCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardEndGameCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardSeasonEndCells.hpp"
#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardSectionModel.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViews.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardViewModel.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCell.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureController.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"

namespace drovo {

namespace {

using DashboardKind = DashboardCollectionCellType::Kind;

template <class Cell>
std::shared_ptr<Cell> dashboardDequeue(ui::CollectionView& view, const std::string& identifier, ui::IndexPath p) {
    return std::dynamic_pointer_cast<Cell>(view.dequeueReusableCell(identifier, p));
}

// Fills a card of the item's kind; false when the cell is not of its class.
void dashboardConfigure(ui::CollectionViewCell& cell, const DashboardCollectionCellType& item) {
    // The kind and the stored view model must agree: the model is dereferenced unchecked, whereas
    // a cell of another class only fails its cast and stays as it was. measure fills its sample
    // cells here too, so a card's content and its measured height come from one place.
    switch (item.kind) {
    case DashboardKind::animatedInfo:
        if (auto* card = dynamic_cast<DashboardAnimatedInfoCell*>(&cell))
            card->configure(*item.viewModel<DashboardAnimatedInfoCellViewModel>());
        break;
    case DashboardKind::doubleTeam:
        if (auto* card = dynamic_cast<DashboardTwoTeamCell*>(&cell))
            card->configure(*item.viewModel<DashboardDoubleTeamCellViewModel>());
        break;
    case DashboardKind::singleTeam:
        if (auto* card = dynamic_cast<DashboardTeamCell*>(&cell)) card->configure(*item.viewModel<DashboardTeamCellViewModel>());
        break;
    case DashboardKind::form:
        if (auto* card = dynamic_cast<DashboardFormCell*>(&cell))
            card->configure(item.viewModel<DashboardFormCellViewModel>()->subModels);
        break;
    case DashboardKind::news:
        if (auto* card = dynamic_cast<DashboardNewsCell*>(&cell)) card->configure(*item.viewModel<DashboardNewsCellViewModel>());
        break;
    case DashboardKind::serieA:
        if (auto* card = dynamic_cast<DashboardLiveSerieACell*>(&cell))
            card->configure(*item.viewModel<DashboardLiveSerieACellViewModel>());
        break;
    case DashboardKind::winner:
        if (auto* card = dynamic_cast<DashboardCompetitionWinCell*>(&cell))
            card->configure(*item.viewModel<DashboardCompetitionWinCellViewModel>());
        break;
    case DashboardKind::winningMatch:
        if (auto* card = dynamic_cast<DashboardMatchWinCell*>(&cell)) card->configure();
        break;
    case DashboardKind::sponsor:
        if (auto* card = dynamic_cast<DashboardSponsorCardCell*>(&cell)) {
            const auto& model = *item.viewModel<DashboardSponsorCardCellViewModel>();
            card->configure(model);
            // The impression, at every configuration.
            if (model.viewTag) FirebaseAnalyticsManager::shared().logEvent(*model.viewTag);
        }
        break;
    case DashboardKind::endingCompetitionShop:
        if (auto* card = dynamic_cast<DashboardEndGameCell*>(&cell))
            card->configure(*item.viewModel<DashboardEndGameCellViewModel>());
        break;
    case DashboardKind::tvShow:
        if (auto* card = dynamic_cast<DashboardTvShowCell*>(&cell))
            card->configure(*item.viewModel<DashboardTvShowCellViewModel>());
        break;
    case DashboardKind::twitch:
        if (auto* card = dynamic_cast<DashboardTwitchCell*>(&cell))
            card->configure(*item.viewModel<DashboardTwitchCellViewModel>());
        break;
    case DashboardKind::apps:
        // This card reads no view model; its button titles are set again whenever it is shown or
        // measured.
        if (auto* card = dynamic_cast<DashboardAppsCell*>(&cell)) card->refreshButtonTitles();
        break;
    case DashboardKind::endingSeason:
        if (auto* card = dynamic_cast<DashboardEndedSeasonCell*>(&cell)) {
            // The countdown comes from the cell class, not from the item, and is asked for anew at
            // each configuration.
            auto drivers = DashboardEndedSeasonCell::countdownDrivers();
            card->configure(drivers.days, drivers.hours, drivers.minutes);
        }
        break;
    case DashboardKind::legaSerieA: break;
    }
}

// The card view of an item: the live information card has its own class.
std::string dashboardCellIdentifier(const DashboardCollectionCellType& item) {
    // Both names must be among the nibs registered in registerReusableViews. The distinction
    // matters for display only; measure uses the ordinary class for either card.
    if (item.kind == DashboardKind::animatedInfo && item.viewModel<DashboardAnimatedInfoCellViewModel>()->isInfoLive)
        return DashboardLiveAnimatedInfoCell::typeName;
    return item.cellIdentifier();
}

// Registration and dequeuing both build the identifier here; a name written out by hand on one
// side could stop matching the other.
std::string dashboardHeaderIdentifier(const char* name) { return std::string(name) + "_" + ui::elementKindSectionHeader; }

} // namespace

struct DashboardController::DataSource : ui::CollectionViewSectionedReloadDataSource<DashboardSection> {
    using Base = ui::CollectionViewSectionedReloadDataSource<DashboardSection>;
    // The idiom is captured by value when the source is made, so the choice between the two team
    // headers of a userInfo section is settled for the controller's life.
    explicit DataSource(ui::UserInterfaceIdiom idiom)
        : Base(
              [](Base&, ui::CollectionView& view, ui::IndexPath p, const DashboardCollectionCellType& item) {
                  auto cell = view.dequeueReusableCell(dashboardCellIdentifier(item), p);
                  if (!cell) return cell;
                  dashboardConfigure(*cell, item);
                  // A card that derives from DashboardCell is handed the flow layout after being
                  // filled, so that a later change in it can invalidate the layout. Other cells,
                  // and lists with another layout, skip the step.
                  auto layout = std::dynamic_pointer_cast<DashboardFlowLayout>(view.collectionViewLayout());
                  if (auto* card = dynamic_cast<DashboardCell*>(cell.get()); card && layout)
                      card->bindLayoutInvalidation(*layout);
                  return cell;
              },
              [idiom](Base& source, ui::CollectionView& view, const std::string& kind,
                      ui::IndexPath p) -> std::shared_ptr<ui::CollectionReusableView> {
                  const auto& model = source.sectionAt(p.section).model;
                  switch (model.kind) {
                  case DashboardSectionModel::Kind::news: {
                      auto header = std::dynamic_pointer_cast<DashboardNewsHeaderView>(view.dequeueReusableSupplementaryView(
                          kind, dashboardHeaderIdentifier(DashboardNewsHeaderView::typeName), p));
                      if (header && model.newsHeader) header->configure(*model.newsHeader);
                      return header;
                  }
                  case DashboardSectionModel::Kind::userInfo: {
                      if (idiom == ui::UserInterfaceIdiom::pad) {
                          auto header = std::dynamic_pointer_cast<DashboardHeaderView>(view.dequeueReusableSupplementaryView(
                              kind, dashboardHeaderIdentifier(DashboardHeaderView::typeName), p));
                          if (header && model.header) header->configure(*model.header);
                          return header;
                      }
                      auto header = std::dynamic_pointer_cast<DashboardLegaHeaderView>(view.dequeueReusableSupplementaryView(
                          kind, dashboardHeaderIdentifier(DashboardLegaHeaderView::typeName), p));
                      if (header && model.header) header->configure(*model.header);
                      return header;
                  }
                  default:
                      // The other kinds still get a view, though referenceSizeForHeader gives
                      // their header no size.
                      return view.dequeueReusableSupplementaryView(
                          kind, dashboardHeaderIdentifier(DashboardEmptyHeaderView::typeName), p);
                  }
              }) {}
};

// A null model is replaced by a default one. dataSource_ reads viewModel, and members are
// initialised in the order the class declares them, so dataSource_ has to stay declared after
// viewModel.
DashboardController::DashboardController(std::shared_ptr<DashboardViewModel> model)
    : MainBaseController(ClassName(typeName)),
      refreshControl(std::make_shared<ui::RefreshControl>()),
      viewModel(model ? std::move(model) : std::make_shared<DashboardViewModel>()),
      dataSource_(std::make_shared<DataSource>(viewModel->idiom())) {}

DashboardController::~DashboardController() = default;

// Makes the card layouts findable by class name, for the list's nibs and for the sample cells
// alike. A new card with a layout needs its line here and, to be dequeued, its name in
// registerReusableViews.
void DashboardController::registerResources() {
    DashboardFormCell::registerLayout();
    DashboardTeamCell::registerLayout();
    DashboardTwoTeamCell::registerLayout();
    DashboardAnimatedInfoCell::registerLayout();
    DashboardLiveAnimatedInfoCell::registerLayout();
    DashboardLiveSerieACell::registerLayout();
    DashboardAppsCell::registerLayout();
    DashboardCompetitionWinCell::registerLayout();
    DashboardEndGameCell::registerLayout();
    DashboardEndedSeasonCell::registerLayout();
    DashboardSponsorCardCell::registerLayout();
    DashboardTvShowCell::registerLayout();
    DashboardTwitchCell::registerLayout();
    DashboardMatchWinCell::registerLayout();
    DashboardLegaSerieACell::registerLayout();
    DashboardRestingLiveCell::registerLayout();
}

void DashboardController::loadView() {
    const std::string name = typeName;
    // The container gives the root the screen's bounds; everything below follows them.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("iceBlueTwo"));
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = name + ".competitionLabel";
    auto chevron = std::make_shared<ui::ImageView>();
    chevron->accessibilityIdentifier = name + ".competitionChevron";
    chevron->image = ui::Image::named("chevron_down");
    chevron->contentMode = ui::ContentMode::scaleAspectFit;
    auto button = std::make_shared<ui::Button>();
    button->accessibilityIdentifier = name + ".competitionButton";
    // The button belongs to the controller's own view, so a strong pointer in its action would
    // form a cycle and keep the screen alive.
    std::weak_ptr<DashboardController> weak = std::static_pointer_cast<DashboardController>(shared_from_this());
    button->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->competitionButtonPressed();
    });
    auto layout = std::make_shared<DashboardFlowLayout>(viewModel->idiom());
    auto list = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    list->accessibilityIdentifier = name + ".collectionView";
    list->setBackgroundColor(assetColor("iceBlueTwo"));
    for (ui::ViewPtr v : {ui::ViewPtr(button), ui::ViewPtr(list)}) root->addSubview(v);
    // The title and its chevron are the switch's face.
    for (ui::ViewPtr v : {ui::ViewPtr(label), ui::ViewPtr(chevron)}) button->addSubview(v);
    // Left translated, the masks would turn the empty frames into constraints that conflict with
    // the ones activated below.
    for (ui::ViewPtr v : {ui::ViewPtr(label), ui::ViewPtr(chevron), ui::ViewPtr(button), ui::ViewPtr(list)})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // The competition row of the tab screens along the top of the safe area,
    // the list below it. The home's team header (the first card: the phone's
    // and the tablet's alike) carries the competition and its switch, so the
    // row stays out of sight and the home shows the competition once.
    button->setHidden(true);
    const auto safe = root->safeAreaLayoutGuide();
    // The views must already share an ancestor when these are activated. A hidden view still takes
    // part in layout, so it is the height of 0 that brings the list up to the top of the safe
    // area; hiding the button alone would not.
    layout::activate({
        layout::edgesTo(*button, safe, {}, layout::edges::top),
        layout::edgesTo(*button, *root, {}, layout::edges::sides),
        layout::heightOf(*button, 0),
        layout::edgesTo(*label, *button, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::before(*label, *chevron, 8),
        layout::edgesTo(*chevron, *button, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*chevron, 24, 24),
        layout::below(*list, *button),
        layout::edgesTo(*list, *root, {}, layout::edges::sides),
        layout::edgesTo(*list, safe, {}, layout::edges::bottom),
    });
    competitionLabel = label;
    competitionChevronImageView = chevron;
    // The members for the list and its layout are weak; the view tree keeps both alive once
    // setView has taken the root.
    collectionView = list;
    collectionViewFlowLayout = layout;
    setView(std::move(root));
}

void DashboardController::registerReusableViews() {
    auto list = collectionView.lock();
    if (!list) return;
    // The builders come first, since the nibs below are found by these names. Each name serves
    // both as nib name and as reuse identifier.
    registerResources();
    for (const char* cell :
         {DashboardFormCell::typeName, DashboardTeamCell::typeName, DashboardTwoTeamCell::typeName,
          DashboardAnimatedInfoCell::typeName, DashboardLiveAnimatedInfoCell::typeName, DashboardLiveSerieACell::typeName,
          DashboardAppsCell::typeName, DashboardCompetitionWinCell::typeName, DashboardEndGameCell::typeName,
          DashboardEndedSeasonCell::typeName, DashboardSponsorCardCell::typeName, DashboardTvShowCell::typeName,
          DashboardTwitchCell::typeName, DashboardMatchWinCell::typeName, DashboardLegaSerieACell::typeName,
          DashboardRestingLiveCell::typeName})
        list->registerNib(cell, cell);
    // The news card has no builder in registerResources, so it goes in by class, under its own
    // identifier.
    list->registerClass<DashboardNewsCell>(DashboardNewsCell::reuseIdentifier);
    const std::string kind = ui::elementKindSectionHeader;
    list->registerSupplementaryClass<DashboardHeaderView>(kind, dashboardHeaderIdentifier(DashboardHeaderView::typeName));
    list->registerSupplementaryClass<DashboardLegaHeaderView>(kind, dashboardHeaderIdentifier(DashboardLegaHeaderView::typeName));
    list->registerSupplementaryClass<DashboardNewsHeaderView>(kind, dashboardHeaderIdentifier(DashboardNewsHeaderView::typeName));
    list->registerSupplementaryClass<DashboardEmptyHeaderView>(kind,
                                                               dashboardHeaderIdentifier(DashboardEmptyHeaderView::typeName));
}

void DashboardController::viewDidLoad() {
    // Cells and headers are registered before the base's set-up, so that sections delivered by a
    // binding find their identifiers known.
    registerReusableViews();
    MainBaseController::viewDidLoad();
    setupCollectionView();
}

void DashboardController::setupCollectionView() {
    // Set before the list is checked, so the view model knows its screen even when there is no
    // list.
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    auto list = collectionView.lock();
    if (!list) return;
    list->setDelegate(std::dynamic_pointer_cast<ui::CollectionViewDelegate>(shared_from_this()));
    refreshControl->setTintColor(ui::Color::white());
    list->setRefreshControl(refreshControl);
    // Lets the list be pulled down to refresh even when its cards do not fill the screen.
    list->alwaysBounceVertical = true;
}

void DashboardController::bindOutputs() {
    auto list = collectionView.lock();
    if (!list) return;
    // This fills the same dataSource_ that bindInputs and the sizing methods read; binding a
    // separate instance would leave them without sections.
    disposeBag.insert(ui::bindSections(viewModel->dataSource().asObservable(), list, dataSource_));
    std::weak_ptr<ui::RefreshControl> refresh = refreshControl;
    // A pull starts the spinner, but it ends through this stream: isRefreshing has to go back to
    // false, or the spinner keeps turning.
    disposeBag.insert(viewModel->isRefreshing().drive([refresh](const bool& refreshing) {
        auto control = refresh.lock();
        if (!control) return;
        if (refreshing) control->beginRefreshing();
        else control->endRefreshing();
    }));
}

void DashboardController::bindInputs() {
    auto list = collectionView.lock();
    if (!list) return;
    auto refresh = viewModel->refreshData();
    disposeBag.insert(
        ui::reactive::controlEvent(refreshControl, ui::ControlEvent::valueChanged).subscribe([refresh](const rx::Void&) mutable {
            refresh.accept(rx::Void{});
        }));
    auto selected = viewModel->selectedCell();
    auto source = dataSource_;
    std::weak_ptr<ui::CollectionView> weakList = list;
    // A path the data source does not hold reports nothing, yet the item is deselected either way.
    // The list is captured weakly so that the subscription does not keep it alive.
    disposeBag.insert(list->itemSelected().subscribe([selected, source, weakList](const ui::IndexPath& p) mutable {
        if (source->contains(p)) selected.accept((*source)[p]);
        if (auto view = weakList.lock()) view->deselectItem(p, true);
    }));
}

void DashboardController::viewDidAppear(bool animated) {
    MainBaseController::viewDidAppear(animated);
    if (auto list = collectionView.lock()) {
        // This runs at each appearance, so animations are played again on coming back to the
        // screen. Cells are limited to the visible ones; a header the list has no view for comes
        // back null and is passed over.
        for (const auto& cell : list->visibleCells())
            if (auto* animatable = dynamic_cast<DashboardAnimatableCell*>(cell.get())) animatable->playAnimation();
        for (int section = 0; section < list->numberOfSections(); ++section)
            if (auto header = list->supplementaryView(ui::elementKindSectionHeader, {section, 0}))
                if (auto* animatable = dynamic_cast<DashboardAnimatableCell*>(header.get())) animatable->playAnimation();
    }
    std::weak_ptr<DashboardController> weak = std::static_pointer_cast<DashboardController>(shared_from_this());
    // After the 0.3 seconds the controller may be gone or outside a navigation stack; then no
    // popup is made. PopupNewFeatureViewModel::make is called last, once there is something to
    // present on, and a null from it shows nothing.
    dispatch::Queue::main()->asyncAfter(0.3, [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto navigation = self->navigationController();
        if (!navigation) return;
        if (auto popup = PopupNewFeatureViewModel::make())
            navigation->present(std::make_shared<PopupNewFeatureController>(popup), true);
    });
}

std::optional<ui::Size> DashboardController::sizeForItem(ui::CollectionView&, ui::IndexPath p) {
    // An index path outside the current sections gets no room instead of an out-of-range read.
    if (!dataSource_->contains(p)) return ui::Size{0, 0};
    const auto& item = (*dataSource_)[p];
    // A fixed height spares the measuring; it is returned with a width of 0, so only the height
    // carries meaning.
    if (auto height = item.fixedHeight(viewModel->idiom())) return ui::Size{0, *height};
    return measure(item);
}

ui::Size DashboardController::measure(const DashboardCollectionCellType& item) {
    // Both information cards are measured on the ordinary one.
    const std::string className =
        item.kind == DashboardKind::animatedInfo ? DashboardAnimatedInfoCell::typeName : item.cellIdentifier();
    auto sample = sizeSampleCell(item.sizeSampleKey(), className);
    if (!sample) return {0, 0};
    dashboardConfigure(*sample, item);
    // At the column's width the layout gives the card, as tall as its content needs.
    double width = 0;
    if (auto layout = collectionViewFlowLayout.lock()) width = layout->columnWidth();
    // The width is binding and the height of 0 yields to the content: in a column of 343 the card
    // keeps 343 and grows as tall as its constraints ask. While the layout has no width, or once
    // it is gone, the whole cell's smallest fitting size is used.
    const auto size = width > 0 ? sample->contentView()->systemLayoutSizeFitting({width, 0}, ui::LayoutPriority::required,
                                                                                 ui::LayoutPriority::fittingSizeLevel)
                                : sample->systemLayoutSizeFitting(ui::layoutFittingCompressedSize);
    // The sample stays in the cache and is filled again for the next item with its key, so it is
    // reset once its size has been read, not before.
    sample->prepareForReuse();
    return size;
}

// Keeps one sample per key, so a nib is not instantiated for each measurement. A hit counts only
// if its class matches as well; the same key with another class makes a new cell that replaces the
// old one.
std::shared_ptr<DashboardCell> DashboardController::sizeSampleCell(int key, const std::string& className) {
    if (auto found = sizeSampleCells.find(key);
        found != sizeSampleCells.end() && found->second && found->second->className() == className)
        return found->second;
    const auto start = std::chrono::steady_clock::now();
    // A failure is not cached: this measurement yields a zero size and the next one tries again.
    auto cell = std::dynamic_pointer_cast<DashboardCell>(ui::LayoutBuilderRegistry::shared().instantiateNib(className));
    if (!cell) return nullptr;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Logger::log("Instantiated Cell of Type " + className + " - Time " + std::to_string(elapsed.count()), logFile);
    // Marked before it is handed out, so that it already counts as a sample when it is first
    // configured.
    cell->isSizeSampleCell = true;
    sizeSampleCells[key] = cell;
    return cell;
}

std::optional<ui::Size> DashboardController::referenceSizeForHeader(ui::CollectionView& view, int section) {
    // A negative section or one past the end gets no header. The cast keeps the comparison signed,
    // so an empty list of sections is handled as well.
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return ui::Size{0, 0};
    const auto& model = dataSource_->sectionAt(section).model;
    const double width = view.bounds().size.width;
    switch (model.kind) {
    case DashboardSectionModel::Kind::news: {
        // A list 375 wide with insets of 16 on either side gives a header 343 wide; without a
        // layout the insets stay 0 and the header takes the full width.
        double insets = 0;
        if (auto layout = collectionViewFlowLayout.lock()) insets = layout->contentInsets().left + layout->contentInsets().right;
        return ui::Size{width - insets, 30};
    }
    case DashboardSectionModel::Kind::userInfo: {
        if (viewModel->idiom() == ui::UserInterfaceIdiom::pad) return ui::Size{width, 228};
        // 385 is the full phone header. A hidden competition view is checked first and gives 305
        // even when the statistics are hidden too; hidden statistics alone give 345, and without a
        // header model the full height stands.
        double height = 385;
        if (model.header && model.header->competitionViewHidden) height = 305;
        else if (model.header && model.header->statsHidden) height = 345;
        return ui::Size{width, height};
    }
    default: return ui::Size{0, 0};
    }
}

} // namespace drovo
