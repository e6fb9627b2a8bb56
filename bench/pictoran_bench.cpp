// The image downloader on the loopback server, in three comparisons:
// - BM_RequestersOfOneURL/N: N requesters of one uncached 256 × 256 PNG. Each
//   iteration must cost one transfer ("transfers" counter) and about the wall
//   time of a single requester.
// - BM_MemoryCacheHit against BM_BareDecodePNG: a fetch answered from the
//   memory cache versus decoding the same bytes with the codec alone.
// - BM_DistinctJPEGs against BM_BareDecodeJPEGs: 200 distinct 256 × 256 JPEGs
//   fetched at once, versus decoding the same 200 bodies in a loop; compare
//   their items_per_second.
// Replies carry "Cache-Control: no-store" where a fetch must go to the wire.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TempDir.hpp"

namespace {

// The benchmarks share one BenchWorld, which encodes the pictures, serves them from a loopback
// server and holds the downloader under test. The fetching benchmarks start their requests on the
// main thread and then run the main queue through runMainUntil() until the callbacks have counted
// all deliveries. The decode benchmarks use the very bytes the server sends, kept in png and
// jpegs, so both sides of a comparison handle the same data.
constexpr int kDistinctImages = 200;

// A picture with some texture, so decoding does real work.
ui::Bitmap benchPicture(int seed) {
    ui::Bitmap bitmap(256, 256);
    std::uint32_t noise = 2166136261u ^ static_cast<std::uint32_t>(seed);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            noise = noise * 1664525u + 1013904223u;
            auto* p = bitmap.at(x, y);
            p[0] = static_cast<std::uint8_t>(x + seed);
            p[1] = static_cast<std::uint8_t>(y + 3 * seed);
            p[2] = static_cast<std::uint8_t>((x ^ y) + (noise >> 28));
            p[3] = 255;
        }
    return bitmap;
}

// Copies by range, so zero bytes inside an image are kept and the length stays exact.
std::string asText(const fnd::Data& data) { return std::string(data.begin(), data.end()); }

struct BenchWorld {
    drovo::test::TempDir folder;
    drovo::test::LoopbackServer server;
    fnd::Data png;
    std::vector<fnd::Data> jpegs;
    std::shared_ptr<pictoran::ImageDownloader> downloader;

    BenchWorld() {
        (void)fnd::FileManager::defaultManager().setDataFolder(folder.path());
        png = ui::ImageCodec::encodePNG(benchPicture(0)).value();
        server.route("/one.png", drovo::test::Route{200, {{"Cache-Control", "no-store"}}, asText(png), "image/png"});
        server.route("/cached.png", drovo::test::Route{200, {}, asText(png), "image/png"});
        for (int i = 0; i < kDistinctImages; ++i) {
            // Seeds run from 1 to 200; seed 0 belongs to the PNG.
            jpegs.push_back(ui::ImageCodec::encodeJPEG(benchPicture(i + 1)).value());
            server.route("/j" + std::to_string(i) + ".jpg",
                         drovo::test::Route{200, {{"Cache-Control", "no-store"}}, asText(jpegs.back()), "image/jpeg"});
        }
        downloader = pictoran::ImageDownloader::make("BenchImageCache");
    }
    fnd::URL url(const std::string& path) const { return *fnd::URL::fromString(server.url(path)); }
};

// Built on first use and never deleted, so encoding 201 pictures is paid once per process. A
// benchmark should call this before its loop to keep that cost out of the timing.
BenchWorld& world() {
    static auto* made = new BenchWorld();
    return *made;
}

// Runs the main queue on this thread until `done` holds; completions stop it.
void runMainUntil(const std::function<bool()>& done) {
    while (!done()) {
        // Makes runMain return after about 50 ms even if no completion stops it, so the condition
        // is tested again. A timer left over from an earlier pass just ends a later run early, and
        // the loop enters it again.
        dispatch::Queue::main()->asyncAfter(0.05, [] { dispatch::RunLoop::stop(); });
        dispatch::RunLoop::runMain();
    }
}

void BM_RequestersOfOneURL(benchmark::State& state) {
    auto& w = world();
    const int requesters = static_cast<int>(state.range(0));
    const auto url = w.url("/one.png");
    // The server is shared and its count keeps rising, so the counter uses the difference. With
    // kAvgIterations, 20 requests over 20 iterations show as 1.
    const auto requestsBefore = w.server.requestCount();
    for (auto _ : state) {
        int delivered = 0;
        for (int i = 0; i < requesters; ++i)
            w.downloader->fetchImage(url, [&delivered, requesters](const ui::ImagePtr&, bool) {
                if (++delivered == requesters) dispatch::RunLoop::stop();
            });
        runMainUntil([&] { return delivered == requesters; });
    }
    state.counters["transfers"] =
        benchmark::Counter(static_cast<double>(w.server.requestCount() - requestsBefore), benchmark::Counter::kAvgIterations);
}

void BM_MemoryCacheHit(benchmark::State& state) {
    auto& w = world();
    const auto url = w.url("/cached.png");
    bool stored = false;
    // Fills the cache before timing starts. This callback does not stop the run loop, so the
    // result is noticed when the 50 ms timer fires.
    w.downloader->fetchImage(url, [&](const ui::ImagePtr&, bool) { stored = true; });
    runMainUntil([&] { return stored; });
    for (auto _ : state) {
        ui::ImagePtr image;
        w.downloader->fetchImage(url, [&](const ui::ImagePtr& picture, bool fromCache) {
            if (fromCache) image = picture;
        });
        // Tested straight after the call without running the main queue, so a hit has to call back
        // before fetchImage returns. A later answer, or one not from the cache, leaves image null
        // and reports an error.
        if (!image) state.SkipWithError("not answered from the cache");
        benchmark::DoNotOptimize(image);
    }
}

void BM_BareDecodePNG(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) {
        auto image = ui::ImageCodec::image(w.png);
        benchmark::DoNotOptimize(image);
    }
}

void BM_DistinctJPEGs(benchmark::State& state) {
    auto& w = world();
    std::vector<fnd::URL> urls;
    for (int i = 0; i < kDistinctImages; ++i) urls.push_back(w.url("/j" + std::to_string(i) + ".jpg"));
    for (auto _ : state) {
        int delivered = 0;
        for (const auto& url : urls)
            w.downloader->fetchImage(url, [&delivered](const ui::ImagePtr&, bool) {
                if (++delivered == kDistinctImages) dispatch::RunLoop::stop();
            });
        runMainUntil([&] { return delivered == kDistinctImages; });
    }
    // Counts pictures instead of iterations, so a batch of 200 can be compared per picture with
    // the decode loop.
    state.SetItemsProcessed(state.iterations() * kDistinctImages);
}

void BM_BareDecodeJPEGs(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) {
        for (const auto& bytes : w.jpegs) {
            auto image = ui::ImageCodec::image(bytes);
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(state.iterations() * kDistinctImages);
}

} // namespace

// The argument is the number of requesters, read through state.range(0).
BENCHMARK(BM_RequestersOfOneURL)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryCacheHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDecodePNG)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DistinctJPEGs)->Unit(benchmark::kMillisecond)->UseRealTime();
// Real time here too, so both items_per_second values are based on the same clock.
BENCHMARK(BM_BareDecodeJPEGs)->Unit(benchmark::kMillisecond)->UseRealTime();
