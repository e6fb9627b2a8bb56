/*
 * Checks the text's form, then its size, then its range, so only a number that PushKind defines
 * reaches the cast.
 */
#include "Core/Model/PushKind.hpp"

#include <charconv>
#include <cstdint>

namespace drovo {

std::optional<PushKind> pushKindFromType(std::string_view type) {
    // A whole number: digits only, an optional leading sign.
    std::string_view digits = type;
    // from_chars takes no leading "+", so the sign is cut here and applied after parsing: "+07"
    // gives 7, "-3" gives none.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits too many for 64 bits end here as an error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (type.front() == '-') number = -number;
    if (number < 1 || number > 7) return std::nullopt;
    return static_cast<PushKind>(number);
}

} // namespace drovo
