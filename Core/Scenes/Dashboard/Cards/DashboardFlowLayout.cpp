/*
 * Computes the frames of headers and cards in one pass and stores them in one list in placement
 * order, with two maps giving positions in that list by index path and by section. `prepare` fills
 * these caches and the attribute queries only read them. A full `invalidateLayout` empties them so
 * that the next `prepare` computes afresh, while a pull at the top changes just the front frame. A
 * flag set during `prepare` blocks invalidation, whether it is called directly or comes from a
 * cell's emission.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

// Strict comparisons, so rectangles that merely touch do not intersect: a frame ending at y 100
// misses a rect starting at 100.
bool dashboardFlowIntersects(ui::Rect a, ui::Rect b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

std::shared_ptr<ui::CollectionViewDelegateFlowLayout> dashboardFlowDelegate(ui::CollectionView& view) {
    return std::dynamic_pointer_cast<ui::CollectionViewDelegateFlowLayout>(view.delegate());
}

} // namespace

ui::UserInterfaceIdiom dashboardDeviceIdiom() {
    auto window = ui::Application::shared().keyWindow();
    return window ? window->windowTraits().userInterfaceIdiom : ui::UserInterfaceIdiom::phone;
}

struct DashboardFlowLayout::Streams {
    rx::PublishRelay<rx::Void> layoutInvalidator;
    rx::DisposeBag disposeBag;
    bool bound = false;
};

DashboardFlowLayout::DashboardFlowLayout(ui::UserInterfaceIdiom idiom)
    : columns_(idiom == ui::UserInterfaceIdiom::pad ? 2 : 1), streams_(std::make_unique<Streams>()) {}

// Runs before the members are destroyed, so a throttled emission that arrives later fails the
// check in `bindLayoutInvalidator` before it touches the layout.
DashboardFlowLayout::~DashboardFlowLayout() { *alive_ = false; }

rx::PublishRelay<rx::Void>& DashboardFlowLayout::layoutInvalidator() { return streams_->layoutInvalidator; }

void DashboardFlowLayout::prepare() {
    // While this is set `invalidateLayout` returns at once, so a delegate that triggers it when
    // asked for sizes cannot clear the caches being filled.
    isPreparingLayout_ = true;
    calculateLayout();
    bindLayoutInvalidator();
    isPreparingLayout_ = false;
}

ui::Size DashboardFlowLayout::collectionViewContentSize() const {
    auto* view = collectionView();
    if (!view) return {};
    return {view->bounds().width(), maxHeight_.value_or(view->bounds().height())};
}

void DashboardFlowLayout::calculateLayout() {
    auto* view = collectionView();
    if (!view) return;
    // One left inset per column plus one right inset. On a view 768 wide with two columns, 768 -
    // 32 - 16 = 720, so cards are 360 wide, start at x 16 and 392, and end 16 short of the edge.
    const double width = view->bounds().width() - contentInsets_.left * columns_ - contentInsets_.right;
    // An unchanged width keeps the placement: one check per pass.
    if (contentWidth_ == width && columnWidth_ == width / columns_ && !cellCachedIndex_.empty()) return;
    cellCachedSizes_.clear();
    generalCache_.clear();
    cellCachedIndex_.clear();
    headersCache_.clear();
    columnWidth_ = width / columns_;
    contentWidth_ = width;

    std::vector<double> xs(static_cast<std::size_t>(columns_)), ys(static_cast<std::size_t>(columns_));
    for (int c = 0; c < columns_; ++c) {
        xs[static_cast<std::size_t>(c)] = (columnWidth_ + contentInsets_.left) * c;
        ys[static_cast<std::size_t>(c)] = contentInsets_.top;
    }
    auto tallest = [&] { return ys.empty() ? 0.0 : *std::max_element(ys.begin(), ys.end()); };

    const int sections = view->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        if (appendHeader(s, xs.front(), tallest())) {
            const auto& header = generalCache_.back().frame;
            std::fill(ys.begin(), ys.end(), header.maxY() + minimumLineSpacing);
            if (s == 0) {
                firstHeaderReferenceSize_ = header.height();
                updateAnimatableElements();
            }
        }
        const int items = view->numberOfItems(s);
        std::size_t j = 0;
        for (int k = 0; k < items; ++k) {
            const double h = itemHeight({s, k});
            ui::CollectionViewLayoutAttributes attributes;
            attributes.indexPath = {s, k};
            attributes.frame = {xs[j] + contentInsets_.left, ys[j], columnWidth_, h};
            ys[j] += h + minimumLineSpacing;
            cellCachedIndex_[{s, k}] = generalCache_.size();
            generalCache_.push_back(attributes);
            // A card shorter than the next keeps its column for it, so the
            // columns stay even; never for a section's first or last card.
            const bool hold = columns_ > 1 && k != 0 && k != items - 1 && h < itemHeight({s, k + 1});
            // Two columns starting at zero with heights 100, 50, 80, 60: the 50 holds the second
            // column for the 80, then the 60 goes back to the first, giving column ends of 180 and
            // 150 with the default gap of 10.
            if (!hold) j = (j + 1) % static_cast<std::size_t>(columns_);
        }
    }
    // Includes the gap added after the lowest card, so the content ends one `minimumLineSpacing`
    // below it.
    maxHeight_ = tallest();
}

// Each path reaches the delegate once per recomputation, although the hold test asks for heights
// one card ahead. A missing size is cached as zero too.
double DashboardFlowLayout::itemHeight(ui::IndexPath p) {
    auto* view = collectionView();
    if (!view) return 0;
    auto cached = cellCachedSizes_.find(p);
    if (cached != cellCachedSizes_.end()) return cached->second.height;
    ui::Size size;
    if (auto delegate = dashboardFlowDelegate(*view)) size = delegate->sizeForItem(*view, p).value_or(ui::Size{});
    cellCachedSizes_[p] = size;
    return size.height;
}

// False means that no entry was added; true promises that the header is the last entry of
// `generalCache_`, where the caller reads its frame.
bool DashboardFlowLayout::appendHeader(int section, double x, double y) {
    auto* view = collectionView();
    if (!view) return false;
    auto delegate = dashboardFlowDelegate(*view);
    if (!delegate) return false;
    auto reference = delegate->referenceSizeForHeader(*view, section);
    if (!reference) return false;
    ui::CollectionViewLayoutAttributes attributes;
    attributes.indexPath = {section, 0};
    attributes.category = ui::CollectionElementCategory::supplementaryView;
    attributes.representedElementKind = ui::elementKindSectionHeader;
    attributes.alpha = 1;
    // The first header takes its full reference width from x 0; later ones are inset, so a
    // reference 375 wide gives x 16 and width 343.
    if (section == 0) attributes.frame = {0, y, reference->width, reference->height};
    else
        // A zero-sized header (the empty one) stays zero-sized, not narrower than nothing.
        attributes.frame = {contentInsets_.left + x, y,
                            std::max(0.0, reference->width - contentInsets_.left - contentInsets_.right), reference->height};
    headersCache_[section] = generalCache_.size();
    generalCache_.push_back(attributes);
    return true;
}

// Moves the first header's top to the pulled offset and grows it by the same amount, so its bottom
// stays put: offset -50 with a reference height of 200 gives y -50 and height 250, still ending at
// 200.
void DashboardFlowLayout::updateAnimatableElements() {
    auto* view = collectionView();
    const double offset = view ? view->contentOffset().y : 0;
    if (offset > 0 || generalCache_.empty()) return;
    auto& first = generalCache_.front().frame;
    first = {0, offset, first.width(), std::fabs(offset) + firstHeaderReferenceSize_};
}

void DashboardFlowLayout::bindLayoutInvalidator() {
    // Bound once: subscribing again at every preparation would restart the
    // throttle window after each re-layout and let a burst through.
    if (streams_->bound) return;
    streams_->bound = true;
    streams_->disposeBag = rx::DisposeBag();
    std::weak_ptr<bool> alive = alive_;
    // The token is tested before `isPreparingLayout_`, since that member must not be read once the
    // layout is destroyed.
    auto live = [this, alive] {
        auto token = alive.lock();
        return token && *token && !isPreparingLayout_;
    };
    // Filtered twice: first so that emissions during `prepare` do not open a throttle window, then
    // again because the trailing one is delivered later, when the layout may be gone or preparing.
    streams_->disposeBag.insert(streams_->layoutInvalidator.asObservable()
                                    .filter([live](const rx::Void&) { return live(); })
                                    .throttle(rx::Duration(0.2), rx::MainScheduler::instance(), true)
                                    .filter([live](const rx::Void&) { return live(); })
                                    .subscribe([this](const rx::Void&) {
                                        ui::View::animate(0.5, [this] { invalidateLayout(); });
                                        if (auto* view = collectionView()) view->setNeedsLayout();
                                    }));
}

// Scrolling at an unchanged size needs no layout below the top: y 300 answers false, while y -40
// answers true and marks the change as header only. A size change asks for a full layout even at
// the top. The next `invalidateLayout` consumes the mark.
bool DashboardFlowLayout::shouldInvalidateLayoutForBoundsChange(ui::Rect newBounds) {
    auto* view = collectionView();
    if (!view) {
        shouldOnlyInvalidateAnimatableElements_ = false;
        return true;
    }
    const auto current = view->bounds();
    const bool sameWidth = newBounds.width() == current.width();
    const bool sameHeight = newBounds.height() == current.height();
    const bool atTop = newBounds.minY() <= 0;
    shouldOnlyInvalidateAnimatableElements_ = sameWidth && atTop && sameHeight;
    return !sameWidth || atTop || !sameHeight;
}

void DashboardFlowLayout::invalidateLayout() {
    if (isPreparingLayout_) return;
    // Keeps the caches and skips the base class, since just the first frame changes.
    if (shouldOnlyInvalidateAnimatableElements_ && !generalCache_.empty()) {
        updateAnimatableElements();
        shouldOnlyInvalidateAnimatableElements_ = false;
        return;
    }
    cellCachedIndex_.clear();
    generalCache_.clear();
    headersCache_.clear();
    maxHeight_.reset();
    ui::CollectionViewLayout::invalidateLayout();
}

std::optional<ui::CollectionViewLayoutAttributes> DashboardFlowLayout::layoutAttributesForItem(ui::IndexPath p) const {
    auto found = cellCachedIndex_.find(p);
    if (found == cellCachedIndex_.end() || found->second >= generalCache_.size()) return std::nullopt;
    return generalCache_[found->second];
}

std::optional<ui::CollectionViewLayoutAttributes> DashboardFlowLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, ui::IndexPath p) const {
    if (kind != ui::elementKindSectionHeader) return std::nullopt;
    auto found = headersCache_.find(p.section);
    if (found == headersCache_.end() || found->second >= generalCache_.size()) return std::nullopt;
    return generalCache_[found->second];
}

std::vector<ui::CollectionViewLayoutAttributes> DashboardFlowLayout::layoutAttributesForElements(ui::Rect rect) const {
    if (generalCache_.empty()) return {};
    // The cache is in placement order, so roughly by height: find one
    // element in the rect, then walk to both ends of the visible run.
    std::ptrdiff_t lo = 0, hi = static_cast<std::ptrdiff_t>(generalCache_.size()) - 1;
    std::optional<std::ptrdiff_t> found;
    while (lo <= hi) {
        const auto mid = (lo + hi) / 2;
        const auto& frame = generalCache_[static_cast<std::size_t>(mid)].frame;
        if (dashboardFlowIntersects(frame, rect)) {
            found = mid;
            break;
        }
        if (lo == hi) break;
        // Equality keeps `mid` in the range unless it is already `lo`; stepping past it then
        // guarantees progress.
        if (frame.maxY() == rect.minY()) lo = lo == mid ? lo + 1 : mid;
        else if (frame.maxY() < rect.minY()) lo = mid + 1;
        else hi = mid - 1;
    }
    if (!found) return {};
    std::vector<ui::CollectionViewLayoutAttributes> answer;
    // This walk appends backwards, so a hit at 5 may answer 4, 3, 5, 6, which is not placement
    // order. Both walks compare inclusively, so a neighbouring frame that touches the rect's edge
    // is included.
    for (auto i = *found - 1; i >= 0 && generalCache_[static_cast<std::size_t>(i)].frame.maxY() >= rect.minY(); --i)
        answer.push_back(generalCache_[static_cast<std::size_t>(i)]);
    for (auto i = *found; i < static_cast<std::ptrdiff_t>(generalCache_.size()) &&
                          generalCache_[static_cast<std::size_t>(i)].frame.minY() <= rect.maxY();
         ++i)
        answer.push_back(generalCache_[static_cast<std::size_t>(i)]);
    return answer;
}

} // namespace drovo
