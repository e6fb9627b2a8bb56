#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// The amount field of the cart rows (a cost, a release value): digits only,
// 0 to 999 without leading zeros, "-" for no amount. The field never takes a
// change as typed: the delegate works out the new text and writes it itself.
class CORE_EXPORT MarketsPlayRosterAmountField {
public:
    MarketsPlayRosterAmountField() = delete;

    // What the field shows for an amount: its decimal form, "-" for none.
    static std::string text(std::optional<std::int64_t> amount);
    // The text after replacing `length` bytes at `location` of `current` (none:
    // the field holds no text) with `replacement`; none for no text.
    // Typing keeps the digits of the whole new text while they stay below
    // 1000, else restarts with the typed digits alone when they fit, else
    // leaves the text as it was; a letter alone gives "0". Deleting drops the
    // last digit wherever the caret is.
    static std::optional<std::string> textAfterChange(const std::optional<std::string>& current, std::size_t location,
                                                      std::size_t length, const std::string& replacement);
    // The amount a text holds at the end of editing: none for no text, "-" or
    // a text that is not a whole number.
    static std::optional<std::int64_t> value(const std::optional<std::string>& text);
};

} // namespace drovo
