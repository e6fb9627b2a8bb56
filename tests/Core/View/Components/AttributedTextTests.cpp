// Runs in Lato faces with their fallbacks, and trimming that keeps the
// attributes of what remains.
#include <gmock/gmock.h>

#include "Core/View/Components/Style/AttributedTextBuilders.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

// Builds attributed strings run by run through the builders named after the faces, then checks the
// fonts, colours and ranges that result. Each builder appends to the string it is given and
// returns that same string, so calls can be nested. Trimming works in place and moves the ranges
// of the runs that stay. The registered fonts are removed after each test, and one test removes
// them itself to reach the system fallbacks.
class AttributedText : public test::UIKitTest {
protected:
    void TearDown() override {
        ui::Font::removeAllRegistered();
        UIKitTest::TearDown();
    }
};

// Location and length count bytes of the stored string, as substr does; a location past its end
// would throw.
std::string runText(const ui::AttributedString& s, const ui::AttributedRun& r) { return s.string.substr(r.location, r.length); }

TEST_F(AttributedText, RunsAreAppendedInTheirFacesWithColoursOnlyWhenGiven) {
    ui::AttributedString notice;
    auto& same = medium(notice, "Non hai ancora confermato il tuo indirizzo e-mail ", 15);
    EXPECT_EQ(&same, &notice);
    black(notice, "mario@example.org", 15, ui::Color::red());
    // The inner call runs first, so " A" becomes run 2 and " B" run 3.
    bold(semiBold(notice, " A", 12), " B", 10);
    // Stops the test on a wrong count, since the lines below index runs 0 to 3.
    ASSERT_EQ(notice.runs.size(), 4u);
    EXPECT_EQ(runText(notice, notice.runs[1]), "mario@example.org");
    EXPECT_EQ(notice.runs[0].attributes.font, ui::Font::named("Lato-Medium", 15));
    EXPECT_EQ(notice.runs[0].attributes.foregroundColor, std::nullopt); // takes the label's colour
    EXPECT_EQ(notice.runs[1].attributes.font, ui::Font::named("Lato-Black", 15));
    EXPECT_EQ(notice.runs[1].attributes.foregroundColor, ui::Color::red());
    EXPECT_EQ(notice.runs[2].attributes.font, ui::Font::named("Lato-SemiBold", 12));
    EXPECT_EQ(notice.runs[3].attributes.font, ui::Font::named("Lato-Bold", 10));
}

TEST_F(AttributedText, MissingFacesFallBackToTheSystemFontOfTheMatchingWeight) {
    ui::Font::removeAllRegistered();
    struct Row {
        LatoFace face;
        ui::FontWeight weight;
    };
    // A missing semi-bold face falls back to black, not semibold.
    for (auto row : {Row{LatoFace::black, ui::FontWeight::black}, Row{LatoFace::semiBold, ui::FontWeight::black},
                     Row{LatoFace::bold, ui::FontWeight::bold}, Row{LatoFace::medium, ui::FontWeight::medium}}) {
        EXPECT_EQ(latoFont(row.face, 13), ui::Font::system(13, row.weight)) << latoFontName(row.face);
    }
    ui::AttributedString s;
    semiBold(s, "x", 9);
    EXPECT_EQ(s.runs[0].attributes.font, ui::Font::system(9, ui::FontWeight::black));
}

TEST_F(AttributedText, TrimmingRemovesTheSetAtBothEndsAndKeepsAttributes) {
    ui::AttributedString s;
    medium(s, "\n  ", 12);
    black(s, "Gol", 12, ui::Color::red());
    medium(s, " \n", 12);
    // The string is now "\n  Gol \n" with the red run at 3. Three characters go in front and two
    // behind, so both medium runs vanish and the red one moves to 0.
    trimmingCharacters(s, isWhitespaceOrNewline);
    EXPECT_EQ(s.string, "Gol");
    ASSERT_EQ(s.runs.size(), 1u);
    EXPECT_EQ(s.runs[0].location, 0u);
    EXPECT_EQ(s.runs[0].length, 3u);
    EXPECT_EQ(s.runs[0].attributes.foregroundColor, ui::Color::red());

    ui::AttributedString untouched("Serie A");
    trimmingCharacters(untouched, isWhitespaceOrNewline);
    EXPECT_EQ(untouched, ui::AttributedString("Serie A"));

    ui::AttributedString blanks("\u00a0 \n\u2003"); // no-break and em spaces too
    trimmingCharacters(blanks, isWhitespaceOrNewline);
    EXPECT_EQ(blanks.string, "");
    EXPECT_TRUE(blanks.runs.empty());

    // In UTF-8 è and à begin with the same byte, so trimming byte by byte would cut into the à.
    ui::AttributedString accents("èàè");
    trimmingCharacters(accents, [](char32_t c) { return c == U'è'; }); // whole characters, not bytes
    EXPECT_EQ(accents.string, "à");
}

} // namespace
} // namespace drovo
