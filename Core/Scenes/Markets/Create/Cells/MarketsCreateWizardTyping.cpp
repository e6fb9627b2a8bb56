/*
 * Works out what a number field shows after an edit, without touching the field. An insertion is
 * applied to the text, reduced to its digits, read as a number and checked against a range; if the
 * whole number doesn't fit, most of the functions try the typed digits alone. A deletion drops the
 * last digit instead. An empty optional means that the edit gives no acceptable text, which is
 * different from an empty string. Results are printed from the number, so leading zeros vanish.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTyping.hpp"

#include <limits>

#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

namespace {

// The digits without their last one.
std::string marketsCreateDigitsDroppingLast(std::string_view text) {
    // Where the caret stood and how much was selected play no part. This lets a deletion work on a
    // text with a suffix: "45%" has the digits "45" and becomes "4".
    auto digits = marketsCreateDigits(text);
    if (!digits.empty()) digits.pop_back();
    return digits;
}

// Both bounds are included, and a missing value is never within them.
bool marketsCreateWithin(const std::optional<std::int64_t>& value, std::int64_t lower, std::int64_t upper) {
    return value && *value >= lower && *value <= upper;
}

// The digits of the replacement alone, for an edit whose whole number is out
// of range: no digits read as 0.
std::optional<std::int64_t> marketsCreateReplacementNumber(const MarketsCreateTextEdit& edit) {
    auto digits = marketsCreateDigits(edit.replacement);
    if (digits.empty()) return 0;
    return marketsCreateDigitsNumber(digits);
}

// The purchases fields' insertion: the whole number below 1000, else the
// typed digits alone, "0" without digits.
std::optional<std::string> marketsCreatePurchasesInsertion(std::string_view text, const MarketsCreateTextEdit& edit) {
    auto edited = marketsCreateEditedText(text, edit);
    if (!edited) return std::nullopt;
    auto digits = marketsCreateDigits(*edited);
    // Tested on the whole edited text, so "0" comes out only when neither the old text nor the
    // typed part leaves a digit.
    if (digits.empty()) return "0";
    auto whole = marketsCreateDigitsNumber(digits);
    if (marketsCreateWithin(whole, 0, 999)) return std::to_string(*whole);
    // With "99" a typed 5 gives 995 and is kept whole; with "999" it gives 9995, which is too
    // large, so the field restarts at "5".
    auto typed = marketsCreateReplacementNumber(edit);
    if (marketsCreateWithin(typed, 0, 999)) return std::to_string(*typed);
    return std::nullopt;
}

} // namespace

std::optional<std::string> marketsCreateEditedText(std::string_view text, const MarketsCreateTextEdit& edit) {
    // The location is tested first so that the subtraction can't wrap below zero; comparing the
    // sum of location and length instead could overflow. Both count bytes of the string.
    if (edit.location > text.size() || edit.length > text.size() - edit.location) return std::nullopt;
    std::string out(text.substr(0, edit.location));
    out += edit.replacement;
    out += text.substr(edit.location + edit.length);
    return out;
}

std::string marketsCreateDigits(std::string_view text) {
    std::string digits;
    // Signs, separators and suffixes are dropped, not rejected: "1,250" reads as "1250" and "-5"
    // as "5".
    for (char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

std::optional<std::int64_t> marketsCreateDigitsNumber(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        auto digit = static_cast<std::int64_t>(c - '0');
        // Tests for overflow before multiplying. The largest value ends in 807, so after
        // 922337203685477580 a 7 is still accepted, while an 8 makes the bound one lower and the
        // number is refused.
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool marketsCreateTextEditFits(std::string_view text, const MarketsCreateTextEdit& edit,
                               std::optional<std::int64_t> limit) {
    // Needed even without a limit: it refuses a range outside the text, for which substr below
    // could throw.
    if (!marketsCreateEditedText(text, edit)) return false;
    if (!limit) return true;
    auto current = fnd::characterCount(text);
    auto removed = fnd::characterCount(text.substr(edit.location, edit.length));
    auto added = fnd::characterCount(edit.replacement);
    // With a limit of 10 and 10 characters, replacing 3 by 2 gives 10 - 3 + 2 = 9 and fits.
    auto length = static_cast<std::int64_t>(current) - static_cast<std::int64_t>(removed) + static_cast<std::int64_t>(added);
    return length <= *limit;
}

std::optional<std::string> marketsCreateIntInputTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                       std::int64_t lower, std::int64_t upper) {
    std::optional<std::int64_t> candidate;
    if (edit.replacement.empty()) {
        auto digits = marketsCreateDigitsDroppingLast(text);
        // Emptying the field is allowed even when the range excludes 0; a remaining number below
        // lower is refused at the end.
        if (digits.empty()) return std::string();
        // Digits that no 64-bit number holds read as 0.
        candidate = marketsCreateDigitsNumber(digits).value_or(0);
    } else {
        auto edited = marketsCreateEditedText(text, edit);
        if (!edited) return std::nullopt;
        auto digits = marketsCreateDigits(*edited);
        auto whole = marketsCreateDigitsNumber(digits);
        // For 1 to 20, typing 3 after "15" gives 153, which is out of range, so the typed 3 is
        // taken alone. The middle branch comes first for an unreadable whole, and gives 0 if the
        // range holds it.
        if (marketsCreateWithin(whole, lower, upper)) candidate = whole;
        else if (!whole && marketsCreateWithin(0, lower, upper)) candidate = 0; // no digits, or too many to read
        else candidate = marketsCreateReplacementNumber(edit);
    }
    if (!marketsCreateWithin(candidate, lower, upper)) return std::nullopt;
    return std::to_string(*candidate);
}

std::optional<MarketsCreatePopupTyping> marketsCreatePopupRowTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                   std::optional<std::int64_t> lower,
                                                                   std::optional<std::int64_t> upper, bool percent) {
    // Both bounds must be known: with either missing, no number is accepted, though a deletion can
    // still empty the field.
    auto inRange = [&](const std::optional<std::int64_t>& value) {
        return lower && upper && marketsCreateWithin(value, *lower, *upper);
    };
    std::optional<std::int64_t> candidate;
    if (edit.replacement.empty()) {
        auto digits = marketsCreateDigitsDroppingLast(text);
        if (digits.empty()) return MarketsCreatePopupTyping{"", std::nullopt};
        candidate = marketsCreateDigitsNumber(digits);
    } else {
        auto edited = marketsCreateEditedText(text, edit);
        if (!edited) return std::nullopt;
        auto digits = marketsCreateDigits(*edited);
        // The percent sign falls out with the other non-digits: typing 7 after "5%" makes "5%7",
        // read as 57 and shown as "57%" if in range.
        candidate = digits.empty() ? std::optional<std::int64_t>(0) : marketsCreateDigitsNumber(digits);
        if (!inRange(candidate)) candidate = marketsCreateReplacementNumber(edit);
    }
    if (!inRange(candidate)) return std::nullopt;
    return MarketsCreatePopupTyping{std::to_string(*candidate) + (percent ? "%" : ""), candidate};
}

std::optional<std::string> marketsCreatePurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit) {
    if (!edit.replacement.empty()) return marketsCreatePurchasesInsertion(text, edit);
    auto digits = marketsCreateDigitsDroppingLast(text);
    // Deleting the last digit leaves the field empty here, whereas
    // marketsCreateTeamPurchasesTyping puts "0" in its place.
    if (digits.empty()) return std::string();
    auto number = marketsCreateDigitsNumber(digits);
    if (!marketsCreateWithin(number, 0, 999)) return std::nullopt;
    return std::to_string(*number);
}

std::optional<std::string> marketsCreateAvailabilityTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                           std::int64_t maxTeams) {
    // The range starts at 1, so without teams no number could be valid, and even a deletion is
    // refused.
    if (maxTeams <= 0) return std::nullopt;
    std::optional<std::int64_t> candidate;
    if (edit.replacement.empty()) {
        auto digits = marketsCreateDigitsDroppingLast(text);
        if (digits.empty()) return std::string();
        candidate = marketsCreateDigitsNumber(digits);
    } else {
        auto edited = marketsCreateEditedText(text, edit);
        if (!edited) return std::nullopt;
        auto whole = marketsCreateDigitsNumber(marketsCreateDigits(*edited));
        // With 12 teams, typing 2 after "1" gives 12; a further 3 gives 123, which is too many,
        // and leaves "3". A lone 0 fails both tests and is refused.
        candidate = marketsCreateWithin(whole, 1, maxTeams) ? whole : marketsCreateReplacementNumber(edit);
    }
    if (!marketsCreateWithin(candidate, 1, maxTeams)) return std::nullopt;
    return std::to_string(*candidate);
}

std::optional<std::string> marketsCreateTeamPurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit) {
    if (!edit.replacement.empty()) return marketsCreatePurchasesInsertion(text, edit);
    auto digits = marketsCreateDigitsDroppingLast(text);
    // A deletion never empties this field: from "7" it goes to "0".
    if (digits.empty()) return "0";
    auto number = marketsCreateDigitsNumber(digits);
    if (!marketsCreateWithin(number, 0, 999)) return std::nullopt;
    return std::to_string(*number);
}

std::optional<std::string> marketsCreateTokenThresholdTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                              std::int64_t lower, std::int64_t upper) {
    auto shown = [lower, upper](std::int64_t value) -> std::optional<std::string> {
        if (value < lower || value > upper) return std::nullopt;
        return std::to_string(value);
    };
    if (edit.replacement.empty()) {
        auto digits = marketsCreateDigits(text);
        if (!digits.empty()) digits.pop_back();
        if (digits.empty()) return std::string();
        // Digits too long for 64 bits read as 0, which is then shown only if the range includes
        // it.
        return shown(marketsCreateDigitsNumber(digits).value_or(0));
    }
    auto edited = marketsCreateEditedText(text, edit);
    if (!edited) return std::nullopt;
    // An unreadable or out-of-range whole number falls through to the typed digits, unlike in
    // marketsCreateIntInputTyping, where an unreadable one becomes 0 when the range allows. For 0
    // to 100, typing 5 after "50" gives 505 and so "5".
    if (auto number = marketsCreateDigitsNumber(marketsCreateDigits(*edited)))
        if (auto result = shown(*number)) return result;
    return shown(marketsCreateDigitsNumber(marketsCreateDigits(edit.replacement)).value_or(0));
}

} // namespace drovo
