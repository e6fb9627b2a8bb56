#pragma once
// How the wizard's fields take a keystroke or a paste. Number fields never
// let the platform change their text: each answers the text to show instead
// (none: the text stays as it was). The five number fields look alike but
// differ on purpose; each rule is its own function. Ranges are UTF-8 byte
// ranges of the current text; the digits of a text are its ASCII "0" to "9"
// in order, and digits beyond 64 bits count as out of range. The rules are
// defined with the cell kit that uses them (MarketsCreateWizardCells.cpp).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

struct MarketsCreateTextEdit {
    std::size_t location = 0;
    std::size_t length = 0;
    std::string replacement;
};

// The text with the edit applied; none when the range does not fall within it.
CORE_EXPORT std::optional<std::string> marketsCreateEditedText(std::string_view text, const MarketsCreateTextEdit& edit);
// The ASCII digits of a text, in order.
CORE_EXPORT std::string marketsCreateDigits(std::string_view text);
// Digits as a number; none for no digits or more than 64 bits hold.
CORE_EXPORT std::optional<std::int64_t> marketsCreateDigitsNumber(std::string_view digits);

// The text cell: whether the edit keeps the text within the limit, counting
// characters as a person sees them (an emoji is one). No limit: always.
CORE_EXPORT bool marketsCreateTextEditFits(std::string_view text, const MarketsCreateTextEdit& edit,
                                           std::optional<std::int64_t> limit);

// The integer input, lower...upper: an edit whose number falls outside takes
// the typed digits alone when those are in range; a deletion that leaves an
// out-of-range number is refused; an edit without digits, or with more than
// a 64-bit number holds, gives 0 when 0 is in range (a deletion reads those
// as 0 too).
CORE_EXPORT std::optional<std::string> marketsCreateIntInputTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                   std::int64_t lower, std::int64_t upper);

// A selection popup row: the text shown and the number it now holds.
struct MarketsCreatePopupTyping {
    std::string text;
    std::optional<std::int64_t> value;
    bool operator==(const MarketsCreatePopupTyping&) const = default;
};
// A percentage row shows the number followed by "%"; a row without a range
// takes nothing. Deleting the only digit empties the row and its number.
CORE_EXPORT std::optional<MarketsCreatePopupTyping> marketsCreatePopupRowTyping(
    std::string_view text, const MarketsCreateTextEdit& edit, std::optional<std::int64_t> lower,
    std::optional<std::int64_t> upper, bool percent);

// The quotation purchases field, 0 to 999: an insertion without digits gives "0".
CORE_EXPORT std::optional<std::string> marketsCreatePurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit);
// The players-availability limit, 1 to maxTeams (0 is refused); nothing
// changes while maxTeams is not positive.
CORE_EXPORT std::optional<std::string> marketsCreateAvailabilityTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                       std::int64_t maxTeams);
// A team's own purchases, 0 to 999: like the purchases field, but deleting
// never empties it ("0").
CORE_EXPORT std::optional<std::string> marketsCreateTeamPurchasesTyping(std::string_view text,
                                                                        const MarketsCreateTextEdit& edit);

// A token market's exclusion threshold, lower...upper: an insertion whose
// number falls outside restarts the field with the typed digits alone when
// those are in range (none typed counts as 0); a deletion of any range drops
// exactly the last digit (an empty field when none is left).
CORE_EXPORT std::optional<std::string> marketsCreateTokenThresholdTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                         std::int64_t lower, std::int64_t upper);

} // namespace drovo
