// Web pages laid out and drawn: text, links, tables, lists, images and the
// bounds put on hostile markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/UI/Font.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/WebPage.hpp"

namespace {

bool contains(const std::vector<std::string>& lines, const std::string& needle) {
    for (const auto& line : lines)
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

TEST(WebPage, LaysOutTextListsAndTablesAtTheWidthAndReadsTheVisibleLines) {
    const std::string html = R"(<html><head><title>Regole</title><style>h1{color:#c00} td{border:1px solid #888}</style></head>
<body><h1>Regolamento</h1><p>Gol segnato: +3</p><ul><li>Assist: +1</li><li>Ammonizione: -0,5</li></ul>
<table><tr><th>Squadra</th><th>Punti</th></tr><tr><td>Rossi FC</td><td>42</td></tr></table>
<p><a href="/v1_utente/login?s=abc&amp;p=2">Divisioni</a></p></body></html>)";
    ui::WebPage page(html, "http://127.0.0.1:8080/v1_utente/login?s=abc", 320);
    EXPECT_EQ(page.title(), "Regole");
    EXPECT_GT(page.height(), 100);
    const auto lines = page.texts(ui::Rect{0, 0, 320, page.height()});
    for (const char* expected : {"Regolamento", "Gol segnato: +3", "Assist: +1", "Ammonizione: -0,5", "Rossi FC", "Divisioni"})
        EXPECT_TRUE(contains(lines, expected)) << expected;
    // Lines are read top to bottom.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Regolamento");
    // Only what shows inside the window is read.
    const auto top = page.texts(ui::Rect{0, 0, 320, 60});
    EXPECT_TRUE(contains(top, "Regolamento"));
    EXPECT_FALSE(contains(top, "Rossi FC"));

    // A narrower width wraps into more height.
    const double wide = page.height();
    page.layout(90);
    EXPECT_GT(page.height(), wide);
}

TEST(WebPage, FindsTheLinkUnderAPointAsAnAbsoluteAddress) {
    const std::string html = R"(<body style="margin:0"><p style="margin:0"><a href="rules.html">Le regole</a></p>
<p style="margin:0">Nessun link qui</p></body>)";
    ui::WebPage page(html, "http://127.0.0.1:9/site/index.html", 300);
    EXPECT_EQ(page.linkAt({5, 5}), "http://127.0.0.1:9/site/rules.html");
    EXPECT_EQ(page.linkAt({5, 30}), std::nullopt);
    EXPECT_EQ(page.linkAt({290, 5}), std::nullopt);
}

TEST(WebPage, DrawsBackgroundsTextAndImagesItIsGiven) {
    const std::string html =
        R"(<body style="margin:0;background:#0000ff"><div style="background:#ff0000;width:50px;height:20px"></div>
<img src="pic.png" width="10" height="10"><p style="color:#00ff00">Testo</p></body>)";
    ui::WebPage page(html, "http://127.0.0.1:9/", 100);
    ASSERT_EQ(page.imageURLs(), std::vector<std::string>{"http://127.0.0.1:9/pic.png"});
    auto pixels = std::make_shared<ui::Bitmap>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) pixels->setPixel(x, y, ui::RGBA{1, 1, 0, 1});
    page.setImage("http://127.0.0.1:9/pic.png", ui::Image::withBitmap(pixels));
    ui::GraphicsContext g(ui::Size{100, 100}, 1, true);
    page.draw(g, ui::Rect{0, 0, 100, 100});
    const ui::Bitmap drawn = g.makeBitmap();
    auto at = [&](int x, int y) { return drawn.pixel(x, y); };
    EXPECT_EQ(at(10, 10), (ui::RGBA{1, 0, 0, 1})); // the red box
    EXPECT_EQ(at(90, 10), (ui::RGBA{0, 0, 1, 1})); // the page's blue background
    EXPECT_EQ(at(3, 29), (ui::RGBA{1, 1, 0, 1}));  // the yellow image under the box
    EXPECT_EQ(at(13, 29), (ui::RGBA{0, 0, 1, 1})); // drawn once, at its size
}

// The gaps between the words of a line are one space wide each, whatever the
// words' widths: words of underscores, which join, so each word is one inked
// run that starts and ends alike.
TEST(WebPage, TheWordsOfALineStandOneEqualSpaceApart) {
    const std::string html = R"(<body style="margin:0"><p style="margin:0;font-size:16px">_ __ ___ ____ _____ ______ _______</p>
<p style="margin:0;font-size:16px"><span>_ __</span> <span>___</span> ____</p></body>)";
    constexpr double scale = 3;
    ui::WebPage page(html, "http://127.0.0.1:9/", 320);
    ui::GraphicsContext g(ui::Size{320, 60}, scale, true);
    page.draw(g, ui::Rect{0, 0, 320, 60});
    const ui::Bitmap drawn = g.makeBitmap();
    // The gaps, in pixels, between the inked runs of columns in a band of rows.
    auto gaps = [&](int top, int bottom) {
        std::vector<int> out;
        int lastInk = -1;
        for (int x = 0; x < drawn.width; ++x) {
            bool ink = false;
            for (int y = top; y < bottom && !ink; ++y) ink = drawn.pixel(x, y).red < 0.5;
            if (!ink) continue;
            if (lastInk >= 0 && x - lastInk > 1) out.push_back(x - lastInk - 1);
            lastInk = x;
        }
        return out;
    };
    for (const auto& [name, top, bottom, words] :
         {std::tuple{"one font", 0, int(18 * scale), 7}, std::tuple{"runs of their own", int(20 * scale), int(38 * scale), 4}}) {
        SCOPED_TRACE(name);
        const auto between = gaps(top, bottom);
        ASSERT_EQ(between.size(), std::size_t(words - 1)) << "one gap between each two words";
        const auto [narrowest, widest] = std::minmax_element(between.begin(), between.end());
        EXPECT_LE(*widest - *narrowest, 1) << "gaps from " << *narrowest << " to " << *widest << " pixels";
    }
}

// The root's background, or the body's when the root has none, fills the
// whole page drawn, however short its content; without either the page is white.
TEST(WebPage, ThePagesBackgroundFillsAllOfItBelowAShortContent) {
    struct Case {
        const char* markup;
        ui::RGBA below;
    };
    const Case cases[] = {
        {R"(<body style="margin:0;background:#808080"><p>Breve</p></body>)", {128 / 255.0, 128 / 255.0, 128 / 255.0, 1}},
        {R"(<html style="background:#0000ff"><body style="margin:0"><p>Breve</p></body></html>)", {0, 0, 1, 1}},
        {R"(<body style="margin:0"><p>Breve</p></body>)", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        ui::WebPage page(c.markup, "http://127.0.0.1:9/", 100);
        ui::GraphicsContext g(ui::Size{100, 400}, 1, true);
        page.draw(g, ui::Rect{0, 0, 100, 400});
        const ui::Bitmap drawn = g.makeBitmap();
        const auto below = drawn.pixel(50, 350);
        EXPECT_NEAR(below.red, c.below.red, 0.02);
        EXPECT_NEAR(below.green, c.below.green, 0.02);
        EXPECT_NEAR(below.blue, c.below.blue, 0.02);
        EXPECT_NEAR(below.alpha, 1, 0.02);
    }
}

TEST(WebPage, BoundsHostileMarkupBeforeParsing) {
    struct Case {
        const char* name;
        std::string markup;
        std::size_t atMost;
    };
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<div>";
    deep += "fondo";
    std::string huge = "<p>";
    huge += std::string(10 * 1024 * 1024, 'a');
    const Case cases[] = {
        {"deep nesting", deep, std::size_t(ui::WebPage::maxNestingDepth) * 5},
        {"ten megabytes", huge, ui::WebPage::maxMarkupBytes},
        {"open tag at the end", "<p>testo<div", 8},
        {"unclosed comment", "<p>testo<!-- e poi", 8},
    };
    for (const auto& c : cases) {
        const std::string cut = ui::WebPage::bounded(c.markup);
        EXPECT_LE(cut.size(), c.atMost) << c.name;
        ui::WebPage page(c.markup, "http://127.0.0.1:9/", 320);
        EXPECT_GE(page.height(), 0) << c.name;
        ui::GraphicsContext g(ui::Size{320, 200}, 1, true);
        page.draw(g, ui::Rect{0, 0, 320, 200});
    }
    // Ordinary pages pass whole: end tags, void elements, optional ends, raw text.
    const std::string ordinary = "<ul><li>a<li>b</ul><p>x<br><img src=a.png><script>if (a<b) x = '<div>';</script><p>y";
    EXPECT_EQ(ui::WebPage::bounded(ordinary), ordinary);
}

TEST(WebPage, BrokenMarkupStillLaysOutItsText) {
    const char* broken[] = {"<p>uno<b>due</p>tre</i>", "<table><td>cella<tr>riga", "</div></div>solo testo",
                            "<<>>< p>strano&amp;&"};
    for (const char* markup : broken) {
        ui::WebPage page(markup, "", 200);
        EXPECT_FALSE(page.texts(ui::Rect{0, 0, 200, page.height() + 1}).empty()) << markup;
    }
}

} // namespace

namespace {

// A form as a person sees it: hidden fields take no room, a field is a box of
// its own width showing its value (or its placeholder), a button its title.
TEST(WebPage, FormFieldsShowTheirValuesInBoxesOfTheirOwnWidth) {
    const std::string html = R"(<body style="margin:0"><form><input type="hidden" name="lega" value="segreto">
<input type="hidden" name="chiave" value="abc"><p style="margin:0">Nome <input data-drovo-node="5" name="nome" value="Coppa Demo"></p>
<p style="margin:0">Motivo <input data-drovo-node="6" name="motivo" placeholder="Motivo" value=""></p>
<p style="margin:0"><input data-drovo-node="7" type="submit" value="Salva"></p></form></body>)";
    ui::WebPage page(html, "http://127.0.0.1:9/", 320);
    const auto lines = page.texts(ui::Rect{0, 0, 320, page.height()});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Nome Coppa Demo");
    EXPECT_EQ(lines[1], "Motivo Motivo");
    EXPECT_EQ(lines[2], "Salva");
    EXPECT_FALSE(contains(lines, "segreto"));
    // The empty field is as wide as a field, not a few points of border.
    auto hit = [&](int node, double x) {
        for (double y = 0; y < page.height(); y += 1)
            if (page.nodeAt({x, y}) == node) return true;
        return false;
    };
    const double motivo = ui::GraphicsContext::measureText("Motivo ", ui::Font::system(16)).width;
    EXPECT_TRUE(hit(6, motivo + 150));
    EXPECT_TRUE(hit(5, 200)) << "a long value's box holds it";
    EXPECT_TRUE(hit(7, 5));
}

// A closed select shows one option, the first, not every option run together.
TEST(WebPage, AClosedSelectShowsItsFirstOptionAlone) {
    const std::string html = R"(<body style="margin:0"><form><p style="margin:0">Stagione <select name="stagione">)"
                             R"(<option value="1">2022/23</option><option value="2">2023/24</option></select></p></form></body>)";
    ui::WebPage page(html, "http://127.0.0.1:9/", 320);
    const auto lines = page.texts(ui::Rect{0, 0, 320, page.height()});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Stagione 2022/23");
}

} // namespace
