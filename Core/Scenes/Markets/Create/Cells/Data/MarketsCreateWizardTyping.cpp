/*
 * Works out what number fields show after a keystroke or paste, and refreshes small parts of the
 * wizard's cells. Each number field's function fills a MarketsCreateNumberRule and hands it to one
 * shared reader, which answers the new text or nothing for a refused edit.
 * MarketsCreateNumberFieldLink puts such an answer into the field itself and keeps the platform
 * from applying the edit. The view helpers take weak references and do nothing once the view is
 * gone.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// What tells the number fields' rules apart; the reading itself is one.
struct MarketsCreateNumberRule {
    // The functions below fill these fields by position, so reordering them, above all the three
    // flags, would change the rules without a compile error.
    std::int64_t lower = 0;
    std::int64_t upper = 0;
    // What a deletion that leaves no digit shows.
    std::string emptied;
    // Digits past 64 bits read as 0: left by a deletion, in the whole edited
    // number (when 0 is in range), or among the typed digits alone.
    bool deletedOverflowIsZero = false;
    bool wholeOverflowIsZero = false;
    bool typedOverflowIsZero = false;
    // Added after a number only, never to the emptied text. Being no digits, "%" is skipped when
    // the text is read again.
    const char* suffix = "";
};

// A deletion drops the last digit whatever its range; an insertion keeps the
// edited number when in range (no digits read as 0), else takes the typed
// digits alone. Anything out of range is refused.
std::optional<MarketsCreatePopupTyping> marketsCreateNumberTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                  const MarketsCreateNumberRule& rule) {
    // A missing number is never in range, and with lower above upper nothing is.
    auto within = [&rule](const std::optional<std::int64_t>& value) {
        return value && *value >= rule.lower && *value <= rule.upper;
    };
    std::optional<std::int64_t> candidate;
    // An empty replacement means a deletion, and the edit's range is not looked at: with "125%"
    // fully selected, deleting still gives "12%".
    if (edit.replacement.empty()) {
        auto digits = marketsCreateDigits(text);
        if (!digits.empty()) digits.pop_back();
        // Returns before the range check, so a field can be emptied even where 0 is out of range.
        if (digits.empty()) return MarketsCreatePopupTyping{rule.emptied, std::nullopt};
        candidate = parseDecimalInteger(digits);
        if (!candidate && rule.deletedOverflowIsZero) candidate = 0;
    } else {
        auto edited = marketsCreateEditedText(text, edit);
        if (!edited) return std::nullopt;
        auto digits = marketsCreateDigits(*edited);
        // Digits are joined across the whole text: "50%" with "0" typed after the sign reads as
        // 500.
        candidate = digits.empty() ? std::optional<std::int64_t>(0) : parseDecimalInteger(digits);
        // Where 0 is out of range the number stays missing, which leads on to the typed digits
        // alone.
        if (!candidate && rule.wholeOverflowIsZero && within(0)) candidate = 0;
        // With 0 to 999, adding "34" to "12" makes 1234, which is too large, so the field restarts
        // with "34".
        if (!within(candidate)) {
            auto typed = marketsCreateDigits(edit.replacement);
            candidate = typed.empty() ? std::optional<std::int64_t>(0) : parseDecimalInteger(typed);
            if (!candidate && rule.typedOverflowIsZero) candidate = 0;
        }
    }
    // This applies to deletions too: with a lower bound of 10, deleting from "12" leaves 1, so the
    // edit is refused and "12" stays.
    if (!within(candidate)) return std::nullopt;
    // Printing the number again drops leading zeros: "0" followed by "7" shows "7".
    return MarketsCreatePopupTyping{std::to_string(*candidate) + rule.suffix, candidate};
}

std::optional<std::string> marketsCreateNumberText(std::string_view text, const MarketsCreateTextEdit& edit,
                                                   const MarketsCreateNumberRule& rule) {
    auto typed = marketsCreateNumberTyping(text, edit, rule);
    if (!typed) return std::nullopt;
    return typed->text;
}

} // namespace

bool MarketsCreateNumberFieldLink::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                          const std::string& replacement) {
    // Returning false on each path keeps the platform from applying the edit on top of setText.
    // Without a typing callback the field takes no input.
    if (!typing) return false;
    if (auto text = typing(field, {range.location, range.length, replacement})) field.setText(*text);
    return false;
}

void MarketsCreateNumberFieldLink::textFieldDidEndEditing(ui::TextField& field) {
    if (ended) ended(field);
}

bool MarketsCreateNumberFieldLink::textFieldShouldEndEditing(ui::TextField&) {
    // The callback is only told; it can't keep the field in editing.
    if (endingEditing) endingEditing();
    return true;
}

void marketsCreateNumberPad(const std::shared_ptr<ui::TextField>& field, std::shared_ptr<ui::TextFieldDelegate> delegate,
                            const std::string& done) {
    field->keyboardType = ui::KeyboardType::numberPad;
    field->delegate = std::move(delegate);
    // The toolbar's handler holds the field weakly, so it can't keep the field alive.
    std::weak_ptr<ui::TextField> weak = field;
    addDoneToolbar(*field, done, [weak] {
        if (auto alive = weak.lock()) alive->endEditing(true);
    });
}

void marketsCreateShowField(const std::weak_ptr<ui::TextField>& weak, bool enabled, double alpha, ui::Color border) {
    auto field = weak.lock();
    if (!field) return;
    field->setEnabled(enabled);
    field->setAlpha(alpha);
    field->layer().borderColor = border;
    field->layer().borderWidth = 2;
}

void marketsCreateShowLine(const std::weak_ptr<ui::Label>& weak, bool hidden, const std::optional<std::string>& text) {
    if (auto label = weak.lock()) {
        label->setHidden(hidden);
        label->setText(text);
    }
}

void marketsCreateShowCheck(const std::weak_ptr<MarketsCheckView>& weak, bool selected) {
    if (auto check = weak.lock()) {
        check->isSelected = selected;
        check->updateAppearance();
    }
}

void marketsCreateEmptyStack(ui::StackView& stack) {
    // Loops over a copy, because removing a view changes the stack's own list.
    for (const auto& view : std::vector<ui::ViewPtr>(stack.arrangedSubviews())) {
        stack.removeArrangedSubview(view);
        view->removeFromSuperview();
    }
}

void marketsCreateLocalizedTexts(std::initializer_list<std::pair<std::weak_ptr<ui::Label>, const char*>> texts) {
    for (const auto& [weak, key] : texts)
        if (auto label = weak.lock()) label->setText(localizedString(key));
}

std::optional<std::string> marketsCreateEditedText(std::string_view text, const MarketsCreateTextEdit& edit) {
    // The location is checked first so that the subtraction can't wrap, and subtracting avoids an
    // overflowing sum. For a 3-byte text, location 3 with length 0 appends, while location 2 with
    // length 2 is refused.
    if (edit.location > text.size() || edit.length > text.size() - edit.location) return std::nullopt;
    std::string out(text.substr(0, edit.location));
    out += edit.replacement;
    out += text.substr(edit.location + edit.length);
    return out;
}

std::string marketsCreateDigits(std::string_view text) {
    std::string digits;
    // Bytes of multi-byte UTF-8 characters are all above the ASCII range, so none is mistaken for
    // a digit.
    for (char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

bool marketsCreateTextEditFits(std::string_view text, const MarketsCreateTextEdit& edit, std::optional<std::int64_t> limit) {
    // Must come first: it proves the range valid for the substr below.
    if (!marketsCreateEditedText(text, edit)) return false;
    if (!limit) return true;
    auto current = fnd::characterCount(text);
    auto removed = fnd::characterCount(text.substr(edit.location, edit.length));
    auto added = fnd::characterCount(edit.replacement);
    // The range is in bytes but the limit is compared with character counts. Signed arithmetic
    // keeps the sum comparable with the limit: replacing 1 of 4 characters by 3 gives 6, which a
    // limit of 5 refuses.
    auto length = static_cast<std::int64_t>(current) - static_cast<std::int64_t>(removed) + static_cast<std::int64_t>(added);
    return length <= *limit;
}

std::optional<std::string> marketsCreateIntInputTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                       std::int64_t lower, std::int64_t upper) {
    // With 0 to 100, pasting thirty nines shows "0"; with 1 to 100 the same paste is refused, as
    // the typed digits alone don't fall back to 0.
    return marketsCreateNumberText(text, edit, {lower, upper, "", true, true, false});
}

std::optional<MarketsCreatePopupTyping> marketsCreatePopupRowTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                    std::optional<std::int64_t> lower,
                                                                    std::optional<std::int64_t> upper, bool percent) {
    // A row without a range takes no number: an empty range.
    const bool ranged = lower && upper;
    // The bounds 1 and 0 admit no number, yet deleting a sole digit still empties the row.
    return marketsCreateNumberTyping(text, edit,
                                     {ranged ? *lower : 1, ranged ? *upper : 0, "", false, false, false, percent ? "%" : ""});
}

std::optional<std::string> marketsCreatePurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit) {
    return marketsCreateNumberText(text, edit, {0, 999, ""});
}

std::optional<std::string> marketsCreateAvailabilityTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                           std::int64_t maxTeams) {
    // Needed besides the range: 1 to 0 would refuse numbers, but a deletion could still empty the
    // field.
    if (maxTeams <= 0) return std::nullopt;
    return marketsCreateNumberText(text, edit, {1, maxTeams, ""});
}

std::optional<std::string> marketsCreateTeamPurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit) {
    // The "0" left by a deletion doesn't get in the way: typing "5" after it reads "05" and shows
    // "5".
    return marketsCreateNumberText(text, edit, {0, 999, "0"});
}

std::optional<std::string> marketsCreateTokenThresholdTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                             std::int64_t lower, std::int64_t upper) {
    // Typed digits too long for 64 bits count as 0, which is then checked against the range: shown
    // as "0" when lower is 0, refused when lower is 1.
    return marketsCreateNumberText(text, edit, {lower, upper, "", true, false, true});
}

} // namespace drovo
