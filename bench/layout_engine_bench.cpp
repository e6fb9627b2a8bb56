// The constraint layout of a screen of 300 constraints: 60 rows of a caption
// and a value, each row hung under the one before (five constraints a row),
// laid out from scratch (the solve made again, every frame given), and one
// constant changed and solved again in place.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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
        // Leaving and entering the window makes the tree's solve again.
        screen.content->removeFromSuperview();
        screen.window->addSubview(screen.content);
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
// window: each tree keeps its own solve, so the two cost the same.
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

} // namespace
