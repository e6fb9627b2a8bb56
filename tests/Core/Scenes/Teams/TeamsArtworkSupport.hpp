#pragma once
// Tiny artwork for the shirt and logo tests: fixture PNGs (tests/fixtures/teams)
// registered under the names the drawings load, removed again when the test
// ends, with the screen's scale at 1 so points are pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/Screen.hpp"
#include "support/FixtureFiles.hpp"

namespace drovo::test {

inline ui::Bitmap teamsFixtureBitmap(const std::string& file) {
    auto decoded = ui::ImageCodec::decode(fixtureBytes("teams/" + file));
    EXPECT_TRUE(decoded.isSuccess()) << file;
    return decoded.isSuccess() ? decoded.value() : ui::Bitmap();
}

class TeamsArtwork {
public:
    TeamsArtwork() { ui::Screen::main().setScale(1); }
    ~TeamsArtwork() {
        for (const auto& name : names_) ui::ImageAssets::remove(name);
        ui::Screen::main().reset();
    }
    TeamsArtwork(const TeamsArtwork&) = delete;
    TeamsArtwork& operator=(const TeamsArtwork&) = delete;

    void add(const std::string& name, const std::string& file) {
        ui::ImageAssets::registerPixels(name, std::make_shared<const ui::Bitmap>(teamsFixtureBitmap(file)), 1);
        names_.push_back(name);
    }
    void remove(const std::string& name) { ui::ImageAssets::remove(name); }

private:
    std::vector<std::string> names_;
};

// Each channel within one step of 255 of the other's.
inline ::testing::AssertionResult samePixels(const ui::Bitmap& actual, const ui::Bitmap& expected) {
    if (actual.width != expected.width || actual.height != expected.height)
        return ::testing::AssertionFailure()
               << "size " << actual.width << "x" << actual.height << ", expected " << expected.width << "x" << expected.height;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
        int d = int(actual.pixels[i]) - int(expected.pixels[i]);
        if (d > 1 || d < -1)
            return ::testing::AssertionFailure() << "byte " << i << " (pixel " << i / 4 << ", channel " << i % 4 << ") is "
                                                 << int(actual.pixels[i]) << ", expected " << int(expected.pixels[i]);
    }
    return ::testing::AssertionSuccess();
}

} // namespace drovo::test
