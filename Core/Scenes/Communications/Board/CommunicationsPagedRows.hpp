#pragma once
// The rows of the notice board's paged lists (communications, documents), on
// the reactive sectioned source: one section, a row per record in its cell
// (whose menu reports to the screen), or, while there is no record yet, that
// many loading rows. A tap on a record opens it on the screen, which owns
// this source. Include it from .cpp files.
#include <optional>
#include <vector>

#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

template <class Cell, class Item, class Owner, void (Owner::*Open)(const Item&)>
class CommunicationsPagedRows : public ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, std::optional<Item>>>,
                                public ui::TableViewDelegate {
public:
    using Section = ui::SectionModel<int, std::optional<Item>>;
    using Base = ui::TableViewSectionedReloadDataSource<Section>;

    CommunicationsPagedRows(Owner& owner, int placeholders)
        : Base([&owner](Base&, ui::TableView& table, ui::IndexPath path,
                        const std::optional<Item>& item) -> std::shared_ptr<ui::TableViewCell> {
              if (!item) return dequeueReusableCell<LoadingCell>(table);
              auto cell = table.template dequeue<Cell>(Cell::typeName, path);
              if (!cell) return cell;
              cell->configure(*item);
              cell->delegate = &owner;
              return cell;
          }),
          owner_(owner),
          placeholders_(placeholders) {
        this->setSections(sections({}));
    }

    // The records so far: the table reloads. An empty list shows the
    // placeholders only while it loads.
    void show(ui::TableView& table, const std::vector<Item>& items, bool loading = true) {
        this->apply(table, sections(items, loading));
    }

    void didSelectRow(ui::TableView&, ui::IndexPath path) override {
        if (auto item = this->model(path); item && *item) (owner_.*Open)(**item);
    }

private:
    std::vector<Section> sections(const std::vector<Item>& items, bool loading = true) const {
        if (items.empty() && !loading) return {Section{0, {}}};
        if (items.empty()) return {Section{0, std::vector<std::optional<Item>>(static_cast<std::size_t>(placeholders_))}};
        return {Section{0, std::vector<std::optional<Item>>(items.begin(), items.end())}};
    }

    Owner& owner_;
    int placeholders_;
};

} // namespace drovo
