#pragma once
// The editors' HTML texts of the probable line-ups (team comments, news) as
// attributed text: a style header sized from one font goes in front, "<i>"
// becomes "<em>", and the document is read as UTF-16 with a byte-order mark.
// Nothing the HTML references is fetched and no script runs.
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

// The style element put in front: body at the font's size and family
// ('-apple-system' for the system family), h2 at 1.25 and h3 at 1.125 times.
CORE_EXPORT std::string htmlStyleHeader(const ui::Font& font);
// The header followed by the fragment with its italic tags as emphasis tags.
CORE_EXPORT std::string htmlDocument(const std::string& html, const ui::Font& font);
// None when the text is not valid UTF-8 or the reader fails.
CORE_EXPORT std::optional<ui::AttributedString> htmlAttributedString(const std::string& html, const ui::Font& font);
// The texts of the line-ups' comments and news: converted in "Lato-SemiBold"
// 16 (else the black system font 16), trimmed, every font scaled for the body
// text style and the whole text in `color`; none when the conversion fails.
CORE_EXPORT std::optional<ui::AttributedString> probableLineupsText(const std::string& html, const ui::Color& color);

} // namespace drovo
