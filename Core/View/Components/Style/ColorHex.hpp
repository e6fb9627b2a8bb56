#pragma once
// A colour from a text of six hexadecimal digits (code or server data):
// trimmed of blanks and line breaks, upper-cased, one leading "#" dropped; any
// length other than six characters gives white; then as many hexadecimal
// digits as can be read from the start (after an optional "0X") make the
// value, 0 when none. Never fails.
#include <string_view>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

CORE_EXPORT ui::Color colorFromHex(std::string_view hex, double alpha = 1);

} // namespace drovo
