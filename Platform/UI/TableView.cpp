/*
 * Lays out a sectioned list inside a scroll view and keeps cells for the rows in sight, reusing
 * those that leave. Reloads, resizes and a new delegate mark the table dirty; the next layout or
 * query runs relayout, which refreshes the counts if needed, computes the geometry and places the
 * visible views. Scrolling repeats only the placing. Row and section changes gather in one
 * changeset, which is checked against the counts before and after it, so the data source must
 * already hold the new state when it is applied. Selection, visible cells and measured heights are
 * keyed by position and must follow or be dropped whenever positions change.
 */
#include "Platform/UI/TableView.hpp"

#include <algorithm>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/TableViewSectionIndex.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"
#include "Platform/UI/VisibleCells.hpp"

namespace ui {

TableView::TableView(TableViewStyle style) : style_(style) {
    if (style != TableViewStyle::plain) sectionHeaderHeight = sectionFooterHeight = 18;
}

// Calls the base setFrame directly, so the resize handling of this class, which marks the geometry
// dirty and requests layout, does not run during construction.
TableView::TableView(Rect frame, TableViewStyle style) : TableView(style) { View::setFrame(frame); }

TableView::~TableView() = default;

std::string TableView::className() const { return shortTypeName(typeid(*this)); }

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    delegate_ = delegate;
    scrollDelegate = delegate;
    // Heights and header views come from the delegate, so the geometry is computed anew; the row
    // counts come from the data source and stay.
    geometryDirty_ = true;
    setNeedsLayout();
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier) {
    bool reused = false;
    auto cell = cells_.take(identifier, reused);
    if (!cell) {
        fnd::LogSink::write(
            "UI", "unable to dequeue a cell with identifier \"" + identifier + "\": register a class or a nib for it first");
        return nullptr;
    }
    // recycle files the cell under this identifier when it leaves the screen, so it has to be set
    // on new cells as well as on reused ones. Only a reused cell is asked to clear its old
    // content.
    cell->reuseIdentifier_ = identifier;
    if (reused) cell->prepareForReuse();
    cell->setEditing(editing_);
    return cell;
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterView(const std::string& identifier) {
    bool reused = false;
    auto view = headerFooters_.take(identifier, reused);
    if (!view) {
        fnd::LogSink::write("UI", "no header or footer view is registered as \"" + identifier + "\"");
        return nullptr;
    }
    view->reuseIdentifier_ = identifier;
    if (reused) view->prepareForReuse();
    return view;
}

// -- Data --

void TableView::loadCounts() {
    // Without a data source the counts stay empty, and the table then has no sections.
    counts_.clear();
    auto ds = dataSource();
    if (!ds) return;
    counts_ = visible_cells::counts(ds->numberOfSections(*this), [&](int s) { return ds->numberOfRows(*this, s); });
}

void TableView::ensureLoaded() {
    // Queries come through here, so an answer right after reloadData already reflects the new data
    // instead of waiting for the next layout pass.
    if (needsReload_ || geometryDirty_) relayout();
}

int TableView::numberOfSections() {
    ensureLoaded();
    return static_cast<int>(counts_.size());
}

int TableView::numberOfRows(int section) {
    ensureLoaded();
    if (section < 0 || section >= static_cast<int>(counts_.size())) return 0;
    return counts_[static_cast<std::size_t>(section)];
}

void TableView::recycle(const IndexPath& p, const std::shared_ptr<TableViewCell>& cell) {
    // The delegate hears of the end while the cell is still in place. The row actions are reset
    // before pooling, so the next row to use this cell does not inherit them.
    if (auto d = delegate()) d->didEndDisplayingCell(*this, *cell, p);
    resetRowActions(*cell);
    cell->removeFromSuperview();
    cells_.put(cell->reuseIdentifier(), cell);
}

void TableView::reloadData() {
    // recycle calls the delegate, which may call back into the table. Looping over a moved-out map
    // keeps that from disturbing the loop, and the clear gives visible_ a known state after the
    // move.
    auto old = std::move(visible_);
    visible_.clear();
    for (auto& [p, cell] : old) recycle(p, cell);
    for (auto& m : {&headers_, &footers_}) {
        for (auto& [s, v] : *m) {
            v->removeFromSuperview();
            // Only header and footer views of the reusable type go back to the pool; other views
            // are just released.
            if (auto hf = std::dynamic_pointer_cast<TableViewHeaderFooterView>(v)) headerFooters_.put(hf->reuseIdentifier(), hf);
        }
        m->clear();
    }
    // A reload drops the selection too, without telling the delegate. Measured heights go because
    // the same index path may now stand for other content.
    selected_.clear();
    measuredRows_.clear();
    measuredHeaders_.clear();
    measuredFooters_.clear();
    ++reloadCount_;
    needsReload_ = true;
    setNeedsLayout();
}

Changeset& TableView::pending() {
    if (!pending_) pending_.emplace();
    return *pending_;
}

void TableView::afterChange() {
    // Inside a batch the change just waits in pending_. Otherwise it is taken out before it is
    // applied, so an update made from a callback during the apply starts a changeset of its own.
    // Callers must have gone through pending() first, since the optional is dereferenced
    // unchecked.
    if (updateDepth_ > 0) return;
    auto change = std::move(*pending_);
    pending_.reset();
    applyChangeset(change);
}

// Records the change and applies it at once unless a batch is open, as the insert, delete and move
// methods below do. Outside a batch, the data source must therefore be changed before the call.
void TableView::reloadSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    lastAnimation_ = animation;
    auto& p = pending();
    p.updatedSections.insert(p.updatedSections.end(), sections.begin(), sections.end());
    afterChange();
}
void TableView::reloadRows(const std::vector<IndexPath>& rows, TableViewRowAnimation animation) {
    lastAnimation_ = animation;
    auto& p = pending();
    p.updatedItems.insert(p.updatedItems.end(), rows.begin(), rows.end());
    afterChange();
}
void TableView::insertSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    lastAnimation_ = animation;
    auto& p = pending();
    p.insertedSections.insert(p.insertedSections.end(), sections.begin(), sections.end());
    afterChange();
}
void TableView::deleteSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    lastAnimation_ = animation;
    auto& p = pending();
    p.deletedSections.insert(p.deletedSections.end(), sections.begin(), sections.end());
    afterChange();
}
// Takes no animation, so lastAnimation_ keeps the value of the previous change.
void TableView::moveSection(int from, int to) {
    pending().movedSections.emplace_back(from, to);
    afterChange();
}
void TableView::insertRows(const std::vector<IndexPath>& rows, TableViewRowAnimation animation) {
    lastAnimation_ = animation;
    auto& p = pending();
    p.insertedItems.insert(p.insertedItems.end(), rows.begin(), rows.end());
    afterChange();
}
void TableView::deleteRows(const std::vector<IndexPath>& rows, TableViewRowAnimation animation) {
    lastAnimation_ = animation;
    auto& p = pending();
    p.deletedItems.insert(p.deletedItems.end(), rows.begin(), rows.end());
    afterChange();
}
void TableView::moveRow(IndexPath from, IndexPath to) {
    pending().movedItems.emplace_back(from, to);
    afterChange();
}

void TableView::beginUpdates() {
    // Calls nest, and only the outermost pair counts: after two begins, the first end lowers the
    // depth to 1 and does nothing, the second reaches 0 and applies. As the changeset is created
    // here, an empty batch is applied too, which has the heights asked for again.
    if (updateDepth_++ == 0) pending();
}

void TableView::endUpdates() {
    // An end without a begin is ignored, so the depth cannot go negative.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ == 0 && pending_) afterChange();
}

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    beginUpdates();
    if (updates) updates();
    endUpdates();
    visible_cells::completeBatch(std::move(completion));
}

void TableView::applyChangeset(const Changeset& change) {
    if (needsReload_) {
        // Nothing was shown yet: the first load reads the new state anyway.
        lastChangeset_ = change;
        ++batchCount_;
        return;
    }
    // Kept from before loadCounts overwrites them: the change has to explain the step from the old
    // counts to the new ones. A section of 3 rows with one row inserted must now report 4; on a
    // mismatch everything is reloaded, which also loses the selection.
    auto oldCounts = counts_;
    loadCounts();
    std::string problem = ChangesetMapping::validate(change, oldCounts, counts_);
    if (!problem.empty()) {
        fnd::LogSink::write("UI", "invalid table update, reloading all rows instead: " + problem);
        reloadData();
        return;
    }
    lastChangeset_ = change;
    ++batchCount_;
    // Measured heights are keyed by index path, and after the change a path may name another row.
    measuredRows_.clear();
    measuredHeaders_.clear();
    measuredFooters_.clear();
    // Shown cells and the selection are moved to their new index paths before anything is placed,
    // because placeVisible looks cells up by the new paths.
    visible_cells::carryThrough(visible_, change, oldCounts,
                                [this](const IndexPath& p, const std::shared_ptr<TableViewCell>& cell) { recycle(p, cell); });
    selected_ = visible_cells::carrySelection(selected_, change, oldCounts);
    // Headers and footers are not carried over, as their section numbers or titles may have
    // changed; placeVisible asks for them again.
    for (auto& m : {&headers_, &footers_}) {
        for (auto& [s, v] : *m) v->removeFromSuperview();
        m->clear();
    }
    computeGeometry();
    updateVisibleCells();
}

// -- Geometry --

void TableView::setTableHeaderView(std::shared_ptr<View> v) {
    if (tableHeader_) tableHeader_->removeFromSuperview();
    tableHeader_ = std::move(v);
    if (tableHeader_) addSubview(tableHeader_);
    // The view's own frame height decides the space it gets, so it should have one before layout;
    // computeGeometry sets its width and position.
    geometryDirty_ = true;
    setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> v) {
    if (tableFooter_) tableFooter_->removeFromSuperview();
    tableFooter_ = std::move(v);
    if (tableFooter_) addSubview(tableFooter_);
    geometryDirty_ = true;
    setNeedsLayout();
}

// Walks down the content with y and records where everything starts. With a table header of 50, a
// section header of 28 and two rows of 44, the section's top is 50, its rows start at 78 and 122,
// and with no footer its bottom is 166. It works from counts_, which must be loaded already.
void TableView::computeGeometry() {
    auto d = delegate();
    auto ds = dataSource();
    geometry_.clear();
    double y = tableHeader_ ? tableHeader_->frame().height() : 0;
    const double rowEstimate = estimatedRowHeight > 0 ? estimatedRowHeight : 44;
    // A fixed height passes through; an automatic one becomes the measured height if there is one,
    // else the estimate. The std::max around each use turns negative heights into 0.
    auto sized = [](double h, double estimate, const double* measured) {
        if (h != automaticDimension) return h;
        return measured ? *measured : estimate;
    };
    for (int s = 0; s < static_cast<int>(counts_.size()); ++s) {
        SectionGeometry g;
        g.top = y;
        // The delegate's height wins. Without one, a title, a view or a style other than plain
        // gives the default height, and a bare section of a plain table gives 0. The delegate's
        // view is requested here just to learn whether it exists, so viewForHeader can be called
        // several times for a section and should tolerate that.
        std::optional<double> header = d ? d->heightForHeader(*this, s) : std::nullopt;
        if (!header) {
            bool has = (ds && ds->titleForHeader(*this, s)) || (d && d->viewForHeader(*this, s));
            header = has || style_ != TableViewStyle::plain ? sectionHeaderHeight : 0;
        }
        g.headerAutomatic = *header == automaticDimension;
        auto mh = measuredHeaders_.find(s);
        g.headerHeight = std::max(0.0, sized(*header, 28, mh == measuredHeaders_.end() ? nullptr : &mh->second));
        y += g.headerHeight;
        for (int r = 0; r < counts_[static_cast<std::size_t>(s)]; ++r) {
            std::optional<double> h = d ? d->heightForRow(*this, {s, r}) : std::nullopt;
            const double asked = h.value_or(rowHeight);
            auto m = measuredRows_.find({s, r});
            double height = std::max(0.0, sized(asked, rowEstimate, m == measuredRows_.end() ? nullptr : &m->second));
            g.rowTops.push_back(y);
            g.rowHeights.push_back(height);
            // Remembers that the height was left automatic, so placeVisible knows which rows to
            // measure once their cells exist.
            g.rowAutomatic.push_back(asked == automaticDimension);
            y += height;
        }
        std::optional<double> footer = d ? d->heightForFooter(*this, s) : std::nullopt;
        if (!footer) {
            bool has = (ds && ds->titleForFooter(*this, s)) || (d && d->viewForFooter(*this, s));
            footer = has || style_ != TableViewStyle::plain ? sectionFooterHeight : 0;
        }
        g.footerAutomatic = *footer == automaticDimension;
        auto mf = measuredFooters_.find(s);
        g.footerHeight = std::max(0.0, sized(*footer, 28, mf == measuredFooters_.end() ? nullptr : &mf->second));
        y += g.footerHeight;
        // The bottom includes the footer; rectForFooter and headerTop count back from it.
        g.bottom = y;
        geometry_.push_back(std::move(g));
    }
    if (tableFooter_) {
        Rect f = tableFooter_->frame();
        tableFooter_->setFrame({0, y, bounds().width(), f.height()});
        y += f.height();
    }
    if (tableHeader_) {
        Rect f = tableHeader_->frame();
        tableHeader_->setFrame({0, 0, bounds().width(), f.height()});
    }
    setContentSize({bounds().width(), y});
}

// A self-sizing row's height: its content fitted at the table's width by its
// constraints. None (0) where no constraint reaches the content or they give
// no height, as the platform then keeps the estimate.
double TableView::measure(View& content) const {
    // The width is required while the height of 0 has the lowest fitting priority, so the result
    // is the smallest height the constraints allow at the width rows really get.
    auto fitted =
        layout_engine::fittingSize(content, {rowWidth(), 0}, LayoutPriority::required, LayoutPriority::fittingSizeLevel);
    return fitted && fitted->height > 0 ? fitted->height : 0;
}

Rect TableView::rectForRow(IndexPath p) {
    ensureLoaded();
    if (p.section < 0 || p.section >= static_cast<int>(geometry_.size())) return {};
    auto& g = geometry_[static_cast<std::size_t>(p.section)];
    // A row that does not exist gives an empty rect, which scrollToRow relies on to notice it.
    if (p.item < 0 || p.item >= static_cast<int>(g.rowTops.size())) return {};
    return {0, g.rowTops[static_cast<std::size_t>(p.item)], bounds().width(), g.rowHeights[static_cast<std::size_t>(p.item)]};
}

Rect TableView::rectForSection(int section) {
    ensureLoaded();
    if (section < 0 || section >= static_cast<int>(geometry_.size())) return {};
    auto& g = geometry_[static_cast<std::size_t>(section)];
    return {0, g.top, bounds().width(), g.bottom - g.top};
}

Rect TableView::rectForHeader(int section) {
    // Called before the range check because it brings geometry_ up to date. The result is the
    // header's resting place in the content, not where a plain table may have pinned it.
    Rect r = rectForSection(section);
    if (section < 0 || section >= static_cast<int>(geometry_.size())) return {};
    return {0, r.minY(), r.width(), geometry_[static_cast<std::size_t>(section)].headerHeight};
}

Rect TableView::rectForFooter(int section) {
    Rect r = rectForSection(section);
    if (section < 0 || section >= static_cast<int>(geometry_.size())) return {};
    double h = geometry_[static_cast<std::size_t>(section)].footerHeight;
    return {0, r.maxY() - h, r.width(), h};
}

// Rows are half open, so a point on a shared edge belongs to the lower row: with 44-high rows at
// 78 and 122, y 122 hits the second. The x value is ignored, and a point over a header, a footer
// or empty space gives none.
std::optional<IndexPath> TableView::indexPathForRow(Point p) {
    ensureLoaded();
    for (int s = 0; s < static_cast<int>(geometry_.size()); ++s) {
        auto& g = geometry_[static_cast<std::size_t>(s)];
        for (std::size_t r = 0; r < g.rowTops.size(); ++r)
            if (p.y >= g.rowTops[r] && p.y < g.rowTops[r] + g.rowHeights[r]) return IndexPath{s, static_cast<int>(r)};
    }
    return std::nullopt;
}

void TableView::scrollToRow(IndexPath p, TableViewScrollPosition position, bool animated) {
    Rect r = rectForRow(p);
    // A missing row comes back as an empty rect at the origin. The very first row is let through,
    // since its real rect can begin at 0 as well.
    if (r.height() == 0 && r.minY() == 0 && p != IndexPath{0, 0}) {
        fnd::LogSink::write("UI", "scroll to row " + p.description() + " which does not exist");
        return;
    }
    double h = bounds().height();
    double y = contentOffset().y;
    switch (position) {
    case TableViewScrollPosition::top: y = r.minY(); break;
    case TableViewScrollPosition::middle: y = r.midY() - h / 2; break;
    case TableViewScrollPosition::bottom: y = r.maxY() - h; break;
    case TableViewScrollPosition::none:
        // Scrolls no further than needed. In a table 500 high at offset 100, a row from 620 to 664
        // moves the offset to 164, one starting at 80 moves it to 80, and one fully in sight
        // changes nothing.
        if (r.minY() < y) y = r.minY();
        else if (r.maxY() > y + h) y = r.maxY() - h;
        break;
    }
    EdgeInsets i = adjustedContentInset();
    // Content shorter than the table can have a maximum offset below the top inset's limit; the
    // inner max keeps the bounds in the order std::clamp requires.
    y = std::clamp(y, -i.top, std::max(-i.top, maximumContentOffset().y));
    setContentOffset({contentOffset().x, y}, animated);
}

Rect TableView::visibleRect() const {
    Rect b = bounds();
    // A table without a height yet treats all its rows as visible through a practically endless
    // range. headerTop and placeSectionIndex recognise that range by a height above 1e11.
    if (b.height() <= 0) return {b.minX(), -1e12, b.width(), 2e12};
    return b;
}

void TableView::updateVisibleCells() {
    // Placing cells calls the delegate and changes the content size, and either can lead back
    // here; a nested run would alter visible_ and the header maps while they are being walked.
    if (updatingVisible_) return;
    updatingVisible_ = true;
    // Rows measured anew move the rows after them: place again (a few rounds
    // at most, as each round only measures rows not measured before).
    for (int round = 0; round < 4 && placeVisible(); ++round) computeGeometry();
    updateRowEditingControls(*this);
    updatingVisible_ = false;
}

// Brings the shown cells, headers and footers in line with the geometry and the visible range.
// Returns true when a measured height differs from the one used, which tells updateVisibleCells to
// compute the geometry and place again.
bool TableView::placeVisible() {
    auto ds = dataSource();
    auto d = delegate();
    Rect visible = visibleRect();
    std::set<IndexPath> wanted;
    for (int s = 0; s < static_cast<int>(geometry_.size()); ++s) {
        auto& g = geometry_[static_cast<std::size_t>(s)];
        if (g.bottom < visible.minY() || g.top > visible.maxY()) continue;
        for (std::size_t r = 0; r < g.rowTops.size(); ++r) {
            double top = g.rowTops[r], bottom = top + g.rowHeights[r];
            // Rows that merely touch an edge are left out: for a range from 100 to 600, a row from
            // 56 to 100 is not wanted, one from 57 to 101 is. The second test adds a row of height
            // 0 lying exactly on the top edge, which the first one misses.
            if (bottom > visible.minY() && top < visible.maxY()) wanted.insert({s, static_cast<int>(r)});
            else if (g.rowHeights[r] == 0 && top >= visible.minY() && top < visible.maxY())
                wanted.insert({s, static_cast<int>(r)});
        }
    }
    bool remeasured = visible_cells::show(
        *this, visible_, selected_, wanted, [&](const IndexPath& p) { return ds ? ds->cellForRow(*this, p) : nullptr; },
        [&](const IndexPath& p, TableViewCell& cell, bool fresh) {
            auto& g = geometry_[static_cast<std::size_t>(p.section)];
            const auto item = static_cast<std::size_t>(p.item);
            bool measured = false;
            // An automatic row is measured when its cell is fresh or no height is known. If 60 is
            // found where 44 was estimated, the rows below must move by 16, so another round is
            // requested; the frame set below still uses 44 until then. A result of 0 keeps the
            // estimate.
            if (g.rowAutomatic[item] && (fresh || !measuredRows_.count(p))) {
                const double h = measure(*cell.contentView());
                if (h > 0) {
                    measuredRows_[p] = h;
                    if (h != g.rowHeights[item]) measured = true;
                }
            }
            cell.setFrame({0, g.rowTops[item], rowWidth(), g.rowHeights[item]});
            return measured;
        },
        [this](const IndexPath& p, const std::shared_ptr<TableViewCell>& cell) { recycle(p, cell); },
        [&](const IndexPath& p, TableViewCell& cell) {
            if (d) d->willDisplayCell(*this, cell, p);
        });
    // The headers and footers of sections scrolled out of sight leave, as their rows do.
    auto offScreen = [&](int s) {
        // A section that no longer exists counts as off screen, which also protects the access to
        // geometry_ below.
        if (s >= static_cast<int>(geometry_.size())) return true;
        const auto& g = geometry_[static_cast<std::size_t>(s)];
        return g.bottom < visible.minY() || g.top > visible.maxY();
    };
    for (auto* m : {&headers_, &footers_}) {
        for (auto it = m->begin(); it != m->end();) {
            if (!offScreen(it->first)) {
                ++it;
                continue;
            }
            it->second->removeFromSuperview();
            if (auto hf = std::dynamic_pointer_cast<TableViewHeaderFooterView>(it->second))
                headerFooters_.put(hf->reuseIdentifier(), hf);
            // erase gives the next valid iterator, so the loop advances by itself only for views
            // that stay.
            it = m->erase(it);
        }
    }
    for (int s = 0; s < static_cast<int>(geometry_.size()); ++s) {
        auto& g = geometry_[static_cast<std::size_t>(s)];
        if (g.bottom < visible.minY() || g.top > visible.maxY()) continue;
        // Shown ones follow their section when rows above were measured anew.
        if (auto it = headers_.find(s); it != headers_.end())
            it->second->setFrame({0, headerTop(g, visible), rowWidth(), g.headerHeight});
        if (auto it = footers_.find(s); it != footers_.end())
            it->second->setFrame({0, g.bottom - g.footerHeight, rowWidth(), g.footerHeight});
        // Reached only for a section in sight whose header is not up yet. The delegate's view
        // comes first, then the data source's title in a standard header view; a height of 0 shows
        // neither.
        if (g.headerHeight > 0 && !headers_.count(s)) {
            std::shared_ptr<View> v = d ? d->viewForHeader(*this, s) : nullptr;
            if (!v && ds) {
                if (auto title = ds->titleForHeader(*this, s)) {
                    auto hf = std::make_shared<TableViewHeaderFooterView>();
                    hf->textLabel()->setText(*title);
                    v = hf;
                }
            }
            if (v) {
                // Measured once per section: the height survives scrolling away and back, until a
                // reload, a change, a new width or new index titles clear it.
                if (g.headerAutomatic && !measuredHeaders_.count(s))
                    if (double h = measure(*v); h > 0) {
                        measuredHeaders_[s] = h;
                        if (h != g.headerHeight) remeasured = true;
                    }
                v->setFrame({0, headerTop(g, visible), rowWidth(), g.headerHeight});
                addSubview(v);
                headers_[s] = v;
            }
        }
        // Footers are chosen and measured as headers are, but they stay at the section's end and
        // are never pinned.
        if (g.footerHeight > 0 && !footers_.count(s)) {
            std::shared_ptr<View> v = d ? d->viewForFooter(*this, s) : nullptr;
            if (!v && ds) {
                if (auto title = ds->titleForFooter(*this, s)) {
                    auto hf = std::make_shared<TableViewHeaderFooterView>();
                    hf->textLabel()->setText(*title);
                    v = hf;
                }
            }
            if (v) {
                if (g.footerAutomatic && !measuredFooters_.count(s))
                    if (double h = measure(*v); h > 0) {
                        measuredFooters_[s] = h;
                        if (h != g.footerHeight) remeasured = true;
                    }
                v->setFrame({0, g.bottom - g.footerHeight, rowWidth(), g.footerHeight});
                addSubview(v);
                footers_[s] = v;
            }
        }
    }
    // A plain table's headers float over the rows they head, so they are drawn last.
    if (style_ == TableViewStyle::plain)
        for (auto& [s, header] : headers_) bringSubviewToFront(header);
    // Runs after the headers were brought forward, so the index ends up above them.
    placeSectionIndex();
    return remeasured;
}

// Leaves the strip of the section index free. Cells are both measured and framed at this width, so
// the two must keep using the same value.
double TableView::rowWidth() const { return std::max(0.0, bounds().width() - (indexTitles_.empty() ? 0.0 : sectionIndexWidth)); }

void TableView::loadSectionIndex() {
    // The index is optional: a data source that does not implement the extra interface, or no data
    // source, gives no titles and thus no index.
    auto source = std::dynamic_pointer_cast<TableViewSectionIndexSource>(dataSource());
    auto titles = source ? source->sectionIndexTitles(*this) : std::vector<std::string>{};
    if (titles != indexTitles_) {
        indexTitles_ = std::move(titles);
        // A computed stride is at least 1, so 0 always differs from it and placeSectionIndex
        // rebuilds the buttons. The measured heights go as well, because titles appearing or
        // vanishing change the row width.
        indexStride_ = 0; // the entries are made again
        measuredRows_.clear();
        measuredHeaders_.clear();
        measuredFooters_.clear();
    }
    if (indexTitles_.empty() && indexView_) {
        indexView_->removeFromSuperview();
        indexView_ = nullptr;
    }
}

// The index stands still over the scrolling rows, along the visible part of
// the trailing edge. When its titles do not all fit, every k-th one shows, as
// many as fit, each still going to its own section.
void TableView::placeSectionIndex() {
    if (indexTitles_.empty()) return;
    const Rect visible = visibleRect();
    if (visible.height() > 1e11) return;
    const EdgeInsets inset = adjustedContentInset();
    const double height = std::max(0.0, visible.height() - inset.top - inset.bottom);
    constexpr double entryHeight = 16;
    // For a height of 500, 30 entries fit, so 45 titles get a stride of 2 and 23 buttons. A height
    // of 0 gives -0.5, which truncates to 0 and is raised to 1, so the division below never has a
    // zero divisor.
    const std::size_t fit = std::max<std::size_t>(1, std::size_t((height - 8) / entryHeight));
    const std::size_t stride = (indexTitles_.size() + fit - 1) / fit;
    if (!indexView_) {
        indexView_ = std::make_shared<View>();
        indexView_->accessibilityIdentifier = accessibilityIdentifier + ".sectionIndex";
    }
    if (stride != indexStride_) {
        indexStride_ = stride;
        // Iterates over a copy, since removing an entry changes the list of subviews.
        for (const auto& entry : std::vector(indexView_->subviews())) entry->removeFromSuperview();
        std::weak_ptr<TableView> weak = std::static_pointer_cast<TableView>(shared_from_this());
        for (std::size_t i = 0; i < indexTitles_.size(); i += stride) {
            auto entry = std::make_shared<Button>();
            entry->accessibilityIdentifier = accessibilityIdentifier + ".sectionIndex." + indexTitles_[i];
            entry->setTitle(indexTitles_[i]);
            entry->setTitleColor(tintColor());
            entry->titleLabel()->font = Font::system(11, FontWeight::semibold);
            // The position in the full title list, not among the shown buttons: with a stride of
            // 2, the third button carries 4. The action holds the table weakly, as the table owns
            // the button.
            const int index = int(i);
            entry->addAction(ControlEvent::touchUpInside, [weak, index](Control&) {
                if (auto table = weak.lock()) chooseSectionIndexTitle(*table, index);
            });
            indexView_->addSubview(entry);
        }
    }
    const auto entries = indexView_->subviews();
    const double used = double(entries.size()) * entryHeight;
    // Placed in content coordinates from the visible top, so each scroll has to set it again for
    // the index to appear still. The entries are centred: 23 of them take 368 of 500, so the first
    // starts at 66.
    indexView_->setFrame({bounds().width() - sectionIndexWidth, visible.minY() + inset.top, sectionIndexWidth, height});
    double y = std::max(0.0, (height - used) / 2);
    for (const auto& entry : entries) {
        entry->setFrame({0, y, sectionIndexWidth, entryHeight});
        y += entryHeight;
    }
    if (indexView_->superview().get() != this) addSubview(indexView_);
    bringSubviewToFront(indexView_);
}

// A plain table pins the header of the section under its top edge there,
// until the section's end pushes it up; other styles scroll it with its rows.
double TableView::headerTop(const SectionGeometry& g, const Rect& visible) const {
    if (style_ != TableViewStyle::plain || visible.height() > 1e11) return g.top;
    // For a section from 100 to 400 with a header of 28 and no footer, a visible top of 50 leaves
    // the header at 100, 250 pins it at 250, and 390 gives 372, where the section's end pushes it
    // up.
    const double pinned = visible.minY() + adjustedContentInset().top;
    return std::max(g.top, std::min(pinned, g.bottom - g.footerHeight - g.headerHeight));
}

void TableView::relayout() {
    // Both flags are cleared before any work, because the data source and delegate may query the
    // table from their callbacks; with a flag still set, ensureLoaded would start relayout again
    // from inside itself.
    geometryDirty_ = false;
    if (needsReload_) {
        needsReload_ = false;
        loadCounts();
    }
    // Comes before the geometry and the cells, since the index titles decide the row width and may
    // clear measured heights.
    loadSectionIndex();
    computeGeometry();
    updateVisibleCells();
}

void TableView::layoutSubviews() {
    ScrollView::layoutSubviews();
    relayout();
}

void TableView::setFrame(Rect frame) {
    // Compared before the base class stores the new frame. A new height only needs a new layout,
    // but a new width can wrap text differently, so measured heights are dropped then.
    bool resized = frame.size != this->frame().size;
    bool widthChanged = frame.width() != this->frame().width();
    ScrollView::setFrame(frame);
    if (resized) {
        if (widthChanged) {
            measuredRows_.clear();
            measuredHeaders_.clear();
            measuredFooters_.clear();
        }
        geometryDirty_ = true;
        setNeedsLayout();
    }
}

void TableView::didScroll() {
    ScrollView::didScroll();
    // A row showing its actions slides back as the list moves.
    if (isDragging()) hideSwipeActions(*this);
    // While a reload is pending, counts and geometry may no longer match the data source, so
    // placing waits for relayout. Subscribers get the offset afterwards, when the cells already
    // match it.
    if (!needsReload_) updateVisibleCells();
    didScroll_.accept(contentOffset());
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() {
    ensureLoaded();
    return visible_cells::cells(visible_);
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
    ensureLoaded();
    return visible_cells::paths(visible_);
}

std::shared_ptr<TableViewCell> TableView::cellForRow(IndexPath p) {
    ensureLoaded();
    return visible_cells::at(visible_, p);
}

// Searches rows that have no cell on screen by asking the data source for one and testing it; the
// cell is never added to the table. Rows already shown are skipped even if they would match. The
// cost grows with the number of rows, up to the first match.
std::optional<IndexPath> TableView::firstRowOffScreen(const std::function<bool(const TableViewCell&)>& match) {
    ensureLoaded();
    auto source = dataSource();
    if (!source) return std::nullopt;
    for (int section = 0; section < numberOfSections(); ++section)
        for (int row = 0; row < numberOfRows(section); ++row) {
            const auto p = IndexPath::forRow(row, section);
            if (visible_cells::at(visible_, p)) continue;
            auto cell = source->cellForRow(*this, p);
            if (!cell) continue;
            const bool matched = match(*cell);
            // Returned to the pool before the next row is tried, so one reused cell can serve the
            // whole search. A cell without an identifier has no pool to go to and is released.
            if (!cell->reuseIdentifier().empty()) cells_.put(cell->reuseIdentifier(), cell);
            if (matched) return p;
        }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) {
    ensureLoaded();
    return visible_cells::pathOf(visible_, cell);
}

std::shared_ptr<View> TableView::headerView(int section) {
    ensureLoaded();
    auto it = headers_.find(section);
    return it == headers_.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerView(int section) {
    ensureLoaded();
    auto it = footers_.find(section);
    return it == footers_.end() ? nullptr : it->second;
}

// -- Selection --

void TableView::selectRow(std::optional<IndexPath> p, bool animated, TableViewScrollPosition position) {
    // Selects from code: neither the delegate nor the selection streams are told, which tapRow
    // does itself. No path clears the whole selection, and a path out of range is ignored.
    ensureLoaded();
    if (!p) {
        // Loops over a copy, because deselectRow erases from selected_.
        for (auto s : std::set<IndexPath>(selected_)) deselectRow(s, animated);
        return;
    }
    if (p->section < 0 || p->section >= static_cast<int>(counts_.size()) || p->item < 0 ||
        p->item >= counts_[static_cast<std::size_t>(p->section)])
        return;
    if (!allowsMultipleSelection) {
        for (auto& s : selected_)
            if (auto c = cellForRow(s)) c->setSelected(false, animated);
        selected_.clear();
    }
    selected_.insert(*p);
    // A row off screen has no cell, but stays in selected_, which placeVisible hands on when it
    // shows cells.
    if (auto c = cellForRow(*p)) c->setSelected(true, animated);
    if (position != TableViewScrollPosition::none) scrollToRow(*p, position, animated);
}

void TableView::deselectRow(IndexPath p, bool animated) {
    if (!selected_.erase(p)) return;
    if (auto c = cellForRow(p)) c->setSelected(false, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    // With several rows selected this is the first in index path order, not the one selected last.
    return *selected_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const { return {selected_.begin(), selected_.end()}; }

// Follows a person's tap through the checks, the delegate's vetoes and the notifications. True
// means the tap had an effect, which includes closing swipe actions or deselecting a row.
bool TableView::tapRow(IndexPath p) {
    ensureLoaded();
    // Keeps the table alive if a delegate or subscriber releases it while handling the tap.
    auto self = std::static_pointer_cast<TableView>(shared_from_this());
    if (!isUserInteractionEnabled() || !isEffectivelyVisible()) return false;
    // A tap while a row shows its actions only slides it back.
    if (hideSwipeActions(*this)) return true;
    if (editing_ ? !allowsSelectionDuringEditing : !allowsSelection) return false;
    if (p.section < 0 || p.section >= static_cast<int>(counts_.size()) || p.item < 0 ||
        p.item >= counts_[static_cast<std::size_t>(p.section)])
        return false;
    auto d = delegate();
    if (d && !d->shouldHighlightRow(*this, p)) return false;
    if (allowsMultipleSelection && selected_.count(p)) {
        deselectRow(p, false);
        if (d) d->didDeselectRow(*this, p);
        itemDeselected_.accept(p);
        return true;
    }
    // The delegate can refuse with none or redirect the tap to another row; from here on target
    // counts, not p.
    std::optional<IndexPath> target = d ? d->willSelectRow(*this, p) : std::optional<IndexPath>(p);
    if (!target) return false;
    if (!allowsMultipleSelection) {
        // Other rows are deselected and reported before the new one is selected. The target itself
        // is skipped, so tapping the selected row again sends no deselection but reports the
        // selection once more.
        for (auto old : std::set<IndexPath>(selected_)) {
            if (old == *target) continue;
            deselectRow(old, false);
            if (d) d->didDeselectRow(*this, old);
            itemDeselected_.accept(old);
        }
    }
    selectRow(*target, false);
    if (d) d->didSelectRow(*this, *target);
    itemSelected_.accept(*target);
    return true;
}

std::any TableView::modelAnyAt(IndexPath p) const { return visible_cells::modelAt(dataSource_, p); }

// -- Editing --

void TableView::setEditing(bool editing, bool animated) {
    // Stored even when nothing is shown, since dequeueReusableCell passes it to the cells made
    // later.
    editing_ = editing;
    if (visible_.empty()) return;
    hideSwipeActions(*this);
    for (auto& [p, c] : visible_) c->setEditing(editing, animated);
    updateRowEditingControls(*this);
}

bool TableView::commitDelete(IndexPath p) {
    ensureLoaded();
    auto ds = dataSource();
    if (!ds || p.section < 0 || p.section >= static_cast<int>(counts_.size()) || p.item < 0 ||
        p.item >= counts_[static_cast<std::size_t>(p.section)])
        return false;
    auto d = delegate();
    if (!ds->canEditRow(*this, p)) return false;
    // Asked only when there is a delegate; without one, canEditRow alone decides.
    if (d && d->editingStyleForRow(*this, p) != TableViewCellEditingStyle::deleteStyle) return false;
    auto self = shared_from_this();
    // The table does not remove the row itself. That is left to the data source, which changes its
    // data and reports it through deleteRows or a reload.
    ds->commitEditing(*this, TableViewCellEditingStyle::deleteStyle, p);
    itemDeleted_.accept(p);
    return true;
}

bool TableView::interactiveMove(IndexPath from, IndexPath to) {
    ensureLoaded();
    auto ds = dataSource();
    if (!ds || !ds->canMoveRow(*this, from)) return false;
    if (from.section < 0 || from.section >= static_cast<int>(counts_.size()) || from.item < 0 ||
        from.item >= counts_[static_cast<std::size_t>(from.section)])
        return false;
    if (auto d = delegate()) to = d->targetIndexPathForMove(*this, from, to);
    if (to.section < 0 || to.section >= static_cast<int>(counts_.size())) return false;
    // Within its own section the row leaves its old place first, so the last position is one
    // lower: in a section of 5 rows it can go to 4 at most, while a row from another section may
    // go to 5, after the last one.
    int limit = counts_[static_cast<std::size_t>(to.section)] - (to.section == from.section ? 1 : 0);
    to.item = std::clamp(to.item, 0, std::max(0, limit));
    auto self = shared_from_this();
    // The data source moves its item first, because applyChangeset reads the counts again and
    // checks them against the move.
    ds->moveRow(*this, from, to);
    // The person already moved the row: the table follows without asking again.
    Changeset move;
    move.movedItems.emplace_back(from, to);
    applyChangeset(move);
    itemMoved_.accept({from, to});
    return true;
}

std::vector<std::string> TableView::stateFlags() const {
    std::vector<std::string> flags;
    if (editing_) flags.push_back("editing");
    return flags;
}

} // namespace ui
