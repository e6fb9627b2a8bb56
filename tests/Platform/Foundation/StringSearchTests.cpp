// Searching text regardless of letter case and accents.
#include <gtest/gtest.h>

#include "Platform/Foundation/StringCharacters.hpp"

namespace fnd::test {
namespace {

TEST(StringSearch, IgnoresCaseAndAccentsBothWays) {
    struct Case {
        const char* text;
        const char* query;
        bool found;
    };
    const Case cases[] = {
        {"Città", "citta", true}, // an accented text, a plain query
        {"Citta", "CITTÀ", true}, // a plain text, an accented query in capitals
        {"Lautaro Martínez", "MARTI", true},
        {"Citta\xCC\x80", "città", true}, // a combining grave accent
        {"Roma", "Milan", false},
        {"Roma", "", true},
        {"", "a", false},
        {"Da Silva", " Silva", true}, // spaces are part of the query
        {"DaSilva", " Silva", false},
        {"Straße", "STRASSE", true}, // full case folding
    };
    for (const auto& c : cases)
        EXPECT_EQ(containsIgnoringCaseAndDiacritics(c.text, c.query), c.found) << c.text << " / " << c.query;
}

TEST(StringSearch, FoldedFormDropsMarksAndCase) {
    EXPECT_EQ(foldedForSearch("ÉLÈVE"), "eleve");
    EXPECT_EQ(foldedForSearch(""), "");
}

} // namespace
} // namespace fnd::test
