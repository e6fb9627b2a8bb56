#pragma once
// A table view: sections of rows asked from a weak data source, cells made
// or reused by identifier, heights from the delegate or the defaults, header
// and footer views, selection, editing (delete, move), reloads and batch
// updates checked against the data source's new counts.
//
// Cells exist for the rows inside the visible bounds; a table that has no
// size yet (no layout pass gave it one) shows every row, so screens built
// without frames still have their cells. Accessors that read cells load the
// data first when a reload is pending.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Changeset.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/ReusePool.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SectionedViewDataSource.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {

class TableView;

enum class TableViewStyle { plain, grouped, insetGrouped };
enum class TableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic };
enum class TableViewScrollPosition { none, top, middle, bottom };
enum class TableViewCellEditingStyle { none, deleteStyle, insert };

class UI_EXPORT TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView&, IndexPath indexPath) = 0;
    virtual std::optional<std::string> titleForHeader(TableView&, int section) {
        (void)section;
        return std::nullopt;
    }
    virtual std::optional<std::string> titleForFooter(TableView&, int section) {
        (void)section;
        return std::nullopt;
    }
    virtual bool canEditRow(TableView&, IndexPath) { return true; }
    virtual bool canMoveRow(TableView&, IndexPath) { return false; }
    virtual void commitEditing(TableView&, TableViewCellEditingStyle, IndexPath) {}
    virtual void moveRow(TableView&, IndexPath from, IndexPath to) {
        (void)from;
        (void)to;
    }
};

class UI_EXPORT TableViewDelegate : public ScrollViewDelegate {
public:
    // None: the table's rowHeight (or section header/footer height).
    virtual std::optional<double> heightForRow(TableView&, IndexPath) { return std::nullopt; }
    virtual std::optional<double> heightForHeader(TableView&, int section) {
        (void)section;
        return std::nullopt;
    }
    virtual std::optional<double> heightForFooter(TableView&, int section) {
        (void)section;
        return std::nullopt;
    }
    virtual std::shared_ptr<View> viewForHeader(TableView&, int section) {
        (void)section;
        return nullptr;
    }
    virtual std::shared_ptr<View> viewForFooter(TableView&, int section) {
        (void)section;
        return nullptr;
    }
    // The row to select instead, or none to refuse.
    virtual std::optional<IndexPath> willSelectRow(TableView&, IndexPath p) { return p; }
    virtual void didSelectRow(TableView&, IndexPath) {}
    virtual void didDeselectRow(TableView&, IndexPath) {}
    virtual bool shouldHighlightRow(TableView&, IndexPath) { return true; }
    virtual void willDisplayCell(TableView&, TableViewCell&, IndexPath) {}
    virtual void didEndDisplayingCell(TableView&, TableViewCell&, IndexPath) {}
    virtual TableViewCellEditingStyle editingStyleForRow(TableView&, IndexPath) { return TableViewCellEditingStyle::deleteStyle; }
    virtual bool shouldIndentWhileEditingRow(TableView&, IndexPath) { return true; }
    virtual IndexPath targetIndexPathForMove(TableView&, IndexPath from, IndexPath proposed) {
        (void)from;
        return proposed;
    }
};

class UI_EXPORT TableView : public ScrollView {
public:
    static constexpr double automaticDimension = -1;

    explicit TableView(TableViewStyle style = TableViewStyle::plain);
    TableView(Rect frame, TableViewStyle style);
    ~TableView() override;
    std::string className() const override;
    TableViewStyle style() const { return style_; }

    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    // Also the scroll delegate.
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }

    // -- Registration and reuse --
    template <class Cell>
    void registerClass(const std::string& identifier) {
        cells_.registerClass<Cell>(identifier);
    }
    void registerNib(const std::string& nibName, const std::string& identifier) { cells_.registerNib(nibName, identifier); }
    void registerCellFactory(const std::string& identifier, std::function<std::shared_ptr<TableViewCell>()> f) {
        cells_.registerFactory(identifier, std::move(f));
    }
    template <class V>
    void registerHeaderFooterClass(const std::string& identifier) {
        headerFooters_.registerClass<V>(identifier);
    }
    // The nib's root view must be a header/footer view.
    void registerHeaderFooterNib(const std::string& nibName, const std::string& identifier) {
        headerFooters_.registerNib(nibName, identifier);
    }
    // A waiting cell of that identifier (after prepareForReuse) or a new one;
    // null, with a log line, when nothing is registered under the identifier.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier);
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier, IndexPath) {
        return dequeueReusableCell(identifier);
    }
    template <class Cell>
    std::shared_ptr<Cell> dequeue(const std::string& identifier, IndexPath p) {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(identifier, p));
    }
    std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& identifier);

    // -- Data --
    int numberOfSections();
    int numberOfRows(int section);
    void reloadData();
    void reloadSections(const std::vector<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void reloadRows(const std::vector<IndexPath>& rows, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void insertSections(const std::vector<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void deleteSections(const std::vector<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void moveSection(int from, int to);
    void insertRows(const std::vector<IndexPath>& rows, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void deleteRows(const std::vector<IndexPath>& rows, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void moveRow(IndexPath from, IndexPath to);
    // The changes inside `updates` apply together; the completion runs on the
    // main queue once the (instant) animation ends. A batch the data source's
    // new counts contradict is logged and replaced by a full reload.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});
    void beginUpdates();
    void endUpdates();
    // The last batch applied (for tests of what animated) and how many ran.
    const Changeset& lastChangeset() const { return lastChangeset_; }
    TableViewRowAnimation lastRowAnimation() const { return lastAnimation_; }
    int batchUpdateCount() const { return batchCount_; }
    int reloadCount() const { return reloadCount_; }

    // -- Geometry --
    double rowHeight = 44;
    // The height of a self-sizing row (automaticDimension) until it is shown and measured.
    double estimatedRowHeight = 44;
    double sectionHeaderHeight = 28;
    double sectionFooterHeight = 28;
    double sectionHeaderTopPadding = 0;
    std::shared_ptr<View> tableHeaderView() const { return tableHeader_; }
    void setTableHeaderView(std::shared_ptr<View> v);
    std::shared_ptr<View> tableFooterView() const { return tableFooter_; }
    void setTableFooterView(std::shared_ptr<View> v);
    Rect rectForRow(IndexPath p);
    Rect rectForSection(int section);
    Rect rectForHeader(int section);
    Rect rectForFooter(int section);
    std::optional<IndexPath> indexPathForRow(Point pointInContent);
    void scrollToRow(IndexPath p, TableViewScrollPosition position, bool animated);

    // -- Cells on screen --
    std::vector<std::shared_ptr<TableViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleRows();
    // The cell on screen for that row, or null.
    std::shared_ptr<TableViewCell> cellForRow(IndexPath p);
    // The first row not on screen whose cell, as the data source makes it,
    // matches: what a person would scroll the list to. Each cell asked for
    // goes back to be reused.
    std::optional<IndexPath> firstRowOffScreen(const std::function<bool(const TableViewCell&)>& match);
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell);
    std::shared_ptr<View> headerView(int section);
    std::shared_ptr<View> footerView(int section);

    // -- Selection --
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    bool allowsSelectionDuringEditing = false;
    // Programmatic: the delegate is not told (as on the platform).
    void selectRow(std::optional<IndexPath> p, bool animated, TableViewScrollPosition position = TableViewScrollPosition::none);
    void deselectRow(IndexPath p, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;
    // A person's tap on a row: will select, then (de)selection and did select.
    bool tapRow(IndexPath p);

    // -- Editing --
    bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated = false);
    // A person's delete (swipe or the editing control): asks the data source
    // to commit when the row can be edited.
    bool commitDelete(IndexPath p);
    // A person's drag of a row's reorder control: the delegate may retarget,
    // the data source moves its model, and the table moves the row.
    bool interactiveMove(IndexPath from, IndexPath to);

    // -- Appearance --
    std::optional<Color> separatorColor;
    enum class SeparatorStyle { none, singleLine } separatorStyle = SeparatorStyle::singleLine;
    EdgeInsets separatorInset{0, 15, 0, 0};
    std::shared_ptr<View> backgroundView;
    bool remembersLastFocusedIndexPath = false;

    // -- Streams --
    rx::Observable<IndexPath> itemSelected() const { return itemSelected_.asObservable(); }
    rx::Observable<IndexPath> itemDeselected() const { return itemDeselected_.asObservable(); }
    rx::Observable<IndexPath> itemDeleted() const { return itemDeleted_.asObservable(); }
    rx::Observable<std::pair<IndexPath, IndexPath>> itemMoved() const { return itemMoved_.asObservable(); }
    rx::Observable<Point> didScrollStream() const { return didScroll_.asObservable(); }
    // The data source's model at each selected row (a data source that holds
    // models: SectionedViewDataSource); rows without a model of type T are skipped.
    template <class T>
    rx::Observable<T> modelSelected() const {
        std::weak_ptr<const TableView> weak = std::static_pointer_cast<const TableView>(shared_from_this());
        return itemSelected()
            .map([weak](const IndexPath& p) {
                auto self = weak.lock();
                return self ? self->modelAnyAt(p) : std::any{};
            })
            .filter([](const std::any& a) { return std::any_cast<T>(&a) != nullptr; })
            .map([](const std::any& a) { return std::any_cast<T>(a); });
    }
    std::any modelAnyAt(IndexPath p) const;

    // The side index the data source offers (TableViewSectionIndexSource):
    // its titles down the table's trailing edge over the rows, which make room
    // for it; a tap on one shows its section at the top. Null without one.
    std::shared_ptr<View> sectionIndexView() const { return indexView_; }
    static constexpr double sectionIndexWidth = 22;

    void layoutSubviews() override;
    void setFrame(Rect frame) override;
    std::vector<std::string> stateFlags() const override;

protected:
    void didScroll() override;

private:
    struct SectionGeometry {
        double top = 0, headerHeight = 0, footerHeight = 0;
        std::vector<double> rowTops, rowHeights;
        std::vector<bool> rowAutomatic;
        bool headerAutomatic = false, footerAutomatic = false;
        double bottom = 0;
    };
    // Heights of self-sizing rows, headers and footers measured when they were
    // shown; the others stand at their estimates until then.
    std::map<IndexPath, double> measuredRows_;
    std::map<int, double> measuredHeaders_, measuredFooters_;
    bool placeVisible();
    double headerTop(const SectionGeometry& g, const Rect& visible) const;
    double measure(View& content) const;
    void ensureLoaded();
    void relayout();
    void loadCounts();
    void computeGeometry();
    void updateVisibleCells();
    void loadSectionIndex();
    void placeSectionIndex();
    // The width rows, headers and footers take: the table's, less its side index.
    double rowWidth() const;
    Rect visibleRect() const;
    void recycle(const IndexPath& p, const std::shared_ptr<TableViewCell>& cell);
    void applyChangeset(const Changeset& change);
    Changeset& pending();
    void afterChange();

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    ReusePool<TableViewCell> cells_;
    ReusePool<TableViewHeaderFooterView> headerFooters_;
    std::shared_ptr<View> tableHeader_, tableFooter_;
    std::vector<std::string> indexTitles_;
    std::shared_ptr<View> indexView_;
    std::size_t indexStride_ = 0;
    std::vector<int> counts_;
    std::vector<SectionGeometry> geometry_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    std::map<int, std::shared_ptr<View>> headers_, footers_;
    std::set<IndexPath> selected_;
    bool needsReload_ = true;
    bool geometryDirty_ = true;
    bool editing_ = false;
    bool updatingVisible_ = false;
    int updateDepth_ = 0;
    std::optional<Changeset> pending_;
    Changeset lastChangeset_;
    TableViewRowAnimation lastAnimation_ = TableViewRowAnimation::automatic;
    int batchCount_ = 0, reloadCount_ = 0;
    rx::PublishRelay<IndexPath> itemSelected_, itemDeselected_, itemDeleted_;
    rx::PublishRelay<std::pair<IndexPath, IndexPath>> itemMoved_;
    rx::PublishRelay<Point> didScroll_;
};

} // namespace ui
