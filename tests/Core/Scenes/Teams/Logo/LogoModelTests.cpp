// The logo description: from and to the stored meta record, and its drawing
// from the artwork (tiny fixture PNGs).
#include <gtest/gtest.h>

#include "../TeamsArtworkSupport.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Scenes/Teams/Logo/LogoModel.hpp"

namespace drovo::test {
namespace {

// Builds a detached record with just the four fields the logo reads; it is not saved, and
// everything else keeps the schema's defaults.
std::shared_ptr<RLM_Fantasquadre_Meta> logoTestMeta(std::vector<std::string> colours, std::string shape, std::string pattern,
                                                    std::string symbol) {
    auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
    meta->colori.set(colours);
    meta->forma = shape;
    meta->motivo = pattern;
    meta->simbolo = symbol;
    return meta;
}

TEST(LogoModel, ReadsTheStoredColoursAndChoices) {
    // The last three values of expected are the same in each row because the loop below passes the
    // same shape, pattern and symbol; only the colours vary.
    struct Case {
        std::vector<std::string> colours;
        LogoModel expected;
    } cases[] = {
        {{}, {"FFFFFF", "F0F0F0", "000000", "03", "02", "41"}},
        {{"#a1b2c3"}, {"A1B2C3", "F0F0F0", "000000", "03", "02", "41"}},
        {{"#111111", "#222222"}, {"111111", "222222", "000000", "03", "02", "41"}},
        {{"#111111", "#222222", "#333333", "#444444"}, {"111111", "222222", "333333", "03", "02", "41"}},
        // Stored without "#": a digit goes.
        {{"ABCDEF"}, {"BCDEF", "F0F0F0", "000000", "03", "02", "41"}},
    };
    // Reading drops the first character of a stored colour, whatever it is, and uppercases the
    // rest: "#a1b2c3" gives "A1B2C3". Slots without a stored colour take FFFFFF, F0F0F0 and 000000
    // by position, and a fourth colour is ignored.
    for (const auto& c : cases) EXPECT_EQ(LogoModel(*logoTestMeta(c.colours, "03", "02", "41")), c.expected);

    // "00" is raised to "01" in all three choices, whereas a blank choice, as in the record below,
    // stays blank.
    LogoModel zeros(*logoTestMeta({}, "00", "00", "00"));
    EXPECT_EQ(zeros.shape, "01");
    EXPECT_EQ(zeros.pattern, "01");
    EXPECT_EQ(zeros.symbol, "01");
    LogoModel empty(*std::make_shared<RLM_Fantasquadre_Meta>());
    EXPECT_EQ(empty, (LogoModel{"FFFFFF", "F0F0F0", "000000", "", "", ""}));
}

TEST(LogoModel, ItsMetaRecordReadsBackAsTheSameModel) {
    LogoModel model{"1CACEA", "FFFFFF", "ED1C23", "07", "03", "12"};
    auto meta = model.logoMeta();
    EXPECT_EQ(meta->forma(), "07");
    EXPECT_EQ(meta->motivo(), "03");
    EXPECT_EQ(meta->simbolo(), "12");
    EXPECT_EQ(meta->colori(), (std::vector<std::string>{"#1CACEA", "#FFFFFF", "#ED1C23"}));
    EXPECT_EQ(meta->sponsor(), "");
    EXPECT_EQ(meta->sponsor_id(), -1);
    EXPECT_EQ(meta->versione(), 0);
    EXPECT_TRUE(meta->badge().empty());
    // The round trip holds because logoMeta() puts back the "#" that the reading constructor
    // strips.
    EXPECT_EQ(LogoModel(*meta), model);
}

class LogoDrawingTest : public ::testing::Test {
protected:
    // The pattern's artwork name joins the shape and pattern numbers without leading zeros, so
    // shape "12" with pattern "06" looks for "12-6".
    void SetUp() override {
        artwork.add("logo_shape_background_12", "logo_background.png");
        artwork.add("logo_shape_background_12-6", "logo_pattern.png");
        artwork.add("logo_shape_shadow_12", "logo_shadow.png");
        artwork.add("logo_symbol_42", "logo_symbol.png");
    }
    TeamsArtwork artwork;
    LogoModel model{"FF0000", "00FF00", "0000FF", "12", "06", "42"};
};

TEST_F(LogoDrawingTest, LayersTheFourImagesOfShapePatternSymbolAndShadow) {
    auto image = model.image();
    ASSERT_TRUE(image && image->bitmap());
    EXPECT_TRUE(samePixels(*image->bitmap(), teamsFixtureBitmap("logo_12_6_42_reference.png")));
    // Numbers are read as numbers: no leading zero is looked for.
    LogoModel unpadded = model;
    // "012" and "6" lead to the same artwork names as "12" and "06", hence the same pixels.
    unpadded.shape = "012";
    unpadded.pattern = "6";
    ASSERT_TRUE(unpadded.image());
    EXPECT_TRUE(samePixels(*unpadded.image()->bitmap(), *image->bitmap()));
}

TEST_F(LogoDrawingTest, DrawsNothingWithoutEveryLayer) {
    // The rows give a blank shape, a shape that is no number, a blank pattern, and symbol 41, for
    // which no artwork was added.
    for (auto broken :
         {LogoModel{"FF0000", "00FF00", "0000FF", "", "06", "42"}, LogoModel{"FF0000", "00FF00", "0000FF", "x", "06", "42"},
          LogoModel{"FF0000", "00FF00", "0000FF", "12", "", "42"}, LogoModel{"FF0000", "00FF00", "0000FF", "12", "06", "41"}})
        EXPECT_FALSE(broken.image()) << broken.shape << "/" << broken.pattern << "/" << broken.symbol;
    // Taken away after the loop, so that the failures above come from the values alone; the shadow
    // is as necessary as the other layers.
    artwork.remove("logo_shape_shadow_12");
    EXPECT_FALSE(model.image());
}

TEST_F(LogoDrawingTest, AColourThatIsNotSixDigitsPaintsWhite) {
    // Five digits are what reading "FF0000" stored without its "#" leaves. The other two colours
    // are green and blue, so the white pixel cannot be one of them.
    model.firstColor = "F0000";
    auto image = model.image();
    ASSERT_TRUE(image && image->bitmap());
    auto bitmap = *image->bitmap();
    EXPECT_EQ(bitmap.pixel(0, 1), (ui::RGBA{1, 1, 1, 1}));
}

} // namespace
} // namespace drovo::test
