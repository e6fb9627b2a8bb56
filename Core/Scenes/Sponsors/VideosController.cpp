/*
 * Builds the videos tab, a horizontal bar of category chips above a list of videos, and connects
 * it to its view model. The model's outputs are applied to the views through two data sources,
 * while taps, pulls and each appearance of the screen go back as values sent into the model's
 * relays. The views and the adjustable constraints are held weakly and locked at each use. Chip
 * widths are known only after a cell has been configured, so the bar is laid out with a default
 * width first and again once measured. loadView has to run before viewDidLoad and the binding
 * methods, which use the views it creates.
 */
#include "Core/Scenes/Sponsors/VideosController.hpp"

#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGif.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoCells.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoFeedService.hpp"
#include "Core/Scenes/Sponsors/Videos/VideosViewModel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// The list: one row per item of the latest sections; a tap goes to the model.
class VideosRows : public ui::TableViewSectionedReloadDataSource<VideoListSection>, public ui::TableViewDelegate {
public:
    // An item without a video model is taken for the banner, so its advViewModel has to be set: it
    // is dereferenced without a check. The cell type depends on the item and not on the section.
    explicit VideosRows(std::shared_ptr<VideosViewModel> model)
        : TableViewSectionedReloadDataSource([](auto&, ui::TableView& table, ui::IndexPath path,
                                                const VideoListCellType& item) -> std::shared_ptr<ui::TableViewCell> {
              if (const auto& video = item.videoViewModel) {
                  auto cell = table.dequeue<VideoListCell>(VideoListCell::reuseIdentifier, path);
                  if (cell) cell->bind(*video);
                  return cell;
              }
              auto cell = table.dequeue<VideoListAdvCell>(VideoListAdvCell::reuseIdentifier, path);
              if (cell)
                  if (auto image = cell->advImageView.lock()) setGifImage(image, item.advViewModel->advImageViewModel);
              return cell;
          }),
          model_(std::move(model)) {}

    void didSelectRow(ui::TableView&, ui::IndexPath path) override {
        // The item goes to the model as it is; the model decides whether it opens a player page or
        // the banner's link.
        if (auto item = this->model(path)) model_->selectedElement().accept(*item);
    }

private:
    std::shared_ptr<VideosViewModel> model_;
};

using VideosChipsSection = ui::SectionModel<int, VideosCategoryCellViewModel>;

// The chips: measured once configured; a tap selects the category.
class VideosChips : public ui::CollectionViewSectionedReloadDataSource<VideosChipsSection>,
                    public ui::CollectionViewDelegate,
                    public ui::CollectionViewDelegateFlowLayout {
public:
    // The cell callback captures the owner by reference because it stores each measured width
    // there, where sizeForItem reads it.
    VideosChips(VideosController& owner, std::shared_ptr<VideosViewModel> model)
        : CollectionViewSectionedReloadDataSource(
              [&owner](auto&, ui::CollectionView& collection, ui::IndexPath path,
                       const VideosCategoryCellViewModel& chip) -> std::shared_ptr<ui::CollectionViewCell> {
                  auto cell = std::dynamic_pointer_cast<VideosCategoryCell>(
                      collection.dequeueReusableCell(VideosCategoryCell::reuseIdentifier, path));
                  if (!cell) return cell;
                  cell->configure(chip);
                  // Fitting to a zero size asks for the smallest width that the chip's constraints
                  // allow for its text and icon.
                  const double width = cell->contentView()->systemLayoutSizeFitting({0, 0}).width;
                  // Compared before the new width is stored, which is what ends the cycle. A chip
                  // measuring 112 is first laid out at 80; 112 differs, so it is stored and the
                  // bar laid out again. The next pass compares 112 with 112 and asks for nothing
                  // more.
                  const bool changed = owner.chipWidth(path.item) != width;
                  owner.cellWidth[path.item] = width;
                  // The bar was laid out before its chips were measured: lay it out again so each text shows whole.
                  if (changed) {
                      std::weak_ptr<ui::CollectionView> weak =
                          std::static_pointer_cast<ui::CollectionView>(collection.shared_from_this());
                      // Put off to a later turn of the main queue, since this callback runs while
                      // the bar is asking for its cells. The bar is held weakly because it may be
                      // gone by then.
                      dispatch::Queue::main()->async([weak] {
                          if (auto bar = weak.lock()) {
                              bar->collectionViewLayout()->invalidateLayout();
                              bar->setNeedsLayout();
                          }
                      });
                  }
                  return cell;
              }),
          owner_(owner),
          model_(std::move(model)) {
        // Starts with one empty section, the same shape bindOutputs applies later, so the bar has
        // a valid section before the first chips arrive.
        setSections({VideosChipsSection{0, {}}});
    }
    void didSelectItem(ui::CollectionView&, ui::IndexPath path) override {
        // Only the id is sent. The model rebuilds the chips with the new selection, and they come
        // back through categories().
        if (auto chip = this->model(path)) model_->selectedCategoryId().accept(chip->categoryId);
    }
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::IndexPath path) override {
        // Asked for before the cell is configured, so the first answer for a position is the
        // default of chipWidth; the height equals that of the collection.
        return ui::Size{owner_.chipWidth(path.item), 36};
    }

private:
    VideosController& owner_; // the screen owns this source
    std::shared_ptr<VideosViewModel> model_;
};

} // namespace

// The service has to be fully set up before the model is made, because the model's constructor
// already sends the first request with it.
VideosController::VideosController()
    : MainBaseController(ClassName(typeName)), refreshControl(std::make_shared<ui::RefreshControl>()) {
    auto service = std::make_shared<VideoFeedService>();
    // A cached reply is used only after the server has confirmed that it is still current.
    service->policy = http::CachePolicy::reloadRevalidatingCacheData;
    // Has to match the feed's "d" key: 1500 means one and a half seconds after the start of 1970,
    // not 1500 seconds.
    service->dateStrategy = fnd::json::DateStrategy::millisecondsSince1970;
    service->categoryId = 1;
    viewModel = std::make_shared<VideosViewModel>(service);
}

VideosController::~VideosController() = default;

// Widths are kept by position and not by category. After the chips change, a position keeps its
// old width until its cell is configured again; a position never measured counts as 80.
double VideosController::chipWidth(int position) const {
    auto it = cellWidth.find(position);
    return it != cellWidth.end() ? it->second : 80;
}

// Creates the view tree and its constraints without any data. Three constraints are kept for later
// changes: the bar's height, the top of the list and the top of the chips inside the bar.
void VideosController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "Videos.categories";
    container->setBackgroundColor(ui::Color::white());
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection->setBackgroundColor(ui::Color::clear());
    container->addSubview(collection);
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "Videos.table";
    table->setBackgroundColor(ui::Color::white());
    // Rows take their height from their content; the estimate below stands in until a row has been
    // measured.
    table->rowHeight = ui::TableView::automaticDimension;
    table->estimatedRowHeight = 280;
    // The order of adding is the drawing order: the bar goes in after the list and lies over it,
    // and the failure label comes last, on top.
    root->addSubview(table);
    root->addSubview(container);
    // Said over the empty list while the feed has not loaded.
    auto failed = std::make_shared<ui::Label>();
    failed->accessibilityIdentifier = "Videos.loadFailed";
    failed->setText(localizedString("videos.load_failed"));
    failed->font = latoFont(LatoFace::medium, 15);
    failed->textColor = ui::Color(102 / 255.0, 112 / 255.0, 133 / 255.0);
    failed->textAlignment = ui::TextAlignment::center;
    // Zero lets the text take as many lines as it needs.
    failed->numberOfLines = 0;
    failed->setHidden(true);
    root->addSubview(failed);
    // Without this, constraints made from the views' frames would conflict with the ones activated
    // below.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{container, collection, table, failed})
        view->translatesAutoresizingMaskIntoConstraints = false;
    // 12 points above the chips and 36 for the chips leave 12 below them in the bar of 60. The
    // list starts at the same 60, measured like the bar from the safe area.
    auto barTop = layout::edgesTo(*collection, *container, {12, 0, 0, 0}, layout::edges::top).front();
    auto barHeight = layout::heightOf(*container, 60);
    auto listTop = layout::safeEdgesTo(*table, *root, {60, 0, 0, 0}, layout::edges::top).front();
    layout::activate({
        layout::safeEdgesTo(*container, *root, {}, layout::edges::top),
        layout::edgesTo(*container, *root, {}, layout::edges::sides),
        barHeight,
        barTop,
        layout::edgesTo(*collection, *container, {}, layout::edges::sides),
        layout::heightOf(*collection, 36),
        listTop,
        layout::edgesTo(*table, *root, {}, layout::edges::sides),
        layout::safeEdgesTo(*table, *root, {}, layout::edges::bottom),
        layout::edgesTo(*failed, *table, {40, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*failed, *root, {0, 32, 0, 32}, layout::edges::sides),
    });
    // These members do not own the views; the tree under the root keeps them alive.
    loadFailedLabel = failed;
    tableView = table;
    collectionView = collection;
    collectionViewContainer = container;
    collectionViewTopConstraint = barTop;
    collectionContainerHeightConstraint = barHeight;
    tableViewTopContraint = listTop;
    setView(root);
}

void VideosController::viewDidLoad() {
    // Done here and not in the constructor, because shared_from_this works only once a shared
    // pointer owns the object. Without it the model has no presenter and a tapped video opens
    // nothing.
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    if (auto table = tableView.lock()) {
        refreshControl->setTintColor(ui::Color(assetColor("iceBlueTwo").light()));
        table->setRefreshControl(refreshControl);
        // Registered under the identifiers that VideosRows dequeues by; this has to happen before
        // the first row is asked for.
        table->registerClass<VideoListCell>(VideoListCell::reuseIdentifier);
        table->registerClass<VideoListAdvCell>(VideoListAdvCell::reuseIdentifier);
        table->setTableFooterView(std::make_shared<ui::View>());
    }
    if (auto collection = collectionView.lock()) {
        collection->registerClass<VideosCategoryCell>(VideosCategoryCell::reuseIdentifier);
        collection->contentInset = ui::EdgeInsets{0, 16, 0, 16};
        // The bar starts scrolled to its inset, so the first chip stands 16 points in.
        collection->setContentOffset({-16, 0});
    }
    MainBaseController::viewDidLoad();
}

// The bar's height and the top of the list get the same value, so the list starts where the bar
// ends: 60 while it shows, 0 while hidden. The container is hidden as well, because the chips
// inside have a height of their own, 36, that does not shrink with it.
void VideosController::applyBarHidden(bool hidden) {
    const double height = hidden ? 0 : 60;
    if (auto constraint = collectionContainerHeightConstraint.lock()) constraint->setConstant(height);
    if (auto constraint = tableViewTopContraint.lock()) constraint->setConstant(height);
    if (auto container = collectionViewContainer.lock()) container->setHidden(hidden);
}

void VideosController::bindOutputs() {
    auto table = tableView.lock();
    auto collection = collectionView.lock();
    // Nothing is bound unless both views exist.
    if (!table || !collection) return;
    auto rows = std::make_shared<VideosRows>(viewModel);
    auto chips = std::make_shared<VideosChips>(*this, viewModel);
    // The screen holds both sources itself; the subscriptions below only watch them.
    rows_ = rows;
    chips_ = chips;
    // The sources are attached before the subscriptions are made, since the model replays its
    // latest values on subscribing and apply needs a list that already uses its source.
    table->setDataSource(rows);
    table->setDelegate(rows);
    collection->setDataSource(chips);
    collection->setDelegate(chips);

    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<VideosRows> weakRows = rows;
    viewModel->data()
        .subscribe([weakTable, weakRows](const std::vector<VideoListSection>& sections) {
            auto list = weakTable.lock();
            auto source = weakRows.lock();
            if (!list || !source) return;
            source->apply(*list, sections);
        })
        .disposed(disposeBag);

    std::weak_ptr<ui::CollectionView> weakCollection = collection;
    std::weak_ptr<VideosChips> weakChips = chips;
    viewModel->categories()
        .subscribe([weakCollection, weakChips](const std::vector<VideosCategoryCellViewModel>& list) {
            auto bar = weakCollection.lock();
            auto source = weakChips.lock();
            if (!bar || !source) return;
            // All chips go into the single section 0, so path.item is the position under which a
            // width is stored.
            source->apply(*bar, {VideosChipsSection{0, list}});
        })
        .disposed(disposeBag);

    // Captured weakly because the bag belongs to this screen: a strong reference in a subscription
    // would keep the screen alive through its own bag.
    std::weak_ptr<VideosController> weak = std::static_pointer_cast<VideosController>(shared_from_this());
    viewModel->areCatgoriesHidden()
        .subscribe([weak](const bool& hidden) {
            if (auto self = weak.lock()) self->applyBarHidden(hidden);
        })
        .disposed(disposeBag);

    std::weak_ptr<ui::Label> failedLabel = loadFailedLabel;
    viewModel->loadFailed()
        .subscribe([failedLabel](const bool& failed) {
            // The label shows only while the latest request counts as failed, so an empty category
            // does not bring it up.
            if (auto label = failedLabel.lock()) label->setHidden(!failed);
        })
        .disposed(disposeBag);

    std::weak_ptr<ui::RefreshControl> pull = refreshControl;
    viewModel->stopRefreshing()
        .subscribe([pull](const rx::Void&) {
            if (auto control = pull.lock()) control->endRefreshing();
        })
        .disposed(disposeBag);

    // Pulling the list down moves the chips with it: an offset of -30 gives a top distance of 12 +
    // 30 = 42. At 0 and when scrolled further they stay at 12.
    ui::reactive::contentOffset(table)
        .subscribe([weak](const ui::Point& offset) {
            auto self = weak.lock();
            if (!self) return;
            if (auto constraint = self->collectionViewTopConstraint.lock())
                constraint->setConstant(offset.y < 0 ? 12 - offset.y : 12);
        })
        .disposed(disposeBag);
}

void VideosController::bindInputs() {
    // The action keeps the relay and not the screen. The model hands relays out by value, so this
    // relies on copies sharing one stream.
    auto refresh = viewModel->refresh();
    refreshControl->addAction(ui::valueChanged, [refresh](ui::Control&) { refresh.accept(rx::Void{}); });
}

void VideosController::viewWillAppear(bool animated) {
    MainBaseController::viewWillAppear(animated);
    // Every appearance asks for the feed again. If the request sent when the model was made is
    // still running, this one supersedes it.
    viewModel->refresh().accept(rx::Void{});
    // Written at each showing of the tab, so the value stays true from the first one on.
    fnd::UserDefaults::standard().set(hideVideoNotificationPopupKey, fnd::Value(true));
}

// Takes the same path as a pull, so the automatic tries start again from zero and categories that
// failed to load are asked for too.
void VideosController::invalidateData() {
    MainBaseController::invalidateData();
    viewModel->refresh().accept(rx::Void{});
}

} // namespace drovo
