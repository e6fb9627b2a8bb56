// The dashboard's masonry layout on a tablet with 60 cards in four sections:
// a full preparation (every card measured), a pass at an unchanged width
// (which should cost next to nothing: under 1% of the full one) and a query
// for the visible rect (under 2%).
#include <benchmark/benchmark.h>

#include <memory>

#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace {

// Supplies a fixed set of cards and headers to a tablet layout and times three uses of it. Each
// benchmark builds its own screen, whose constructor already prepares the layout once. The full
// preparation invalidates before each pass, the unchanged pass prepares again without
// invalidating, and the rect query only reads what the constructor prepared.
class DashboardBenchSource : public ui::CollectionViewDataSource,
                             public ui::CollectionViewDelegate,
                             public ui::CollectionViewDelegateFlowLayout {
public:
    int numberOfSections(ui::CollectionView&) override { return 4; }
    int numberOfItems(ui::CollectionView&, int) override { return 15; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, ui::IndexPath p) override {
        return view.dequeueReusableCell("card", p);
    }
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::IndexPath p) override {
        // Heights take five values from 80 to 228 in steps of 37, so columns fill unevenly. In
        // section 0, item 0 gives 80 and item 1 gives 80 + 37 * 2 = 154.
        return ui::Size{0, 80.0 + 37 * ((p.item * 7 + p.section) % 5)};
    }
    std::optional<ui::Size> referenceSizeForHeader(ui::CollectionView&, int section) override {
        return ui::Size{1024, section == 0 ? 180.0 : 40.0};
    }
};

struct DashboardBenchScreen {
    DashboardBenchScreen() {
        view->registerClass<ui::CollectionViewCell>("card");
        view->setDataSource(source);
        view->setDelegate(source);
        layout->prepare();
    }
    std::shared_ptr<DashboardBenchSource> source = std::make_shared<DashboardBenchSource>();
    // Must stay declared above the view: members are initialised in declaration order, and the
    // view's initialiser takes this pointer.
    std::shared_ptr<drovo::DashboardFlowLayout> layout =
        std::make_shared<drovo::DashboardFlowLayout>(ui::UserInterfaceIdiom::pad);
    std::shared_ptr<ui::CollectionView> view = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 1024, 1366}, layout);
};

void BM_DashboardPrepareSixtyTabletCards(benchmark::State& state) {
    DashboardBenchScreen screen;
    for (auto _ : state) {
        // Without this the loop would measure the same thing as the unchanged-width pass.
        screen.layout->invalidateLayout();
        screen.layout->prepare();
        benchmark::DoNotOptimize(screen.layout->collectionViewContentSize());
    }
}
BENCHMARK(BM_DashboardPrepareSixtyTabletCards)->Unit(benchmark::kMicrosecond);

void BM_DashboardPassAtUnchangedWidth(benchmark::State& state) {
    DashboardBenchScreen screen;
    for (auto _ : state) {
        screen.layout->prepare();
        benchmark::DoNotOptimize(screen.layout->collectionViewContentSize());
    }
}
BENCHMARK(BM_DashboardPassAtUnchangedWidth)->Unit(benchmark::kMicrosecond);

void BM_DashboardVisibleRectQuery(benchmark::State& state) {
    DashboardBenchScreen screen;
    // One screen height starting below the top, from y 1500 to 2866, so the query has to pass over
    // earlier cards.
    const ui::Rect visible{0, 1500, 1024, 1366};
    for (auto _ : state) benchmark::DoNotOptimize(screen.layout->layoutAttributesForElements(visible));
}
BENCHMARK(BM_DashboardVisibleRectQuery)->Unit(benchmark::kMicrosecond);

} // namespace
