/*
 * Turns an HTML fragment into styled text: a style header goes in front, italic tags are
 * rewritten, the document is encoded as UTF-16 and the platform's HTML reader parses it. On top of
 * that, probableLineupsText trims, scales and colours the result. A failure while encoding or
 * reading travels up as an empty optional, so the caller gets no partial text.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsHTMLText.hpp"

#include <vector>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/View/Components/Style/AttributedTextBuilders.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/FontMetrics.hpp"
#include "Platform/UI/HTMLText.hpp"

namespace drovo {

namespace {

// Cuts a name at its first hyphen, so "Lato-SemiBold" gives "Lato"; a name without a hyphen stays
// whole. System names stay uncut because htmlStyleHeader compares them.
std::string familyOf(const ui::Font& font) {
    return font.isSystem() ? font.name() : font.name().substr(0, font.name().find('-'));
}

// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty, or the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// UTF-8 to UTF-16 little-endian after its byte-order mark; none for invalid UTF-8.
std::optional<std::vector<unsigned char>> utf16(const std::string& text) {
    std::vector<unsigned char> out{0xFF, 0xFE};
    auto put = [&](unsigned unit) {
        out.push_back(static_cast<unsigned char>(unit & 0xFF));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        unsigned code = 0;
        std::size_t length = 0;
        if (c < 0x80) code = c, length = 1;
        else if ((c & 0xE0) == 0xC0) code = c & 0x1F, length = 2;
        else if ((c & 0xF0) == 0xE0) code = c & 0x0F, length = 3;
        else if ((c & 0xF8) == 0xF0) code = c & 0x07, length = 4;
        else return std::nullopt;
        // A sequence cut off by the end of the text stops here, before the loop below would read
        // past it.
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length. C0 80 decodes to 0, below the 0x80 required of
        // two bytes, and is refused, as are surrogates and codes past 0x10FFFF.
        const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < minimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which gives the pair D83D DE00.
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        } else {
            put(code);
        }
        i += length;
    }
    return out;
}

} // namespace

std::string htmlStyleHeader(const ui::Font& font) {
    // The size 0 has no effect, since the names alone are compared.
    const std::string family = familyOf(font) == familyOf(ui::Font::boldSystem(0)) ? "-apple-system" : familyOf(font);
    const double size = font.pointSize();
    return "    <style type=\"text/css\">\n      body {\n        font-size: " + doubleText(size) + "px;\n        font-family: '" +
           family + "';\n      }\n      h2 {\n        font-size: " + doubleText(size * 1.25) +
           "px;\n      }\n      h3 {\n        font-size: " + doubleText(size * 1.125) + "px;\n      }\n    </style>";
}

std::string htmlDocument(const std::string& html, const ui::Font& font) {
    std::string fragment = html;
    replaceAll(fragment, "<i>", "<em>");
    replaceAll(fragment, "</i>", "</em>");
    return htmlStyleHeader(font) + fragment;
}

std::optional<ui::AttributedString> htmlAttributedString(const std::string& html, const ui::Font& font) {
    auto bytes = utf16(htmlDocument(html, font));
    if (!bytes) return std::nullopt;
    ui::HTMLTextOptions options;
    options.baseFont = font;
    auto result = ui::HTMLText::attributedString(*bytes, options);
    if (!result) return std::nullopt;
    return result.value();
}

std::optional<ui::AttributedString> probableLineupsText(const std::string& html, const ui::Color& color) {
    auto text = htmlAttributedString(html, latoFont(LatoFace::semiBold, 16));
    if (!text) return std::nullopt;
    // Trimming comes first because the range below is measured on the shortened string.
    trimmingCharacters(*text, isWhitespaceOrNewline);
    const ui::FontMetrics body(ui::TextStyle::body);
    text->setAttributes(0, text->string.size(), [&](ui::TextAttributes& attributes) {
        // Runs without a font get the colour but no font.
        if (attributes.font) attributes.font = body.scaledFont(*attributes.font);
        attributes.foregroundColor = color;
    });
    return text;
}

} // namespace drovo
