// The animated data source's difference of two lists of 1,000 items with a
// tenth of them changed (deleted, inserted, moved or updated).
#include <benchmark/benchmark.h>

#include <string>

#include "Platform/UI/SectionDiff.hpp"

namespace {

struct Row {
    int id;
    int value;
    int identity() const { return id; }
    bool operator==(const Row&) const = default;
};
using Section = ui::AnimatableSectionModel<int, Row>;

void BM_AnimatedDiff1000With10PercentChanges(benchmark::State& state) {
    std::vector<Section> before{{0, {}}, {1, {}}};
    for (int i = 0; i < 1000; ++i) before[static_cast<std::size_t>(i % 2)].items.push_back({i, 0});
    auto after = before;
    auto& a = after[0].items;
    auto& b = after[1].items;
    for (int k = 0; k < 25; ++k) a.erase(a.begin() + 3 * k);                     // 25 deleted
    for (int k = 0; k < 25; ++k) b.insert(b.begin() + 7 * k, Row{5000 + k, 0});  // 25 inserted
    for (int k = 0; k < 25; ++k) b[static_cast<std::size_t>(100 + k)].value = 1; // 25 updated
    for (int k = 0; k < 25; ++k) {                                               // 25 moved
        Row r = a[static_cast<std::size_t>(10 + k)];
        a.erase(a.begin() + 10 + k);
        a.push_back(r);
    }
    for (auto _ : state) {
        auto diff = ui::differencesBetween(before, after);
        benchmark::DoNotOptimize(diff);
    }
}
BENCHMARK(BM_AnimatedDiff1000With10PercentChanges)->Unit(benchmark::kMicrosecond);

} // namespace
