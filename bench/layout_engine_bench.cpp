// The constraint layout of a screen of 300 constraints: 60 rows of a caption
// and a value, each row hung under the one before (five constraints a row),
// laid out from scratch (the solve made again, every frame given), and one
// constant changed and solved again in place. And a list of 60 rows placed by
// frame, each laying out its caption and value by five constraints, scrolled
// a row at a time: the row leaving the top comes back in at the bottom.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "LayoutSolverScreen.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace {

struct Screen {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::View> content = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    ui::LayoutConstraintPtr firstTop;
    std::size_t constraints = 0;

    Screen() {
        ui::layout_engine::setEnabled(true);
        window->addSubview(content);
        ui::LayoutYAxisAnchor above = content->topAnchor();
        std::vector<ui::LayoutConstraintPtr> all;
        for (int row = 0; row < 60; ++row) {
            auto caption = std::make_shared<ui::Label>();
            caption->setText("Voce " + std::to_string(row));
            auto value = std::make_shared<ui::Label>();
            value->setText(std::to_string(row * 37) + " punti");
            content->addSubview(caption);
            content->addSubview(value);
            auto top = caption->topAnchor().constraintEqualTo(above, 8);
            if (row == 0) firstTop = top;
            all.push_back(top);
            all.push_back(caption->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16));
            all.push_back(value->leadingAnchor().constraintEqualTo(caption->trailingAnchor(), 8));
            all.push_back(value->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16));
            all.push_back(value->centerYAnchor().constraintEqualTo(caption->centerYAnchor()));
            above = caption->bottomAnchor();
        }
        constraints = all.size();
        ui::LayoutConstraint::activate(all);
        window->layoutIfNeeded();
    }
};

void BM_LayoutFromScratch(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        // Switching the engine on again makes every tree's solve again. (The
        // content leaving and coming back no longer does: the tree keeps its
        // rows for a subtree that returns as it left.)
        ui::layout_engine::setEnabled(true);
        screen.content->setNeedsLayout();
        screen.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.content->subviews().back()->frame());
    }
    state.counters["constraints"] = static_cast<double>(screen.constraints);
}
BENCHMARK(BM_LayoutFromScratch)->Unit(benchmark::kMillisecond);

void BM_OneConstantChanged(benchmark::State& state) {
    Screen screen;
    double constant = 8;
    for (auto _ : state) {
        constant = constant == 8 ? 20 : 8;
        screen.firstTop->setConstant(constant);
        screen.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.content->subviews().back()->frame());
    }
    state.counters["constraints"] = static_cast<double>(screen.constraints);
}
BENCHMARK(BM_OneConstantChanged)->Unit(benchmark::kMicrosecond);

// A pass with nothing changed, and one after a view came and went in another
// window: each tree keeps its own solve and its own natural sizes, so the
// two cost the same.
void BM_PassWithNoChange(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.content->setNeedsLayout();
        screen.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.content->subviews().back()->frame());
    }
}
BENCHMARK(BM_PassWithNoChange)->Unit(benchmark::kMicrosecond);

void BM_PassAfterAnotherWindowChanged(benchmark::State& state) {
    Screen screen;
    auto other = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    auto passing = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    for (auto _ : state) {
        other->addSubview(passing);
        passing->removeFromSuperview();
        screen.content->setNeedsLayout();
        screen.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.content->subviews().back()->frame());
    }
}
BENCHMARK(BM_PassAfterAnotherWindowChanged)->Unit(benchmark::kMicrosecond);

// A pass after a label's font changed in another window: the change tells
// that window's tree alone, so this tree measures none of its 120 labels.
void BM_PassAfterASizingChangeInAnotherWindow(benchmark::State& state) {
    Screen screen;
    auto other = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    auto label = std::make_shared<ui::Label>();
    label->setText("Altrove");
    label->translatesAutoresizingMaskIntoConstraints = false;
    other->addSubview(label);
    ui::LayoutConstraint::activate({label->topAnchor().constraintEqualTo(other->topAnchor(), 8),
                                    label->leadingAnchor().constraintEqualTo(other->leadingAnchor(), 16)});
    other->layoutIfNeeded();
    double size = 17;
    for (auto _ : state) {
        size = size == 17 ? 20 : 17;
        label->font = ui::Font::system(size);
        screen.content->setNeedsLayout();
        screen.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.content->subviews().back()->frame());
    }
}
BENCHMARK(BM_PassAfterASizingChangeInAnotherWindow)->Unit(benchmark::kMicrosecond);

// 60 rows placed by frame in a list, 44 points apart, five constraints inside
// each: a list's cells as they scroll.
struct List {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::View> list = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    std::vector<std::shared_ptr<ui::View>> rows;
    std::vector<std::shared_ptr<ui::Label>> values;
    std::size_t constraints = 0;
    std::size_t first = 0;
    int shown = 60;
    double nextTop = 0;

    List() {
        ui::layout_engine::setEnabled(true);
        window->addSubview(list);
        for (int i = 0; i < 60; ++i) {
            auto row = std::make_shared<ui::View>(ui::Rect{0, nextTop, 390, 44});
            nextTop += 44;
            auto caption = std::make_shared<ui::Label>();
            caption->setText("Voce " + std::to_string(i));
            auto value = std::make_shared<ui::Label>();
            value->setText(std::to_string(i * 37) + " punti");
            row->addSubview(caption);
            row->addSubview(value);
            std::vector<ui::LayoutConstraintPtr> all{caption->topAnchor().constraintEqualTo(row->topAnchor(), 8),
                                                     caption->leadingAnchor().constraintEqualTo(row->leadingAnchor(), 16),
                                                     value->leadingAnchor().constraintEqualTo(caption->trailingAnchor(), 8),
                                                     value->trailingAnchor().constraintEqualTo(row->trailingAnchor(), -16),
                                                     value->centerYAnchor().constraintEqualTo(caption->centerYAnchor())};
            constraints += all.size();
            ui::LayoutConstraint::activate(all);
            list->addSubview(row);
            rows.push_back(row);
            values.push_back(value);
        }
        window->layoutIfNeeded();
    }

    // The top row leaves and comes back in under the last one, as a reused
    // cell, showing the next item's value.
    void scrollOneRow() {
        auto& row = rows[first];
        auto& value = values[first];
        first = (first + 1) % rows.size();
        row->removeFromSuperview();
        value->setText(std::to_string(shown++ * 37) + " punti");
        row->setFrame({0, nextTop, 390, 44});
        nextTop += 44;
        list->addSubview(row);
        window->layoutIfNeeded();
    }
};

void BM_RowScrollsIn(benchmark::State& state) {
    List list;
    for (auto _ : state) {
        list.scrollOneRow();
        benchmark::DoNotOptimize(list.rows[list.first]->subviews().back()->frame());
    }
    state.counters["constraints"] = static_cast<double>(list.constraints);
}
BENCHMARK(BM_RowScrollsIn)->Unit(benchmark::kMicrosecond);

} // namespace

// The solver's own figures on a screen of the same size, the floors of those above.
BENCHMARK(layout_solver_floor::BM_SolveScreenFromScratch)->Unit(benchmark::kMicrosecond);
BENCHMARK(layout_solver_floor::BM_ResolveAfterTopMoves)->Unit(benchmark::kMicrosecond);
