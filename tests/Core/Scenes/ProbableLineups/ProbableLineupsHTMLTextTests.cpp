// The editors' HTML as attributed text: the exact style header, italic tags
// as emphasis, the header's sizes applied, and nothing fetched or run.
#include <gtest/gtest.h>

#include "Core/Scenes/ProbableLineups/News/ProbableLineupsNewsViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsHTMLText.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsTestSupport.hpp"
#include "Platform/UI/Font.hpp"

namespace drovo::test {
namespace {

using ProbableLineupsHTMLTest = ProbableLineupsTest;

// Spells out the whole header, indentation and line breaks included, so the tests compare complete
// strings and not fragments. The sizes arrive as ready text, which means the number format
// ("20.0", "21.25") is checked along with the values.
std::string styleHeader(const std::string& body, const std::string& family, const std::string& h2, const std::string& h3) {
    return "    <style type=\"text/css\">\n      body {\n        font-size: " + body + "px;\n        font-family: '" + family +
           "';\n      }\n      h2 {\n        font-size: " + h2 + "px;\n      }\n      h3 {\n        font-size: " + h3 +
           "px;\n      }\n    </style>";
}

TEST_F(ProbableLineupsHTMLTest, TheHeaderIsSizedFromTheFontAndItalicsBecomeEmphasis) {
    const ui::Font lato("Lato-SemiBold", 16);
    // The headings follow the body size: at 16 points an h2 gets 16 × 1.25 = 20 and an h3 gets 16
    // × 1.125 = 18. Only the family part of "Lato-SemiBold" reaches the style.
    EXPECT_EQ(htmlDocument("<i>x</i>", lato), styleHeader("16.0", "Lato", "20.0", "18.0") + "<em>x</em>");
    // 17 points gives 21.25 and 19.125: fractions are written out unrounded, while a whole number
    // still carries one decimal.
    EXPECT_EQ(htmlStyleHeader(ui::Font("Lato-SemiBold", 17)), styleHeader("17.0", "Lato", "21.25", "19.125"));
    EXPECT_EQ(htmlStyleHeader(ui::Font::system(16, ui::FontWeight::black)), styleHeader("16.0", "-apple-system", "20.0", "18.0"))
        << "the system family is named for the web engine";
    EXPECT_EQ(htmlDocument("<I>x</I>", lato), styleHeader("16.0", "Lato", "20.0", "18.0") + "<I>x</I>") << "case-sensitive";
}

TEST_F(ProbableLineupsHTMLTest, TheStyleSizesTheBodyAndHeadingsAndEmphasisIsItalic) {
    auto text = htmlAttributedString("<h2>Titolo</h2><h3>Sotto</h3><p>corpo <i>enfasi</i></p>", ui::Font("Lato-SemiBold", 16));
    ASSERT_TRUE(text);
    // Reads the attributes at a word's first byte. The word has to be in the text, since a failed
    // find would hand over npos as the index.
    auto at = [&](const std::string& word) { return text->attributesAt(text->string.find(word)); };
    EXPECT_EQ(at("Titolo")->font->pointSize(), 20);
    EXPECT_EQ(at("Sotto")->font->pointSize(), 18);
    EXPECT_EQ(at("corpo")->font->pointSize(), 16);
    EXPECT_EQ(at("corpo")->font->name(), "Lato-SemiBold");
    EXPECT_TRUE(at("enfasi")->italic);
    // The last byte opens a two-byte character and the string ends before its second byte.
    EXPECT_FALSE(htmlAttributedString(std::string("caf\xC3"), ui::Font("Lato-SemiBold", 16))) << "invalid UTF-8 gives nothing";
    auto emoji = probableLineupsText("  ok \xF0\x9F\x98\x80\n", ui::Color::black());
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->string, "ok \xF0\x9F\x98\x80") << "trimmed, characters outside the basic plane kept";
    // The emoji takes four bytes, so this index falls on its last one: the colour has to cover the
    // character to its end.
    EXPECT_EQ(emoji->attributesAt(emoji->string.size() - 1)->foregroundColor, ui::Color::black());
}

TEST_F(ProbableLineupsHTMLTest, ARemoteImageOrAScriptFetchesAndRunsNothing) {
    // Three addresses on the test server: an image inside an HTML comment, a live image and a
    // script's fetch. A request for any of them would raise the count checked below.
    const std::string html = "<!-- <img src=\"" + server.url("/comment.png") + "\"> --><img src=\"" + server.url("/tracker.png") +
                             "\"><script>fetch('" + server.url("/script") + "')</script>testo";
    auto text = htmlAttributedString(html, ui::Font("Lato-SemiBold", 16));
    // The count is read only after settling, so that a request started in the background would
    // show up in it.
    settle();
    ASSERT_TRUE(text);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(text->string.find("fetch"), std::string::npos) << "the script is not text";
    EXPECT_NE(text->string.find("testo"), std::string::npos);
}

TEST_F(ProbableLineupsHTMLTest, TheNewsShowsItsTextInBlackAndItsDateInTheDeviceZone) {
    // The date is in milliseconds since 1970 in UTC. Zero is midnight there and shows as 01:00,
    // one hour ahead.
    ProbableLineupsNewsViewModel news({0, "notizia semplice"});
    EXPECT_EQ(news.date, "01 Jan 1970 - 01:00");
    ASSERT_TRUE(news.content);
    EXPECT_EQ(news.content->string, "notizia semplice");
    EXPECT_EQ(news.content->attributesAt(0)->foregroundColor, ui::Color::black());
    EXPECT_EQ(news.content->attributesAt(0)->font->pointSize(), 16) << "the body size of the header";
    // 1700000000000 is 22:13:20 UTC, hence 23:13. The text holds only white space, which is
    // trimmed away, yet the content keeps a value.
    ProbableLineupsNewsViewModel blank({1700000000000, " \n "});
    EXPECT_EQ(blank.date, "14 Nov 2023 - 23:13");
    ASSERT_TRUE(blank.content) << "blank text is empty text, not none";
    EXPECT_TRUE(blank.content->string.empty());
}

} // namespace
} // namespace drovo::test
