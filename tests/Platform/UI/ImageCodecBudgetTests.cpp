// Hostile and unusual image files: truncated data, headers announcing huge
// pictures, the decoding budget, and GIF composition (interlacing, disposal).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/UI/ImageCodec.hpp"
#include "support/FixtureFiles.hpp"
#include "support/PeakHeap.hpp"

namespace {

// -- Building the files --

void putLE16(fnd::Data& out, int v) {
    // GIF stores 16-bit fields low byte first: 16384 (0x4000) goes out as 0x00, 0x40. Values above
    // 65535 would lose their upper bits.
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// High byte first, as PNG lengths, sizes and checksums need. The shift must be signed: it ends the
// loop by reaching -8.
void putBE32(fnd::Data& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The field order matters, as tests below fill this by position: left, top, width, height,
// disposal, interlaced, pixels. A default frame is one pixel at the top left corner.
struct BudgetGifFrame {
    int left = 0, top = 0, width = 1, height = 1;
    int disposal = 0; // 0 none, 1 keep, 2 background, 3 previous
    bool interlaced = false;
    std::vector<int> pixels; // colour indices (0-3) in the file's row order; none paints index 0
};

// The four colours of every GIF made here.
constexpr std::array<std::array<std::uint8_t, 3>, 4> kBudgetGifColours{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};

// LZW data with 3-bit codes: every pixel follows a clear code, so the code
// size never grows and no table is needed.
fnd::Data budgetGifLzw(const std::vector<int>& pixels) {
    // With a minimum code size of 2, codes 0 to 3 are colours, 4 is clear and 5 ends the data. One
    // pixel of colour 1 gives 4, 1, 5, packed low bits first: 4 + (1 << 3) + (5 << 6) = 0x14C, so
    // the bytes 0x4C, 0x01.
    std::vector<int> codes;
    for (int p : pixels) codes.insert(codes.end(), {4, p});
    codes.push_back(5);
    fnd::Data packed;
    std::uint32_t bits = 0;
    int count = 0;
    for (int c : codes) {
        bits |= static_cast<std::uint32_t>(c) << count;
        count += 3;
        // At most 7 bits are left over from the code before, so `bits` holds at most 10 here.
        while (count >= 8) {
            packed.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    // The last code rarely ends on a byte boundary; its remaining bits go out padded with zeros.
    if (count) packed.push_back(static_cast<std::uint8_t>(bits));
    fnd::Data blocks{2}; // minimum code size
    // A sub-block's length is a single byte, so the data is cut into runs of at most 255.
    for (std::size_t i = 0; i < packed.size(); i += 255) {
        std::size_t n = std::min<std::size_t>(255, packed.size() - i);
        blocks.push_back(static_cast<std::uint8_t>(n));
        blocks.insert(blocks.end(), packed.begin() + static_cast<long>(i), packed.begin() + static_cast<long>(i + n));
    }
    // An empty sub-block ends the image data.
    blocks.push_back(0);
    return blocks;
}

// Writes header, global colour table, frames and trailer without checking them, so a test can
// declare sizes that the pixel data does not match. The low bits of the flag byte give the table's
// length: 0x81 announces 4 colours and 0x80 announces 2, and the loop below must write exactly
// that many.
fnd::Data budgetGif(int screenWidth, int screenHeight, const std::vector<BudgetGifFrame>& frames, bool fourColours = true) {
    fnd::Data out{'G', 'I', 'F', '8', '9', 'a'};
    putLE16(out, screenWidth);
    putLE16(out, screenHeight);
    out.insert(out.end(), {static_cast<std::uint8_t>(fourColours ? 0x81 : 0x80), 0, 0});
    for (int i = 0; i < (fourColours ? 4 : 2); ++i)
        out.insert(out.end(), kBudgetGifColours[i].begin(), kBudgetGifColours[i].end());
    for (const auto& f : frames) {
        // The graphic control extension comes before the image it applies to, with the disposal in
        // bits 2 to 4 of its flags. Its transparency bit stays 0, so every colour index paints.
        // Disposal 0 writes no extension at all.
        if (f.disposal) out.insert(out.end(), {0x21, 0xF9, 4, static_cast<std::uint8_t>(f.disposal << 2), 0, 0, 0, 0});
        out.push_back(0x2C);
        putLE16(out, f.left);
        putLE16(out, f.top);
        putLE16(out, f.width);
        putLE16(out, f.height);
        // 0x40 marks interlaced rows; the top bit stays clear, so the frame uses the global
        // colours.
        out.push_back(f.interlaced ? 0x40 : 0);
        if (f.pixels.empty()) {
            // One pixel's data whatever the declared size (in two bytes).
            out.insert(out.end(), {2, 2, 0x44, 0x01, 0});
        } else {
            auto data = budgetGifLzw(f.pixels);
            out.insert(out.end(), data.begin(), data.end());
        }
    }
    // The trailer byte that ends a GIF.
    out.push_back(0x3B);
    return out;
}

// A two-colour GIF whose logical screen is 16384 × 16384 and whose frames are
// one pixel each.
fnd::Data hugeScreenGif(int frames) {
    // 19 bytes of header and colours, 15 for each frame and 1 trailer: 35 bytes for one frame, 65
    // for three.
    return budgetGif(16384, 16384, std::vector<BudgetGifFrame>(static_cast<std::size_t>(frames)), false);
}

// The CRC-32 of PNG chunks, worked out bit by bit without a table. `0u - (crc & 1u)` is all ones
// when the low bit is set and zero otherwise, so the polynomial is applied only for set bits.
std::uint32_t budgetCrc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the body alone, while the checksum covers the type and the body; hence the
// joined buffer. `type` must have at least four characters.
void putPngChunk(fnd::Data& out, const char* type, const fnd::Data& body) {
    putBE32(out, static_cast<std::uint32_t>(body.size()));
    fnd::Data typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBE32(out, budgetCrc32(typed.data(), typed.size()));
}

// 83 bytes: a valid header for 16384 × 16384 RGBA and fifteen bytes of pixel data.
fnd::Data hugePng() {
    fnd::Data out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    fnd::Data header;
    putBE32(header, 16384);
    putBE32(header, 16384);
    // 8 bits a channel, colour type 6 (RGBA), then the standard compression and filter methods and
    // no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    putPngChunk(out, "IHDR", header);
    fnd::Data pixels{0x78, 0x01, 0x01, 15, 0, 0xF0, 0xFF}; // zlib, one stored block of 15 bytes
    pixels.insert(pixels.end(), 15, 0);
    putBE32(pixels, (15u << 16) | 1u); // Adler-32 of fifteen zeros
    putPngChunk(out, "IDAT", pixels);
    putPngChunk(out, "IEND", {});
    return out;
}

// A small JPEG whose frame header is made progressive and 30000 × 30000:
// libjpeg claims a coefficient buffer for the whole picture when it starts.
fnd::Data hugeProgressiveJpeg() {
    fnd::Data jpeg = ui::ImageCodec::encodeJPEG(ui::Bitmap(16, 16)).value();
    // From the marker at i, the length takes i + 2 and i + 3, the precision i + 4, the height i +
    // 5 and i + 6, the width i + 7 and i + 8. The loop's bound keeps that last index inside the
    // file. 30000 is written as 0x75, 0x30.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
        // 0xC0 marks a baseline frame, 0xC2 a progressive one. Were no baseline marker found, the
        // picture would stay 16 × 16 and the dimensions check in the test below would fail.
        jpeg[i + 1] = 0xC2;
        jpeg[i + 5] = 30000 >> 8, jpeg[i + 6] = 30000 & 0xFF;
        jpeg[i + 7] = 30000 >> 8, jpeg[i + 8] = 30000 & 0xFF;
        break;
    }
    return jpeg;
}

// The codec's limits are shared by all its callers, so this puts the earlier ones back when the
// scope ends, also when a failed ASSERT returns early. Further calls to setLimits inside the scope
// are undone too, since the saved value is taken once, before the first change.
class ScopedDecodeLimits {
public:
    explicit ScopedDecodeLimits(const ui::ImageDecodeLimits& limits) : saved_(ui::ImageCodec::limits()) {
        ui::ImageCodec::setLimits(limits);
    }
    ~ScopedDecodeLimits() { ui::ImageCodec::setLimits(saved_); }

private:
    ui::ImageDecodeLimits saved_;
};

// Ints let a whole pixel be compared at once and print as numbers when a test fails.
std::vector<int> budgetRgba(const ui::Bitmap& b, int x, int y) {
    auto* p = b.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// What budgetRgba should give for a pixel painted with this index, 0 to 3: the table's colour,
// fully opaque.
std::vector<int> budgetColour(int index) {
    const auto& c = kBudgetGifColours[static_cast<std::size_t>(index)];
    return {c[0], c[1], c[2], 255};
}

// Uses EXPECT, so a mismatch is reported under the case's name and the remaining checks still run.
void expectCorrupt(const fnd::Error& error, const std::string& name) {
    EXPECT_EQ(error.domain(), ui::ImageCodec::errorDomain) << name;
    EXPECT_EQ(error.code(), ui::ImageCodec::corruptData) << name << ": " << error.localizedDescription();
}

} // namespace

TEST(ImageCodecBudget, GifsThatGiflibRefusesWithoutAnErrorCodeAreCorrupt) {
    fnd::Data gif = drovo::test::fixtureBytes("ui/two-frames-4x3.gif");
    // The cuts below are byte offsets into this fixture, so a fixture of another size must stop
    // the test here.
    ASSERT_EQ(gif.size(), 103u);
    BudgetGifFrame empty;
    // Only the width is wrong: with no pixels given, the frame still carries one pixel's
    // well-formed data.
    empty.width = 0;
    const std::vector<std::pair<std::string, fnd::Data>> cases = {
        {"cut after the first image descriptor", fnd::Data(gif.begin(), gif.begin() + 62)},
        {"cut after the second image descriptor", fnd::Data(gif.begin(), gif.begin() + 91)},
        {"a frame of width 0", budgetGif(4, 4, {empty})},
        {"no frame", budgetGif(4, 4, {})},
    };
    for (const auto& [name, bytes] : cases) {
        auto first = ui::ImageCodec::decode(bytes);
        ASSERT_TRUE(first.isFailure()) << name;
        expectCorrupt(first.error(), name);
        auto all = ui::ImageCodec::decodeFrames(bytes);
        ASSERT_TRUE(all.isFailure()) << name;
        expectCorrupt(all.error(), name);
        EXPECT_FALSE(all.error().localizedDescription().empty()) << name;
    }
}

TEST(ImageCodecBudget, HugeHeadersAreRefusedQuicklyInBoundedMemory) {
    const auto gif1 = hugeScreenGif(1), gif3 = hugeScreenGif(3), png = hugePng(), jpeg = hugeProgressiveJpeg();
    EXPECT_EQ(gif1.size(), 35u);
    EXPECT_EQ(gif3.size(), 65u);
    EXPECT_EQ(png.size(), 83u);
    // The headers are sound: they announce what the files claim.
    EXPECT_EQ(ui::ImageCodec::dimensions(gif3).value(), (ui::ImageDimensions{16384, 16384}));
    EXPECT_EQ(ui::ImageCodec::dimensions(png).value(), (ui::ImageDimensions{16384, 16384}));
    EXPECT_EQ(ui::ImageCodec::dimensions(jpeg).value(), (ui::ImageDimensions{30000, 30000}));

    // 16 MiB. At four bytes a pixel, 16384 × 16384 would take 1 GiB, so a buffer for the whole
    // picture goes far over the bound.
    constexpr std::size_t kBound = 16u << 20;
    const std::vector<std::pair<std::string, fnd::Data>> cases = {
        {"35-byte GIF", gif1}, {"65-byte GIF of 3 frames", gif3}, {"83-byte PNG", png}, {"progressive JPEG", jpeg}};
    for (const auto& [name, bytes] : cases) {
        // Structured bindings cannot be captured by name in C++17, hence the explicit references.
        // An ASSERT that fails in the lambda leaves only the lambda, so the loop goes on to the
        // next file.
        auto grown = drovo::test::peakHeapGrowth([&, &name = name, &bytes = bytes] {
            auto first = ui::ImageCodec::decode(bytes);
            ASSERT_TRUE(first.isFailure()) << name;
            expectCorrupt(first.error(), name);
            auto image = ui::ImageCodec::image(bytes);
            ASSERT_TRUE(image.isFailure()) << name;
            expectCorrupt(image.error(), name);
            auto all = ui::ImageCodec::decodeFrames(bytes);
            ASSERT_TRUE(all.isFailure()) << name;
            expectCorrupt(all.error(), name);
        });
        // The growth may come back empty; the bound is checked only when there is a figure.
        if (grown) {
            EXPECT_LT(*grown, kBound) << name;
        }
    }
}

TEST(ImageCodecBudget, TheBudgetIsASettingForFramesAndWholeAnimations) {
    // Checked here and again at the end: the defaults hold before the test, and both scopes have
    // put them back after it.
    EXPECT_EQ(ui::ImageCodec::limits(), ui::ImageDecodeLimits{});
    ui::Bitmap square(10, 10);
    const fnd::Data png = ui::ImageCodec::encodePNG(square).value(), jpeg = ui::ImageCodec::encodeJPEG(square).value();
    BudgetGifFrame full;
    full.width = full.height = 10;
    // One index for each of the 10 × 10 pixels, all green.
    full.pixels.assign(100, 1);
    const fnd::Data gif = budgetGif(10, 10, {full, full, full});

    {
        ui::ImageDecodeLimits limits;
        // One less than the 100 pixels of each picture.
        limits.maxPixelsPerFrame = 99;
        ScopedDecodeLimits scoped(limits);
        for (const auto& [name, bytes] : {std::pair{"PNG", png}, std::pair{"JPEG", jpeg}, std::pair{"GIF", gif}}) {
            auto r = ui::ImageCodec::decode(bytes);
            ASSERT_TRUE(r.isFailure()) << name;
            expectCorrupt(r.error(), name);
        }
        // `limits` is a local copy, so a change counts only once setLimits is called. Now the
        // pixel count fits exactly and the side of 10 alone is too long.
        limits.maxPixelsPerFrame = 100;
        limits.maxPixelsPerSide = 9;
        ui::ImageCodec::setLimits(limits);
        EXPECT_TRUE(ui::ImageCodec::decode(png).isFailure());
        // Both limits are now met exactly, which is allowed.
        limits.maxPixelsPerSide = 10;
        ui::ImageCodec::setLimits(limits);
        EXPECT_TRUE(ui::ImageCodec::decode(png).isSuccess());
        EXPECT_TRUE(ui::ImageCodec::decode(jpeg).isSuccess());
    }
    {
        // Three frames of 100 pixels: the first alone fits, all three do not.
        ui::ImageDecodeLimits limits;
        // The running total is 100, 200, 300, so the third frame passes 250. decode counts only
        // the first frame and succeeds under the same limits.
        limits.maxPixelsPerAnimation = 250;
        ScopedDecodeLimits scoped(limits);
        auto first = ui::ImageCodec::decode(gif);
        // The message is evaluated only when the assertion fails, so error() is not called on a
        // success.
        ASSERT_TRUE(first.isSuccess()) << first.error().localizedDescription();
        EXPECT_EQ(budgetRgba(first.value(), 9, 9), budgetColour(1));
        auto all = ui::ImageCodec::decodeFrames(gif);
        ASSERT_TRUE(all.isFailure());
        expectCorrupt(all.error(), "three frames");
        // Exactly three frames of 100 pixels: the animation limit is inclusive as well.
        limits.maxPixelsPerAnimation = 300;
        ui::ImageCodec::setLimits(limits);
        auto fits = ui::ImageCodec::decodeFrames(gif);
        ASSERT_TRUE(fits.isSuccess()) << fits.error().localizedDescription();
        EXPECT_EQ(fits.value().frames.size(), 3u);
    }
    EXPECT_EQ(ui::ImageCodec::limits(), ui::ImageDecodeLimits{});
}

TEST(ImageCodecBudget, GifFramesComposeWithInterlacingAndEveryDisposal) {
    // Rows of an interlaced frame come in the order 0, 4, 2, 6, 1, 3, 5, 7.
    BudgetGifFrame interlaced;
    interlaced.height = 8;
    interlaced.interlaced = true;
    // Put back in order, rows 0 to 7 get colours 0, 1, 2, 3, 0, 1, 2, 3, which is y % 4 below.
    // Read without deinterlacing, row 1 would be 0 instead of 1.
    interlaced.pixels = {0, 0, 2, 2, 1, 3, 1, 3};
    auto column = ui::ImageCodec::decode(budgetGif(1, 8, {interlaced}));
    ASSERT_TRUE(column.isSuccess()) << column.error().localizedDescription();
    for (int y = 0; y < 8; ++y) EXPECT_EQ(budgetRgba(column.value(), 0, y), budgetColour(y % 4)) << "row " << y;

    // A 2 × 1 screen: red over all, then green at the left disposed to the
    // previous picture, blue at the right disposed to the background, white at
    // the left.
    BudgetGifFrame base{0, 0, 2, 1, 1, false, {0, 0}};
    BudgetGifFrame previous{0, 0, 1, 1, 3, false, {1}};
    BudgetGifFrame background{1, 0, 1, 1, 2, false, {2}};
    BudgetGifFrame last{0, 0, 1, 1, 1, false, {3}};
    auto frames = ui::ImageCodec::decodeFrames(budgetGif(2, 1, {base, previous, background, last}));
    ASSERT_TRUE(frames.isSuccess()) << frames.error().localizedDescription();
    const auto& f = frames.value().frames;
    ASSERT_EQ(f.size(), 4u);
    // Disposal to the background leaves transparent pixels, not the header's background index 0,
    // which is red here.
    const std::vector<int> clear{0, 0, 0, 0};
    EXPECT_EQ((std::vector{budgetRgba(f[0], 0, 0), budgetRgba(f[0], 1, 0)}), (std::vector{budgetColour(0), budgetColour(0)}));
    EXPECT_EQ((std::vector{budgetRgba(f[1], 0, 0), budgetRgba(f[1], 1, 0)}), (std::vector{budgetColour(1), budgetColour(0)}));
    // The green pixel is gone: its disposal brought back the red beneath it before blue was drawn.
    EXPECT_EQ((std::vector{budgetRgba(f[2], 0, 0), budgetRgba(f[2], 1, 0)}), (std::vector{budgetColour(0), budgetColour(2)}));
    // Blue's disposal cleared only its own rectangle, the right pixel; white then covers the red
    // at the left.
    EXPECT_EQ((std::vector{budgetRgba(f[3], 0, 0), budgetRgba(f[3], 1, 0)}), (std::vector{budgetColour(3), clear}));

    // A frame beside the screen paints nothing and restores nothing.
    BudgetGifFrame beside{5, 0, 1, 1, 3, false, {1}};
    auto outside = ui::ImageCodec::decodeFrames(budgetGif(2, 1, {base, beside, beside}));
    ASSERT_TRUE(outside.isSuccess()) << outside.error().localizedDescription();
    ASSERT_EQ(outside.value().frames.size(), 3u);
    EXPECT_EQ(outside.value().frames[2], f[0]);

    // Only the first frame is decoded for a still picture; the rest need only be well formed.
    auto first = ui::ImageCodec::decode(budgetGif(2, 1, {base, previous, background, last}));
    ASSERT_TRUE(first.isSuccess());
    EXPECT_EQ(first.value(), f[0]);
}
