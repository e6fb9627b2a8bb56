// The two ways a table gets its rows, side by side on the same table and
// cells: the toolkit's reactive sectioned source (sections, a cell factory
// behind std::function, rows read through the section list) against a small
// hand-written template over one row list (one cell type, a virtual call per
// row). Each iteration hands the source a new list of 500 rows, reloads, and
// lays out the rows on screen (a 390 x 844 table of 64-point rows), then
// scrolls once to the middle.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Label.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace {

struct BenchRow {
    int id = 0;
    std::string title;
};

class BenchRowCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "BenchRowCell";
    BenchRowCell() : label(std::make_shared<ui::Label>(ui::Rect{16, 8, 300, 20})) { contentView()->addSubview(label); }
    void configure(const BenchRow& row) { label->setText(row.title); }
    std::shared_ptr<ui::Label> label;
};

struct BenchRowsSource : ui::TableViewDataSource {
    std::vector<BenchRow> rows;
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell(BenchRowCell::typeName, path);
        if (auto row = std::dynamic_pointer_cast<BenchRowCell>(cell); row && path.item < static_cast<int>(rows.size()))
            row->configure(rows[static_cast<std::size_t>(path.item)]);
        return cell;
    }
};

using BenchSection = ui::SectionModel<std::string, BenchRow>;

std::vector<BenchRow> benchRows(int generation) {
    std::vector<BenchRow> rows;
    rows.reserve(500);
    for (int i = 0; i < 500; ++i) rows.push_back({i, "Giocatore " + std::to_string(i + generation)});
    return rows;
}

std::shared_ptr<ui::TableView> benchTable() {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 844}, ui::TableViewStyle::plain);
    table->rowHeight = 64;
    table->registerClass<BenchRowCell>(BenchRowCell::typeName);
    return table;
}

void benchShow(ui::TableView& table) {
    table.reloadData();
    table.layoutIfNeeded();
    table.setContentOffset({0, 250 * 64});
    table.layoutIfNeeded();
    benchmark::DoNotOptimize(table.visibleCells().size());
    table.setContentOffset({0, 0});
}

void BM_TableRowsReactiveSectionedSource(benchmark::State& state) {
    auto table = benchTable();
    auto source = std::make_shared<ui::TableViewSectionedReloadDataSource<BenchSection>>(
        [](auto&, ui::TableView& tv, ui::IndexPath path, const BenchRow& row) -> std::shared_ptr<ui::TableViewCell> {
            auto cell = tv.dequeue<BenchRowCell>(BenchRowCell::typeName, path);
            if (cell) cell->configure(row);
            return cell;
        });
    table->setDataSource(source);
    int generation = 0;
    for (auto _ : state) {
        source->setSections({BenchSection{"", benchRows(++generation)}});
        benchShow(*table);
    }
}
BENCHMARK(BM_TableRowsReactiveSectionedSource)->Unit(benchmark::kMicrosecond);

void BM_TableRowsHandWrittenTemplate(benchmark::State& state) {
    auto table = benchTable();
    auto source = std::make_shared<BenchRowsSource>();
    table->setDataSource(source);
    int generation = 0;
    for (auto _ : state) {
        source->rows = benchRows(++generation);
        benchShow(*table);
    }
}
BENCHMARK(BM_TableRowsHandWrittenTemplate)->Unit(benchmark::kMicrosecond);

} // namespace
