// The bokeh blur: a disc mean of the pixels around each one, colours
// weighted by alpha, edges repeated, and none for images without pixels.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageProcessing.hpp"

namespace {

ui::ImagePtr imageOf(const ui::Bitmap& bitmap, double scale = 1) {
    return ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(bitmap), scale);
}

TEST(ImageBlur, APointSpreadsOverTheDiscOfTheRadius) {
    ui::Bitmap dot(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) dot.setPixel(x, y, {0, 0, 0, 1});
    dot.setPixel(4, 4, {1, 1, 1, 1});
    auto blurred = ui::ImageProcessing::bokehBlurred(*imageOf(dot, 3), 2);
    ASSERT_TRUE(blurred && blurred->bitmap());
    const auto& out = *blurred->bitmap();
    ASSERT_EQ(out.width, 9);
    ASSERT_EQ(out.height, 9);
    EXPECT_DOUBLE_EQ(blurred->scale(), 3);
    // A disc of radius 2 holds 13 pixels: 255 / 13 rounds to 20.
    for (auto [x, y] : {std::pair{4, 4}, {6, 4}, {4, 2}, {5, 5}, {3, 3}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_EQ(out.at(x, y)[0], 20);
        EXPECT_EQ(out.at(x, y)[3], 255);
    }
    for (auto [x, y] : {std::pair{7, 4}, {6, 5}, {6, 6}, {0, 0}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_EQ(out.at(x, y)[0], 0);
    }
}

TEST(ImageBlur, ClearPixelsThinTheAlphaNotTheColour) {
    ui::Bitmap strip(2, 1);
    strip.setPixel(0, 0, {1, 0, 0, 1});
    strip.setPixel(1, 0, {0, 0, 0, 0});
    auto blurred = ui::ImageProcessing::bokehBlurred(*imageOf(strip), 1);
    ASSERT_TRUE(blurred && blurred->bitmap());
    const auto& out = *blurred->bitmap();
    // Five samples each, the rows above and below repeating the only row: 4 red, then 1 red.
    EXPECT_EQ(out.at(0, 0)[0], 255);
    EXPECT_EQ(out.at(0, 0)[3], 204);
    EXPECT_EQ(out.at(1, 0)[0], 255);
    EXPECT_EQ(out.at(1, 0)[1], 0);
    EXPECT_EQ(out.at(1, 0)[3], 51);
}

TEST(ImageBlur, AnEvenImageStaysAndNoPixelsGiveNone) {
    ui::Bitmap even(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) even.setPixel(x, y, {0.2, 0.4, 0.6, 1});
    auto blurred = ui::ImageProcessing::bokehBlurred(*imageOf(even), 30);
    ASSERT_TRUE(blurred && blurred->bitmap());
    EXPECT_EQ(*blurred->bitmap(), even);
    EXPECT_EQ(*ui::ImageProcessing::bokehBlurred(*imageOf(even), 0)->bitmap(), even);
    EXPECT_FALSE(ui::ImageProcessing::bokehBlurred(*imageOf(even), -1));
    EXPECT_FALSE(ui::ImageProcessing::bokehBlurred(ui::Image("logo", {10, 10}), 30));
}

} // namespace
