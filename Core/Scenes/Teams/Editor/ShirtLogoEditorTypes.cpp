/*
 * Maps badge places to two-digit codes and parses signed whole numbers out of text, refusing
 * whatever does not fit in a long long.
 */
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorTypes.hpp"

#include <charconv>

namespace drovo {

std::string code(ShirtLogoBadgeType type) {
    switch (type) {
    case ShirtLogoBadgeType::rightShoulder: return "01";
    case ShirtLogoBadgeType::chest: return "03";
    case ShirtLogoBadgeType::leftShoulder: return "04";
    }
    return {};
}

std::optional<long long> editorWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Digits alone may follow the one sign, so "+-5" and "1 2" give nothing.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    unsigned long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr unsigned long long limit = 9223372036854775807ULL;
    // A minus allows one more than the limit, so "-9223372036854775808" passes and
    // "9223372036854775808" does not; that lowest value is then built without negating an
    // out-of-range number.
    if (magnitude > limit + (negative ? 1 : 0)) return std::nullopt;
    if (negative) return magnitude == limit + 1 ? (-9223372036854775807LL - 1) : -static_cast<long long>(magnitude);
    return static_cast<long long>(magnitude);
}

} // namespace drovo
