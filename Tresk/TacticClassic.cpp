/*
 * Gives classic formations a hash and a text form, and parses three-digit formation codes into
 * line counts.
 */
#include "Tresk/TacticClassic.hpp"

#include "Tresk/HashCode.hpp"

namespace tresk {

std::int32_t TacticClassic::hashCode() const { return detail::combine(detail::combine(defenders, midfielders), strikers); }

std::string TacticClassic::toString() const {
    return "TacticClassic(defenders=" + std::to_string(defenders) + ", midfielders=" + std::to_string(midfielders) +
           ", strikers=" + std::to_string(strikers) + ")";
}

// "343" gives (3, 4, 3), while "443" is refused because it adds up to 11, and "3412" because of
// its length. The length check comes first, as the loop reads three characters unchecked.
std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t>> toTacticNumbers(std::string_view code) {
    if (code.size() != 3) return std::nullopt;
    std::int32_t digits[3];
    for (int k = 0; k < 3; ++k) {
        const char c = code[static_cast<std::size_t>(k)];
        if (c < '0' || c > '9') return std::nullopt;
        digits[k] = c - '0';
    }
    if (digits[0] + digits[1] + digits[2] != 10) return std::nullopt;
    return std::tuple{digits[0], digits[1], digits[2]};
}

} // namespace tresk
