#pragma once
// The chat's inline markup as styled text, in the system font of 14 points:
// "[shown](address)" links (blue, tappable, for http and https addresses
// only; others stay as written), then *bold*, ~struck through~ and _italic_
// spans. Markers pair on one line only, each span ending at the first closing
// marker. The chat's placeholder colours of identifiers live here too.
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

CORE_EXPORT ui::AttributedString makeChatAttributedText(const std::string& text);
// The same, as the platform's string extension names it.
inline ui::AttributedString chatAttributedText(const std::string& text) { return makeChatAttributedText(text); }

// The 21 colour codes ("3498DB" ... "273746") behind the initials of
// channels and people, made once.
CORE_EXPORT const std::vector<std::string>& chatColorCodes();
// The palette colour of an identifier: the same identifier, the same colour.
CORE_EXPORT ui::Color chatPlaceholderColor(const std::string& identifier);

} // namespace drovo
