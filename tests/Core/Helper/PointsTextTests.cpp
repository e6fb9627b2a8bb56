// Point values as match detail writes them.
#include <gtest/gtest.h>

#include "Core/Helper/Text/PointsText.hpp"

namespace drovo {
namespace {

TEST(PointsText, WholeValuesWithoutDecimalsOthersAsTheirShortestText) {
    // The exponent form starts between 0.0001 and 0.00001, whereas 1e16 is whole and keeps all its
    // digits.
    const std::pair<double, const char*> cases[] = {
        {72, "72"},
        {-3, "-3"},
        {0, "0"},
        {72.5, "72.5"},
        {66.25, "66.25"},
        {-0.5, "-0.5"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {-0.00002, "-2e-05"},
        {1e16, "10000000000000000"},
        {123456.789, "123456.789"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(pointsText(value), text) << value;
    // With two values each is formatted by its own rule: 72.5 keeps its decimal and 66 gets none.
    EXPECT_EQ(pointsText(72.5, 66), "72.5 - 66");
}

} // namespace
} // namespace drovo
