#include "Platform/UI/HTMLText.hpp"

#include <libxml/HTMLparser.h>

#include <cctype>
#include <cstring>

#include "Platform/Foundation/Error.hpp"

namespace ui {

namespace {

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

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
    if (text.size() == 4 && text[0] == '#') text = std::string("#") + text[1] + text[1] + text[2] + text[2] + text[3] + text[3];
    if (text.size() == 7 && text[0] == '#') {
        unsigned value = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            char c = text[i];
            int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
        }
        return Color::hex(value);
    }
    static const std::pair<const char*, unsigned> names[] = {{"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000},
                                                              {"green", 0x008000}, {"blue", 0x0000FF}, {"gray", 0x808080},
                                                              {"grey", 0x808080}, {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};
    for (auto& [name, value] : names)
        if (text == name) return Color::hex(value);
    return std::nullopt;
}

struct Style {
    TextAttributes attributes;
    double sizeFactor = 1;
    bool bold = false;
};

class Builder {
public:
    explicit Builder(const HTMLTextOptions& options) : options_(options) {}

    AttributedString finish() {
        // No trailing paragraph breaks.
        while (!out_.string.empty() && (out_.string.back() == '\n' || out_.string.back() == ' ')) out_.string.pop_back();
        out_.string += ' ';
        trimTrailingSpaces();
        return std::move(out_);
    }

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
            a.bounds = {0, 0, number("width"), number("height")};
            auto piece = AttributedString::withAttachment(std::move(a), resolved(style));
            out_.append(piece);
            atLineStart_ = false;
            return;
        }
        static const char* const blocks[] = {"p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "li", "blockquote", "pre", "table", "tr", "section", "article", "header", "footer"};
        bool block = std::find_if(std::begin(blocks), std::end(blocks), [&](const char* b) { return tag == b; }) != std::end(blocks);
        if (tag == "b" || tag == "strong") style.bold = true;
        else if (tag == "i" || tag == "em" || tag == "cite") style.attributes.italic = true;
        else if (tag == "u" || tag == "ins") style.attributes.underline = true;
        else if (tag == "s" || tag == "strike" || tag == "del") style.attributes.strikethrough = true;
        else if (tag == "a") {
            if (auto href = attribute(n, "href"); href && !trim(*href).empty()) style.attributes.link = trim(*href);
        } else if (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6') {
            static const double factors[] = {2, 1.5, 1.17, 1, 0.83, 0.67};
            style.bold = true;
            style.sizeFactor = factors[tag[1] - '1'];
        } else if (tag == "font") {
            if (auto c = attribute(n, "color"); c) {
                if (auto color = parseColor(*c)) style.attributes.foregroundColor = color;
            }
        } else if (tag == "pre") {
            style.attributes.font = Font("Courier", options_.baseFont.pointSize());
        }
        if (auto align = attribute(n, "align"); align && block) paragraph(style).alignment = alignmentOf(*align);
        if (auto css = attribute(n, "style")) inlineStyle(*css, style, block);

        if (tag == "ul" || tag == "ol") {
            paragraphBreak();
            lists_.push_back({tag == "ol", 0});
            walk(n->children, style);
            lists_.pop_back();
            paragraphBreak();
            return;
        }
        if (tag == "li") {
            lineBreak();
            ParagraphStyle& p = paragraph(style);
            double indent = options_.listIndent * static_cast<double>(std::max<std::size_t>(lists_.size(), 1));
            p.headIndent = indent;
            p.firstLineHeadIndent = indent - options_.listIndent / 2;
            std::string marker = "\xE2\x80\xA2"; // •
            if (!lists_.empty() && lists_.back().ordered) marker = std::to_string(++lists_.back().count) + ".";
            append(std::string(lists_.size() > 1 ? lists_.size() - 1 : 0, '\t') + marker + "\t", style);
            atLineStart_ = true; // the item's text starts without a space
            walk(n->children, style);
            lineBreak();
            return;
        }
        bool pre = tag == "pre";
        if (block) paragraphBreak();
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

    ParagraphStyle& paragraph(Style& style) {
        if (!style.attributes.paragraphStyle) style.attributes.paragraphStyle = ParagraphStyle{};
        return *style.attributes.paragraphStyle;
    }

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
                style.bold = value == "bold" || value == "bolder" || std::atoi(value.c_str()) >= 600;
            } else if (key == "font-style") {
                style.attributes.italic = value == "italic" || value == "oblique";
            } else if (key == "text-decoration" || key == "text-decoration-line") {
                if (value.find("underline") != std::string::npos) style.attributes.underline = true;
                if (value.find("line-through") != std::string::npos) style.attributes.strikethrough = true;
                if (value == "none") style.attributes.underline = style.attributes.strikethrough = false;
            } else if (key == "text-align" && block) {
                paragraph(style).alignment = alignmentOf(value);
            }
        }
    }

    TextAttributes resolved(const Style& style) const {
        TextAttributes a = style.attributes;
        Font base = a.font.value_or(options_.baseFont);
        a.font = Font(base.name(), base.pointSize() * style.sizeFactor, style.bold ? FontWeight::bold : base.weight());
        if (!a.foregroundColor) a.foregroundColor = options_.textColor;
        return a;
    }

    void text(const char* raw, const Style& style) {
        if (preDepth_ > 0) {
            append(raw, style);
            return;
        }
        // A space belongs to the text it follows, so it takes that text's attributes.
        std::string collapsed;
        for (const char* p = raw; *p; ++p) {
            if (std::isspace(static_cast<unsigned char>(*p))) {
                bool afterSpace = collapsed.empty() ? (!out_.string.empty() && out_.string.back() == ' ') : collapsed.back() == ' ';
                if (!atLineStart_ && !afterSpace) collapsed += ' ';
                continue;
            }
            collapsed += *p;
            atLineStart_ = false;
        }
        if (!collapsed.empty()) append(collapsed, style);
    }

    void append(const std::string& s, const Style& style) {
        if (s.empty()) return;
        auto a = resolved(style);
        if (!out_.runs.empty() && out_.runs.back().attributes == a && out_.runs.back().location + out_.runs.back().length == out_.string.size())
            out_.runs.back().length += s.size();
        else
            out_.runs.push_back({out_.string.size(), s.size(), a});
        out_.string += s;
    }

    // Spaces at the end of a line are not shown.
    void trimTrailingSpaces() {
        while (!out_.string.empty() && out_.string.back() == ' ') out_.string.pop_back();
        for (auto& r : out_.runs)
            if (r.location + r.length > out_.string.size()) r.length = r.location < out_.string.size() ? out_.string.size() - r.location : 0;
        out_.runs.erase(std::remove_if(out_.runs.begin(), out_.runs.end(), [](const auto& r) { return r.length == 0; }), out_.runs.end());
    }

    // A line break that belongs to the run before it.
    void newline() {
        trimTrailingSpaces();
        if (!out_.runs.empty() && out_.runs.back().location + out_.runs.back().length == out_.string.size()) out_.runs.back().length += 1;
        out_.string += '\n';
        atLineStart_ = true;
    }
    void lineBreak() {
        trimTrailingSpaces();
        if (!out_.string.empty() && out_.string.back() != '\n') newline();
        atLineStart_ = true;
    }
    // Blocks are separated by one line break, as the platform's reader does.
    void paragraphBreak() { lineBreak(); }

    struct List {
        bool ordered;
        int count;
    };
    const HTMLTextOptions& options_;
    AttributedString out_;
    std::vector<List> lists_;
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
        return fnd::Error(errorDomain, unreadable, {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string("the HTML could not be read"))}});
    }
    Builder builder(options);
    builder.walk(xmlDocGetRootElement(doc), Style{});
    xmlFreeDoc(doc);
    return builder.finish();
}

} // namespace ui
