#pragma once
// The wizard's list screens (the teams and players a market's options name:
// the live auction's participants and manager, the token market's excluded
// players and their search, the quotation market's teams with purchases of
// their own and their search) and their rows, laid out by constraints so that
// each follows the screen's width and its rows fit what they show; and their
// rows: one section, each row in the list's cell, reloaded from the model's
// stream with the empty state shown while there is no row. Included by .cpp
// files only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace markets_create_lists {

// A search bar in the inks of the bar it stands under, the placeholder the
// localised `placeholderKey`: its icons and text in the surface colour over a
// faint white field on the primary-coloured bar of the wizard's own stack; in
// the text colour over a faint grey field on the light bar of a sheet of its
// own (a tablet's lists open in one).
CORE_EXPORT void styleSearchBar(ui::SearchBar& bar, const std::string& placeholderKey, const ui::ViewController& screen);
// The ink of the search bar's text under the screen's bar, as styleSearchBar gives it.
CORE_EXPORT ui::Color searchBarInk(const ui::ViewController& screen);

// A cell's button to its list, over the whole `frame` (at least `minHeight`
// high): it holds what it shows, its text at the leading side and, at its end
// (`endWidth` wide), the plus or, over it, the count's box with its text.
// Outlets "<id><outlet>", in the order of the parts.
struct ListButton {
    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::ImageView> plus;
    std::shared_ptr<ui::View> countBox;
    std::shared_ptr<LabelLarge> count;
};
CORE_EXPORT ListButton listButton(ui::View& frame, const std::shared_ptr<ui::View>& text, const std::string& id,
                                  const std::array<const char*, 4>& outlets, double minHeight, double endWidth);

// A check box drawn as an outlined square, ticked in the primary colour when checked.
CORE_EXPORT void styleCheckBox(CheckBoxButton& box);

// A list look's registration of its rows' cell class under `name`.
template <class Cell>
std::function<void(ui::TableView&)> registering(std::string name) {
    return [name = std::move(name)](ui::TableView& table) { table.registerClass<Cell>(name); };
}

// One section of rows, each dequeued as the cell registered under `cellName`.
template <class Row, class Cell>
class RowsSource : public ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, Row>> {
public:
    using Section = ui::SectionModel<int, Row>;
    using Base = ui::TableViewSectionedReloadDataSource<Section>;

    explicit RowsSource(std::string cellName)
        : Base([cellName = std::move(cellName)](Base&, ui::TableView& table, ui::IndexPath path,
                                                const Row& row) -> std::shared_ptr<ui::TableViewCell> {
              auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(cellName, path));
              if (cell) cell->configure(row);
              return cell;
          }) {
        this->setSections({Section{0, {}}});
    }
    // Under the cell's own type name.
    RowsSource() requires requires { Cell::typeName; } : RowsSource(Cell::typeName) {
    }
};

// The same in a collection, each row the cell registered under its type name; a selected row goes to `selected`.
template <class Row, class Cell>
class CollectionRows : public ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, Row>>,
                       public ui::CollectionViewDelegate {
public:
    using Section = ui::SectionModel<int, Row>;
    using Base = ui::CollectionViewSectionedReloadDataSource<Section>;

    CollectionRows()
        : Base([](Base&, ui::CollectionView& view, ui::IndexPath path, const Row& row) {
              return marketsPlayConfiguredRow<Cell>(view, path, row);
          }) {
        this->setSections({Section{0, {}}});
    }
    void didSelectItem(ui::CollectionView&, ui::IndexPath path) override {
        if (auto row = this->model(path); row && selected) selected(*row);
    }
    // The rows into the collection, or kept for it while it is not there.
    void show(std::vector<Row> rows, const std::weak_ptr<ui::CollectionView>& collection) {
        if (auto view = collection.lock()) this->apply(*view, {Section{0, std::move(rows)}});
        else this->setSections({Section{0, std::move(rows)}});
    }
    std::function<void(const Row&)> selected;
};

// Drives a table, and its empty state when it has one, from the rows.
template <class Source, class Rows>
rx::Disposable bindRows(const Rows& rows, const std::shared_ptr<Source>& source, const std::weak_ptr<ui::TableView>& table,
                        const std::weak_ptr<ui::StackView>& placeholder = {}) {
    std::weak_ptr<Source> link = source;
    return rows.subscribe([link, table, placeholder](const auto& values) {
        auto alive = link.lock();
        auto shown = table.lock();
        if (!alive || !shown) return;
        alive->apply(*shown, {typename Source::Section{0, values}});
        if (auto view = placeholder.lock()) view->setHidden(!values.empty());
    });
}

// A list look's rows: its model's rows in the screen's `Source`, its table and its empty state.
template <class Source, class Screen>
std::function<rx::Disposable()> rowsOf(Screen* screen) {
    return [screen] {
        return bindRows(screen->viewModel->data(), screen->template rowsSource<Source>(), screen->tableView, screen->placeholder);
    };
}

// The list's end and its indicator kept `bottom` points above the screen's (a keyboard's height).
inline void setBottomInset(const std::weak_ptr<ui::ScrollView>& list, double bottom) {
    auto shown = list.lock();
    if (!shown) return;
    shown->contentInset.bottom = bottom;
    shown->verticalScrollIndicatorInsets.bottom = bottom;
}

} // namespace markets_create_lists
} // namespace drovo
