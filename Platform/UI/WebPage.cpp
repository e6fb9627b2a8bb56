/*
 * Turns HTML markup into a page that can be laid out, drawn and queried, with litehtml doing the
 * parsing and layout. The constructor cuts the markup by size and nesting, replaces form inputs
 * with styled spans, and parses the result against the default stylesheet. The nested container
 * answers litehtml's callbacks for fonts, images and painting, and notes image URLs as litehtml
 * asks for them; the caller hands the images in, and each one lays the page out again. Painting
 * callbacks need a target context, which is set only during a draw. The queries for texts, links
 * and nodes walk the element tree as last laid out.
 */
#include "Platform/UI/WebPage.hpp"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/UI/Font.hpp"
#include "Platform/UI/GraphicsContext.hpp"

namespace ui {

namespace {

// The elements' default look: what a page without a stylesheet of its own
// expects of a browser (block elements, headings, lists, tables, links).
constexpr const char* webPageDefaultStylesheet = R"CSS(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure,
figcaption, details, summary, legend { display: block; }
head, script, style, title, meta, link, noscript, template, [hidden] { display: none; }
body { margin: 8px; color: black; font-family: sans-serif; font-size: 16px; line-height: 1.2; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.12em 0; font-weight: bold; }
p, blockquote, ul, fieldset, form, ol, dl, dir, menu { margin: 1em 0; }
blockquote { margin-left: 40px; margin-right: 40px; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
pre, tt, code, kbd, samp { font-family: monospace; }
pre { white-space: pre; margin: 1em 0; }
small { font-size: .83em; }
big { font-size: 1.17em; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
hr { border: 1px inset gray; margin: .5em 0; height: 0; }
ol, ul, dir, menu, dd { margin-left: 40px; }
ol ul, ul ol, ul ul, ol ol { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul { list-style-type: circle; }
a:link, a { color: #0645ad; text-decoration: underline; }
center { text-align: center; }
br { display: block; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
input, select, textarea, button { display: inline-block; border: 1px solid gray; padding: 2px; }
input[type="hidden"] { display: none; }
/* A closed select shows one option (its first, as before a pick), not the list run together. */
select option { display: none; }
select option:first-child { display: inline; }
span.drovo-field { display: inline-block; min-width: 12em; border: 1px solid #767676; border-radius: 3px; padding: 3px 6px;
  background-color: white; color: black; white-space: nowrap; vertical-align: middle; }
span.drovo-placeholder { color: #757575; }
span.drovo-button { display: inline-block; border: 1px solid #767676; border-radius: 3px; padding: 3px 10px;
  background-color: #efefef; color: black; white-space: nowrap; }
)CSS";

// Elements whose end tag may be left out: they do not deepen the nesting count.
bool webPageClosesItself(std::string_view tag) {
    // The comparison is exact and the names are in lower case, so a caller lowers the tag's name
    // first. Both the start and the end tags of these names leave the count alone, so it comes out
    // the same whether or not the end tag was written.
    static const char* const names[] = {"area", "base",  "br",     "col",    "embed", "hr",    "img",   "input",   "link",
                                        "meta", "param", "source", "track",  "wbr",   "p",     "li",    "td",      "th",
                                        "tr",   "dt",    "dd",     "option", "thead", "tbody", "tfoot", "!doctype"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return tag == n; });
}

// What stands inside these elements is text up to their own end tag: a '<' there opens no element.
bool webPageIsRawText(std::string_view tag) { return tag == "script" || tag == "style" || tag == "textarea" || tag == "title"; }

// The cast to unsigned char matters: std::tolower has no defined result for the negative values
// that bytes above 127 take where char is signed.
std::string webPageLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A tag's attributes, in order, with their values (none for a bare name).
std::vector<std::pair<std::string, std::optional<std::string>>> webPageAttributes(std::string_view tag) {
    // `input type=text disabled` gives type with "text" and disabled with no value. Names come out
    // in lower case, values as written; a repeated name is listed each time.
    std::vector<std::pair<std::string, std::optional<std::string>>> out;
    // The tag's own name comes first and is stepped over.
    std::size_t i = 0;
    while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    while (i < tag.size()) {
        while (i < tag.size() && (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '/')) ++i;
        const std::size_t start = i;
        while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i])) && tag[i] != '=' && tag[i] != '/') ++i;
        // Nothing but blanks and slashes was left, or a stray '=' stands where a name should
        // begin. Stopping here also keeps the loop from spinning on a character it cannot pass.
        if (i == start) break;
        std::string name = webPageLower(tag.substr(start, i - start));
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') {
            // No value is kept apart from an empty one, so that a bare name can be written back
            // bare.
            out.emplace_back(std::move(name), std::nullopt);
            continue;
        }
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        std::string value;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            const char quote = tag[i++];
            const std::size_t end = tag.find(quote, i);
            // A quote that is never closed takes the rest of the tag as the value.
            value = std::string(tag.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? tag.size() : end + 1;
        } else {
            // An unquoted value ends at white space only, so a slash stays part of it: `value=a/b`
            // gives "a/b".
            const std::size_t begin = i;
            while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            value = std::string(tag.substr(begin, i - begin));
        }
        out.emplace_back(std::move(name), std::move(value));
    }
    return out;
}

// An entity-free text for a box's content (the attribute's own escapes stay).
std::string webPageBoxText(const std::string& attribute) {
    // Only '<' is replaced, since it would open a tag. An '&' is left alone because the value
    // still carries the escapes of the markup: turning `&amp;` into `&amp;amp;` would show the
    // escape itself.
    std::string out;
    for (char c : attribute) out += c == '<' ? std::string("&lt;") : std::string(1, c);
    return out;
}

// A form's one-line fields and buttons drawn as a browser draws them: a field
// is a white box of its own width holding its value (or its placeholder in
// grey), a button its title; an input has no content of its own to lay out.
// The element keeps its attributes, so a tap still finds it.
std::string webPageFieldsDrawn(const std::string& markup) {
    // One pass from left to right, where `i` is the first byte not yet dealt with. `<input
    // type=submit value=OK>` becomes a button span that keeps type and value as attributes and has
    // OK as its text; markup that is not an input is copied as it stands.
    std::string out;
    out.reserve(markup.size());
    std::size_t i = 0;
    while (i < markup.size()) {
        const std::size_t open = markup.find('<', i);
        if (open == std::string::npos) break;
        out.append(markup, i, open - i);
        const std::size_t close = markup.find('>', open + 1);
        if (close == std::string::npos) {
            // The text before this '<' is already copied. Putting `i` back on it lets the append
            // after the loop take the unfinished tag over unchanged.
            i = open;
            break;
        }
        const std::string_view tag(markup.data() + open + 1, close - open - 1);
        // Nine characters are enough for the longest name tested below, "textarea", so a long tag
        // is not lowered whole.
        const std::string lower = webPageLower(tag.substr(0, std::min<std::size_t>(tag.size(), 9)));
        if (lower.starts_with("script") || lower.starts_with("style") || lower.starts_with("textarea")) {
            // Raw text runs to its end tag untouched.
            const std::string name = lower.starts_with("script") ? "script" : lower.starts_with("style") ? "style" : "textarea";
            std::size_t end = close + 1;
            for (;;) {
                // The end tag is matched without regard to case. Another "</" inside the raw text,
                // as in a script's string, is stepped over and the search goes on.
                end = markup.find("</", end);
                if (end == std::string::npos || webPageLower(std::string_view(markup).substr(end + 2, name.size())) == name)
                    break;
                end += 2;
            }
            const std::size_t stop = end == std::string::npos ? markup.size() : end;
            out.append(markup, open, stop - open);
            // Stops on the end tag rather than past it, so the next round copies it like any other
            // tag.
            i = stop;
            continue;
        }
        // The character after the name is checked too, so a longer name that merely begins with
        // "input" is not taken for one.
        const bool isInput =
            lower.starts_with("input") && (tag.size() == 5 || std::isspace(static_cast<unsigned char>(tag[5])) || tag[5] == '/');
        if (!isInput) {
            out.append(markup, open, close + 1 - open);
            i = close + 1;
            continue;
        }
        i = close + 1;
        const auto attributes = webPageAttributes(tag);
        // The first of repeated attributes wins. A bare name reads as an empty string and a
        // missing one as no value, so `<input type>` has the type "", which the list below counts
        // as a text field.
        auto valueOf = [&](const std::string& name) -> std::optional<std::string> {
            for (const auto& [n, v] : attributes)
                if (n == name) return v.value_or("");
            return std::nullopt;
        };
        const std::string type = webPageLower(valueOf("type").value_or("text"));
        static const char* const boxed[] = {"text", "email", "password", "number", "search", "tel", "url", ""};
        const bool field = std::any_of(std::begin(boxed), std::end(boxed), [&](const char* t) { return type == t; });
        const bool button = type == "submit" || type == "button" || type == "reset";
        if (type == "hidden") continue; // nothing to see
        // Types with no box here, such as a checkbox, keep their own tag and get the stylesheet's
        // rule for inputs.
        if (!field && !button) {
            out.append(markup, open, close + 1 - open);
            continue;
        }
        std::string text = valueOf("value").value_or("");
        bool placeholder = false;
        // The value is masked before the test for emptiness, so an empty password still falls
        // through to its placeholder, which is shown in clear.
        if (type == "password") text = std::string(text.size(), '*');
        if (field && text.empty()) {
            text = valueOf("placeholder").value_or("");
            // Set only when there is a placeholder to show, so a field with neither value nor
            // placeholder gets the plain field class.
            placeholder = !text.empty();
        }
        // A button without a title gets an Italian one, in keeping with the language that
        // get_language reports.
        if (button && text.empty()) text = type == "reset" ? "Reimposta" : "Invia";
        std::string box = std::string("<span class=\"") +
                          (button        ? "drovo-button"
                           : placeholder ? "drovo-field drovo-placeholder"
                                         : "drovo-field") +
                          "\"";
        for (const auto& [name, value] : attributes) {
            // The span already has its class, and an inline style taken over from the page would
            // override the look of the box.
            if (name == "class" || name == "style") continue;
            box += " " + name;
            if (value) {
                std::string quoted;
                // A value written in single quotes may hold double ones. It is written back
                // between double quotes, where a bare one would end the attribute early.
                for (char c : *value) quoted += c == '"' ? std::string("&quot;") : std::string(1, c);
                box += "=\"" + quoted + "\"";
            }
        }
        // A non-breaking space keeps an empty field one line high.
        out += box + ">" + (text.empty() ? std::string("&nbsp;") : webPageBoxText(text)) + "</span>";
    }
    // What the loop left: the text after the last tag, or everything from a '<' that is never
    // closed.
    if (i < markup.size()) out.append(markup, i, std::string::npos);
    return out;
}

// The limits lie between the hundreds of CSS weights, so 400 gives regular and 700 bold. 200 and
// 300 share light, and anything above 850 is black.
FontWeight webPageWeightFrom(int weight) {
    if (weight <= 150) return FontWeight::thin;
    if (weight <= 350) return FontWeight::light;
    if (weight <= 450) return FontWeight::regular;
    if (weight <= 550) return FontWeight::medium;
    if (weight <= 650) return FontWeight::semibold;
    if (weight <= 750) return FontWeight::bold;
    if (weight <= 850) return FontWeight::heavy;
    return FontWeight::black;
}

// The first family the page names that is not a generic one; generic
// families and none at all use the toolkit's own.
std::string webPageFamilyFrom(const char* faceName) {
    // For `serif, Georgia` the generic name is passed over and Georgia is returned, in the page's
    // own spelling. No name at all, a null pointer included, ends at the system family.
    std::string_view list = faceName ? faceName : "";
    while (!list.empty()) {
        const auto comma = list.find(',');
        std::string_view one = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        while (!one.empty() &&
               (std::isspace(static_cast<unsigned char>(one.front())) || one.front() == '"' || one.front() == '\''))
            one.remove_prefix(1);
        while (!one.empty() && (std::isspace(static_cast<unsigned char>(one.back())) || one.back() == '"' || one.back() == '\''))
            one.remove_suffix(1);
        const std::string name = webPageLower(one);
        if (name.empty() || name == "sans-serif" || name == "serif" || name == "system-ui" || name == "-apple-system" ||
            name == "cursive" || name == "fantasy")
            continue;
        // Unlike the other generic names this one ends the search, because preformatted text and
        // code need letters of one width.
        if (name == "monospace") return "DejaVu Sans Mono";
        return std::string(one);
    }
    return Font::systemFamily;
}

Color webPageColorFrom(const litehtml::web_color& c) {
    // litehtml's channels run from 0 to 255, the toolkit's from 0 to 1.
    return Color(c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

Rect webPageRectFrom(const litehtml::position& p) { return Rect{double(p.x), double(p.y), double(p.width), double(p.height)}; }

// What a litehtml font handle points to. The metrics are whole points, as litehtml lays out in
// integers.
struct WebPageFont {
    Font font;
    // Bit flags of litehtml's font decorations; several may be set at once.
    unsigned decoration = 0;
    int ascent = 0;
    int height = 0;
};

} // namespace

// The container litehtml calls back, both while it parses and lays out and while it draws. It owns
// the document as well, so the container the document refers to lives as long as the document
// does.
struct WebPage::Impl final : litehtml::document_container {
    // Declared before the document so that it is destroyed after it: the document is created with
    // this context's address.
    litehtml::context context;
    litehtml::document::ptr document;
    // What relative references are resolved against: the constructor's argument until the page
    // names a base of its own.
    std::string baseURL;
    std::string title;
    // At least 1; litehtml is given its whole part.
    double width = 0;
    // Absolute image URLs, each once, in the order first asked for.
    std::vector<std::string> imageOrder;
    // Keyed by the same absolute URLs as imageOrder. A missing entry and a null image are treated
    // alike: size zero and nothing drawn.
    std::map<std::string, ImagePtr> images;
    // Held by pointer so that each font keeps its address as the vector grows; litehtml's handles
    // and lastRun refer to those addresses.
    std::vector<std::unique_ptr<WebPageFont>> fonts;
    // Null except while the page is being drawn. The painting callbacks return at once without it.
    GraphicsContext* target = nullptr;
    // One entry for each state saved by set_clip and not yet restored; only the count matters.
    std::vector<int> clips;
    // The words of a line as drawn so far. The layout places each word at a
    // whole point, after the widths rounded up of the words and spaces before
    // it, so the gaps between words would vary by up to a point. A word that
    // follows the last one drawn on its line goes where that word, as drawn,
    // and one space drawn the same way end instead.
    struct TextRun {
        int y = 0;
        int layoutEnd = 0;   // where the layout ends the last word
        double drawnEnd = 0; // where it was drawn to end
        const WebPageFont* font = nullptr;
    };
    // Empty until a draw has put down its first word; each draw starts by clearing it.
    std::optional<TextRun> lastRun;
    // Words are measured as a screen of three pixels a point draws them (a
    // screen of one measures them whole points wide, which they are not there).
    std::unique_ptr<GraphicsContext> measurer = GraphicsContext::tallyOnly(Size{1, 1}, 3);

    // A base given with the reference goes before the page's own. With `/docs/a.html` as base,
    // `b.html` becomes `/docs/b.html`; with no base at all the reference comes back as written. A
    // null reference reads as an empty one.
    std::string absolute(const char* src, const char* base) const {
        const std::string reference = src ? src : "";
        const std::string from = base && *base ? base : baseURL;
        if (from.empty()) return reference;
        return litehtml::resolve(litehtml::url(from), litehtml::url(reference)).string();
    }

    // -- The container --
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        auto font = std::make_unique<WebPageFont>();
        font->font = Font(webPageFamilyFrom(faceName), std::max(1, size), webPageWeightFrom(weight));
        font->decoration = decoration;
        const Size line = GraphicsContext::measureText("x", font->font);
        font->height = int(std::ceil(line.height));
        font->ascent = int(std::round(line.height * 0.8));
        if (fm) {
            fm->height = font->height;
            fm->ascent = font->ascent;
            fm->descent = font->height - font->ascent;
            fm->x_height = int(std::round(size * 0.5));
            // Spaces are drawn only in a decorated font, where the line under or through the text
            // has to run on between the words.
            fm->draw_spaces = decoration != 0;
        }
        fonts.push_back(std::move(font));
        // The handle is the font's address, which text_width and draw_text cast back.
        return reinterpret_cast<litehtml::uint_ptr>(fonts.back().get());
    }
    // Nothing to do, as `fonts` owns them until the container goes. The document releases its
    // fonts when it is destroyed, and by then `fonts`, declared after it, is gone already, so this
    // must not touch it.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
        // Drawing from zero returns where the text ends, which is its width. Rounding up gives a
        // word at least the room it takes: 20.33 points count as 21.
        return int(std::ceil(measurer->drawText(text, Point{}, reinterpret_cast<WebPageFont*>(hFont)->font, Color::clear())));
    }
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override {
        if (!target) return;
        const auto& font = *reinterpret_cast<WebPageFont*>(hFont);
        const Color ink = webPageColorFrom(color);
        // Read before lastRun is replaced below, since the place depends on the word before this
        // one.
        const double x = naturalX(pos, font);
        const double end = target->drawText(text, Point{x, double(pos.y)}, font.font, ink);
        const double w = end - x;
        // The layout's end is worked out with text_width, the same rounded measure the layout
        // used, so the next word's gap can be compared as a whole number.
        lastRun = TextRun{pos.y, pos.x + text_width(text, hFont), end, &font};
        if (font.decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough)) {
            // For an ascent of 15, an underline lies 16.5 points below the top of the text and a
            // strike 9.75. When both are set, only the underline is drawn.
            const double y =
                (font.decoration & litehtml::font_decoration_underline) ? pos.y + font.ascent + 1.5 : pos.y + font.ascent * 0.65;
            target->setFillColor(ink);
            target->fill(Rect{x, y, w, 1});
        }
    }
    // Where a word drawn at `pos` starts: right after the last one (and the
    // space between them, in the font the layout gave it) when it follows that
    // word on the same line, else where the layout put it. Never more than
    // half a point past the layout's place (a screen of other pixels draws a
    // word a little wider), so a line stays inside its box.
    double naturalX(const litehtml::position& pos, const WebPageFont& font) {
        // A word on another line, or one that starts before the last word's end, has nothing to
        // follow and keeps its place.
        if (!lastRun || lastRun->y != pos.y || pos.x < lastRun->layoutEnd) return pos.x;
        // Say the last word ends at 50 in the layout but was drawn to 48.4, and this one is laid
        // out at 54. The gap of 4 matches a space 3.6 wide, rounded up, so the word starts at 52.
        // The space may belong to either word's font, so both are tried; a gap that matches
        // neither, such as the one between table cells, keeps the layout's place.
        const int gap = pos.x - lastRun->layoutEnd;
        double x = pos.x;
        if (gap == 0) x = lastRun->drawnEnd;
        else
            for (const WebPageFont* spaceFont : {lastRun->font, &font})
                if (text_width(" ", reinterpret_cast<litehtml::uint_ptr>(spaceFont)) == gap) {
                    // A space draws no ink: drawn only for the width it takes at the target's scale.
                    x = target->drawText(" ", Point{lastRun->drawnEnd, double(pos.y)}, spaceFont->font, Color::clear());
                    break;
                }
        return std::min(x, pos.x + 0.5);
    }
    // CSS counts 96 pixels and 72 points to the inch, so 12pt gives 16.
    int pt_to_px(int pt) const override { return int(std::round(pt * 96.0 / 72.0)); }
    // The same size as the default stylesheet sets on the body.
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        if (!target) return;
        const Rect r = webPageRectFrom(marker.pos);
        target->setFillColor(webPageColorFrom(marker.color));
        target->setStrokeColor(webPageColorFrom(marker.color));
        switch (marker.marker_type) {
        case litehtml::list_style_type_none: break;
        case litehtml::list_style_type_circle:
            target->setLineWidth(1);
            target->beginPath();
            target->addEllipse(r);
            target->strokePath();
            break;
        case litehtml::list_style_type_square: target->fill(r); break;
        // Discs, and any marker type without a case of its own, become a filled dot.
        default: target->fillEllipse(r); break;
        }
    }
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) override {
        const std::string url = absolute(src, baseurl);
        // Nothing is fetched here: the URL is only noted, for the caller to read and answer with
        // setImage. litehtml may ask for one image many times, so repeats are dropped.
        if (url.empty() || std::find(imageOrder.begin(), imageOrder.end(), url) != imageOrder.end()) return;
        imageOrder.push_back(url);
    }
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override {
        // Resolved the same way as in load_image, so the key matches the URL the caller was given.
        auto found = images.find(absolute(src, baseurl));
        if (found == images.end() || !found->second) {
            // An image not handed in yet takes no room; setting it lays the page out again.
            sz.width = sz.height = 0;
            return;
        }
        sz.width = int(std::round(found->second->size().width));
        sz.height = int(std::round(found->second->size().height));
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        if (!target) return;
        // The clip is set inside a saved state, so restoring removes it and later drawing is not
        // cut to this box. It also trims tiles that reach over the edge.
        target->saveState();
        target->beginPath();
        target->addRect(webPageRectFrom(bg.clip_box));
        target->clipToPath();
        if (bg.color.alpha > 0) {
            target->setFillColor(webPageColorFrom(bg.color));
            target->fill(webPageRectFrom(bg.clip_box));
        }
        if (!bg.image.empty()) {
            auto found = images.find(absolute(bg.image.c_str(), bg.baseurl.c_str()));
            // The sizes are divided by and stepped by below, so a zero would give no usable start
            // and a loop that never moves on.
            if (found != images.end() && found->second && bg.image_size.width > 0 && bg.image_size.height > 0) {
                const double w = bg.image_size.width, h = bg.image_size.height;
                // The image's position is on the page already.
                const double x0 = bg.position_x, y0 = bg.position_y;
                const bool repeatX =
                    bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
                const bool repeatY =
                    bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
                const Rect clip = webPageRectFrom(bg.clip_box);
                // Tiles only over the clip box, and never more than a bounded number.
                const double startX = repeatX ? x0 - std::ceil((x0 - clip.minX()) / w) * w : x0;
                // Goes by whole tiles to the last one that starts at or before the clip's edge.
                // With the image at 30, the edge at 5 and tiles of 10, ceil(2.5) is 3 steps back,
                // to 0. With the image at 0 and the edge at 25, ceil(-2.5) is -2, which moves
                // forward to 20.
                const double startY = repeatY ? y0 - std::ceil((y0 - clip.minY()) / h) * h : y0;
                // Counted over all rows together: tiles of one point in a box 100 wide stop after
                // 40 full rows and 96 tiles of the next.
                int tiles = 0;
                for (double y = startY; y < clip.maxY() && tiles < 4096; y += h) {
                    for (double x = startX; x < clip.maxX() && tiles < 4096; x += w) {
                        target->drawImage(*found->second, Rect{x, y, w, h});
                        ++tiles;
                        if (!repeatX) break;
                    }
                    if (!repeatY) break;
                }
            }
        }
        target->restoreState();
    }
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& pos, bool) override {
        if (!target) return;
        const Rect r = webPageRectFrom(pos);
        // Each side is a solid strip inside the border box, whatever its line style; one without
        // width, or with style none or hidden, is skipped.
        auto side = [&](const litehtml::border& b, Rect strip) {
            if (b.width <= 0 || b.style == litehtml::border_style_none || b.style == litehtml::border_style_hidden) return;
            target->setFillColor(webPageColorFrom(b.color));
            target->fill(strip);
        };
        side(borders.top, Rect{r.minX(), r.minY(), r.width(), double(borders.top.width)});
        side(borders.bottom, Rect{r.minX(), r.maxY() - borders.bottom.width, r.width(), double(borders.bottom.width)});
        // Left and right run the full height and come after top and bottom, so at the corners
        // their colour is the one that shows.
        side(borders.left, Rect{r.minX(), r.minY(), double(borders.left.width), r.height()});
        side(borders.right, Rect{r.maxX() - borders.right.width, r.minY(), double(borders.right.width), r.height()});
    }
    void set_caption(const litehtml::tchar_t* caption) override { title = caption ? caption : ""; }
    void set_base_url(const litehtml::tchar_t* base) override {
        // The new base is resolved against the present one, so a page may name a relative base. An
        // empty one changes nothing.
        if (base && *base) baseURL = absolute(base, nullptr);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        // Works on single bytes and in place, so the text keeps its length; capitalize touches
        // only the first byte of the text it is given.
        if (tt == litehtml::text_transform_uppercase)
            for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (tt == litehtml::text_transform_lowercase)
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (tt == litehtml::text_transform_capitalize && !text.empty())
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    // Linked stylesheets are not fetched: the page's own <style> rules apply.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override {
        if (!target) return;
        target->saveState();
        target->beginPath();
        target->addRect(webPageRectFrom(pos));
        target->clipToPath();
        // Goes together with the saveState above: del_clip removes one entry and restores one
        // state.
        clips.push_back(1);
    }
    void del_clip() override {
        // Without an entry there is no saved state of this page's left, and restoring would undo
        // one that belongs to the caller of draw.
        if (!target || clips.empty()) return;
        clips.pop_back();
        target->restoreState();
    }
    void get_client_rect(litehtml::position& client) const override {
        // The viewport is as wide as the last layout asked and has a fixed nominal height.
        // get_media_features gives the same figures, so media rules and layout agree on the size.
        client.x = 0;
        client.y = 0;
        client.width = int(width);
        client.height = 10000;
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null leaves it to litehtml to make its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = int(width);
        media.height = 10000;
        media.device_width = int(width);
        media.device_height = 10000;
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "it";
        culture = "IT";
    }
};

std::string WebPage::bounded(const std::string& markup) {
    // The result is a prefix of the markup: it may be cut short, but nothing inside it is
    // rewritten. Cuts fall before a tag or comment that cannot be kept, except for the plain cut
    // at the byte limit.
    const std::string_view text(markup.data(), std::min(markup.size(), maxMarkupBytes));
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) break;
        if (text.compare(open, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", open + 4);
            // A comment that never ends is dropped with all that follows. A complete one is jumped
            // over, so tags inside it are not counted.
            if (end == std::string_view::npos) return std::string(text.substr(0, open));
            i = end + 3;
            continue;
        }
        const std::size_t close = text.find('>', open + 1);
        // A tag without its '>' is dropped, as when the byte limit fell in the middle of it.
        if (close == std::string_view::npos) return std::string(text.substr(0, open));
        std::string_view tag = text.substr(open + 1, close - open - 1);
        const bool ending = !tag.empty() && tag.front() == '/';
        if (ending) tag.remove_prefix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < tag.size() && !std::isspace(static_cast<unsigned char>(tag[nameEnd])) && tag[nameEnd] != '/') ++nameEnd;
        const std::string name = webPageLower(tag.substr(0, nameEnd));
        const bool selfClosed = !tag.empty() && tag.back() == '/';
        i = close + 1;
        // A '<' not followed by a letter, as in `a < b`, begins no element and is passed over.
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) {
            if (name != "!doctype") continue;
        }
        if (ending) {
            // Stray end tags stop at zero; a count below it would let later elements nest deeper
            // than the limit.
            if (!webPageClosesItself(name) && depth > 0) --depth;
            continue;
        }
        if (webPageIsRawText(name)) {
            // Skip the raw text to its end tag: markup inside does not nest.
            const std::string endTag = "</" + name;
            std::size_t at = i;
            for (;;) {
                const std::size_t found = text.find("</", at);
                // Raw text that never ends would swallow the rest of the page, so the cut falls
                // before its start tag.
                if (found == std::string_view::npos) return std::string(text.substr(0, open));
                if (webPageLower(text.substr(found, endTag.size())) == endTag) {
                    i = found;
                    break;
                }
                at = found + 2;
            }
            continue;
        }
        if (selfClosed || webPageClosesItself(name)) continue;
        // The start tag that would pass the limit goes, along with everything after it. The
        // elements still open at that point are left for the parser to close.
        if (++depth > maxNestingDepth) return std::string(text.substr(0, open));
    }
    return std::string(text);
}

WebPage::WebPage(const std::string& markup, const std::string& baseURL, double width) : impl_(std::make_unique<Impl>()) {
    // The base and the width are set before the document is made, because parsing already calls
    // back into the container for them.
    impl_->baseURL = baseURL;
    impl_->width = std::max(1.0, width);
    impl_->context.load_master_stylesheet(webPageDefaultStylesheet);
    // The markup is cut first, so the spans written in place of inputs are not held against the
    // limits.
    const std::string text = webPageFieldsDrawn(bounded(markup));
    impl_->document = litehtml::document::createFromUTF8(text.c_str(), impl_.get(), &impl_->context);
    layout(width);
}

WebPage::~WebPage() = default;

void WebPage::layout(double width) {
    // Zero and negative widths count as 1. The fraction is dropped for litehtml: 320.7 is laid out
    // at 320.
    impl_->width = std::max(1.0, width);
    if (impl_->document) impl_->document->render(int(impl_->width));
}

double WebPage::width() const { return impl_->width; }
double WebPage::height() const { return impl_->document ? impl_->document->height() : 0; }
const std::string& WebPage::title() const { return impl_->title; }
std::vector<std::string> WebPage::imageURLs() const { return impl_->imageOrder; }

void WebPage::setImage(const std::string& url, ImagePtr image) {
    // The URL must be spelled as imageURLs gave it, or the page will not find the image. A second
    // image for the same URL replaces the first.
    impl_->images[url] = std::move(image);
    // The image's size may shift everything around it, so the whole page is laid out again, at the
    // same width.
    layout(impl_->width);
}

void WebPage::draw(GraphicsContext& context, Rect visible) const {
    if (!impl_->document) return;
    // From here until it is cleared below, the container's callbacks paint into this context.
    impl_->target = &context;
    // Otherwise the first word could be placed after the last one of an earlier draw.
    impl_->lastRun.reset();
    // The page's canvas: the root's background, or the body's when the root
    // has none, over all of it, however short its content; white without either.
    Color canvas = Color::white();
    if (const auto* bg = impl_->document->root() ? impl_->document->root()->get_background() : nullptr;
        bg && bg->m_color.alpha > 0)
        canvas = webPageColorFrom(bg->m_color);
    context.setFillColor(canvas);
    context.fill(visible);
    litehtml::position clip(int(std::floor(visible.minX())), int(std::floor(visible.minY())), int(std::ceil(visible.width())),
                            int(std::ceil(visible.height())));
    // Drawn without an offset: the context's origin is the top left corner of the page, and
    // `visible` is given in page coordinates.
    impl_->document->draw(0, 0, 0, &clip);
    while (!impl_->clips.empty()) impl_->del_clip();
    // Cleared only after the clips left over are undone, since del_clip does nothing without a
    // target.
    impl_->target = nullptr;
}

namespace {

// Declared ahead because texts uses it before its definition further down.
std::string webPageCollapsed(const std::string& text);

// The text of one leaf element with its place on the page in whole points; `y` is its top.
struct WebPageTextPiece {
    int y;
    int x;
    int right;
    std::string text;
};

void webPageCollectTexts(const litehtml::element::ptr& element, Rect visible, std::vector<WebPageTextPiece>& out, int depth) {
    // The depth limit bounds the recursion; twice the markup's own leaves room for levels that the
    // count of tags leaves out.
    if (!element || depth > WebPage::maxNestingDepth * 2) return;
    // Leaves out the whole subtree, so scripts, styles and hidden elements give no text.
    if (element->get_display() == litehtml::display_none) return;
    const std::size_t count = element->get_children_count();
    // Only leaves give text. An element's text includes that of its children, so taking both would
    // repeat it.
    if (count == 0) {
        std::string text;
        element->get_text(text);
        if (text.empty()) return;
        const litehtml::position p = element->get_placement();
        if (p.height <= 0 && p.width <= 0) return;
        // Only the vertical place counts. For an area from 100 to 200, a piece at 80 with a height
        // of 20 just misses it, and one with a height of 21 is in.
        if (p.y + p.height <= visible.minY() || p.y >= visible.maxY()) return;
        out.push_back({p.y, p.x, p.x + p.width, text});
        return;
    }
    for (std::size_t i = 0; i < count; ++i) webPageCollectTexts(element->get_child(int(i)), visible, out, depth + 1);
}

} // namespace

std::vector<std::string> WebPage::texts(Rect visible) const {
    std::vector<std::string> lines;
    if (!impl_->document) return lines;
    std::vector<WebPageTextPiece> pieces;
    webPageCollectTexts(impl_->document->root(), visible, pieces, 0);
    // Pieces of one line share their top within a few points (mixed fonts).
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const WebPageTextPiece& a, const WebPageTextPiece& b) { return a.y < b.y; });
    std::vector<std::vector<WebPageTextPiece>> rows;
    for (auto& piece : pieces) {
        // Measured from the row's first piece, not its last, so a row cannot creep downwards: of
        // tops 10, 13, 14 and 15, the last is 5 below the first and starts a new row.
        if (rows.empty() || piece.y - rows.back().front().y > 4) rows.emplace_back();
        rows.back().push_back(std::move(piece));
    }
    for (auto& row : rows) {
        // The sort is stable, so pieces with the same left edge stay in the order they already
        // had.
        std::stable_sort(row.begin(), row.end(), [](const WebPageTextPiece& a, const WebPageTextPiece& b) { return a.x < b.x; });
        // Pieces apart on the line (table cells, floats) are apart in the text too.
        std::string line;
        int lastRight = INT_MIN;
        for (const auto& piece : row) {
            // After a piece that ends at 50, one at 51 is joined on directly and one at 52 gets a
            // space. INT_MIN marks the start of a row, where no space is due.
            if (lastRight != INT_MIN && piece.x > lastRight + 1) line += ' ';
            line += piece.text;
            // The furthest right so far, as a piece may end before one that it overlaps.
            lastRight = std::max(lastRight, piece.right);
        }
        std::string clean = webPageCollapsed(line);
        // Rows of nothing but white space are left out.
        if (!clean.empty()) lines.push_back(std::move(clean));
    }
    return lines;
}

namespace {

std::string webPageCollapsed(const std::string& text) {
    std::string clean;
    for (char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        // Drops white space at the start and after a blank already written, so "  a \n b " comes
        // out as "a b" once the last blank is taken off below.
        if (space && (clean.empty() || clean.back() == ' ')) continue;
        clean += space ? ' ' : c;
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    return clean;
}

litehtml::element::ptr webPageFindLink(const litehtml::element::ptr& element, const std::string& text, int depth) {
    if (!element || depth > WebPage::maxNestingDepth * 2) return nullptr;
    const char* tag = element->get_tagName();
    // An anchor without an href is no match itself, but its children are still searched.
    if (tag && webPageLower(tag) == "a" && element->get_attr("href")) {
        std::string own;
        element->get_text(own);
        // `text` has to be collapsed by the caller. The match is of the whole text and case
        // counts; the first link in document order wins.
        if (webPageCollapsed(own) == text) return element;
    }
    for (std::size_t i = 0; i < element->get_children_count(); ++i)
        if (auto found = webPageFindLink(element->get_child(int(i)), text, depth + 1)) return found;
    return nullptr;
}

} // namespace

std::optional<std::string> WebPage::linkWithText(const std::string& text) const {
    if (!impl_->document) return std::nullopt;
    auto link = webPageFindLink(impl_->document->root(), webPageCollapsed(text), 0);
    if (!link) return std::nullopt;
    // The result is absolute where the page has a base, and otherwise the href as written.
    return impl_->absolute(link->get_attr("href"), nullptr);
}

std::optional<int> WebPage::nodeAt(Point point) const {
    if (!impl_->document) return std::nullopt;
    // The point is cut to whole points. It is passed twice, as the place on the page and the place
    // in the window, since the page is not scrolled within itself.
    auto element = impl_->document->root()->get_element_by_point(int(point.x), int(point.y), int(point.x), int(point.y));
    // Climbs from the innermost element under the point, so the nearest one with a usable number
    // wins. Drawn form fields are found this way too, as their spans keep the input's attributes.
    for (int guard = 0; element && guard < maxNestingDepth * 2; ++guard, element = element->parent()) {
        const char* number = element->get_attr("data-drovo-node");
        if (!number) continue;
        char* end = nullptr;
        const long value = std::strtol(number, &end, 10);
        // The whole value must be a number from 1 to INT_MAX: "12" is taken, while "12x", "0" and
        // an empty value are passed over and the climb goes on.
        if (end != number && *end == 0 && value > 0 && value <= INT_MAX) return int(value);
    }
    return std::nullopt;
}

std::optional<std::string> WebPage::linkAt(Point point) const {
    if (!impl_->document) return std::nullopt;
    auto element = impl_->document->root()->get_element_by_point(int(point.x), int(point.y), int(point.x), int(point.y));
    for (int guard = 0; element && guard < maxNestingDepth * 2; ++guard, element = element->parent()) {
        const char* tag = element->get_tagName();
        if (tag && webPageLower(tag) == "a") {
            const char* href = element->get_attr("href");
            // The nearest anchor decides: without a target it ends the search instead of handing
            // the point on to elements further out.
            if (!href || !*href) return std::nullopt;
            return impl_->absolute(href, nullptr);
        }
    }
    return std::nullopt;
}

} // namespace ui
