#pragma once
// HTML to attributed text: bold, italic, underline and strike, links,
// headings, paragraphs and line breaks, lists as text ("•" or "1." and a tab,
// indented per level), colours from <font color> and inline styles, and the
// entities the HTML parser knows. Scripts and the head are dropped; of style
// elements only the rules of the first one before any text are read, and of
// those only `body` (font-size in px, font-family) and `h2`/`h3` (font-size
// in px), which set the base font and the two headings' sizes; nothing the
// HTML references is ever fetched (images become attachments that only carry
// their address). Errors are domain "UI.HTMLText".
#include <string>
#include <vector>

#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace ui {

struct HTMLTextOptions {
    Font baseFont = Font::system(12);
    std::optional<Color> textColor;
    // Per list level.
    double listIndent = 36;
};

class UI_EXPORT HTMLText {
public:
    static constexpr const char* errorDomain = "UI.HTMLText";
    static constexpr long unreadable = 1;

    // An empty document gives empty text; bytes the parser cannot read at all are an error.
    static fnd::Result<AttributedString> attributedString(const std::string& html, const HTMLTextOptions& options = {});
    // The document as bytes: UTF-16 when it starts with a byte-order mark
    // (either order; unpaired surrogates are an error), UTF-8 otherwise.
    static fnd::Result<AttributedString> attributedString(const std::vector<unsigned char>& bytes,
                                                          const HTMLTextOptions& options = {});
};

} // namespace ui
