#pragma once
// Strict readings of the ";"- and ","-separated number lists the server keeps as text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

// A whole decimal integer: an optional "+" (and "-" when allowed), then digits only, within 64 bits.
CORE_EXPORT std::optional<std::int64_t> parseDecimalInteger(std::string_view text, bool allowMinus = true);
// Every piece between separators, empty pieces kept.
CORE_EXPORT std::vector<std::string_view> splitText(std::string_view text, char separator);
// The pieces that read as whole integers, in order (empty and unreadable pieces skipped).
CORE_EXPORT std::vector<std::int64_t> integerList(std::string_view text, char separator, bool allowMinus = true);

} // namespace drovo
