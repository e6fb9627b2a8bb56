// The colour texts of the page, the sponsorship and the quiz-page address.
#include <gmock/gmock.h>

#include "KaveltaSDK/ColorHex.hpp"

namespace kaveltatest {
namespace {

using kavelta::colorFromHex;
using kavelta::toHex;

TEST(ColourText, TextsReadByTheirTrimmedLength) {
    struct Case {
        std::string text;
        ui::RGBA expected;
    };
    const std::vector<Case> cases{
        {"#FFF", {1, 1, 1, 1}},
        {"FFFFFF", {1, 1, 1, 1}},
        {" #c827f2 ", {200 / 255.0, 39 / 255.0, 242 / 255.0, 1}},
        {"#0F8", {0, 1, 136 / 255.0, 1}},
        {"80FF0000", {1, 0, 0, 128 / 255.0}},
        {"0xFFFFFF", {1, 1, 1, 0}},   // eight characters: alpha, red, green, blue
        {"0xFFFF0000", {0, 0, 0, 1}}, // ten characters: opaque black
        {"#12345", {0, 0, 0, 1}},
        {"", {0, 0, 0, 1}},
        {"#ZZZZZZ", {0, 0, 0, 1}},           // six characters, nothing readable: 0
        {"#FFGG00", {0, 0, 0xFF / 255.0, 1}} // read up to the first non-digit: 0xFF
    };
    for (const auto& c : cases) EXPECT_EQ(colorFromHex(c.text).light(), c.expected) << "\"" << c.text << "\"";
    EXPECT_EQ(colorFromHex("#FFF"), colorFromHex("FFFFFF"));
}

TEST(ColourText, HexOfAColourInItsOwnSpace) {
    EXPECT_EQ(toHex(ui::Color::red()), "0xFFFF0000");
    EXPECT_EQ(toHex(ui::Color(0, 0, 1, 0.2)), "0xFF0000FF") << "alpha is always written as FF";
    EXPECT_EQ(toHex(ui::Color(0.5, 0.25, 0.001)), "0xFF804000") << "127.5 rounds up, 63.75 to 64, 0.255 to 0";
    EXPECT_EQ(toHex(ui::Color::grey(0.5, 1)), "0xFF000000") << "a grey colour has two components";
    EXPECT_EQ(toHex(ui::Color::white()), "0xFF000000");
    EXPECT_EQ(toHex(colorFromHex("#c827f2")), "0xFFC827F2");
}

} // namespace
} // namespace kaveltatest
