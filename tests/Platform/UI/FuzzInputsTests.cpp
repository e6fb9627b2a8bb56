// The fuzz targets' kept inputs (seeds and past findings) for images, HTML,
// web pages, pages with scripts and the layout solver, replayed through the
// targets' properties.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "fuzz/FuzzReplay.hpp"
#include "fuzz/HTMLFuzz.hpp"
#include "fuzz/ImageFuzz.hpp"
#include "fuzz/LayoutSolverFuzz.hpp"
#include "fuzz/WebPageFuzz.hpp"
#include "fuzz/WebScriptFuzz.hpp"

TEST(FuzzInputs, ImageAndHTMLDecodersKeepTheirProperties) {
    drovo::fuzz::replayFuzzInputs("image", drovo::fuzz::fuzzImage);
    drovo::fuzz::replayFuzzInputs("html", drovo::fuzz::fuzzHTML);
    drovo::fuzz::replayFuzzInputs("webpage", drovo::fuzz::fuzzWebPage);
    drovo::fuzz::replayFuzzInputs("webscript", drovo::fuzz::fuzzWebScript);
}

// A short mutation run of the page target over its seeds, fixed seed so a
// failure repeats: bytes flipped, markup characters put in, spans cut out.
TEST(FuzzInputs, WebPagesKeepTheirPropertiesUnderAShortMutationRun) {
    std::vector<std::vector<std::uint8_t>> seeds;
    drovo::fuzz::replayFuzzInputs("webpage",
                                  [&](const std::uint8_t* data, std::size_t size) { seeds.emplace_back(data, data + size); });
    ASSERT_FALSE(seeds.empty());
    std::mt19937 random(117);
    const char markup[] = "<>/=\"'&;!-abdiptr \n";
    drovo::fuzz::failureHandler() = [](const char* property) { ADD_FAILURE() << "property does not hold: " << property; };
    for (int round = 0; round < 150; ++round) {
        auto input = seeds[random() % seeds.size()];
        const int edits = 1 + int(random() % 8);
        for (int e = 0; e < edits && !input.empty(); ++e) {
            const std::size_t at = random() % input.size();
            switch (random() % 3) {
            case 0: input[at] = static_cast<std::uint8_t>(random()); break;
            case 1:
                input.insert(input.begin() + long(at), static_cast<std::uint8_t>(markup[random() % (sizeof markup - 1)]));
                break;
            default:
                input.erase(input.begin() + long(at), input.begin() + long(std::min(input.size(), at + random() % 16)));
                break;
            }
        }
        drovo::fuzz::fuzzWebPage(input.data(), input.size());
    }
    drovo::fuzz::failureHandler() = nullptr;
}

// The solver's kept inputs, then a short run of random change streams (fixed
// seed, so a failure repeats): each step checked against a fresh solve.
TEST(FuzzInputs, TheLayoutSolverAgreesWithAFreshSolveAfterEveryChange) {
    drovo::fuzz::replayFuzzInputs("layoutsolver", drovo::fuzz::fuzzLayoutSolver);
    std::mt19937 random(133);
    drovo::fuzz::failureHandler() = [](const char* property) { ADD_FAILURE() << "property does not hold: " << property; };
    for (int round = 0; round < 40; ++round) {
        std::vector<std::uint8_t> input(64 + random() % 300);
        for (auto& b : input) b = static_cast<std::uint8_t>(random());
        drovo::fuzz::fuzzLayoutSolver(input.data(), input.size());
    }
    drovo::fuzz::failureHandler() = nullptr;
}
