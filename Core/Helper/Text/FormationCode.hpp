#pragma once
// Formation codes ("343", "4231": one digit per line from defence to attack)
// as texts: the dashed form users see and one line's digit.
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

// The characters with "-" between each two: "343" gives "3-4-3"; one
// character or none is returned as it is.
CORE_EXPORT std::string dashedModule(std::string_view code);

// The decimal digit at a position counted in UTF-16 code units; none for a
// negative position, one at or past the end, or a character that is no digit
// 0-9.
CORE_EXPORT std::optional<int> formationDigit(std::string_view code, int position);

} // namespace drovo
