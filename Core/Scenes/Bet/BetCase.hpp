#pragma once
// One sign of a coupon, and the column: a coupon's signs as text, one
// character per match in the coupon's match order ("1X2").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

enum class BetCase {
    // The first team of the match (shown on the left) wins.
    first,
    // The second team (shown on the right) wins.
    second,
    X,
    // No sign chosen.
    none,
};

// "1", "2", "X", "-".
CORE_EXPORT std::string toRaw(BetCase sign);
// None for any other text.
CORE_EXPORT std::optional<BetCase> betCaseFromRaw(std::string_view raw);

// The characters of a column as a person counts them (an accented letter is one).
CORE_EXPORT std::vector<std::string> betColumnCharacters(std::string_view column);
// One sign per character, in order; a character that is no sign reads as `none`.
CORE_EXPORT std::vector<BetCase> readBetColumn(std::string_view column);
// The raw values joined without separator.
CORE_EXPORT std::string writeBetColumn(const std::vector<BetCase>& signs);

} // namespace drovo
