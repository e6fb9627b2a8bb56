/*
 * Checks printf-like formatting with typed arguments, and a table of texts whose entries serve as
 * formats. Formatting runs through rows of format, arguments and expected text, then through
 * malformed formats that must still give a result. The table is filled by hand or from JSON and
 * .strings files written to a temporary folder. The rejection loops reuse a table that is already
 * loaded, because a failed load must leave its earlier entries in place.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Foundation/StringFormat.hpp"
#include "support/TempDir.hpp"

#include <fstream>

using fnd::LocalizationTable;
using fnd::StringFormat;

TEST(StringFormat, SubstitutesThePlatformPlaceholders) {
    struct Case {
        const char* format;
        std::vector<StringFormat::Argument> args;
        const char* expected;
    };
    // Arguments are taken in order unless the format numbers them: "%2$@ %1$@" with mondo and ciao
    // gives "ciao mondo". 2.005 prints as 2.00 because the nearest double lies just below it. A
    // surplus argument is ignored, as in the last row.
    const Case cases[] = {
        {"Ciao %@!", {"Mario"}, "Ciao Mario!"},
        {"%d crediti", {42}, "42 crediti"},
        {"%ld giornate, %i gol", {38L, -3}, "38 giornate, -3 gol"},
        {"%.0f%%", {66.6}, "67%"},
        {"%.2f", {2.005}, "2.00"},
        {"%g / % g", {0.5, 2.0}, "0.5 /  2"},
        {"#%06x", {0xff0000}, "#ff0000"},
        {"%02lX%02lX", {10, 255}, "0AFF"},
        {"%02d:%02d", {5, 7}, "05:07"},
        {"%5@|%-5@|", {"ab", "cd"}, "   ab|cd   |"},
        {"%2$@ %1$@", {"mondo", "ciao"}, "ciao mondo"},
        {"%1$d e ancora %1$d", {3}, "3 e ancora 3"},
        {"%@ %@", {7, 2.5}, "7 2.5"}, // numbers for "%@" write their decimal form
        {"100%% sicuro", {}, "100% sicuro"},
        {"nessun segnaposto", {"x"}, "nessun segnaposto"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormat::format(c.format, c.args), c.expected) << c.format;
}

TEST(StringFormat, BadFormatsNeverCrash) {
    EXPECT_EQ(StringFormat::format("%@ e %@", {"uno"}), "uno e ");     // missing argument writes nothing
    EXPECT_EQ(StringFormat::format("%d", {"testo"}), "0");             // a text is no number
    EXPECT_EQ(StringFormat::format("fine %", {}), "fine %");           // dangling percent
    EXPECT_EQ(StringFormat::format("%k%y", {1}), "%k%y");              // unknown conversions
    // Positions count from 1 and there is one argument, so 9 and 0 both write nothing and just the
    // literal bar is left.
    EXPECT_EQ(StringFormat::format("%9$@|%0$@", {"a"}), "|");          // positions out of range
    EXPECT_EQ(StringFormat::format("%999999999d", {1}).size(), 1024u); // width is bounded
    // The precision is cut to 1024, so the text is "1", the point and 1024 digits: 1026
    // characters.
    EXPECT_EQ(StringFormat::format("%.99999999f", {1.0}).size(), 1026u);
    // 1e300 does not fit in 64 bits and a plain cast would be undefined behaviour, so the value is
    // held at the largest signed integer.
    EXPECT_EQ(StringFormat::format("%d", {1e300}), "9223372036854775807");
    EXPECT_EQ(StringFormat::format("%s%n%p", {"a"}), "a%n%p"); // not supported: kept as written
}

TEST(LocalizationTable, LooksUpKeysAndAnswersTheKeyWhenMissing) {
    LocalizationTable table;
    table.setText("setting_feedback_subject", "Feedback %@");
    table.addTexts({{"markets.count", "%d mercati attivi"}, {"plain", "Mercato"}});
    EXPECT_EQ(table.text("plain"), "Mercato");
    EXPECT_EQ(StringFormat::format(table.text("setting_feedback_subject"), {"Drovo"}), "Feedback Drovo");
    EXPECT_EQ(StringFormat::format(table.text("markets.count"), {3}), "3 mercati attivi");
    EXPECT_EQ(table.text("set_lineup.menu.probables.title"), "set_lineup.menu.probables.title");
    // text answers a missing key with the key itself, so find is what tells a missing entry from
    // one whose text equals its key.
    EXPECT_FALSE(table.find("set_lineup.menu.probables.title"));
    table.removeAll();
    EXPECT_EQ(table.text("plain"), "plain");
}

TEST(LocalizationTable, LoadsAJsonFileAndRejectsBadOnesWholly) {
    drovo::test::TempDir dir;
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the returned path reaches load.
    auto write = [&](const char* name, const std::string& text) {
        auto p = dir.path() / name;
        std::ofstream(p) << text;
        return p;
    };
    LocalizationTable table;
    ASSERT_TRUE(table.load(write("it.json", R"({"titolo": "Classifica", "ciao": "Ciao %1$@, hai %2$d punti"})")));
    EXPECT_EQ(table.text("titolo"), "Classifica");
    EXPECT_EQ(StringFormat::format(table.text("ciao"), {"Luca", 12}), "Ciao Luca, hai 12 punti");

    // The first bad file has a valid titolo ahead of the number 5. Finding "Classifica" afterwards
    // shows that entries are not applied one by one while the file is being read.
    for (const char* bad : {"{\"titolo\": \"Altro\", \"n\": 5}", "[\"a\"]", "{\"titolo\": ", "\xff\xfe"}) {
        auto result = table.load(write("bad.json", bad));
        ASSERT_FALSE(result) << bad;
        EXPECT_EQ(result.error().code(), 3840);
        EXPECT_EQ(table.text("titolo"), "Classifica") << "a bad file changes nothing";
    }
    // A missing file gives another code than malformed content, so a caller can tell the two
    // apart.
    auto missing = table.load(dir.path() / "none.json");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code(), 260);
}

TEST(LocalizationTable, LoadsAStringsFileWithItsEscapesAndRejectsBadOnesWholly) {
    drovo::test::TempDir dir;
    auto write = [&](const char* name, const std::string& text) {
        auto p = dir.path() / name;
        std::ofstream(p) << text;
        return p;
    };
    LocalizationTable table;
    ASSERT_TRUE(table.load(write("it.strings",
                                 "/* Testi\n   in italiano */\n"
                                 "\"a\" = \"Rosa\";   // la squadra\n"
                                 "\"b\"=\"Dice \\\"ciao\\\"\\nriga\\t\\\\ %1$@ // resta\";\n"
                                 "  \"c\" =\n  \"%d crediti\" ;\n")));
    EXPECT_EQ(table.text("a"), "Rosa");
    // Inside quotes, // is part of the text; the one after the "a" entry starts a comment. The
    // placeholder passes through untouched, to be filled by format later.
    EXPECT_EQ(table.text("b"), "Dice \"ciao\"\nriga\t\\ %1$@ // resta");
    EXPECT_EQ(StringFormat::format(table.text("c"), {3}), "3 crediti");

    const struct {
        const char* text;
        const char* why;
    } bad[] = {
        {"\"a\" = \"Altro\";\n\"a\" = \"Doppio\";", "line 2: \"a\" is given twice"},
        {"\"a\" = \"Altro\"", "line 1: \";\" is expected"},
        {"\"a\" \"Altro\";", "\"=\" is expected"},
        {"a = \"Altro\";", "a quoted text is expected"},
        {"\"\" = \"Altro\";", "a key is empty"},
        {"\"a\" = \"Al\\qtro\";", "unknown escape \\q"},
        {"\"a\" = \"Al\ntro\";", "line 1: a text ends at the end of its line"},
        {"\"a\" = \"Altro;", "a quoted text is not closed"},
        {"\"a\" = \"Altro\"; /* fine", "a comment is not closed"},
    };
    for (const auto& c : bad) {
        auto result = table.load(write("bad.strings", c.text));
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error().code(), 3840);
        EXPECT_NE(result.error().localizedDescription().find(c.why), std::string::npos) << result.error().localizedDescription();
        EXPECT_EQ(table.text("a"), "Rosa") << "a bad file changes nothing";
    }
}
