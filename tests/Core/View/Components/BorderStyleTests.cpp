// Border styles: the shared borderless style and equality by width and colour.
#include <gtest/gtest.h>

#include "Core/View/Components/Style/BorderStyle.hpp"

namespace drovo::test {
namespace {

TEST(BorderStyles, EqualByWidthAndColour) {
    EXPECT_EQ(BorderStyle::none().width, 0);
    EXPECT_EQ(BorderStyle::none().color, ui::Color::clear());
    EXPECT_EQ(&BorderStyle::none(), &BorderStyle::none()) << "made once";
    EXPECT_EQ((BorderStyle{1, ui::Color(0.2, 0.4, 0.6)}), (BorderStyle{1, ui::Color(0.2, 0.4, 0.6)}));
    EXPECT_NE((BorderStyle{0, ui::Color::black()}), (BorderStyle{0.5, ui::Color::black()}));
    EXPECT_NE((BorderStyle{1, ui::Color::black()}), (BorderStyle{1, ui::Color::white()}));
}

} // namespace
} // namespace drovo::test
