#pragma once
// The colour texts of the page, the sponsorship and the quiz-page address.
//
// colorFromHex: the text without the non-alphanumeric characters at both ends
// is read as a hexadecimal number (an optional "0x", up to the first
// non-hexadecimal character; nothing readable is 0). Its length decides:
// 3 characters are RGB digits (each times 17), 6 are RGB bytes, 8 are ARGB
// bytes ("0xFFFFFF" is eight characters, so alpha 0), anything else is
// opaque black.
//
// toHex: "0xFF" then red, green and blue times 255, rounded (halves away from
// zero), as two upper-case digits each; "0xFF000000" for a colour of fewer
// than three components (grey colours, white and black included).
#include <string>
#include <string_view>

#include "KaveltaSDKExport.hpp"
#include "Platform/UI/Color.hpp"

namespace kavelta {

KAVELTASDK_EXPORT ui::Color colorFromHex(std::string_view hex);
KAVELTASDK_EXPORT std::string toHex(const ui::Color& color);

} // namespace kavelta
