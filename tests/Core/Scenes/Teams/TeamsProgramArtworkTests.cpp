// The program's own shirt and logo artwork: every name the editors' catalogues
// and drawings use has a picture, masks are pure, and composed shirts and logos
// show the chosen colours where the layers put them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"
#include "Core/Scenes/Teams/Logo/LogoModel.hpp"
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"
#include "Core/Scenes/Teams/TeamsArtwork.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Screen.hpp"

namespace drovo::test {
namespace {

// Registers the artwork at 60 with the screen's scale at 1, so a shirt point is a pixel and the
// tests can turn fractions into positions by multiplying by 60.
class TeamsProgramArtwork : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Screen::main().setScale(1);
        registerTeamsArtwork(60, 1);
    }
    void TearDown() override {
        // Named images outlive a test, so they are dropped here before the screen goes back to its
        // own scale.
        ui::Image::removeAllNamed();
        ui::Screen::main().reset();
    }

    // Pixels are four bytes with alpha last, so the scan starts at byte 3 and steps by 4, ending
    // at the first alpha above 0. An unknown name, an image without a bitmap and a wholly
    // transparent one all give false.
    static bool paintsSomething(const std::string& name) {
        auto image = ui::Image::named(name);
        if (!image || !image->bitmap()) return false;
        for (std::size_t i = 3; i < image->bitmap()->pixels.size(); i += 4)
            if (image->bitmap()->pixels[i] > 0) return true;
        return false;
    }

    // Takes the place as fractions of the bitmap and truncates to a pixel: 0.5 and 0.6 of a 60 by
    // 60 shirt give (30, 36). Both must stay below 1 to fall inside. The tolerance of 0.02 is
    // about five steps of 255, and the pixel must also be opaque.
    static void expectColour(const ui::Bitmap& bitmap, double x, double y, ui::RGBA expected, const char* what) {
        auto p = bitmap.pixel(int(x * bitmap.width), int(y * bitmap.height));
        EXPECT_NEAR(p.red, expected.red, 0.02) << what;
        EXPECT_NEAR(p.green, expected.green, 0.02) << what;
        EXPECT_NEAR(p.blue, expected.blue, 0.02) << what;
        EXPECT_NEAR(p.alpha, 1, 0.02) << what;
    }
};

TEST_F(TeamsProgramArtwork, EveryCatalogueThumbnailAndLayerHasAPicture) {
    std::vector<std::string> names;
    auto addThumbnails = [&](const std::vector<ShirtLogoEditorCellViewModel>& items) {
        for (const auto& item : items)
            if (!item.thumbnailName.empty()) names.push_back(item.thumbnailName);
    };
    addThumbnails(shirtTemplateItems());
    addThumbnails(shirtPatchItems());
    addThumbnails(shirtOtherItems());
    addThumbnails(LogoEditorViewModel::logoShapeItems());
    addThumbnails(LogoEditorViewModel::logoSymbolItems());
    // Patterns belong to a shape, so the catalogue is asked once for each shape's id.
    for (const auto& shape : LogoEditorViewModel::logoShapeItems())
        addThumbnails(LogoEditorViewModel::logoPatternItems(shape.id));
    for (int n = 1; n <= 74; ++n)
        for (const char* channel : {"R", "G", "B"}) names.push_back(std::to_string(n) + "_" + channel);
    for (int s = 1; s <= 12; ++s) {
        names.push_back("logo_shape_background_" + std::to_string(s));
        names.push_back("logo_shape_shadow_" + std::to_string(s));
        for (int p = 1; p <= 6; ++p) names.push_back("logo_shape_background_" + std::to_string(s) + "-" + std::to_string(p));
    }
    for (int y = 1; y <= 42; ++y) names.push_back("logo_symbol_" + std::to_string(y));
    for (const char* name :
         {"shirt_background", "shirt_shadow_pattern", "shirt_patch_serieA", "shirt_patch_puma", "shirt_patch_01",
          "shirt_patch_03", "shirt_patch_04", "shirt_other_05", "shirt_other_06", "shirt_other_07"})
        names.push_back(name);
    // The loops and the list above give 74 × 3 + 12 × 8 + 42 + 10 = 370 names. The catalogues must
    // therefore add at least 131, which keeps the check below from passing on empty catalogues.
    ASSERT_GT(names.size(), 500u);
    for (const auto& name : names) {
        // Template 1 is the plain shirt: its pattern mask is empty on purpose.
        if (name == "1_G") continue;
        EXPECT_TRUE(paintsSomething(name)) << name;
    }
    // Skipped in the loop for being blank, this mask must still be registered with a bitmap.
    EXPECT_TRUE(ui::Image::named("1_G") && ui::Image::named("1_G")->bitmap());
    // Choices that mean "none" have no layer.
    EXPECT_FALSE(ui::Image::named("shirt_other_00"));
    EXPECT_EQ(ui::Image::named("shirt_thumb_7")->size(), (ui::Size{12, 12}));
    EXPECT_EQ(ui::Image::named("logo_symbol_7")->size(), (ui::Size{40, 40}));
}

TEST_F(TeamsProgramArtwork, ShirtMasksArePureAndTheTemplatesDiffer) {
    for (const char* name : {"9_R", "9_G", "9_B", "40_G", "74_B"}) {
        const auto& bitmap = *ui::Image::named(name)->bitmap();
        // The last letter of the name picks the byte that may be lit: 9_R gives 0, 9_G gives 1 and
        // 74_B gives 2.
        const int channel = name[std::string(name).size() - 1] == 'R' ? 0 : name[std::string(name).size() - 1] == 'G' ? 1 : 2;
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
            if (bitmap.pixels[i + 3] == 0) continue;
            // Half-transparent pixels must hold the full 255 too, so the masks carry their
            // softness in alpha alone. Colours multiplied by alpha would hold about 128 at half
            // cover and fail here.
            for (int c = 0; c < 3; ++c) ASSERT_EQ(bitmap.pixels[i + c], c == channel ? 255 : 0) << name << " pixel " << i / 4;
        }
    }
    // Compares all 74 × 73 / 2 = 2701 pairs of pattern masks. Template 1's blank mask takes part,
    // so a second blank one of the same size would be reported. Index 0 is template 1, hence the +
    // 1 in the message.
    std::vector<std::vector<std::uint8_t>> patterns;
    for (int n = 1; n <= 74; ++n) patterns.push_back(ui::Image::named(std::to_string(n) + "_G")->bitmap()->pixels);
    for (std::size_t a = 0; a < patterns.size(); ++a)
        for (std::size_t b = a + 1; b < patterns.size(); ++b)
            EXPECT_NE(patterns[a], patterns[b]) << "templates " << a + 1 << " and " << b + 1;
}

TEST_F(TeamsProgramArtwork, AComposedShirtShowsItsColoursWhereTheLayersPutThem) {
    ShirtElements plain;
    plain.templateNumber = "1";
    plain.firstColor = "ED1C23";
    plain.secondColor = "104AA1";
    plain.thirdColor = "FFEA80";
    auto picture = ShirtModel(plain).image();
    ASSERT_TRUE(picture && picture->bitmap());
    // The body in the first colour, the sleeve cuff in the second; outside the shirt nothing.
    expectColour(*picture->bitmap(), 0.5, 0.6, {0xED / 255.0, 0x1C / 255.0, 0x23 / 255.0}, "body");
    // (the cuff lies under the side's shading, so only its hue is compared)
    auto cuff = picture->bitmap()->pixel(int(0.9 * 60), int(0.425 * 60));
    // The second colour 104AA1 has blue at 0.63 and red at 0.06, a gap of 0.57. Asking for more
    // than 0.3 leaves room for the shading, while the first colour, with more red than blue, would
    // fail.
    EXPECT_GT(cuff.blue, cuff.red + 0.3);
    EXPECT_EQ(picture->bitmap()->pixel(1, 1).alpha, 0);

    // Template 2 has three stripes: the middle one in the third colour, between them the first.
    ShirtElements striped = plain;
    striped.templateNumber = "2";
    striped.patches = {"03"};
    striped.other = "07";
    auto stripes = ShirtModel(striped).image();
    ASSERT_TRUE(stripes && stripes->bitmap());
    // The same pixel (30, 36) showed the first colour on the plain shirt. The colours are
    // unchanged in the copy, so it is the template's masks that bring the third one here.
    expectColour(*stripes->bitmap(), 0.5, 0.6, {1, 0xEA / 255.0, 0x80 / 255.0}, "stripe");
    expectColour(*stripes->bitmap(), 0.35, 0.6, {0xED / 255.0, 0x1C / 255.0, 0x23 / 255.0}, "between stripes");
    EXPECT_NE(stripes->bitmap()->pixel(int(0.64 * 60), int(0.3 * 60)), picture->bitmap()->pixel(int(0.64 * 60), int(0.3 * 60)))
        << "the chest patch shows";
}

TEST_F(TeamsProgramArtwork, AComposedLogoTintsShapePatternAndSymbol) {
    LogoModel logo("FF0000", "00FF00", "0000FF", "08", "01", "02");
    auto picture = logo.image();
    ASSERT_TRUE(picture && picture->bitmap());
    const auto& bitmap = *picture->bitmap();
    // Square shape, left half patterned, a star in the middle.
    auto right = bitmap.pixel(int(0.8 * bitmap.width), int(0.2 * bitmap.height));
    // Left and right are read a fifth of the way down, clear of the symbol in the middle. The
    // bounds 0.7 and 0.3 tell the three pure tints apart without demanding exact values.
    auto left = bitmap.pixel(int(0.2 * bitmap.width), int(0.2 * bitmap.height));
    auto middle = bitmap.pixel(bitmap.width / 2, bitmap.height / 2);
    EXPECT_GT(right.red, 0.7);
    EXPECT_LT(right.green, 0.3);
    EXPECT_GT(left.green, 0.7);
    EXPECT_LT(left.red, 0.3);
    EXPECT_GT(middle.blue, 0.7);
    // The corner lies outside the shape and must stay transparent.
    EXPECT_EQ(bitmap.pixel(0, 0).alpha, 0);
}

} // namespace
} // namespace drovo::test
