/*
 * Turns every edit of an amount field into a complete new text. The delegate passes the field's
 * text and the edit to `textAfterChange`, writes the result back and refuses the edit itself; when
 * editing ends, `value` parses the final text for the callback. Nothing is kept between edits.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterAmountField.hpp"

#include <algorithm>

#include "Core/Helper/Formatting.hpp"
#include "Core/Helper/IntegerText.hpp"

namespace drovo {

namespace {

constexpr std::int64_t maximumAmount = 999;

// The digits as a number: 0 for none; none when they do not fit 64 bits, so
// a long paste counts as too large rather than as 0.
std::optional<std::int64_t> digitsValue(const std::string& text) {
    const auto digits = digitsOnly(text);
    if (digits.empty()) return 0;
    return parseDecimalInteger(digits, false);
}

} // namespace

std::string MarketsPlayRosterAmountField::text(std::optional<std::int64_t> amount) {
    return amount ? std::to_string(*amount) : std::string("-");
}

std::optional<std::string> MarketsPlayRosterAmountField::textAfterChange(const std::optional<std::string>& current,
                                                                         std::size_t location, std::size_t length,
                                                                         const std::string& replacement) {
    const std::string before = current.value_or("");
    if (!replacement.empty()) {
        std::string changed = before;
        // Location is clamped before length, so the subtraction cannot wrap around and `replace`
        // cannot throw on a range past the end.
        location = std::min(location, changed.size());
        length = std::min(length, changed.size() - location);
        changed.replace(location, length, replacement);
        // "12" with "5" typed at the end gives "125"; another "7" would make 1257, so the next
        // line restarts with "7".
        if (auto number = digitsValue(changed); number && *number <= maximumAmount) return std::to_string(*number);
        if (auto typed = digitsValue(replacement); typed && *typed <= maximumAmount) return std::to_string(*typed);
        return current;
    }
    // From here the edit is a deletion; its range is ignored, so "125" becomes "12" and "5"
    // becomes no text.
    if (before.empty()) return std::nullopt;
    auto digits = digitsOnly(before);
    if (!digits.empty()) digits.pop_back();
    if (digits.empty()) return std::nullopt;
    const auto number = parseDecimalInteger(digits, false).value_or(0);
    if (number <= maximumAmount) return std::to_string(number);
    return current;
}

std::optional<std::int64_t> MarketsPlayRosterAmountField::value(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return parseDecimalInteger(*text);
}

bool MarketsPlayRosterAmountFieldDelegate::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                                  const std::string& replacement) {
    field.setText(MarketsPlayRosterAmountField::textAfterChange(field.optionalText(), range.location, range.length,
                                                                replacement));
    // The new text is already written; true would let the field apply the edit a second time.
    return false;
}

void MarketsPlayRosterAmountFieldDelegate::textFieldDidEndEditing(ui::TextField& field) {
    if (onEndEditing_) onEndEditing_(MarketsPlayRosterAmountField::value(field.optionalText()));
}

} // namespace drovo
