// The overlay clip's costs: indexing a 600-frame clip against a plain read
// of the same file (the index may cost at most twice the read), and
// decoding one batch of 15 frames of 720 by 1280 against their playing time
// at 20 frames per second (0.75 s; the decode must stay under a quarter).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Sellovrin/SellovrinMediaManager.hpp"
#include "Sellovrin/SellovrinParser.hpp"

namespace {

constexpr int benchWidth = 720, benchHeight = 1280;

// A frame with gradients and grain, so it compresses like a picture.
std::string benchFrame(int index) {
    ui::Bitmap bitmap(benchWidth, benchHeight);
    std::mt19937 noise(static_cast<unsigned>(index));
    for (int y = 0; y < benchHeight; ++y)
        for (int x = 0; x < benchWidth; ++x) {
            double grain = (noise() % 32) / 255.0;
            bitmap.setPixel(
                x, y,
                ui::RGBA{(x + index) % 256 / 255.0 * 0.8 + grain, y % 256 / 255.0 * 0.8 + grain, (x + y) % 256 / 255.0 * 0.8, 1});
        }
    auto data = ui::ImageCodec::encodeJPEG(bitmap, 80).value();
    return std::string(data.begin(), data.end());
}

const std::vector<std::string>& benchFrames() {
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> f;
        for (int i = 0; i < 15; ++i) f.push_back(benchFrame(i));
        return f;
    }();
    return frames;
}

// The cache directory under a temporary data folder, with the clip in it.
const std::string& benchClipName() {
    static const std::string name = [] {
        auto folder = std::filesystem::temp_directory_path() / "sellovrin-bench";
        std::filesystem::create_directories(folder);
        (void)fnd::FileManager::defaultManager().setDataFolder(folder);
        std::string header =
            "{\"version\":\"1\",\"frame_width\":720,\"frame_height\":1280,\"number_of_frames\":600,"
            "\"orientation\":\"portrait\",\"fps\":20,\"has_audio\":false,\"duration\":30,"
            "\"boundary_frame\":\"--brumavel-frame--\",\"boundary_audio\":\"--brumavel-audio--\"}";
        std::string file = fnd::Base64::encode(std::string_view(header)) + ";";
        for (int i = 0; i < 600; ++i) {
            const auto& frame = benchFrames()[static_cast<std::size_t>(i) % 15];
            file += "--brumavel-frame--" + std::to_string(frame.size()) + ";" + frame;
        }
        auto directory = sellovrin::SellovrinMediaManager::getMediaDirectoryPath().value();
        std::ofstream(directory + "/bench.brumavel", std::ios::binary) << file;
        return std::string("bench.brumavel");
    }();
    return name;
}

void BM_PlainReadOfClip(benchmark::State& state) {
    auto path = sellovrin::SellovrinMediaManager::getMediaDirectoryPath().value() + "/" + benchClipName();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // One read of the whole file into a buffer of its size.
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        std::string data(static_cast<std::size_t>(std::ftell(file)), '\0');
        std::rewind(file);
        bytes = std::fread(data.data(), 1, data.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_PlainReadOfClip)->Unit(benchmark::kMillisecond);

void BM_IndexClip600Frames(benchmark::State& state) {
    const auto& name = benchClipName();
    for (auto _ : state) {
        sellovrin::SellovrinClipData clip;
        std::vector<sellovrin::SellovrinByteRange> frames;
        if (!sellovrin::SellovrinParser::parseMedia(name, clip, frames) || frames.size() != 600)
            state.SkipWithError("the clip did not index");
        benchmark::DoNotOptimize(frames.data());
    }
}
BENCHMARK(BM_IndexClip600Frames)->Unit(benchmark::kMillisecond);

void BM_Decode15Frames720x1280(benchmark::State& state) {
    std::vector<fnd::Data> frames;
    for (const auto& f : benchFrames()) frames.emplace_back(f.begin(), f.end());
    for (auto _ : state) {
        for (const auto& frame : frames) {
            auto image = ui::ImageCodec::image(frame);
            if (!image) state.SkipWithError("a frame did not decode");
            benchmark::DoNotOptimize(image);
        }
    }
    // The batch plays for 15 / 20 = 0.75 s.
    state.counters["budget_ms"] = 750.0 / 4;
}
BENCHMARK(BM_Decode15Frames720x1280)->Unit(benchmark::kMillisecond);

} // namespace
