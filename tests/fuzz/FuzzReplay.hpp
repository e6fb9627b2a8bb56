#pragma once
// The normal suite's side of the fuzz targets: every input kept under
// tests/fixtures/fuzz/<target> (the seeds and every input that ever failed)
// runs through the target's body, and a property that does not hold fails the
// test instead of aborting. A crash or sanitizer report fails the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "support/FixturesDir.hpp"

namespace drovo::fuzz {

template <class Body>
void replayFuzzInputs(const std::string& target, Body body) {
    const std::filesystem::path folder = std::filesystem::path(drovo::test::fixturesDir()) / "fuzz" / target;
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << folder;

    failureHandler() = [](const char* property) { ADD_FAILURE() << "property does not hold: " << property; };
    for (const auto& path : inputs) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        body(bytes.data(), bytes.size());
    }
    failureHandler() = nullptr;
}

} // namespace drovo::fuzz
