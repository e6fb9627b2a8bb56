/*
 * Parses HTML with libxml2 and flattens the tree into one string plus attribute runs that cover
 * stretches of it. The byte overload turns UTF-16 input into UTF-8 and hands it to the string
 * overload, which parses, applies the leading style sheet to the base font, and only then walks
 * the tree, because fonts are settled as text is appended. Each element gets its own copy of the
 * inherited style, so a change reaches its children and ends with it. The output, the list stack
 * and the line-start flag are shared by the whole walk and decide where spaces and breaks go.
 */
#include "Platform/UI/HTMLText.hpp"

#include <libxml/HTMLparser.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "Platform/Foundation/Error.hpp"

namespace ui {

namespace {

// Lowers ASCII tags, keys and values for comparison. The cast matters because tolower is undefined
// for negative values, which bytes of UTF-8 text can be where char is signed.
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Strips only these four characters, so a no-break space stays. Text made of nothing else gives an
// empty string, which callers use as their blank test.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// None when the element lacks the attribute. xmlGetProp returns an allocated copy that the caller
// must free, so the value is copied into a string first.
std::optional<std::string> attribute(xmlNode* node, const char* name) {
    xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!v) return std::nullopt;
    std::string out(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return out;
}

// "#rgb", "#rrggbb" and a few colour names; none for anything else.
std::optional<Color> parseColor(std::string text) {
    text = lower(trim(text));
    // The short form doubles each digit: "#f80" becomes "#ff8800" and is then read by the
    // six-digit branch below.
    if (text.size() == 4 && text[0] == '#') text = std::string("#") + text[1] + text[1] + text[2] + text[2] + text[3] + text[3];
    if (text.size() == 7 && text[0] == '#') {
        unsigned value = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            char c = text[i];
            int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            // One bad digit rejects the whole colour, and the callers then keep the colour they
            // had.
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
        }
        return Color::hex(value);
    }
    static const std::pair<const char*, unsigned> names[] = {{"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},
                                                             {"green", 0x008000}, {"blue", 0x0000FF},   {"gray", 0x808080},
                                                             {"grey", 0x808080},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};
    for (auto& [name, value] : names)
        if (text == name) return Color::hex(value);
    return std::nullopt;
}

// A font's family: the system family, else the name before its first "-".
std::string familyOf(const Font& font) { return font.isSystem() ? font.name() : font.name().substr(0, font.name().find('-')); }

// The formatting in force at one point of the tree, passed down by value. Bold and size stay apart
// from the attributes until resolved() turns them into a font; absoluteSize, when set, wins over
// sizeFactor.
struct Style {
    TextAttributes attributes;
    double sizeFactor = 1;
    std::optional<double> absoluteSize;
    bool bold = false;
};

// What a leading style element sets: the body's font and the two headings' sizes.
struct SheetRules {
    std::optional<double> bodySize, h2Size, h3Size;
    std::optional<std::string> bodyFamily;
};

// Accepts a positive number directly followed by "px": "17px" gives 17, while "1.5em", "17 px",
// "0px" and a bare "px" give none.
std::optional<double> pixels(const std::string& value) {
    std::string v = lower(trim(value));
    if (v.size() < 3 || v.compare(v.size() - 2, 2, "px") != 0) return std::nullopt;
    char* end = nullptr;
    const std::string number = v.substr(0, v.size() - 2);
    double d = std::strtod(number.c_str(), &end);
    // The number must use up the whole string. Writing the test as !(d > 0) turns away NaN along
    // with zero and negative sizes.
    if (end == number.c_str() || *end != 0 || !(d > 0)) return std::nullopt;
    return d;
}

// A small scanner rather than a CSS parser: it pairs each "{" with the next "}" and splits the
// body at semicolons. The selector is compared as a whole, so "h2, h3 { ... }" matches neither
// heading. An unclosed rule ends the scan and keeps what was read before it.
SheetRules parseSheet(const std::string& css) {
    SheetRules rules;
    std::size_t at = 0;
    while (at < css.size()) {
        auto open = css.find('{', at);
        if (open == std::string::npos) break;
        auto close = css.find('}', open);
        if (close == std::string::npos) break;
        const std::string selector = lower(trim(css.substr(at, open - at)));
        const std::string body = css.substr(open + 1, close - open - 1);
        at = close + 1;
        std::size_t d = 0;
        while (d < body.size()) {
            auto semi = body.find(';', d);
            // The last declaration may lack its semicolon; it then runs to the end of the body,
            // and d moves past the end and stops the loop.
            if (semi == std::string::npos) semi = body.size();
            const std::string declaration = body.substr(d, semi - d);
            d = semi + 1;
            auto colon = declaration.find(':');
            if (colon == std::string::npos) continue;
            const std::string key = lower(trim(declaration.substr(0, colon)));
            std::string value = trim(declaration.substr(colon + 1));
            if (key == "font-size") {
                auto size = pixels(value);
                if (selector == "body") rules.bodySize = size;
                else if (selector == "h2") rules.h2Size = size;
                else if (selector == "h3") rules.h3Size = size;
            } else if (key == "font-family" && selector == "body") {
                // The first family named, without its quotes.
                value = trim(value.substr(0, value.find(',')));
                if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                if (!value.empty()) rules.bodyFamily = value;
            }
        }
    }
    return rules;
}

// The first style element before any text of the document, if any.
std::optional<std::string> leadingSheet(xmlNode* node, bool& sawText) {
    // Goes depth first in document order. sawText is shared by reference through the recursion, so
    // text found deep in one branch also stops the loops of the levels above it.
    for (xmlNode* n = node; n && !sawText; n = n->next) {
        if (n->type == XML_TEXT_NODE) {
            // Whitespace between tags does not count as text.
            if (n->content && !trim(reinterpret_cast<const char*>(n->content)).empty()) sawText = true;
            continue;
        }
        if (n->type != XML_ELEMENT_NODE) continue;
        if (lower(reinterpret_cast<const char*>(n->name)) == "style") {
            std::string css;
            // The parser keeps the sheet's source as child nodes of the style element, so their
            // contents are joined.
            for (xmlNode* c = n->children; c; c = c->next)
                if (c->content) css += reinterpret_cast<const char*>(c->content);
            return css;
        }
        if (auto found = leadingSheet(n->children, sawText)) return found;
    }
    return std::nullopt;
}

// Collects the output of one document. The order is apply() if there is a sheet, then walk(), then
// finish() once, since that moves the result out.
class Builder {
public:
    explicit Builder(const HTMLTextOptions& options) : options_(options) {}

    // Changes the builder's own copy of the options, not the caller's. Weight is kept from the
    // base font throughout, and a sheet without a body size keeps the base size.
    void apply(const SheetRules& rules) {
        const Font& base = options_.baseFont;
        double size = rules.bodySize.value_or(base.pointSize());
        if (rules.bodyFamily) {
            if (*rules.bodyFamily == "-apple-system") options_.baseFont = Font::system(size, base.weight());
            else if (*rules.bodyFamily == familyOf(base)) options_.baseFont = base.withSize(size);
            else options_.baseFont = Font(*rules.bodyFamily, size, base.weight());
        } else {
            options_.baseFont = base.withSize(size);
        }
        h2Size_ = rules.h2Size;
        h3Size_ = rules.h3Size;
    }

    // Popping characters leaves the runs too long; trimTrailingSpaces() takes the added space off
    // again and cuts the runs to the shortened string. Tabs are not removed here, so a final empty
    // list item keeps its marker and tab.
    AttributedString finish() {
        // No trailing paragraph breaks.
        while (!out_.string.empty() && (out_.string.back() == '\n' || out_.string.back() == ' ')) out_.string.pop_back();
        out_.string += ' ';
        trimTrailingSpaces();
        return std::move(out_);
    }

    // Visits a node and its following siblings; element() calls back here for the children.
    // Comments and other node kinds are passed over.
    void walk(xmlNode* node, Style style) {
        for (xmlNode* n = node; n; n = n->next) {
            if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
                text(reinterpret_cast<const char*>(n->content ? n->content : reinterpret_cast<const xmlChar*>("")), style);
                continue;
            }
            if (n->type != XML_ELEMENT_NODE) continue;
            element(n, style);
        }
    }

private:
    void element(xmlNode* n, Style style) {
        std::string tag = lower(reinterpret_cast<const char*>(n->name));
        // Returning here drops the whole subtree, so sheet and script source never reaches the
        // text.
        if (tag == "script" || tag == "style" || tag == "head" || tag == "title" || tag == "noscript") return;
        if (tag == "br") {
            newline();
            return;
        }
        if (tag == "img") {
            TextAttachment a;
            a.source = attribute(n, "src");
            auto number = [&](const char* name) {
                auto v = attribute(n, name);
                return v ? std::atof(v->c_str()) : 0.0;
            };
            // A missing width or height counts as 0, and atof reads leading digits only, so "50%"
            // gives 50.
            a.bounds = {0, 0, number("width"), number("height")};
            auto piece = AttributedString::withAttachment(std::move(a), resolved(style));
            out_.append(piece);
            // An image counts as visible content: a space after it is kept instead of being
            // dropped as at a line's start.
            atLineStart_ = false;
            return;
        }
        static const char* const blocks[] = {"p",  "div",     "h1",      "h2",     "h3",         "h4",  "h5",
                                             "h6", "ul",      "ol",      "li",     "blockquote", "pre", "table",
                                             "tr", "section", "article", "header", "footer"};
        // Block elements get a line break on both sides, and only they take an alignment.
        bool block =
            std::find_if(std::begin(blocks), std::end(blocks), [&](const char* b) { return tag == b; }) != std::end(blocks);
        if (tag == "b" || tag == "strong") style.bold = true;
        else if (tag == "i" || tag == "em" || tag == "cite") style.attributes.italic = true;
        else if (tag == "u" || tag == "ins") style.attributes.underline = true;
        else if (tag == "s" || tag == "strike" || tag == "del") style.attributes.strikethrough = true;
        else if (tag == "a") {
            if (auto href = attribute(n, "href"); href && !trim(*href).empty()) style.attributes.link = trim(*href);
        } else if (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6') {
            static const double factors[] = {2, 1.5, 1.17, 1, 0.83, 0.67};
            style.bold = true;
            // With a 12 point base, h1 comes out at 24 and h2 at 18. A size from the sheet
            // replaces the product for h2 and h3. The factor is assigned, not multiplied, so
            // nested headings do not compound.
            style.sizeFactor = factors[tag[1] - '1'];
            style.absoluteSize = tag == "h2" ? h2Size_ : tag == "h3" ? h3Size_ : std::nullopt;
        } else if (tag == "font") {
            if (auto c = attribute(n, "color"); c) {
                if (auto color = parseColor(*c)) style.attributes.foregroundColor = color;
            }
        } else if (tag == "pre") {
            style.attributes.font = Font("Courier", options_.baseFont.pointSize());
        }
        // The align attribute goes first so that an inline text-align, read next, overrides it.
        if (auto align = attribute(n, "align"); align && block) paragraph(style).alignment = alignmentOf(*align);
        if (auto css = attribute(n, "style")) inlineStyle(*css, style, block);

        if (tag == "ul" || tag == "ol") {
            paragraphBreak();
            // Pushed before the children are walked and popped after, so the stack's depth is the
            // nesting level, and an inner list counts from 1 without disturbing the outer one's
            // count.
            lists_.push_back({tag == "ol", 0});
            walk(n->children, style);
            lists_.pop_back();
            paragraphBreak();
            return;
        }
        if (tag == "li") {
            lineBreak();
            ParagraphStyle& p = paragraph(style);
            // With the default indent of 36, a second-level item gets a head indent of 72 and a
            // first line at 54. An item outside any list is treated as level one.
            double indent = options_.listIndent * static_cast<double>(std::max<std::size_t>(lists_.size(), 1));
            p.headIndent = indent;
            p.firstLineHeadIndent = indent - options_.listIndent / 2;
            std::string marker = "\xE2\x80\xA2"; // •
            if (!lists_.empty() && lists_.back().ordered) marker = std::to_string(++lists_.back().count) + ".";
            // One leading tab per level beyond the first, then the marker and a tab. The marker
            // uses the item's own style, so it shares its colour and weight.
            append(std::string(lists_.size() > 1 ? lists_.size() - 1 : 0, '\t') + marker + "\t", style);
            atLineStart_ = true; // the item's text starts without a space
            walk(n->children, style);
            lineBreak();
            return;
        }
        bool pre = tag == "pre";
        if (block) paragraphBreak();
        // A depth rather than a flag, so that leaving an inner pre does not end the outer one's
        // whitespace handling.
        if (pre) ++preDepth_;
        walk(n->children, style);
        if (pre) --preDepth_;
        if (block) paragraphBreak();
    }

    static TextAlignment alignmentOf(const std::string& value) {
        auto v = lower(trim(value));
        if (v == "center") return TextAlignment::center;
        if (v == "right") return TextAlignment::right;
        if (v == "justify") return TextAlignment::justified;
        if (v == "left") return TextAlignment::left;
        return TextAlignment::natural;
    }

    // Creates the paragraph style on first use, so text for which no element set an alignment or
    // indent carries none.
    ParagraphStyle& paragraph(Style& style) {
        if (!style.attributes.paragraphStyle) style.attributes.paragraphStyle = ParagraphStyle{};
        return *style.attributes.paragraphStyle;
    }

    // Applies declarations in order, so a later one overrides an earlier one. Unknown keys and
    // colours that cannot be read leave the inherited style alone.
    void inlineStyle(const std::string& css, Style& style, bool block) {
        std::size_t at = 0;
        while (at < css.size()) {
            auto end = css.find(';', at);
            if (end == std::string::npos) end = css.size();
            auto decl = css.substr(at, end - at);
            at = end + 1;
            auto colon = decl.find(':');
            if (colon == std::string::npos) continue;
            auto key = lower(trim(decl.substr(0, colon)));
            auto value = lower(trim(decl.substr(colon + 1)));
            if (key == "color") {
                if (auto c = parseColor(value)) style.attributes.foregroundColor = c;
            } else if (key == "background-color") {
                if (auto c = parseColor(value)) style.attributes.backgroundColor = c;
            } else if (key == "font-weight") {
                // Assigned either way, so "normal" or "400" switches off inherited bold; numeric
                // weights count as bold from 600.
                style.bold = value == "bold" || value == "bolder" || std::atoi(value.c_str()) >= 600;
            } else if (key == "font-style") {
                style.attributes.italic = value == "italic" || value == "oblique";
            } else if (key == "text-decoration" || key == "text-decoration-line") {
                if (value.find("underline") != std::string::npos) style.attributes.underline = true;
                if (value.find("line-through") != std::string::npos) style.attributes.strikethrough = true;
                // "none" clears lines inherited from outer elements too, such as the underline of
                // a surrounding u.
                if (value == "none") style.attributes.underline = style.attributes.strikethrough = false;
            } else if (key == "text-align" && block) {
                paragraph(style).alignment = alignmentOf(value);
            }
        }
    }

    // Turns a style into final attributes. The font is the element's own if one was set (pre),
    // else the base font; the default text colour fills in only where no colour was given.
    TextAttributes resolved(const Style& style) const {
        TextAttributes a = style.attributes;
        Font base = a.font.value_or(options_.baseFont);
        const double size = style.absoluteSize ? *style.absoluteSize : base.pointSize() * style.sizeFactor;
        a.font = Font(base.name(), size, style.bold ? FontWeight::bold : base.weight());
        if (!a.foregroundColor) a.foregroundColor = options_.textColor;
        return a;
    }

    // Collapses each stretch of whitespace to one space, also across nodes: for "a <b> b</b>" the
    // first node leaves "a ", so the second drops its leading space and the result is "a b".
    // Inside pre the text goes through untouched.
    void text(const char* raw, const Style& style) {
        if (preDepth_ > 0) {
            append(raw, style);
            return;
        }
        // A space belongs to the text it follows, so it takes that text's attributes.
        std::string collapsed;
        for (const char* p = raw; *p; ++p) {
            if (std::isspace(static_cast<unsigned char>(*p))) {
                // While nothing has been collected from this node, the character before is the
                // last one already in the output.
                bool afterSpace =
                    collapsed.empty() ? (!out_.string.empty() && out_.string.back() == ' ') : collapsed.back() == ' ';
                if (!atLineStart_ && !afterSpace) collapsed += ' ';
                continue;
            }
            collapsed += *p;
            atLineStart_ = false;
        }
        if (!collapsed.empty()) append(collapsed, style);
    }

    // Extends the last run when the attributes match and it ends exactly where the text is added;
    // otherwise starts a new one. Plain "Hello " followed by plain "world" stays one run of 11.
    // Positions count bytes of the string, so the bullet takes three.
    void append(const std::string& s, const Style& style) {
        if (s.empty()) return;
        auto a = resolved(style);
        if (!out_.runs.empty() && out_.runs.back().attributes == a &&
            out_.runs.back().location + out_.runs.back().length == out_.string.size())
            out_.runs.back().length += s.size();
        else out_.runs.push_back({out_.string.size(), s.size(), a});
        out_.string += s;
    }

    // Spaces at the end of a line are not shown.
    void trimTrailingSpaces() {
        while (!out_.string.empty() && out_.string.back() == ' ') out_.string.pop_back();
        // Runs must not reach past the string. After "ab  " is cut to "ab", a run at 0 of length 4
        // shrinks to 2, and one starting at 3 becomes empty and is erased. Comparing the location
        // first keeps the unsigned subtraction from wrapping.
        for (auto& r : out_.runs)
            if (r.location + r.length > out_.string.size())
                r.length = r.location < out_.string.size() ? out_.string.size() - r.location : 0;
        out_.runs.erase(std::remove_if(out_.runs.begin(), out_.runs.end(), [](const auto& r) { return r.length == 0; }),
                        out_.runs.end());
    }

    // A line break that belongs to the run before it.
    void newline() {
        // Trimming comes first, so the test below compares the last run's end with the string the
        // break will actually be added to.
        trimTrailingSpaces();
        if (!out_.runs.empty() && out_.runs.back().location + out_.runs.back().length == out_.string.size())
            out_.runs.back().length += 1;
        out_.string += '\n';
        atLineStart_ = true;
    }
    // Starts a new line only if the current one has content, so the end of one p and the start of
    // the next give a single break. A br calls newline() directly, so two in a row do leave an
    // empty line.
    void lineBreak() {
        trimTrailingSpaces();
        if (!out_.string.empty() && out_.string.back() != '\n') newline();
        atLineStart_ = true;
    }
    // Blocks are separated by one line break, as the platform's reader does.
    void paragraphBreak() { lineBreak(); }

    struct List {
        bool ordered;
        // The number last given to an item, raised before use, so the first is "1.".
        int count;
    };
    HTMLTextOptions options_;
    std::optional<double> h2Size_, h3Size_;
    AttributedString out_;
    std::vector<List> lists_;
    // Set after a break or a list marker, cleared by a visible character or an image; while set,
    // collapsed text drops its leading whitespace.
    bool atLineStart_ = true;
    int preDepth_ = 0;
};

} // namespace

fnd::Result<AttributedString> HTMLText::attributedString(const std::string& html, const HTMLTextOptions& options) {
    if (trim(html).empty()) return AttributedString{};
    // No network, no external entities; errors are recovered from, not printed.
    int flags = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER | HTML_PARSE_NOBLANKS;
    htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", flags);
    if (!doc) {
        return fnd::Error(errorDomain, unreadable,
                          {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string("the HTML could not be read"))}});
    }
    Builder builder(options);
    bool sawText = false;
    // The sheet has to be looked up separately and beforehand, since the walk skips style elements
    // and the head. A document without a root element simply yields empty text.
    if (auto sheet = leadingSheet(xmlDocGetRootElement(doc), sawText)) builder.apply(parseSheet(*sheet));
    builder.walk(xmlDocGetRootElement(doc), Style{});
    // The tree can go before finish(), as the builder holds copies of the text and attributes it
    // took.
    xmlFreeDoc(doc);
    return builder.finish();
}

fnd::Result<AttributedString> HTMLText::attributedString(const std::vector<unsigned char>& bytes,
                                                         const HTMLTextOptions& options) {
    const bool little = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    const bool big = bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF;
    if (!little && !big) return attributedString(std::string(bytes.begin(), bytes.end()), options);
    auto unreadableText = [] {
        return fnd::Error(errorDomain, unreadable,
                          {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string("the UTF-16 text could not be read"))}});
    };
    // Two bytes make a unit, so an odd count means a truncated one. Checking here also lets the
    // loop read bytes[i + 1] without a test of its own.
    if (bytes.size() % 2 != 0) return unreadableText();
    std::string utf8;
    auto unit = [&](std::size_t i) -> unsigned {
        return little ? bytes[i] | (bytes[i + 1] << 8) : (bytes[i] << 8) | bytes[i + 1];
    };
    for (std::size_t i = 2; i < bytes.size(); i += 2) {
        unsigned c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 >= bytes.size()) return unreadableText();
            unsigned low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return unreadableText();
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra step of i skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return unreadableText();
        }
        // Writes the code point as one to four UTF-8 bytes, six bits in each continuation byte:
        // 0x20AC becomes E2 82 AC, and 0x1F600 becomes F0 9F 98 80.
        if (c < 0x80) utf8 += static_cast<char>(c);
        else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return attributedString(utf8, options);
}

} // namespace ui
