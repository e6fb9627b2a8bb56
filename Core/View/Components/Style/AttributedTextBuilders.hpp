#pragma once
// Texts that mix weights in one label, built run by run: each builder
// appends the text in a Lato face of the given size (see LatoFont.hpp) and,
// only when a colour is given, that foreground colour (without one the run
// takes the label's colour). Each returns the string for the next call.
#include <functional>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

CORE_EXPORT ui::AttributedString& black(ui::AttributedString& text, const std::string& run, double size,
                                        const std::optional<ui::Color>& color = std::nullopt);
CORE_EXPORT ui::AttributedString& semiBold(ui::AttributedString& text, const std::string& run, double size,
                                           const std::optional<ui::Color>& color = std::nullopt);
CORE_EXPORT ui::AttributedString& bold(ui::AttributedString& text, const std::string& run, double size,
                                       const std::optional<ui::Color>& color = std::nullopt);
CORE_EXPORT ui::AttributedString& medium(ui::AttributedString& text, const std::string& run, double size,
                                         const std::optional<ui::Color>& color = std::nullopt);

// A set of characters, as a test on one code point.
using CharacterSet = std::function<bool(char32_t)>;
// Blanks, tabs, line breaks and the other Unicode white space.
CORE_EXPORT bool isWhitespaceOrNewline(char32_t c);

// Removes the leading characters of the set one by one, then the trailing
// ones; the remaining characters keep their attributes. Returns the string.
CORE_EXPORT ui::AttributedString& trimmingCharacters(ui::AttributedString& text, const CharacterSet& set);

} // namespace drovo
