#include <gtest/gtest.h>

#include "Platform/Foundation/StringCharacters.hpp"

// What the market lists rely on: lower-casing beyond ASCII, canonical
// composition before a code-point comparison, and characters as a person
// counts them (a search starts at three of them).
TEST(StringCharacters, LowerCasingComposingAndCountingCharacters) {
    EXPECT_EQ(fnd::lowercased("ROSSI Àlvaro ÇELİK"), "rossi àlvaro çeli\xcc\x87k");
    EXPECT_EQ(fnd::lowercased("Rossi "), "rossi ");

    const std::string composed = "Jos\xc3\xa9";    // é as one code point
    const std::string decomposed = "Jose\xcc\x81"; // e + combining acute
    EXPECT_NE(composed, decomposed);
    EXPECT_EQ(fnd::normalizedNFC(decomposed), composed);
    // Code-point order after composition: upper case before lower case, and
    // a composed letter after every ASCII letter.
    EXPECT_LT(fnd::normalizedNFC("Zeta"), fnd::normalizedNFC("alfa"));
    EXPECT_LT(fnd::normalizedNFC("Josz"), fnd::normalizedNFC(decomposed));

    struct Case {
        std::string text;
        std::size_t characters;
    };
    for (const auto& c : std::vector<Case>{{"", 0},
                                           {"ro", 2},
                                           {decomposed, 4},
                                           {"e\xcc\x81\xcc\x81x", 2},
                                           {"\xf0\x9f\x87\xae\xf0\x9f\x87\xb9", 1},  // a flag: two scalars
                                           {"\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", 1}}) // a thumb with a skin tone
        EXPECT_EQ(fnd::characterCount(c.text), c.characters) << c.text;
}
