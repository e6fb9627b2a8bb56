/*
 * Joins a data source, a layout and two reuse pools in one scrolling view, with delegates that
 * watch or steer it. Classes and nibs are registered first, and the data source then dequeues them
 * when asked for a cell or supplementary view. Queries, edits and scrolling share the counts, the
 * placed views and the selection, which a layout pass brings up to date. A person's actions enter
 * through tapItem() and beginDrag(), which report to the delegates. The view holds the data source
 * and delegates weakly, so someone else has to keep them alive.
 */
#pragma once
// A collection view: items in sections placed by a layout, cells and
// supplementary views registered and reused by identifier, decoration views
// from the layout, selection, reloads and checked batch updates as the table
// view has them, and drag and drop driven through beginDrag / DragSession.
// A collection with no size yet shows every element.
#include <map>
#include <set>

#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Changeset.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/DragDrop.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/ReusePool.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SectionedViewDataSource.hpp"

namespace ui {

class CollectionView;

class UI_EXPORT CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView&, int section) = 0;
    // Called while views are being placed. The cell should come from a dequeue call, which sets
    // the identifier under which the view later returns it to the pool.
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView&, IndexPath) = 0;
    // Null means no view for this element. The answer is not remembered, so the question comes
    // again at the next placement.
    virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElement(CollectionView&, const std::string& kind,
                                                                                IndexPath) {
        (void)kind;
        return nullptr;
    }
    virtual bool canMoveItem(CollectionView&, IndexPath) { return false; }
    virtual void moveItem(CollectionView&, IndexPath from, IndexPath to) {
        (void)from;
        (void)to;
    }
};

// Being a scroll delegate too, one object passed to setDelegate() receives both groups of
// callbacks.
class UI_EXPORT CollectionViewDelegate : public ScrollViewDelegate {
public:
    // Asked for taps only, not for selectItem(). False leaves the current selection untouched.
    virtual bool shouldSelectItem(CollectionView&, IndexPath) { return true; }
    virtual void didSelectItem(CollectionView&, IndexPath) {}
    virtual void didDeselectItem(CollectionView&, IndexPath) {}
    virtual void willDisplayCell(CollectionView&, CollectionViewCell&, IndexPath) {}
    // Called before the cell leaves its superview, for scrolling as well as for reloads.
    virtual void didEndDisplayingCell(CollectionView&, CollectionViewCell&, IndexPath) {}
    // A long press on an item: the menu shown beside it; none for no menu.
    virtual std::optional<Menu> contextMenuConfigurationForItem(CollectionView&, IndexPath) { return std::nullopt; }
};

class DragSession;

// Within beginDrag() the calls come in the order items, preview, will begin. dragSessionDidEnd()
// follows once, after a drop or a cancellation, provided the view still exists.
class UI_EXPORT CollectionViewDragDelegate {
public:
    virtual ~CollectionViewDragDelegate() = default;
    // No items: the drag does not start.
    virtual std::vector<DragItem> itemsForBeginning(CollectionView&, DragSession&, IndexPath) = 0;
    virtual std::optional<DragPreviewParameters> dragPreviewParameters(CollectionView&, IndexPath) { return std::nullopt; }
    virtual void dragSessionWillBegin(CollectionView&, DragSession&) {}
    virtual void dragSessionDidEnd(CollectionView&, DragSession&) {}
};

class UI_EXPORT CollectionViewDropDelegate {
public:
    virtual ~CollectionViewDropDelegate() = default;
    // Asked again at each move of the drag. False makes the proposal forbidden, and
    // dropSessionDidUpdate() is then not called.
    virtual bool canHandle(CollectionView&, DragSession&) { return true; }
    // The destination is empty when the finger is over no item. The answer stays in force until
    // the next move, and drop() acts on it.
    virtual DropProposal dropSessionDidUpdate(CollectionView&, DragSession&, std::optional<IndexPath> destination) {
        (void)destination;
        return {DropOperation::move, DropIntent::insertAtDestinationIndexPath};
    }
    // Called only when the last proposal copies or moves, and before either delegate hears that
    // the session has ended.
    virtual void performDrop(CollectionView&, DropCoordinator&) = 0;
    virtual void dropSessionDidEnd(CollectionView&, DragSession&) {}
};

// One drag from a person's long press on an item to its drop or cancellation.
class UI_EXPORT DragSession {
public:
    const std::vector<DragItem>& items() const { return items_; }
    std::optional<IndexPath> sourceIndexPath() const { return source_; }
    const std::optional<DragPreviewParameters>& previewParameters() const { return preview_; }
    std::any localContext;
    // The finger over a point of the content: asks the drop delegate for a proposal.
    DropProposal moveTo(Point contentPoint);
    // For callers that know the item and not a point. A negative section stands for no
    // destination.
    DropProposal moveToItem(IndexPath destination);
    const DropProposal& currentProposal() const { return proposal_; }
    // Lifts the finger: performs the drop when the proposal copies or moves.
    bool drop();
    // Ends the session without performDrop(); both delegates are still told of the end.
    void cancel();
    bool isActive() const { return active_; }

private:
    friend class CollectionView;
    // Weak, because the view owns the active session through activeDrag_ and a strong pointer back
    // would keep both alive. Once the view is gone, moves give an empty proposal and drop() gives
    // false.
    std::weak_ptr<CollectionView> view_;
    std::vector<DragItem> items_;
    std::optional<IndexPath> source_, destination_;
    std::optional<DragPreviewParameters> preview_;
    DropProposal proposal_;
    // Goes from true to false once. After that, moves, drops and cancellations do nothing.
    bool active_ = true;
    void finish();
};

class UI_EXPORT CollectionView : public ScrollView {
public:
    explicit CollectionView(std::shared_ptr<CollectionViewLayout> layout);
    CollectionView(Rect frame, std::shared_ptr<CollectionViewLayout> layout);
    ~CollectionView() override;
    std::string className() const override;

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated = false);
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& ds);
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& d);
    std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
    std::weak_ptr<CollectionViewDragDelegate> dragDelegate;
    std::weak_ptr<CollectionViewDropDelegate> dropDelegate;
    bool dragInteractionEnabled = false;

    template <class Cell>
    void registerClass(const std::string& identifier) {
        cells_.registerClass<Cell>(identifier);
    }
    void registerNib(const std::string& nib, const std::string& identifier) { cells_.registerNib(nib, identifier); }
    // Kind and identifier are joined with a slash, just as dequeuing joins them, so one identifier
    // can serve several kinds without a clash.
    template <class V>
    void registerSupplementaryClass(const std::string& kind, const std::string& identifier) {
        supplementaries_.registerClass<V>(kind + "/" + identifier);
    }
    // The nib's root view must be a reusable view.
    void registerSupplementaryNib(const std::string& kind, const std::string& nibName, const std::string& identifier) {
        supplementaries_.registerNib(nibName, kind + "/" + identifier);
    }
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, IndexPath p);
    // Null in two cases: nothing is registered under the identifier, or the cell is not a Cell.
    template <class Cell>
    std::shared_ptr<Cell> dequeue(const std::string& identifier, IndexPath p) {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(identifier, p));
    }
    std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                             const std::string& identifier, IndexPath p);

    // Answers from the counts kept here and reads the data source only when a reload is pending.
    // Items added to the data source stay unseen until a reload or an edit is made.
    int numberOfSections();
    int numberOfItems(int section);
    void reloadData();
    void reloadSections(const std::vector<int>& sections);
    void reloadItems(const std::vector<IndexPath>& items);
    void insertSections(const std::vector<int>& sections);
    void deleteSections(const std::vector<int>& sections);
    void moveSection(int from, int to);
    void insertItems(const std::vector<IndexPath>& items);
    void deleteItems(const std::vector<IndexPath>& items);
    void moveItem(IndexPath from, IndexPath to);
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});
    // The last change accepted; one that failed the check and became a reload is not kept here.
    const Changeset& lastChangeset() const { return lastChangeset_; }
    // Also counts single edits made outside a batch, since they are applied by the same path.
    int batchUpdateCount() const { return batchCount_; }

    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleItems();
    std::shared_ptr<CollectionViewCell> cellForItem(IndexPath p);
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell& c);
    std::optional<IndexPath> indexPathForItem(Point contentPoint);
    std::shared_ptr<CollectionReusableView> supplementaryView(const std::string& kind, IndexPath p);
    std::vector<std::shared_ptr<CollectionReusableView>> visibleDecorationViews();
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(IndexPath p);
    void scrollToItem(IndexPath p, bool animated);

    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    void selectItem(std::optional<IndexPath> p, bool animated);
    void deselectItem(IndexPath p, bool animated);
    // In index path order, not in the order of selection, as the set is sorted.
    std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }
    bool tapItem(IndexPath p);

    // A person's long press on an item: the drag delegate's items start a
    // session (none when drags are off or the delegate gives no items).
    std::shared_ptr<DragSession> beginDrag(IndexPath p);
    // The pointer alone is not enough: while a session is ending it is still stored but no longer
    // active.
    bool hasActiveDrag() const { return activeDrag_ && activeDrag_->isActive(); }

    rx::Observable<IndexPath> itemSelected() const { return itemSelected_.asObservable(); }
    rx::Observable<IndexPath> itemDeselected() const { return itemDeselected_.asObservable(); }
    rx::Observable<Point> didScrollStream() const { return didScroll_.asObservable(); }
    template <class T>
    rx::Observable<T> modelSelected() const {
        // Weak, as the stream may be held by something the view itself owns, and a strong pointer
        // would then keep the view alive. The view must already be owned by a shared pointer when
        // this is called.
        std::weak_ptr<const CollectionView> weak = std::static_pointer_cast<const CollectionView>(shared_from_this());
        // The model is looked up when the tap is reported, not when subscribing. Models of another
        // type are left out, as is the empty value from a view that is gone. The type has to match
        // exactly: a stored pointer to a derived class does not pass for a pointer to its base.
        return itemSelected()
            .map([weak](const IndexPath& p) {
                auto self = weak.lock();
                return self ? self->modelAnyAt(p) : std::any{};
            })
            .filter([](const std::any& a) { return std::any_cast<T>(&a) != nullptr; })
            .map([](const std::any& a) { return std::any_cast<T>(a); });
    }
    std::any modelAnyAt(IndexPath p) const;

    void layoutSubviews() override;
    void setFrame(Rect frame) override;

protected:
    void contentOffsetWillChange(Rect newBounds) override;
    void didScroll() override;

private:
    friend class DragSession;
    void ensureLoaded();
    void relayout();
    void loadCounts();
    void updateVisible();
    bool placeVisible();
    Rect visibleRect() const;
    void recycleCell(const IndexPath& p, const std::shared_ptr<CollectionViewCell>& c);
    void applyChangeset(const Changeset& c);
    Changeset& pending();
    void afterChange();
    bool validIndexPath(IndexPath p) const;

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    ReusePool<CollectionViewCell> cells_;
    ReusePool<CollectionReusableView> supplementaries_;
    // Items in each section as last read: 3, 0, 5 means three sections, the second of them empty.
    // Paths are checked against this list.
    std::vector<int> counts_;
    // Only cells now placed. The keys are paths, so a change to the items has to carry them over
    // before the next placement.
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
    std::map<std::pair<std::string, IndexPath>, std::shared_ptr<CollectionReusableView>> supplementary_, decoration_;
    std::set<IndexPath> selected_;
    std::shared_ptr<DragSession> activeDrag_;
    // needsReload_ means the counts themselves must be read again, while dirty_ asks only for a
    // new layout pass. Both start true, so the first query or layout loads everything.
    bool needsReload_ = true, dirty_ = true;
    // The layout asked to be invalidated by the scroll under way.
    bool scrollInvalidatesLayout_ = false;
    // How many performBatchUpdates() calls are open; edits are applied only at 0.
    int updateDepth_ = 0;
    // Holds a value from the first edit, or the start of a batch, until the change is applied.
    std::optional<Changeset> pending_;
    Changeset lastChangeset_;
    int batchCount_ = 0;
    // Fed by tapItem() alone, after the delegate has been told.
    rx::PublishRelay<IndexPath> itemSelected_, itemDeselected_;
    rx::PublishRelay<Point> didScroll_;
};

} // namespace ui
