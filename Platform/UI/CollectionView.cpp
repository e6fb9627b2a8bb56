/*
 * Keeps the views on screen in step with a data source and a layout. Changes only mark state as
 * stale; relayout() then loads the counts if a reload is pending, prepares the layout, sets the
 * content size and places views, and most queries run it first through ensureLoaded(). Edits
 * gather in one changeset that is checked against the counts before and after it, with a full
 * reload when they disagree. Cells and supplementary views that leave the visible rect go back to
 * reuse pools. Drag sessions pass a person's movements to the drop and drag delegates and end
 * once.
 */
#include "Platform/UI/CollectionView.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/VisibleCells.hpp"

namespace ui {

CollectionView::CollectionView(std::shared_ptr<CollectionViewLayout> layout) : layout_(std::move(layout)) {
    // A null layout becomes a flow layout, so the other methods can use layout_ without checking
    // it.
    if (!layout_) layout_ = std::make_shared<CollectionViewFlowLayout>();
    layout_->collectionView_ = this;
}

CollectionView::CollectionView(Rect frame, std::shared_ptr<CollectionViewLayout> layout) : CollectionView(std::move(layout)) {
    // Goes straight to View, past the override that compares sizes and invalidates. Nothing is
    // lost, as needsReload_ and dirty_ start out true.
    View::setFrame(frame);
}

CollectionView::~CollectionView() {
    // The layout is shared and can outlive this view or have been handed to another one, so the
    // back pointer is cleared only while it still points here.
    if (layout_ && layout_->collectionView_ == this) layout_->collectionView_ = nullptr;
}

std::string CollectionView::className() const { return shortTypeName(typeid(*this)); }

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool) {
    if (!layout) return;
    if (layout_ && layout_->collectionView_ == this) layout_->collectionView_ = nullptr;
    layout_ = std::move(layout);
    layout_->collectionView_ = this;
    layout_->invalidateLayout();
    // Decoration views were made by the old layout's factories, so they are dropped. Cells and
    // supplementary views stay and are placed anew by the next pass, with counts and selection
    // unchanged.
    for (auto& [k, v] : decoration_) v->removeFromSuperview();
    decoration_.clear();
    dirty_ = true;
    setNeedsLayout();
}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& ds) {
    dataSource_ = ds;
    reloadData();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& d) {
    delegate_ = d;
    // The same object also receives the scroll callbacks. Changing it prepares the layout again
    // but does not reload, so counts and selection survive.
    scrollDelegate = d;
    dirty_ = true;
    layout_->invalidateLayout();
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier, IndexPath) {
    bool reused = false;
    auto cell = cells_.take(identifier, reused);
    if (!cell) {
        fnd::LogSink::write("UI", "unable to dequeue a collection cell with identifier \"" + identifier +
                                      "\": register a class or a nib for it first");
        return nullptr;
    }
    // The identifier is stored even on a new cell, because recycleCell() later uses it as the pool
    // key. prepareForReuse() runs only on cells that have been shown before, not on ones just
    // created.
    cell->reuseIdentifier_ = identifier;
    if (reused) cell->prepareForReuse();
    return cell;
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(const std::string& kind,
                                                                                         const std::string& identifier,
                                                                                         IndexPath) {
    bool reused = false;
    auto view = supplementaries_.take(kind + "/" + identifier, reused);
    if (!view) {
        fnd::LogSink::write("UI", "no supplementary view of kind \"" + kind + "\" is registered as \"" + identifier + "\"");
        return nullptr;
    }
    // The full pool key is stored, not the bare identifier: kind "header" with identifier "title"
    // gives "header/title". The code that returns the view passes this string to the pool as it
    // is.
    view->reuseIdentifier_ = kind + "/" + identifier;
    if (reused) view->prepareForReuse();
    return view;
}

void CollectionView::loadCounts() {
    counts_.clear();
    auto ds = dataSource();
    // Without a data source the counts stay empty, which reads as no sections at all.
    if (!ds) return;
    counts_ = visible_cells::counts(ds->numberOfSections(*this), [&](int s) { return ds->numberOfItems(*this, s); });
}

void CollectionView::ensureLoaded() {
    // Any one of the three flags is enough. relayout() lowers them before it calls out to the
    // layout or to placement, so a query made from those callbacks does not start a second pass.
    if (needsReload_ || dirty_ || layout_->isInvalid()) relayout();
}

int CollectionView::numberOfSections() {
    if (needsReload_) {
        // Lowered before the counts are read, so a data source that asks for the number of
        // sections while answering does not recurse. It sees zero sections then, as loadCounts()
        // has just emptied the list.
        needsReload_ = false;
        loadCounts();
    }
    return static_cast<int>(counts_.size());
}

int CollectionView::numberOfItems(int section) {
    numberOfSections();
    if (section < 0 || section >= static_cast<int>(counts_.size())) return 0;
    return counts_[static_cast<std::size_t>(section)];
}

bool CollectionView::validIndexPath(IndexPath p) const {
    // Judged by the counts last loaded, not by asking the data source. With counts of 3 and 0,
    // section 0 item 2 is valid, while section 0 item 3 and section 1 item 0 are not.
    return p.section >= 0 && p.section < static_cast<int>(counts_.size()) && p.item >= 0 &&
           p.item < counts_[static_cast<std::size_t>(p.section)];
}

void CollectionView::recycleCell(const IndexPath& p, const std::shared_ptr<CollectionViewCell>& c) {
    // The delegate is told while the cell is still in the view and not yet in the pool, so it can
    // read the cell's content before someone else reuses it.
    if (auto d = delegate()) d->didEndDisplayingCell(*this, *c, p);
    c->removeFromSuperview();
    cells_.put(c->reuseIdentifier(), c);
}

void CollectionView::reloadData() {
    // The map is moved out first because recycleCell() calls the delegate, which may query or
    // change visible_ while this loop runs.
    auto old = std::move(visible_);
    visible_.clear();
    for (auto& [p, c] : old) recycleCell(p, c);
    for (auto& [k, v] : supplementary_) {
        v->removeFromSuperview();
        supplementaries_.put(v->reuseIdentifier(), v);
    }
    supplementary_.clear();
    selected_.clear();
    // The counts are not read here but by the next numberOfSections(), so several reloads in a row
    // ask the data source once. The selection is already gone by then.
    needsReload_ = true;
    dirty_ = true;
    layout_->clearMeasuredSizes();
    layout_->invalidateLayout();
    setNeedsLayout();
}

Changeset& CollectionView::pending() {
    if (!pending_) pending_.emplace();
    return *pending_;
}

void CollectionView::afterChange() {
    // Inside a batch the edit stays in the changeset until the outermost batch ends. Outside one
    // it is applied at once.
    if (updateDepth_ > 0) return;
    auto c = std::move(*pending_);
    // Emptied before applying, so an edit made from a callback during the update starts a
    // changeset of its own.
    pending_.reset();
    applyChangeset(c);
}

void CollectionView::reloadSections(const std::vector<int>& s) {
    auto& p = pending();
    p.updatedSections.insert(p.updatedSections.end(), s.begin(), s.end());
    afterChange();
}
void CollectionView::reloadItems(const std::vector<IndexPath>& i) {
    auto& p = pending();
    p.updatedItems.insert(p.updatedItems.end(), i.begin(), i.end());
    afterChange();
}
void CollectionView::insertSections(const std::vector<int>& s) {
    auto& p = pending();
    p.insertedSections.insert(p.insertedSections.end(), s.begin(), s.end());
    afterChange();
}
void CollectionView::deleteSections(const std::vector<int>& s) {
    auto& p = pending();
    p.deletedSections.insert(p.deletedSections.end(), s.begin(), s.end());
    afterChange();
}
void CollectionView::moveSection(int from, int to) {
    pending().movedSections.emplace_back(from, to);
    afterChange();
}
// Outside a batch the data source must already hold the new items when this is called, since the
// counts are read again and checked at once. With 3 items before, one insertion goes with a count
// of 4.
void CollectionView::insertItems(const std::vector<IndexPath>& i) {
    auto& p = pending();
    p.insertedItems.insert(p.insertedItems.end(), i.begin(), i.end());
    afterChange();
}
void CollectionView::deleteItems(const std::vector<IndexPath>& i) {
    auto& p = pending();
    p.deletedItems.insert(p.deletedItems.end(), i.begin(), i.end());
    afterChange();
}
void CollectionView::moveItem(IndexPath from, IndexPath to) {
    pending().movedItems.emplace_back(from, to);
    afterChange();
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    // The outermost call creates the changeset even if no edit follows, so an empty batch still
    // reads the counts again and lays out. Nested calls raise the depth to 2 and back to 1, and
    // only the return to 0 applies everything together.
    if (updateDepth_++ == 0) pending();
    if (updates) updates();
    if (--updateDepth_ == 0 && pending_) afterChange();
    visible_cells::completeBatch(std::move(completion));
}

void CollectionView::applyChangeset(const Changeset& change) {
    // With a reload pending, the old counts are no basis for a check. The change is only recorded,
    // and the reload will show the new state anyway.
    if (needsReload_) {
        lastChangeset_ = change;
        ++batchCount_;
        return;
    }
    // Copied before loadCounts() overwrites them: the check and both carry steps need the counts
    // from before the change.
    auto oldCounts = counts_;
    loadCounts();
    std::string problem = ChangesetMapping::validate(change, oldCounts, counts_);
    if (!problem.empty()) {
        fnd::LogSink::write("UI", "invalid collection update, reloading all items instead: " + problem);
        // A rejected change costs the selection, and neither lastChangeset_ nor batchCount_ takes
        // note of it.
        reloadData();
        return;
    }
    lastChangeset_ = change;
    ++batchCount_;
    // Cells and selection are keyed by index path, so they have to be carried to their new paths
    // before anything is placed. If an item is inserted at 0, the one selected at 2 is now at 3,
    // and the old key would mark its neighbour.
    visible_cells::carryThrough(visible_, change, oldCounts,
                                [this](const IndexPath& p, const std::shared_ptr<CollectionViewCell>& c) { recycleCell(p, c); });
    selected_ = visible_cells::carrySelection(selected_, change, oldCounts);
    // Supplementary views are not carried over. They return to the pool, and placement asks the
    // data source for each one again.
    for (auto& [k, v] : supplementary_) {
        v->removeFromSuperview();
        supplementaries_.put(v->reuseIdentifier(), v);
    }
    supplementary_.clear();
    // Measured sizes are stored by index path too, and after the change a path may stand for
    // another item.
    layout_->clearMeasuredSizes();
    layout_->invalidateLayout();
    relayout();
}

Rect CollectionView::visibleRect() const {
    Rect b = bounds();
    // A view without a size uses a rect reaching from -1e12 to 1e12 in both directions, so the
    // layout is asked for every element instead of none.
    if (b.width() <= 0 || b.height() <= 0) return {-1e12, -1e12, 2e12, 2e12};
    return b;
}

void CollectionView::relayout() {
    dirty_ = false;
    // The counts have to be loaded before prepare(), as the layout works from the number of
    // sections and items. This call reads them only when a reload is pending.
    numberOfSections();
    if (layout_->isInvalid()) {
        // Lowered before prepare() so that a query the layout makes on this view does not find it
        // invalid and call relayout() again.
        layout_->invalid_ = false;
        layout_->prepare();
    }
    // The size is known only after prepare(), and it is set before placement so that the visible
    // rect is taken from bounds that match the new content.
    setContentSize(layout_->collectionViewContentSize());
    updateVisible();
}

void CollectionView::updateVisible() {
    // Items measured anew move the items after them: prepare and place again
    // (a few rounds at most, as each only measures items not measured before).
    for (int round = 0; round < 4 && placeVisible(); ++round) {
        // The layout is prepared here directly, with its flag lowered first as in relayout(), so
        // that this loop and not a nested pass places the views again.
        layout_->invalid_ = false;
        layout_->prepare();
        setContentSize(layout_->collectionViewContentSize());
    }
}

// Brings cells, supplementary views and decoration views in line with the attributes the layout
// gives for the visible rect. Returns true when a view measured a size other than the one the
// layout had assumed, which makes the frames after it out of date.
bool CollectionView::placeVisible() {
    auto ds = dataSource();
    auto d = delegate();
    auto attributes = layout_->layoutAttributesForElements(visibleRect());
    std::map<IndexPath, CollectionViewLayoutAttributes> cells;
    std::map<std::pair<std::string, IndexPath>, CollectionViewLayoutAttributes> supp, deco;
    for (auto& a : attributes) {
        if (a.category == CollectionElementCategory::cell) {
            // Attributes for paths beyond the loaded counts are dropped, so that the data source
            // is not asked for items it does not have.
            if (validIndexPath(a.indexPath)) cells[a.indexPath] = a;
        } else if (a.category == CollectionElementCategory::supplementaryView) {
            supp[{a.representedElementKind, a.indexPath}] = a;
        } else {
            deco[{a.representedElementKind, a.indexPath}] = a;
        }
    }
    bool remeasured = visible_cells::show(
        *this, visible_, selected_, cells, [&](const IndexPath& p) { return ds ? ds->cellForItem(*this, p) : nullptr; },
        [&](const IndexPath& p, CollectionViewCell& cell, bool fresh) {
            const auto& a = cells.at(p);
            bool measured = false;
            // An item is measured when its cell is fresh or no size is stored for it. Later rounds
            // find the stored size and skip it, which lets the rounds come to an end.
            if (auto priorities = layout_->selfSizingPriorities(p); priorities && (fresh || !layout_->measuredSize(p))) {
                auto fitted =
                    layout_engine::fittingSize(*cell.contentView(), a.frame.size, priorities->first, priorities->second);
                if (fitted && fitted->width > 0 && fitted->height > 0) {
                    layout_->setMeasuredSize(p, *fitted);
                    // A frame of 100 by 44 whose content fits 100 by 60 stores the new size and
                    // asks for another round. A fit equal to the frame is stored as well but asks
                    // for nothing.
                    if (*fitted != a.frame.size) measured = true;
                }
            }
            cell.applyLayoutAttributes(a);
            return measured;
        },
        [this](const IndexPath& p, const std::shared_ptr<CollectionViewCell>& c) { recycleCell(p, c); },
        [&](const IndexPath& p, CollectionViewCell& cell) {
            if (d) d->willDisplayCell(*this, cell, p);
        });
    // Views no longer wanted go back to the pool before new ones are requested below, so the data
    // source can dequeue them in the same pass.
    for (auto it = supplementary_.begin(); it != supplementary_.end();) {
        if (!supp.count(it->first)) {
            it->second->removeFromSuperview();
            supplementaries_.put(it->second->reuseIdentifier(), it->second);
            it = supplementary_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, a] : supp) {
        auto& slot = supplementary_[key];
        const bool fresh = !slot;
        if (!slot && ds) slot = ds->viewForSupplementaryElement(*this, key.first, key.second);
        if (!slot) {
            // The subscript above created an empty slot. It is removed when no view came, so
            // supplementary_ holds no null views and the next pass asks again.
            supplementary_.erase(key);
            continue;
        }
        if (layout_->isSelfSizingSupplementary(key.first, key.second) &&
            (fresh || !layout_->measuredSupplementarySize(key.first, key.second))) {
            auto fitted =
                layout_engine::fittingSize(*slot, a.frame.size, LayoutPriority::required, LayoutPriority::fittingSizeLevel);
            if (fitted && fitted->height > 0) {
                // Only the height is taken from the fit; the width stays the layout's. A frame of
                // 320 by 40 with a fit of 310 by 52 is stored as 320 by 52.
                const Size measured{a.frame.width(), fitted->height};
                layout_->setMeasuredSupplementarySize(key.first, key.second, measured);
                if (measured != a.frame.size) remeasured = true;
            }
        }
        slot->applyLayoutAttributes(a);
        // Views already in place are not added again, which would disturb their order among the
        // subviews.
        if (!slot->superview()) addSubview(slot);
    }
    for (auto it = decoration_.begin(); it != decoration_.end();) {
        if (!deco.count(it->first)) {
            // Decoration views have no pool: one that leaves the rect is let go, and its factory
            // makes a new one when it returns.
            it->second->removeFromSuperview();
            it = decoration_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, a] : deco) {
        auto& slot = decoration_[key];
        if (!slot) {
            auto f = layout_->decorationFactories().find(key.first);
            if (f != layout_->decorationFactories().end()) slot = f->second();
        }
        if (!slot) {
            decoration_.erase(key);
            continue;
        }
        slot->applyLayoutAttributes(a);
        // Index 0 puts the decoration behind the cells and the other subviews.
        if (!slot->superview()) insertSubview(slot, 0);
    }
    return remeasured;
}

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    relayout();
}

void CollectionView::setFrame(Rect frame) {
    // Worked out before ScrollView::setFrame(), after which the old size could no longer be
    // compared.
    bool resized =
        frame.size != this->frame().size && layout_->shouldInvalidateLayoutForBoundsChange({bounds().origin, frame.size});
    const bool widthChanged = frame.width() != this->frame().width();
    ScrollView::setFrame(frame);
    if (resized) {
        // Fitted heights depend on the width. Going from 320 by 480 to 320 by 600 keeps them,
        // while going to 375 by 480 measures again.
        if (widthChanged) layout_->clearMeasuredSizes();
        layout_->invalidateLayout();
        dirty_ = true;
        setNeedsLayout();
    }
}

void CollectionView::contentOffsetWillChange(Rect newBounds) {
    // Only noted here, because the offset has not changed yet; didScroll() acts on it once the new
    // bounds are in force.
    if (layout_->shouldInvalidateLayoutForBoundsChange(newBounds)) scrollInvalidatesLayout_ = true;
}

void CollectionView::didScroll() {
    ScrollView::didScroll();
    if (scrollInvalidatesLayout_) {
        scrollInvalidatesLayout_ = false;
        layout_->invalidateLayout();
        if (!needsReload_) relayout();
    } else if (!needsReload_ && !layout_->isInvalid()) {
        updateVisible();
    }
    // Sent last, so subscribers that look at the visible cells find those for the new offset.
    didScroll_.accept(contentOffset());
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() {
    ensureLoaded();
    return visible_cells::cells(visible_);
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
    ensureLoaded();
    return visible_cells::paths(visible_);
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(IndexPath p) {
    ensureLoaded();
    return visible_cells::at(visible_, p);
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& c) {
    ensureLoaded();
    return visible_cells::pathOf(visible_, c);
}

std::optional<IndexPath> CollectionView::indexPathForItem(Point point) {
    ensureLoaded();
    // The layout is asked with a 2 by 2 rect around the point, as it takes a rect and not a point:
    // (50, 20) asks from (49, 19) to (51, 21). The exact test then drops neighbours that only
    // touch that rect.
    for (auto& a : layout_->layoutAttributesForElements({point.x - 1, point.y - 1, 2, 2}))
        if (a.category == CollectionElementCategory::cell && a.frame.contains(point)) return a.indexPath;
    return std::nullopt;
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryView(const std::string& kind, IndexPath p) {
    ensureLoaded();
    auto it = supplementary_.find({kind, p});
    return it == supplementary_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CollectionReusableView>> CollectionView::visibleDecorationViews() {
    ensureLoaded();
    std::vector<std::shared_ptr<CollectionReusableView>> out;
    for (auto& [k, v] : decoration_) out.push_back(v);
    return out;
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(IndexPath p) {
    ensureLoaded();
    return layout_->layoutAttributesForItem(p);
}

void CollectionView::scrollToItem(IndexPath p, bool animated) {
    auto a = layoutAttributesForItem(p);
    if (!a) return;
    scrollRectToVisible(a->frame, animated);
}

// Selects from code: neither the delegate nor the selection streams hear of it, unlike tapItem().
// No path clears the whole selection. In single selection the old one is cleared before the new
// path is checked, so an invalid path leaves nothing selected.
void CollectionView::selectItem(std::optional<IndexPath> p, bool) {
    ensureLoaded();
    if (!p || !allowsMultipleSelection) {
        for (auto& s : selected_)
            if (auto c = cellForItem(s)) c->setSelected(false);
        selected_.clear();
    }
    if (!p || !validIndexPath(*p)) return;
    selected_.insert(*p);
    if (auto c = cellForItem(*p)) c->setSelected(true);
}

void CollectionView::deselectItem(IndexPath p, bool) {
    if (!selected_.erase(p)) return;
    if (auto c = cellForItem(p)) c->setSelected(false);
}

bool CollectionView::tapItem(IndexPath p) {
    ensureLoaded();
    if (!allowsSelection || !isUserInteractionEnabled() || !isEffectivelyVisible() || !validIndexPath(p)) return false;
    // Held for the whole call, because a delegate or subscriber may release the last other
    // reference to this view.
    auto self = shared_from_this();
    auto d = delegate();
    // In multiple selection a second tap takes the item out again, without asking
    // shouldSelectItem().
    if (allowsMultipleSelection && selected_.count(p)) {
        deselectItem(p, false);
        if (d) d->didDeselectItem(*this, p);
        itemDeselected_.accept(p);
        return true;
    }
    // Asked before anything is deselected, so a refused tap leaves the old selection as it was.
    if (d && !d->shouldSelectItem(*this, p)) return false;
    if (!allowsMultipleSelection)
        for (auto old : std::set<IndexPath>(selected_)) {
            if (old == p) continue;
            deselectItem(old, false);
            if (d) d->didDeselectItem(*this, old);
            itemDeselected_.accept(old);
        }
    selectItem(p, false);
    if (d) d->didSelectItem(*this, p);
    itemSelected_.accept(p);
    return true;
}

std::any CollectionView::modelAnyAt(IndexPath p) const { return visible_cells::modelAt(dataSource_, p); }

// -- Drag and drop --

std::shared_ptr<DragSession> CollectionView::beginDrag(IndexPath p) {
    ensureLoaded();
    auto drag = dragDelegate.lock();
    // One drag at a time: while a session is active, another cannot start.
    if (!dragInteractionEnabled || !drag || !validIndexPath(p) || hasActiveDrag()) return nullptr;
    auto session = std::shared_ptr<DragSession>(new DragSession());
    // View and source are filled in before the delegate is called, since it receives the session
    // and may read them. The view has to be owned by a shared pointer.
    session->view_ = std::static_pointer_cast<CollectionView>(shared_from_this());
    session->source_ = p;
    session->items_ = drag->itemsForBeginning(*this, *session, p);
    if (session->items_.empty()) return nullptr;
    session->preview_ = drag->dragPreviewParameters(*this, p);
    drag->dragSessionWillBegin(*this, *session);
    // Stored after dragSessionWillBegin(), so hasActiveDrag() is still false inside that callback.
    activeDrag_ = session;
    return session;
}

DropProposal DragSession::moveTo(Point point) {
    auto view = view_.lock();
    if (!view || !active_) return {};
    // A point over no item is passed on as section -1, which moveToItem() turns into an empty
    // destination.
    return moveToItem(view->indexPathForItem(point).value_or(IndexPath{-1, -1}));
}

DropProposal DragSession::moveToItem(IndexPath destination) {
    auto view = view_.lock();
    if (!view || !active_) return {};
    destination_ = destination.section >= 0 ? std::optional<IndexPath>(destination) : std::nullopt;
    auto drop = view->dropDelegate.lock();
    // The proposal is kept, because drop() decides by the last one and does not ask again.
    if (!drop || !drop->canHandle(*view, *this)) proposal_ = {DropOperation::forbidden, DropIntent::unspecified};
    else proposal_ = drop->dropSessionDidUpdate(*view, *this, destination_);
    return proposal_;
}

bool DragSession::drop() {
    auto view = view_.lock();
    if (!view || !active_) return false;
    auto drop = view->dropDelegate.lock();
    bool performed = false;
    if (drop && (proposal_.operation == DropOperation::copy || proposal_.operation == DropOperation::move)) {
        DropCoordinator coordinator;
        // All items of the drag carry the same source path, that of the item pressed at the start.
        for (auto& item : items_) coordinator.items.push_back({item, source_});
        coordinator.destinationIndexPath = destination_;
        coordinator.proposal = proposal_;
        drop->performDrop(*view, coordinator);
        performed = true;
    }
    // Runs whether or not a drop was performed, so a false result can also mean that the session
    // has just ended.
    finish();
    return performed;
}

void DragSession::cancel() { finish(); }

void DragSession::finish() {
    if (!active_) return;
    // Lowered before the delegates are told, so a cancel() or drop() from their callbacks returns
    // at once and the end is reported once.
    active_ = false;
    auto view = view_.lock();
    if (!view) return;
    auto keep = view->activeDrag_; // this session may be its last owner
    if (auto drop = view->dropDelegate.lock()) drop->dropSessionDidEnd(*view, *this);
    if (auto drag = view->dragDelegate.lock()) drag->dragSessionDidEnd(*view, *this);
    // By now a delegate may have begun another drag, as this session no longer counted as active.
    // Only its own entry is removed.
    if (view->activeDrag_.get() == this) view->activeDrag_.reset();
}

} // namespace ui
