// The shirt pictures: the watermark drawn over the centre of a 2× picture,
// and templates painted in a team's three colours.
#include <gtest/gtest.h>

#include "Core/Scenes/Dashboard/Share/DashboardShirtImages.hpp"
#include "Platform/UI/Bitmap.hpp"

namespace drovo::test {
namespace {

// Builds pictures of one colour, from which the tests make a shirt and a watermark, and reads
// single pixels of what overlaid and colorized return. Flat colours make each expected pixel
// exact: red is shirt and blue is watermark. Sizes are given in points, while the overlaid bitmap
// has two pixels to a point.
ui::ImagePtr shirtImagesFilled(int w, int h, ui::RGBA colour) {
    auto bitmap = std::make_shared<ui::Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bitmap->setPixel(x, y, colour);
    return ui::Image::withBitmap(bitmap);
}

TEST(DashboardShirtImages, TheOverlayCoversTheCentreAtTwiceTheScale) {
    auto shirt = shirtImagesFilled(300, 300, {1, 0, 0, 1});
    auto mark = shirtImagesFilled(10, 10, {0, 0, 1, 1});
    // The last argument divides the shirt's size: 300 / 1 stretches the 10-point mark over all 300
    // points, so even the pixel near the corner is blue.
    auto whole = overlaid(*shirt, *mark, 1);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->size(), (ui::Size{300, 300}));
    ASSERT_NE(whole->bitmap(), nullptr);
    EXPECT_EQ(whole->bitmap()->width, 600);
    EXPECT_EQ(whole->bitmap()->height, 600);
    EXPECT_EQ(whole->bitmap()->pixel(5, 5), (ui::RGBA{0, 0, 1, 1})) << "the watermark covers the whole shirt";

    // Here the mark measures 300 / 2 = 150 points and starts at (300 - 150) / 2 = 75, which is
    // pixels 150 to 450. Pixel 100 lies before that range and pixel 300 in the middle of it.
    auto centred = overlaid(*shirt, *mark, 2);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->bitmap()->pixel(100, 100), (ui::RGBA{1, 0, 0, 1})) << "outside the 150-point square";
    EXPECT_EQ(centred->bitmap()->pixel(300, 300), (ui::RGBA{0, 0, 1, 1})) << "inside it, at (75, 75) to (225, 225)";
}

TEST(DashboardShirtImages, RecolouringMapsRedGreenBlueToTheFirstThirdAndSecondColours) {
    auto bitmap = std::make_shared<ui::Bitmap>(4, 1);
    bitmap->setPixel(0, 0, {1, 0, 0, 1});
    bitmap->setPixel(1, 0, {0, 1, 0, 1});
    // The one half-transparent pixel, there to show that recolouring leaves alpha alone; its
    // results are compared with a small tolerance.
    bitmap->setPixel(2, 0, {0, 0, 1, 0.5});
    bitmap->setPixel(3, 0, {0, 0, 0, 1});
    auto shirtTemplate = ui::Image::withBitmap(bitmap);
    // The colours are passed as first, second, third, yet green takes the third and blue the
    // second.
    const ui::Color c1(1, 1, 0), c2(0, 1, 1), c3(1, 0, 1);
    auto painted = colorized(*shirtTemplate, c1, c2, c3);
    ASSERT_NE(painted, nullptr);
    const auto& pixels = *painted->bitmap();
    EXPECT_EQ(pixels.pixel(0, 0), (ui::RGBA{1, 1, 0, 1})) << "red becomes the first colour";
    EXPECT_EQ(pixels.pixel(1, 0), (ui::RGBA{1, 0, 1, 1})) << "green the third";
    EXPECT_NEAR(pixels.pixel(2, 0).green, 1, 0.01) << "blue the second";
    EXPECT_NEAR(pixels.pixel(2, 0).alpha, 0.5, 0.01) << "alpha kept";
    EXPECT_EQ(pixels.pixel(3, 0), (ui::RGBA{0, 0, 0, 1})) << "black stays black";

    // Each colour needs red, green and blue components; a grey has only white and alpha, so the
    // whole call gives null and no partly painted picture.
    EXPECT_EQ(colorized(*shirtTemplate, ui::Color::grey(0.5), c2, c3), nullptr) << "a two-component grey";
}

} // namespace
} // namespace drovo::test
