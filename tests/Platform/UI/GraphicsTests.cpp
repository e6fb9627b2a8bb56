/*
 * Checks image decoding, drawing, recolouring, named pictures and view snapshots, mostly by
 * reading single pixels of the resulting bitmap. The usual path is that a drawing callback or a
 * view tree is drawn into a GraphicsContext, the context yields an image, and rgba compares chosen
 * pixels with expected bytes. Drawing uses points while bitmaps use pixels, so at scale 2 the
 * point (15, 5) is read at pixel (30, 10). The picture catalogue is reached through static calls
 * and is shared state, so the tests that fill it use names of their own and take out some of them
 * again.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/ViewSnapshot.hpp"
#include "support/FixtureFiles.hpp"
#include "support/FixturesDir.hpp"

namespace {

// Gives one pixel as red, green, blue and alpha, widened to int so that a failed comparison prints
// numbers instead of characters. Coordinates are pixels, not points. Colour is not multiplied by
// alpha: white at half strength reads 255, 255, 255, 128.
std::vector<int> rgba(const ui::Bitmap& b, int x, int y) {
    auto* p = b.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(ImageCodec, FixturesDecodeToTheirSizesAndPixels) {
    // The second argument is the scale: 3 x 2 pixels at scale 2 make a picture of 1.5 x 1 points,
    // while the bitmap keeps its pixel size.
    auto png = ui::ImageCodec::image(drovo::test::fixtureBytes("ui/sample-3x2.png"), 2);
    ASSERT_TRUE(png.isSuccess()) << png.error().localizedDescription();
    EXPECT_EQ(png.value()->size(), (ui::Size{1.5, 1}));
    EXPECT_EQ(png.value()->scale(), 2);
    // This refers into the bitmap owned by the image in png, which has to stay alive until the PNG
    // round trip at the end of the test.
    const ui::Bitmap& b = *png.value()->bitmap();
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.height, 2);
    EXPECT_EQ(rgba(b, 1, 0), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(rgba(b, 2, 1), (std::vector<int>{10, 20, 30, 128}));

    auto gif = ui::ImageCodec::decodeFrames(drovo::test::fixtureBytes("ui/two-frames-4x3.gif"));
    ASSERT_TRUE(gif.isSuccess()) << gif.error().localizedDescription();
    ASSERT_EQ(gif.value().frames.size(), 2u);
    EXPECT_EQ(gif.value().frames[0].width, 4);
    EXPECT_EQ(gif.value().frames[0].height, 3);
    // The delays are in seconds, one for each frame. GIF files store them in hundredths, so these
    // are 10 and 20 there.
    EXPECT_EQ(gif.value().delays, (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(rgba(gif.value().frames[0], 3, 2), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(rgba(gif.value().frames[1], 0, 0), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(rgba(gif.value().frames[1], 3, 2), (std::vector<int>{0, 0, 255, 255}));
    auto first = ui::ImageCodec::decode(drovo::test::fixtureBytes("ui/two-frames-4x3.gif"));
    ASSERT_TRUE(first.isSuccess());
    // Decoding an animated file as a single picture gives its first frame, equal in size and
    // pixels.
    EXPECT_EQ(first.value(), gif.value().frames[0]);

    // JPEG made here: a 5 × 4 grey picture survives the round trip closely.
    ui::Bitmap grey(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) grey.setPixel(x, y, {0.5, 0.5, 0.5, 1});
    auto jpeg = ui::ImageCodec::encodeJPEG(grey);
    ASSERT_TRUE(jpeg.isSuccess());
    EXPECT_EQ(ui::ImageCodec::sniff(jpeg.value()), ui::ImageFormat::jpeg);
    auto back = ui::ImageCodec::decode(jpeg.value());
    ASSERT_TRUE(back.isSuccess()) << back.error().localizedDescription();
    EXPECT_EQ(back.value().width, 5);
    EXPECT_EQ(back.value().height, 4);
    // Half of 255 is 127.5, so the grey lands near 128. JPEG loses detail, hence the tolerance of
    // 3 where the other formats are compared exactly.
    EXPECT_NEAR(back.value().at(2, 2)[0], 128, 3);

    auto encoded = ui::ImageCodec::encodePNG(b);
    ASSERT_TRUE(encoded.isSuccess());
    // PNG is lossless, so the whole bitmap has to come back equal, the half-transparent pixel {10,
    // 20, 30, 128} included.
    EXPECT_EQ(ui::ImageCodec::decode(encoded.value()).value(), b);
}

TEST(ImageCodec, CorruptAndUnknownDataGiveErrors) {
    struct Case {
        const char* name;
        fnd::Data bytes;
        long code;
    };
    fnd::Data png = drovo::test::fixtureBytes("ui/sample-3x2.png"), gif = drovo::test::fixtureBytes("ui/two-frames-4x3.gif");
    ui::Bitmap b(2, 2);
    fnd::Data jpeg = ui::ImageCodec::encodeJPEG(b).value();
    fnd::Data badPng = png;
    // Flipping the bits of one byte keeps the length and the header as they were, so this case
    // cannot be noticed as a file that ends too early.
    badPng[png.size() - 20] ^= 0xFF; // inside the compressed pixels
    // The expected code depends on how far decoding gets. Data whose opening bytes match no format
    // gives unknownFormat. The cut files still begin with their format's signature, so they are
    // recognised first and then give corruptData.
    const std::vector<Case> cases = {
        {"empty", {}, ui::ImageCodec::unknownFormat},
        {"text", {'h', 'e', 'l', 'l', 'o', '!', '!', '!'}, ui::ImageCodec::unknownFormat},
        {"truncated PNG", fnd::Data(png.begin(), png.begin() + 30), ui::ImageCodec::corruptData},
        {"damaged PNG", badPng, ui::ImageCodec::corruptData},
        {"truncated JPEG", fnd::Data(jpeg.begin(), jpeg.begin() + 20), ui::ImageCodec::corruptData},
        {"truncated GIF", fnd::Data(gif.begin(), gif.begin() + 16), ui::ImageCodec::corruptData},
    };
    for (const auto& c : cases) {
        auto r = ui::ImageCodec::decode(c.bytes);
        // Stops the test here on an unexpected success, since the lines below read the error.
        ASSERT_TRUE(r.isFailure()) << c.name;
        EXPECT_EQ(r.error().domain(), ui::ImageCodec::errorDomain) << c.name;
        EXPECT_EQ(r.error().code(), c.code) << c.name << ": " << r.error().localizedDescription();
    }
}

TEST(ImageCodec, DimensionsComeFromTheHeaderAlone) {
    EXPECT_EQ(ui::ImageCodec::dimensions(drovo::test::fixtureBytes("ui/sample-3x2.png")).value(), (ui::ImageDimensions{3, 2}));
    EXPECT_EQ(ui::ImageCodec::dimensions(drovo::test::fixtureBytes("ui/two-frames-4x3.gif")).value(),
              (ui::ImageDimensions{4, 3}));
    fnd::Data jpeg = ui::ImageCodec::encodeJPEG(ui::Bitmap(5, 4)).value();
    EXPECT_EQ(ui::ImageCodec::dimensions(jpeg).value(), (ui::ImageDimensions{5, 4}));

    // A header announcing 50,000 x 60,000 pixels is read without decoding them.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        // FF C0 is the JPEG marker that opens a baseline frame header. After its two bytes come
        // two of length and one of precision, so the height is at i + 5 and the width at i + 7.
        // The loop's bound on i + 8 keeps the writes inside the data.
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
        // Both sizes are stored high byte first: 60000 is 0xEA60, written as EA then 60, and 50000
        // is 0xC350, written as C3 then 50. Height comes before width.
        jpeg[i + 5] = 60000 >> 8, jpeg[i + 6] = 60000 & 0xFF;
        jpeg[i + 7] = 50000 >> 8, jpeg[i + 8] = 50000 & 0xFF;
        break;
    }
    EXPECT_EQ(ui::ImageCodec::dimensions(jpeg).value(), (ui::ImageDimensions{50000, 60000}));
    // The pixels would take 12,000,000,000 bytes at four a pixel, and the data left in the file is
    // still that of a 5 x 4 picture. Decoding has to end in an error.
    EXPECT_TRUE(ui::ImageCodec::decode(jpeg).isFailure());

    fnd::Data text{'h', 'e', 'l', 'l', 'o', '!', '!', '!'};
    EXPECT_EQ(ui::ImageCodec::dimensions(text).error().code(), ui::ImageCodec::unknownFormat);
    fnd::Data png = drovo::test::fixtureBytes("ui/sample-3x2.png");
    // Twelve bytes hold the 8-byte PNG signature and the length of the first chunk, but not the
    // width, which starts at byte 16. The format is known, so the error is corruptData and not
    // unknownFormat.
    EXPECT_EQ(ui::ImageCodec::dimensions(fnd::Data(png.begin(), png.begin() + 12)).error().code(), ui::ImageCodec::corruptData);
}

TEST(Image, ResizableAndRenderingModeMakeChangedCopies) {
    auto plain = std::make_shared<ui::Image>("crest", ui::Size{10, 10});
    // resizable returns a new image. The check on plain further down shows that the one it was
    // called on stays as it was.
    auto stretched = plain->resizable({1, 2, 3, 4});
    EXPECT_TRUE(stretched->isResizable());
    EXPECT_EQ(stretched->capInsets(), (ui::EdgeInsets{1, 2, 3, 4}));
    EXPECT_EQ(stretched->resizingMode(), ui::ImageResizingMode::stretch);
    EXPECT_EQ(plain->resizable({}, ui::ImageResizingMode::tile)->resizingMode(), ui::ImageResizingMode::tile);
    EXPECT_FALSE(plain->isResizable());
    // With an argument, renderingMode makes a changed copy; without one it reads the mode. The
    // copy keeps the other properties, here being resizable.
    auto templated = stretched->renderingMode(ui::ImageRenderingMode::alwaysTemplate);
    EXPECT_EQ(templated->renderingMode(), ui::ImageRenderingMode::alwaysTemplate);
    EXPECT_TRUE(templated->isResizable());
    // Passing nullopt clears the mode, which then reads as automatic.
    EXPECT_EQ(templated->renderingMode(std::nullopt)->renderingMode(), ui::ImageRenderingMode::automatic);
    EXPECT_EQ(plain->renderingMode(), ui::ImageRenderingMode::automatic);
}

TEST(Color, GreyColoursKeepTwoComponentsAndCompareByValue) {
    EXPECT_EQ(ui::Color::white().colorSpaceModel(), ui::ColorSpaceModel::monochrome);
    // The two components are the grey level and alpha. Changing alpha keeps the colour in the grey
    // space, while red has four components.
    EXPECT_EQ(ui::Color::white().numberOfComponents(), 2);
    EXPECT_EQ(ui::Color::grey(0.5, 0.25).components(), (std::vector<double>{0.5, 0.25}));
    EXPECT_EQ(ui::Color::black().withAlpha(0.5).numberOfComponents(), 2);
    EXPECT_EQ(ui::Color::red().numberOfComponents(), 4);
    // The number gives three channels, and alpha is the fourth component.
    EXPECT_EQ(ui::Color::hex(0x336699).components().size(), 4u);
    EXPECT_EQ(ui::Color::white(), ui::Color(1, 1, 1)) << "equal by value whatever the space";
    EXPECT_NE(ui::Color::grey(0.5), ui::Color::grey(0.5, 0.4));
}

TEST(Graphics, DrawnBadgeMatchesTheReferencePicture) {
    // 4 x 4 points at scale 2 give 8 x 8 pixels. The rectangles all start and end on whole pixels,
    // so no edge is blended and the result can be compared byte for byte.
    auto image = ui::renderImage({4, 4}, 2, true, [](ui::GraphicsContext& g) {
        g.setFillColor(ui::Color(0, 0, 1));
        g.fill({0, 0, 1, 1});
        g.setFillColor(ui::Color(1, 0, 0));
        g.fill({1, 1, 2, 2});
        g.setFillColor(ui::Color::hex(0x008000));
        // At scale 2 the half point from y = 3.5 to 4 is exactly the last pixel row, row 7.
        g.fill({0, 3.5, 4, 0.5});
    });
    auto reference = ui::ImageCodec::decode(drovo::test::fixtureBytes("ui/badge-reference.png"));
    ASSERT_TRUE(reference.isSuccess());
    EXPECT_EQ(*image->bitmap(), reference.value());
    EXPECT_EQ(image->size(), (ui::Size{4, 4}));
}

TEST(Graphics, PathsGradientsImagesAndText) {
    auto sample = ui::ImageCodec::image(drovo::test::fixtureBytes("ui/sample-3x2.png")).value();
    auto image = ui::renderImage({30, 20}, 1, false, [&](ui::GraphicsContext& g) {
        // The clip has to end before the next drawing. Without restoreState, the image, the line
        // and the text would still be cut to the 10 x 10 square, and the image starts at x = 10.
        g.saveState();
        g.beginPath();
        g.addRect({0, 0, 10, 10});
        g.clipToPath();
        g.linearGradient({{0, ui::Color::black()}, {1, ui::Color::white()}}, {0, 0}, {10, 0});
        g.restoreState();
        // The 3 x 2 source pixels fill 6 x 4, so each covers 2 x 2. The green source pixel (1, 0)
        // lands on x 12 to 13 and y 0 to 1, which is why (13, 0) is read below.
        g.drawImage(*sample, {10, 0, 6, 4}); // scaled twice
        g.setStrokeColor(ui::Color(0, 1, 0));
        // A stroke is centred on its path: 2 points wide at y = 1, it covers y from 0 to 2, so row
        // 1 is fully green.
        g.setLineWidth(2);
        g.beginPath();
        g.moveTo({20, 1});
        g.lineTo({29, 1});
        g.strokePath();
        g.drawText("Hi", {0, 10}, ui::Font::boldSystem(9), ui::Color::red());
    });
    const auto& b = *image->bitmap();
    EXPECT_LT(b.at(0, 5)[0], b.at(9, 5)[0]); // dark to light
    EXPECT_GT(b.at(13, 0)[1], 128);          // the sample's green pixel, doubled
    EXPECT_LT(b.at(13, 0)[0], 64);
    EXPECT_EQ(rgba(b, 25, 1), (std::vector<int>{0, 255, 0, 255}));
    int red = 0;
    // Counts reddish pixels in the text's area instead of comparing exact ones, as glyph shapes
    // depend on the font. The context is not opaque, so untouched pixels have alpha 0 and are not
    // counted.
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 15; ++x) red += b.at(x, y)[3] > 0 && b.at(x, y)[0] > 128;
    EXPECT_GT(red, 3); // the text left marks with a real font
}

// What is set between saveState and restoreState ends there: a faint fill
// drawn inside leaves what comes after it at full strength and colour.
TEST(Graphics, RestoreStateBringsBackTheAlphaAndColours) {
    auto image = ui::renderImage({20, 10}, 1, false, [](ui::GraphicsContext& g) {
        // Blue is set before the save, and the last fill sets no colour, so pixel (15, 5) shows
        // what restoreState brought back.
        g.setFillColor(ui::Color(0, 0, 1));
        g.saveState();
        g.setAlpha(0.2);
        g.setFillColor(ui::Color(1, 0, 0));
        g.fill({0, 0, 10, 10});
        g.restoreState();
        g.fill({10, 0, 10, 10});
    });
    const auto& b = *image->bitmap();
    // An alpha of 0.2 is about 51 of 255, well below the limit of 100.
    EXPECT_LT(b.at(5, 5)[3], 100);                                 // the faint red inside
    EXPECT_EQ(rgba(b, 15, 5), (std::vector<int>{0, 0, 255, 255})); // blue and opaque after
}

TEST(Graphics, ColourMatrixRecolouringTintAndCrop) {
    ui::Bitmap t(3, 1);
    t.setPixel(0, 0, {1, 0, 0, 1});
    t.setPixel(1, 0, {0, 1, 0, 1});
    // The half alpha, 127.5 of 255, is there to show that recolouring and tinting keep a pixel's
    // transparency: it reads 128 in both results.
    t.setPixel(2, 0, {0, 0, 1, 0.5});
    auto templ = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(t));
    // Red becomes the first colour, green the third, blue the second.
    auto shirt =
        ui::ImageProcessing::recolored(*templ, ui::Color::hex(0x102030), ui::Color::hex(0x405060), ui::Color::hex(0x708090));
    ASSERT_TRUE(shirt);
    EXPECT_EQ(rgba(*shirt->bitmap(), 0, 0), (std::vector<int>{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(rgba(*shirt->bitmap(), 1, 0), (std::vector<int>{0x70, 0x80, 0x90, 255}));
    EXPECT_EQ(rgba(*shirt->bitmap(), 2, 0), (std::vector<int>{0x40, 0x50, 0x60, 128}));
    // Each channel becomes -1 times itself plus a bias of 1, and alpha passes through unchanged.
    // Red (1, 0, 0) would turn into (0, 1, 1).
    ui::ColorMatrix invert;
    invert.m = {{{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}};
    invert.bias = {1, 1, 1, 0};
    // The last argument mixes the result with the source. At 0.5, halfway between (1, 0, 0) and
    // (0, 1, 1) is (0.5, 0.5, 0.5), read as 128 in each channel.
    auto half = ui::ImageProcessing::applyColorMatrix(*templ, invert, 0.5);
    EXPECT_EQ(rgba(*half->bitmap(), 0, 0), (std::vector<int>{128, 128, 128, 255}));
    // A tint replaces the colour and keeps alpha, so the half-transparent blue pixel becomes
    // half-transparent white.
    auto tint = ui::ImageProcessing::tinted(*templ, ui::Color::white());
    EXPECT_EQ(rgba(*tint->bitmap(), 2, 0), (std::vector<int>{255, 255, 255, 128}));
    // An image with just a name and a size has no pixels to recolour, and the result is null.
    EXPECT_EQ(ui::ImageProcessing::recolored(ui::Image("named", {1, 1}), ui::Color::red(), ui::Color::red(), ui::Color::red()),
              nullptr);

    ui::Bitmap square(4, 4);
    for (auto& v : square.pixels) v = 255;
    auto circle =
        ui::ImageProcessing::circularCrop(*ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(square)), {0, 0, 4, 4});
    // The circle has its centre at (2, 2) and a radius of 2. The middle of pixel (0, 0) is about
    // 2.12 away and falls outside, while that of pixel (1, 1) is about 0.71 away.
    EXPECT_EQ(circle->bitmap()->at(0, 0)[3], 0);   // corner outside the circle
    EXPECT_EQ(circle->bitmap()->at(1, 1)[3], 255); // inside
}

// A carriage return breaks a text into lines as a line feed does (the pair
// of them makes one break), both where the lines are drawn and where a label
// measures itself, so no box for an undrawable character shows in the text.
TEST(Graphics, CarriageReturnsAndLineFeedsBreakLines) {
    const auto font = ui::Font::system(14);
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"Valore minimo 1 crediti\r(Libera)", {"Valore minimo 1 crediti", "(Libera)"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a", {"a"}},
    };
    // A width of 1000 leaves ample room for these short texts, so the lines come from the break
    // characters and not from wrapping. Two carriage returns in a row are two breaks with an empty
    // line between them, unlike the pair \r\n.
    for (const auto& c : cases) EXPECT_EQ(ui::GraphicsContext::wrapText(c.text, font, 1000), c.lines) << c.text;

    ui::Label label;
    label.font = font;
    // Zero lifts the limit on lines. With a limit of one, the second line could not add to the
    // height.
    label.numberOfLines = 0;
    label.setText("Valore minimo 1 crediti\r(Libera)");
    const auto two = label.textSizeFitting(1000);
    label.setText("Valore minimo 1 crediti");
    const auto one = label.textSizeFitting(1000);
    EXPECT_DOUBLE_EQ(two.height, 2 * one.height);
    EXPECT_DOUBLE_EQ(two.width, one.width) << "the longer line sets the width, the break adds none";
}

TEST(Image, NamedAssetsCarryTheirRegisteredPixels) {
    auto decoded = ui::ImageCodec::decode(drovo::test::fixtureBytes("ui/sample-3x2.png"));
    ASSERT_TRUE(decoded.isSuccess());
    // The scale is given on registering and comes back with the picture, so 3 x 2 pixels are again
    // 1.5 x 1 points.
    ui::ImageAssets::registerPixels("graphics_test_asset", std::make_shared<const ui::Bitmap>(decoded.value()), 2);
    auto named = ui::Image::named("graphics_test_asset");
    ASSERT_TRUE(named && named->bitmap());
    EXPECT_EQ(*named->bitmap(), decoded.value());
    EXPECT_EQ(named->size(), (ui::Size{1.5, 1}));
    EXPECT_EQ(named->scale(), 2);
    EXPECT_EQ(named->name(), "graphics_test_asset");
    // A name is a key, never read as a file.
    EXPECT_FALSE(ui::Image::named(std::string(drovo::test::fixturesDir()) + "/ui/sample-3x2.png"));
    // Registering a null bitmap takes the name out of the catalogue.
    ui::ImageAssets::registerPixels("graphics_test_asset", std::shared_ptr<const ui::Bitmap>(), 1);
    EXPECT_FALSE(ui::ImageAssets::contains("graphics_test_asset"));
    // A name can be known with just a size. The lookup then gives an image whose bitmap is null,
    // so finding an image does not mean there are pixels to read.
    ui::Image::registerNamed("graphics_test_sized", {4, 4});
    ASSERT_TRUE(ui::Image::named("graphics_test_sized"));
    EXPECT_FALSE(ui::Image::named("graphics_test_sized")->bitmap());
    ui::ImageAssets::remove("graphics_test_sized");
    EXPECT_FALSE(ui::Image::named("graphics_test_sized"));
}

TEST(Image, DrawnAssetsAreDrawnOnceWhenFirstAskedFor) {
    int draws = 0;
    // The callback keeps a reference to the local counter, so the entry must not be drawn after
    // the test ends. The registration without size at the bottom removes it.
    ui::ImageAssets::registerDrawn("graphics_test_drawn", {3, 2}, 2, [&](ui::GraphicsContext& context) {
        ++draws;
        // A drawing may look up other pictures without deadlocking the catalogue.
        EXPECT_FALSE(ui::Image::named("graphics_test_absent"));
        context.setFillColor(ui::Color::red());
        // The fill is 1.5 points wide, which is 3 of the 6 pixels across. Pixel (0, 0) is
        // therefore red, and (5, 3), the last one, stays transparent.
        context.fill({0, 0, 1.5, 2});
    });
    EXPECT_EQ(draws, 0);
    auto first = ui::Image::named("graphics_test_drawn");
    ASSERT_TRUE(first && first->bitmap());
    EXPECT_EQ(first->size(), (ui::Size{3, 2}));
    EXPECT_EQ(first->bitmap()->width, 6);
    EXPECT_EQ(first->bitmap()->pixel(0, 0), (ui::RGBA{1, 0, 0, 1}));
    EXPECT_EQ(first->bitmap()->pixel(5, 3).alpha, 0);
    auto second = ui::Image::named("graphics_test_drawn");
    // This compares the bitmap pointers, not the pixels: both lookups share one drawing, and so
    // the counter stays at 1.
    EXPECT_EQ(second->bitmap(), first->bitmap());
    EXPECT_EQ(draws, 1);
    // Registering again replaces the kept pixels; a drawing without size removes the name.
    ui::ImageAssets::registerDrawn("graphics_test_drawn", {1, 1}, 1, [&](ui::GraphicsContext&) { ++draws; });
    EXPECT_EQ(ui::Image::named("graphics_test_drawn")->bitmap()->width, 1);
    // The new drawing also waits for a lookup, so the count rises to 2 with the named call above
    // and not on registering.
    EXPECT_EQ(draws, 2);
    ui::ImageAssets::registerDrawn("graphics_test_drawn", {0, 1}, 1, [](ui::GraphicsContext&) {});
    EXPECT_FALSE(ui::ImageAssets::contains("graphics_test_drawn"));
}

TEST(Graphics, AStretchedImageFillsItsRectangleToTheEdges) {
    ui::Bitmap dot(1, 1);
    // A single pixel stretched to 4 x 2 has no neighbours to blend with, so fading at the edges
    // could only come from mixing with the transparent surroundings. The exact comparison below
    // rules that out.
    dot.setPixel(0, 0, {0, 0, 1, 1});
    auto image = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(dot));
    auto drawn = ui::renderImage({6, 4}, 1, false, [&](ui::GraphicsContext& g) { g.drawImage(*image, {1, 1, 4, 2}); });
    const auto& b = *drawn->bitmap();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // The far edges are left out: {1, 1, 4, 2} covers columns 1 to 4 and rows 1 to 2.
            bool inside = x >= 1 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(rgba(b, x, y), inside ? (std::vector<int>{0, 0, 255, 255}) : (std::vector<int>{0, 0, 0, 0}))
                << x << "," << y;
        }
}

TEST(Graphics, SnapshotOfAViewTree) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 20, 10});
    root->setBackgroundColor(ui::Color::white());
    auto box = std::make_shared<ui::View>(ui::Rect{10, 0, 10, 10});
    box->setBackgroundColor(ui::Color(0, 0, 1));
    root->addSubview(box);
    auto hidden = std::make_shared<ui::View>(ui::Rect{0, 0, 5, 5});
    hidden->setBackgroundColor(ui::Color::black());
    hidden->setHidden(true);
    // Added last and lying over the top left corner, this view would turn pixel (2, 2) black if
    // hidden views were drawn.
    root->addSubview(hidden);
    auto image = ui::snapshotImage(*root, 2);
    ASSERT_EQ(image->bitmap()->width, 40);
    EXPECT_EQ(rgba(*image->bitmap(), 2, 2), (std::vector<int>{255, 255, 255, 255}));
    // Pixel (30, 10) is point (15, 5) at scale 2, inside the blue box that starts at x = 10.
    EXPECT_EQ(rgba(*image->bitmap(), 30, 10), (std::vector<int>{0, 0, 255, 255}));
}

// A share picture of a scrolled list holds the rows out of sight too, and the list is left
// where the person had scrolled it.
TEST(Snapshot, ContentImageHoldsTheWholeContentAndPutsTheViewBack) {
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{10, 20, 40, 30});
    scroll->setContentSize({40, 100});
    auto top = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 10});
    top->setBackgroundColor(ui::Color::red());
    auto bottom = std::make_shared<ui::View>(ui::Rect{0, 90, 40, 10});
    bottom->setBackgroundColor(ui::Color(0, 0, 1, 1));
    scroll->addSubview(top);
    scroll->addSubview(bottom);
    // The view now shows content from y = 45 to 75, so neither coloured strip is in sight.
    scroll->setContentOffset({0, 45});

    auto image = ui::contentImage(*scroll, 2);
    ASSERT_TRUE(image);
    // The size comes from the content, not the frame: 40 x 100 points at scale 2 are 80 x 200
    // pixels.
    ASSERT_EQ(image->bitmap()->width, 80);
    ASSERT_EQ(image->bitmap()->height, 200);
    EXPECT_EQ(rgba(*image->bitmap(), 5, 5), (std::vector<int>{255, 0, 0, 255}));
    // Row 195 is at 97.5 points, within the bottom strip that runs from 90 to 100.
    EXPECT_EQ(rgba(*image->bitmap(), 5, 195), (std::vector<int>{0, 0, 255, 255}));
    // Offset, origin and height are read after the picture is made, to show that drawing the whole
    // content left no change behind.
    EXPECT_EQ(scroll->contentOffset().y, 45);
    EXPECT_EQ(scroll->frame().origin.x, 10);
    EXPECT_EQ(scroll->frame().size.height, 30);

    // No content size is set here, so there is nothing to draw and the result is null instead of
    // an empty picture.
    ui::ScrollView empty(ui::Rect{0, 0, 40, 30});
    EXPECT_FALSE(ui::contentImage(empty));
}

} // namespace

// Page dots are drawn one a page, centred, the current one in its own colour;
// a control of no pages draws nothing.
TEST(Graphics, PageDotsDrawOneDotAPageTheCurrentOneInItsColour) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 20});
    root->setBackgroundColor(ui::Color::white());
    auto dots = std::make_shared<ui::PageControl>(ui::Rect{0, 0, 100, 20});
    dots->pageIndicatorTintColor = ui::Color(0, 0, 1);
    dots->currentPageIndicatorTintColor = ui::Color(1, 0, 0);
    root->addSubview(dots);
    // Draws the tree afresh into a new context on each call, so the second picture shows the
    // control after its page count has changed.
    auto drawn = [&] {
        ui::GraphicsContext g(root->bounds().size, 1, true);
        ui::drawViewTree(g, *root);
        return g.makeImage();
    };
    // Three dots of 7 points, 16 apart, centred: centres at 34, 50 and 66.
    dots->setNumberOfPages(3);
    // Pages count from zero, so page 1 is the middle dot at x = 50.
    dots->setCurrentPage(1);
    auto image = drawn();
    EXPECT_EQ(rgba(*image->bitmap(), 34, 10), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(rgba(*image->bitmap(), 50, 10), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(rgba(*image->bitmap(), 66, 10), (std::vector<int>{0, 0, 255, 255}));
    // The dots at 34 and 50 reach 3.5 points to each side, to 37.5 and from 46.5, so x = 42 lies
    // between them on the white background.
    EXPECT_EQ(rgba(*image->bitmap(), 42, 10), (std::vector<int>{255, 255, 255, 255})) << "a gap between dots";
    dots->setNumberOfPages(0);
    image = drawn();
    EXPECT_EQ(rgba(*image->bitmap(), 50, 10), (std::vector<int>{255, 255, 255, 255}));
}

// An empty background image (no name, no size) lets the bar show its tint,
// and an empty shadow image takes the hairline away.
TEST(Graphics, AnEmptyBarBackgroundImageShowsTheBarsTint) {
    auto bar = std::make_shared<ui::NavigationBar>();
    bar->setFrame({0, 0, 40, 44});
    bar->barTintColor = ui::Color(0, 0, 1);
    // An opaque bar is needed for the exact blue expected below, with nothing behind it mixed in.
    bar->isTranslucent = false;
    // The pointer is set but the image is empty, which is a different case from having no
    // background image at all.
    bar->standardAppearance.backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    bar->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    ui::GraphicsContext g(bar->bounds().size, 1, true);
    ui::drawViewTree(g, *bar);
    auto image = g.makeImage();
    EXPECT_EQ(rgba(*image->bitmap(), 20, 20), (std::vector<int>{0, 0, 255, 255}));
    // Row 43 is the last row of the 44-point bar, and it has to show the same tint as the middle.
    EXPECT_EQ(rgba(*image->bitmap(), 20, 43), (std::vector<int>{0, 0, 255, 255})) << "no hairline";
}
