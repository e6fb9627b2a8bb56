#pragma once
// A table data source fed by a stream of section lists: each emission
// replaces the whole list and reloads the table. Cells come from the cell
// factory; titles, editing and moving answers from optional functions.
#include <functional>
#include <memory>

#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/SectionedDataSource.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {

template <class Section>
class TableViewSectionedReloadDataSource : public TableViewDataSource, public SectionedDataSource<Section> {
public:
    using Item = typename Section::ItemType;
    using Self = TableViewSectionedReloadDataSource;
    using ConfigureCell = std::function<std::shared_ptr<TableViewCell>(Self&, TableView&, IndexPath, const Item&)>;
    using TitleFor = std::function<std::optional<std::string>(Self&, int section)>;
    using CanAt = std::function<bool(Self&, IndexPath)>;
    using Moved = std::function<void(Self&, IndexPath from, IndexPath to)>;

    explicit TableViewSectionedReloadDataSource(ConfigureCell configureCell) : configureCell(std::move(configureCell)) {}

    ConfigureCell configureCell;
    TitleFor titleForHeaderInSection, titleForFooterInSection;
    CanAt canEditRowAtIndexPath, canMoveRowAtIndexPath;
    // Told once a row the person dragged has moved in the sections.
    Moved rowMoved;

    // One emission of the stream.
    virtual void apply(TableView& tableView, std::vector<Section> sections) {
        this->setSections(std::move(sections));
        tableView.reloadData();
    }

    int numberOfSections(TableView&) override { return static_cast<int>(this->sections_.size()); }
    int numberOfRows(TableView&, int section) override {
        if (section < 0 || section >= static_cast<int>(this->sections_.size())) return 0;
        return static_cast<int>(this->sections_[static_cast<std::size_t>(section)].items.size());
    }
    std::shared_ptr<TableViewCell> cellForRow(TableView& tv, IndexPath p) override {
        if (!this->contains(p) || !configureCell) return nullptr;
        return configureCell(*this, tv, p, (*this)[p]);
    }
    std::optional<std::string> titleForHeader(TableView&, int s) override {
        return titleForHeaderInSection ? titleForHeaderInSection(*this, s) : std::nullopt;
    }
    std::optional<std::string> titleForFooter(TableView&, int s) override {
        return titleForFooterInSection ? titleForFooterInSection(*this, s) : std::nullopt;
    }
    bool canEditRow(TableView&, IndexPath p) override { return canEditRowAtIndexPath ? canEditRowAtIndexPath(*this, p) : false; }
    bool canMoveRow(TableView&, IndexPath p) override { return canMoveRowAtIndexPath ? canMoveRowAtIndexPath(*this, p) : false; }
    void moveRow(TableView&, IndexPath from, IndexPath to) override {
        this->moveItem(from, to);
        if (rowMoved) rowMoved(*this, from, to);
    }
};

// Binds a stream of sections to a table through a data source (kept alive by
// the subscription); the table is held weakly. Values apply on the main queue.
template <class DataSource, class Section>
rx::Disposable bindSections(const rx::Observable<std::vector<Section>>& sections, const std::shared_ptr<TableView>& tableView,
                            const std::shared_ptr<DataSource>& dataSource) {
    tableView->setDataSource(dataSource);
    return sections.bind(rx::Binder<std::vector<Section>>(
        tableView, [dataSource](TableView& tv, const std::vector<Section>& value) { dataSource->apply(tv, value); }));
}

} // namespace ui
