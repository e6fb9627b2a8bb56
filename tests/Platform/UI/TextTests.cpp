/*
 * Builds styled strings and small bitmaps in memory and checks what the text and image code makes
 * of them. Hand-made strings show how attribute edits split runs, and parsed HTML shows which
 * text, styles, links and attachments come out. The two helpers tie a run to the text it covers,
 * so most style checks name a word instead of a run index. The last test tints a two-pixel image
 * and reads the pixels back.
 */
#include <gmock/gmock.h>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/HTMLText.hpp"
#include "Platform/UI/ImageProcessing.hpp"

using testing::ElementsAre;

namespace {

// The text of each run, for checking where attributes fall.
std::string piece(const ui::AttributedString& s, const ui::AttributedRun& r) { return s.string.substr(r.location, r.length); }

// Gives the first run whose text contains the words, so a short search such as "a" suits only a
// short string. The result refers into s.runs, so the string has to stay alive while it is used.
const ui::AttributedRun& runWith(const ui::AttributedString& s, const std::string& text) {
    for (auto& r : s.runs)
        if (piece(s, r).find(text) != std::string::npos) return r;
    // Static because the function returns a reference: a plain local would be gone by the time the
    // caller reads it. ADD_FAILURE marks the test failed but lets it run on.
    static ui::AttributedRun none;
    ADD_FAILURE() << "no run holds \"" << text << "\"";
    return none;
}

TEST(AttributedText, SetAttributesSplitsRunsAndKeepsTheRest) {
    ui::TextAttributes base;
    base.font = ui::Font::system(14);
    ui::AttributedString s("Serie A 2024", base);
    ui::ParagraphStyle centred;
    centred.alignment = ui::TextAlignment::center;
    // "Serie " takes bytes 0 to 5, so location 6 with length 1 is the "A" alone. The single run
    // becomes three: 0-6, 6-7 and 7-12.
    s.setAttributes(6, 1, [&](ui::TextAttributes& a) {
        a.underline = true;
        a.paragraphStyle = centred;
    });
    s.setAttributes(100, 5, [](ui::TextAttributes& a) { a.italic = true; }); // outside: nothing
    // Still three after the call at 100, which lies past the 12 bytes of text. ASSERT stops here
    // on another count, before the runs are indexed.
    ASSERT_EQ(s.runs.size(), 3u);
    EXPECT_EQ(piece(s, s.runs[0]), "Serie ");
    EXPECT_EQ(piece(s, s.runs[1]), "A");
    EXPECT_TRUE(s.runs[1].attributes.underline);
    EXPECT_EQ(s.runs[1].attributes.paragraphStyle, centred);
    EXPECT_EQ(s.runs[2].attributes.font, ui::Font::system(14)); // untouched pieces keep their font
    EXPECT_FALSE(s.attributesAt(0)->underline);
    EXPECT_FALSE(s.attributesAt(99).has_value());

    ui::TextAttachment badge;
    badge.bounds = {0, 0, 16, 16};
    s.append(ui::AttributedString::withAttachment(badge));
    ASSERT_EQ(s.attachments().size(), 1u);
    EXPECT_EQ(s.attachments()[0]->bounds.width(), 16);
    // The attachment's placeholder is three bytes long in the string, so run locations and lengths
    // count bytes, not visible characters.
    EXPECT_EQ(s.string.substr(s.string.size() - 3), ui::TextAttachment::character);
}

TEST(HTMLText, InlineStylesLinksAndEntities) {
    ui::HTMLTextOptions options;
    options.baseFont = ui::Font::system(15);
    auto result = ui::HTMLText::attributedString(
        "<p>Ciao <b>mister</b>, <i>leggi</i> il <a href=\"https://example.org/regole\">regolamento</a> &amp; "
        "<u>firma</u> &egrave; <span style=\"color:#ff0000; font-weight:bold\">ora</span></p>",
        options);
    // value() is read only once success is known; ASSERT leaves the test otherwise.
    ASSERT_TRUE(result.isSuccess());
    const auto& s = result.value();
    EXPECT_EQ(s.string, "Ciao mister, leggi il regolamento & firma \xC3\xA8 ora");
    EXPECT_EQ(runWith(s, "mister").attributes.font->weight(), ui::FontWeight::bold);
    // Bold changes the weight only; the size still comes from the base font of 15.
    EXPECT_EQ(runWith(s, "mister").attributes.font->pointSize(), 15);
    EXPECT_TRUE(runWith(s, "leggi").attributes.italic);
    EXPECT_TRUE(runWith(s, "firma").attributes.underline);
    auto links = s.links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(piece(s, links[0]), "regolamento");
    EXPECT_EQ(links[0].attributes.link, "https://example.org/regole");
    EXPECT_EQ(runWith(s, "ora").attributes.foregroundColor, ui::Color::hex(0xFF0000));
    EXPECT_EQ(runWith(s, "ora").attributes.font->weight(), ui::FontWeight::bold);
    EXPECT_EQ(runWith(s, "Ciao").attributes.font->weight(), ui::FontWeight::regular);
}

TEST(HTMLText, BlocksBreaksListsAndWhatIsDropped) {
    struct Case {
        const char* html;
        const char* text;
    };
    // Each pair is the markup and the exact plain text expected. Block ends become one newline
    // between blocks and none at the end, runs of white space shrink to one space, and a nested
    // item gains a leading tab.
    const std::vector<Case> cases = {
        {"<p>uno</p><p>due</p>", "uno\ndue"},
        {"riga<br>a capo<br/>ancora", "riga\na capo\nancora"},
        {"  spazi \n\t   ripetuti  ", "spazi ripetuti"},
        {"<ul><li>portiere</li><li>difensore</li></ul>", "\xE2\x80\xA2\tportiere\n\xE2\x80\xA2\tdifensore"},
        {"<ol><li>primo</li><li>secondo <b>posto</b></li></ol>fine", "1.\tprimo\n2.\tsecondo posto\nfine"},
        {"<ul><li>a<ul><li>b</li></ul></li></ul>", "\xE2\x80\xA2\ta\n\t\xE2\x80\xA2\tb"},
        {"<head><title>t</title><style>p{}</style></head><body><script>alert(1)</script>solo</body>", "solo"},
        {"<h1>Titolo</h1>testo", "Titolo\ntesto"},
        {"<p>non chiuso <b>grassetto", "non chiuso grassetto"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        auto r = ui::HTMLText::attributedString(c.html);
        ASSERT_TRUE(r.isSuccess()) << c.html;
        EXPECT_EQ(r.value().string, c.text) << c.html;
        // A run's end is exclusive, so it may equal the string's size but not pass it.
        for (auto& run : r.value().runs) EXPECT_LE(run.location + run.length, r.value().string.size()) << c.html;
    }
    auto heading = ui::HTMLText::attributedString("<h1>Titolo</h1>testo").value();
    // No options are passed, so 24 is the heading's size with the default base font.
    EXPECT_EQ(runWith(heading, "Titolo").attributes.font->pointSize(), 24);
    auto list = ui::HTMLText::attributedString("<ul><li>a</li></ul>").value();
    ASSERT_TRUE(runWith(list, "a").attributes.paragraphStyle.has_value());
    EXPECT_GT(runWith(list, "a").attributes.paragraphStyle->headIndent, 0);
    auto centred = ui::HTMLText::attributedString("<p style=\"text-align:center\">mezzo</p>").value();
    EXPECT_EQ(runWith(centred, "mezzo").attributes.paragraphStyle->alignment, ui::TextAlignment::center);
}

TEST(HTMLText, ImagesBecomeAttachmentsThatAreNeverFetched) {
    auto r = ui::HTMLText::attributedString("logo <img src=\"http://127.0.0.1:1/x.png\" width=\"20\" height=\"10\"> fine");
    ASSERT_TRUE(r.isSuccess());
    auto attachments = r.value().attachments();
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0]->source, "http://127.0.0.1:1/x.png");
    // The source and the size from the tag are kept, while the image stays null after parsing.
    EXPECT_EQ(attachments[0]->image, nullptr);
    EXPECT_EQ(attachments[0]->bounds, (ui::Rect{0, 0, 20, 10}));
    EXPECT_EQ(r.value().string, std::string("logo ") + ui::TextAttachment::character + " fine");
}

TEST(TemplateImages, TemplateModeTakesTheTintAndOriginalsStayAsTheyAre) {
    auto bitmap = std::make_shared<ui::Bitmap>(2, 1);
    // One opaque white pixel and one fully clear one: the first shows the colour being replaced,
    // the second that transparency survives the tint.
    bitmap->setPixel(0, 0, {1, 1, 1, 1});
    bitmap->setPixel(1, 0, {0, 0, 0, 0});
    auto image = ui::Image::withBitmap(bitmap);
    auto blue = ui::Color::hex(0x0000FF);
    auto templ = ui::ImageProcessing::rendered(*image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate), blue);
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->bitmap()->pixel(0, 0), (ui::RGBA{0, 0, 1, 1}));
    EXPECT_EQ(templ->bitmap()->pixel(1, 0).alpha, 0);
    // The image's own tint wins over the view's.
    auto own = ui::ImageProcessing::rendered(
        *image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate)->withTintColor(ui::Color::red()), blue);
    EXPECT_EQ(own->bitmap()->pixel(0, 0), (ui::RGBA{1, 0, 0, 1}));
    // Without template mode the tint is ignored, and the whole bitmap is compared by value.
    EXPECT_EQ(*ui::ImageProcessing::rendered(*image, blue)->bitmap(), *bitmap);
    // The third argument applies the tint even to an image that was not set to template mode.
    EXPECT_EQ(ui::ImageProcessing::rendered(*image, blue, true)->bitmap()->pixel(0, 0), (ui::RGBA{0, 0, 1, 1}));
    // An image made from a name and a size has no pixels to draw here, so the result is null.
    EXPECT_EQ(ui::ImageProcessing::rendered(ui::Image("named", {2, 2}), blue), nullptr);
}

} // namespace
