/*
 * Keeps two collections over the same list in step: a bar of titles and an area of pages. One link
 * object is data source and delegate of both; it asks the carousel's source for the count, titles
 * and pages at each request, so a changed list shows after a reload. A drag of the pages runs from
 * the link to the index update, which moves the bar's selection, while a tap on a title scrolls
 * both collections from the link itself.
 */
#include "Core/Scenes/Shared/Views/CarouselView.hpp"

#include <algorithm>

#include "Core/Scenes/Shared/Views/CarouselSwitchCell.hpp"
#include "Core/Scenes/Shared/Views/CarouselViewDataSource.hpp"
#include "Core/ViewControllers/Base/CarouselPage.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

namespace {

constexpr const char* carouselSwitchCellIdentifier = "switchCell";

int carouselItemCount(ui::CollectionView& collection) {
    // Asks the collection's own data source, so the layout needs no reference to the carousel;
    // without a source the count is 0.
    auto source = collection.dataSource();
    return source ? source->numberOfItems(collection, 0) : 0;
}

// One, two or three titles share the bar's width; from four on each takes a third and the bar scrolls.
class CarouselViewSwitchFlowLayout : public ui::CollectionViewFlowLayout {
public:
    void prepare() override {
        minimumLineSpacing = 0;
        minimumInteritemSpacing = 0;
        scrollDirection = ui::ScrollDirection::horizontal;
        if (auto* collection = collectionView()) {
            const int count = carouselItemCount(*collection);
            // Guards the division below, as an empty carousel would divide by zero.
            if (count > 0) {
                const auto bounds = collection->bounds();
                // At 320 points wide, two titles get 160 each, while five get about 106.7 each, so
                // three fill the bar and the rest are reached by scrolling.
                itemSize = {bounds.size.width / std::min(count, 3), bounds.size.height};
            }
        }
        // Runs last because the base class arranges the items from the sizes and spacings set
        // above.
        ui::CollectionViewFlowLayout::prepare();
    }
};

// Each page fills the area, so paging stops on whole pages.
class CarouselViewDataFlowLayout : public ui::CollectionViewFlowLayout {
public:
    void prepare() override {
        minimumLineSpacing = 0;
        minimumInteritemSpacing = 0;
        scrollDirection = ui::ScrollDirection::horizontal;
        if (auto* collection = collectionView()) itemSize = collection->bounds().size;
        ui::CollectionViewFlowLayout::prepare();
    }
};

} // namespace

// The two collections' data source and delegate: owned by the carousel, held
// weakly by the collections, so nothing reaches a carousel that is gone.
class CarouselView::Link : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    explicit Link(CarouselView& carousel) : carousel_(carousel) {}

    int numberOfItems(ui::CollectionView&, int) override {
        auto source = carousel_.dataSource();
        // A negative count from the source is taken as no pages.
        return source ? std::max(0, source->carouselControllerNumberOfElements(carousel_)) : 0;
    }

    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collection, ui::IndexPath indexPath) override {
        auto source = carousel_.dataSource();
        // Both collections ask the same link, so the address of the asking one tells whether a
        // page or a title is wanted.
        if (&collection == carousel_.dataCollectionView_.get()) {
            std::shared_ptr<ui::CollectionViewCell> page;
            if (source) page = source->carouselControllerPage(carousel_, indexPath);
            // The collection gets a blank cell instead of a null pointer when the source is gone
            // or gives no page.
            return page ? page : std::make_shared<ui::CollectionViewCell>();
        }
        auto cell = collection.dequeue<CarouselSwitchCell>(carouselSwitchCellIdentifier, indexPath);
        if (!cell) return std::make_shared<ui::CollectionViewCell>();
        // With the source gone the title is empty, and the cell's marker then no longer reacts to
        // selection.
        cell->configure(source ? source->carouselControllerTitleForPage(carousel_, indexPath) : std::string(),
                        carousel_.switchSelectedColor, carousel_.switchBackgroundColor_, carousel_.switchTitleColor);
        return cell;
    }

    // A title's tap scrolls both areas to it; `currentIndex` follows the user's own drags only.
    void didSelectItem(ui::CollectionView& collection, ui::IndexPath indexPath) override {
        if (&collection != carousel_.switchCollectionView_.get()) return;
        collection.scrollToItem(indexPath, true);
        carousel_.dataCollectionView_->scrollToItem(indexPath, true);
    }

    // The index is taken at three moments. A drag can end without any deceleration, so its end has
    // to count as well as the end of the glide; the start of a drag picks up a page that was
    // reached by tapping a title.
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override { carousel_.updateCurrentIndex(scrollView); }
    void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) override { carousel_.updateCurrentIndex(scrollView); }
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override { carousel_.updateCurrentIndex(scrollView); }

private:
    // A plain reference, so that the link does not keep its own owner alive.
    CarouselView& carousel_;
};

CarouselView::CarouselView(ui::Rect frame) : ui::View(frame) { setUp(); }

CarouselView::CarouselView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { setUp(); }

CarouselView::~CarouselView() = default;

// Runs inside the constructors, so the virtual steps called here are this class's versions, even
// for a subclass. The collections, the line and the link are all made first, because those steps
// dereference the views and hand the link over.
void CarouselView::setUp() {
    switchCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<CarouselViewSwitchFlowLayout>());
    dataCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<CarouselViewDataFlowLayout>());
    borderView_ = std::make_shared<ui::View>();
    link_ = std::make_shared<Link>(*this);
    setUpSwitchCollection();
    setUpBorder();
    setUpDataCollection();
    placeParts();
}

void CarouselView::setUpSwitchCollection() {
    auto& bar = *switchCollectionView_;
    bar.accessibilityIdentifier = "CarouselView.switch";
    bar.setDataSource(link_);
    bar.setDelegate(link_);
    bar.showsHorizontalScrollIndicator = false;
    bar.bounces = false;
    bar.setBackgroundColor(switchBackgroundColor_);
    // Ties the identifier that `cellForItem` dequeues with to the title cell's layout, which
    // `registerLayout` supplies under the same type name.
    bar.registerNib(CarouselSwitchCell::typeName, carouselSwitchCellIdentifier);
    addSubview(switchCollectionView_);
    bar.reloadData();
}

void CarouselView::setUpBorder() {
    borderView_->accessibilityIdentifier = "CarouselView.border";
    borderView_->setBackgroundColor(borderColor_);
    addSubview(borderView_);
}

void CarouselView::setUpDataCollection() {
    auto& pages = *dataCollectionView_;
    pages.accessibilityIdentifier = "CarouselView.pages";
    pages.setDataSource(link_);
    pages.setDelegate(link_);
    pages.bounces = false;
    pages.isPagingEnabled = true;
    pages.setBackgroundColor(ui::Color::white());
    pages.showsHorizontalScrollIndicator = false;
    addSubview(dataCollectionView_);
    pages.reloadData();
}

// No solver: the bar on top, the line under it and the pages filling the rest.
void CarouselView::placeParts() {
    const auto size = bounds().size;
    switchCollectionView_->setFrame({0, 0, size.width, switchHeight});
    borderView_->setFrame({0, switchHeight, size.width, borderHeight});
    // At 320 by 480 the pages get 480 - 33 - 1 = 446 points of height; a carousel lower than 34
    // points gives them 0, not a negative height.
    dataCollectionView_->setFrame(
        {0, switchHeight + borderHeight, size.width, std::max(0.0, size.height - switchHeight - borderHeight)});
}

void CarouselView::layoutSubviews() {
    ui::View::layoutSubviews();
    placeParts();
}

void CarouselView::setDataSource(const std::shared_ptr<CarouselViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    // Both areas reload before the selection, so that it is applied to the new source's titles.
    // The index is kept, not reset: after a swipe to page 2, a new source starts with title 2
    // selected. Only the bar is scrolled here.
    switchCollectionView_->reloadData();
    dataCollectionView_->reloadData();
    const ui::IndexPath current{0, currentIndex_};
    switchCollectionView_->selectItem(current, false);
    switchCollectionView_->scrollToItem(current, false);
}

void CarouselView::setSwitchBackgroundColor(ui::Color color) {
    switchBackgroundColor_ = color;
    switchCollectionView_->setBackgroundColor(switchBackgroundColor_);
}

void CarouselView::setBorderColor(ui::Color color) {
    borderColor_ = color;
    borderView_->setBackgroundColor(borderColor_);
}

void CarouselView::updateCurrentIndex(ui::ScrollView& scrollView) {
    // The bar reports its own drags through the same link, and those must not change the page.
    if (&scrollView != dataCollectionView_.get()) return;
    const double width = dataCollectionView_->frame().size.width;
    // Before the first layout the width is 0 and no page can be worked out.
    if (width <= 0) return;
    // The cast drops the fraction, so a page counts once the offset reaches its leading edge: at
    // 320 wide, 500 gives 1 and 640 gives 2, while going back from page 1, 319 already gives 0.
    const int index = static_cast<int>(scrollView.contentOffset().x / width);
    // Keeps the repeated drag callbacks from animating the bar again for the same page.
    if (index == currentIndex_) return;
    currentIndex_ = index;
    // The bar keeps its selection by position, so a title not on screen yet shows it when its cell is made.
    const ui::IndexPath title{0, index};
    switchCollectionView_->selectItem(title, true);
    if (switchCollectionView_->cellForItem(title)) switchCollectionView_->scrollToItem(title, true);
}

void CarouselView::registerLayout() { CarouselSwitchCell::registerLayout(); }

} // namespace drovo
