/*
 * Reads separated number lists strictly: the text is cut at each separator, each piece is parsed
 * on its own, and a piece that is no whole integer drops out without an error. The pieces are
 * views into the caller's text, which must outlive them.
 */
#include "Core/Helper/Text/IntegerText.hpp"

#include <charconv>

namespace drovo {

std::optional<std::int64_t> parseDecimalInteger(std::string_view text, bool allowMinus) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || (allowMinus && text.front() == '-')) {
        // from_chars accepts a minus but no plus, so either sign is taken off here and only the
        // minus is put back.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign with nothing after it ends here.
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Parse with the sign attached so the most negative value fits.
    // Built in place: "-" + a temporary draws a false -Wrestrict from g++ 12 at -O3.
    std::string digits(negative ? 1 : 0, '-');
    digits += text;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Out of range gives none: "-9223372036854775808" still fits, "9223372036854775808" does not.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // What follows the last separator is a piece even when empty: "1;;2;" gives "1", "",
            // "2" and "".
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::vector<std::int64_t> integerList(std::string_view text, char separator, bool allowMinus) {
    std::vector<std::int64_t> out;
    if (text.empty()) return out;
    for (auto piece : splitText(text, separator))
        if (auto n = parseDecimalInteger(piece, allowMinus)) out.push_back(*n);
    return out;
}

} // namespace drovo
