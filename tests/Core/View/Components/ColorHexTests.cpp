// Colours from hexadecimal texts, as code and server data write them.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/View/Components/Style/ColorHex.hpp"

namespace drovo {
namespace {

TEST(ColorHex, TextsGiveTheColoursOfTheDigitsThatCanBeRead) {
    struct Case {
        const char* text;
        int red, green, blue;
    };
    // The expected values follow the digits before the first unreadable character: "12ZZ34" reads
    // as 0x12, so only blue gets 18. "0x1234" spends two of its six characters on the prefix and
    // leaves 0x001234, that is 0, 18, 52. More than six characters after one hash give white.
    const Case cases[] = {
        {"#00aae5", 0, 170, 229},  {" 00AAE5\n", 0, 170, 229}, {"#FFF", 255, 255, 255},      {"", 255, 255, 255},
        {"12ZZ34", 0, 0, 18},      {"0X1234", 0, 18, 52},      {"0x1234", 0, 18, 52},        {"##00AAE5", 255, 255, 255},
        {"#1169F7", 17, 105, 247}, {"ZZZZZZ", 0, 0, 0},        {"\t#f8ab11 ", 248, 171, 17}, {"00AAE5FF", 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        auto rgba = colorFromHex(c.text, 0.4).light();
        // The components are fractions of 1, so they are scaled and rounded before the comparison.
        EXPECT_EQ(std::lround(rgba.red * 255), c.red);
        EXPECT_EQ(std::lround(rgba.green * 255), c.green);
        EXPECT_EQ(std::lround(rgba.blue * 255), c.blue);
        EXPECT_EQ(rgba.alpha, 0.4);
    }
}

} // namespace
} // namespace drovo
