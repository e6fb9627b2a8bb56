#pragma once
// The amount field of the cart rows (a cost, a release value): digits only,
// 0 to 999 without leading zeros, "-" for no amount. The field never takes a
// change as typed: the delegate works out the new text and writes it itself.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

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

// The delegate of an amount field: applies the rule above to every change
// and reports the amount when editing ends.
class CORE_EXPORT MarketsPlayRosterAmountFieldDelegate final : public ui::TextFieldDelegate {
public:
    using EndEditing = std::function<void(std::optional<std::int64_t>)>;
    explicit MarketsPlayRosterAmountFieldDelegate(EndEditing onEndEditing) : onEndEditing_(std::move(onEndEditing)) {}

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;

private:
    EndEditing onEndEditing_;
};

} // namespace drovo
