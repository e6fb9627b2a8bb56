// Composing the editors' pictures from the program's artwork at a phone's
// scale: one shirt with every layer (300 × 300 points, scale 2: background,
// three recoloured masks, shadow, sponsor, both fixed patches, three patches,
// the stars) and one logo (shape, pattern, symbol, shadow). Targets in a
// Release build: a shirt within 16 ms, a logo within 5 ms, with the layers
// already drawn (they are drawn once, when first shown: the third figure).
#include <benchmark/benchmark.h>

#include "Core/Scenes/Teams/Logo/LogoModel.hpp"
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"
#include "Core/Scenes/Teams/TeamsArtwork.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Screen.hpp"

namespace {

drovo::ShirtModel teamsBenchShirt() {
    drovo::ShirtElements elements;
    elements.templateNumber = "10";
    elements.firstColor = "ED1C23";
    elements.secondColor = "104AA1";
    elements.thirdColor = "FFEA80";
    elements.patches = {"01", "03", "04"};
    elements.other = "07";
    return drovo::ShirtModel(elements);
}

ui::ImagePtr teamsBenchSponsor() {
    return ui::renderImage({300, 300}, 2, false, [](ui::GraphicsContext& c) {
        c.setFillColor(ui::Color(1, 1, 1, 0.9));
        c.fill({110, 150, 80, 30});
    });
}

void teamsBenchSetUp() {
    ui::Screen::main().setScale(2);
    drovo::registerTeamsArtwork(300, 2);
}

void BM_ShirtImage(benchmark::State& state) {
    teamsBenchSetUp();
    const auto model = teamsBenchShirt();
    const auto sponsor = teamsBenchSponsor();
    benchmark::DoNotOptimize(model.image(sponsor));
    for (auto _ : state) benchmark::DoNotOptimize(model.image(sponsor));
}
BENCHMARK(BM_ShirtImage)->Unit(benchmark::kMillisecond);

void BM_LogoImage(benchmark::State& state) {
    teamsBenchSetUp();
    const drovo::LogoModel model("FF0000", "00FF00", "0000FF", "03", "04", "13");
    benchmark::DoNotOptimize(model.image());
    for (auto _ : state) benchmark::DoNotOptimize(model.image());
}
BENCHMARK(BM_LogoImage)->Unit(benchmark::kMillisecond);

// The first showing of a shirt: its layers drawn as well.
void BM_ShirtImageWithFreshArtwork(benchmark::State& state) {
    const auto model = teamsBenchShirt();
    const auto sponsor = teamsBenchSponsor();
    for (auto _ : state) {
        state.PauseTiming();
        teamsBenchSetUp();
        state.ResumeTiming();
        benchmark::DoNotOptimize(model.image(sponsor));
    }
}
BENCHMARK(BM_ShirtImageWithFreshArtwork)->Unit(benchmark::kMillisecond);

} // namespace
