#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateTextEdit.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// A number field's delegate, owned by its cell (so the field never reaches a
// cell that is gone): a keystroke shows the text `typing` answers (none: the
// text stays as it was), the end of editing hands the field to `ended`, and
// `endingEditing` hears that the field is about to end editing.
class CORE_EXPORT MarketsCreateNumberFieldLink : public ui::TextFieldDelegate {
public:
    std::function<std::optional<std::string>(const ui::TextField& field, const MarketsCreateTextEdit& edit)> typing;
    std::function<void(ui::TextField& field)> ended;
    std::function<void()> endingEditing;

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool textFieldShouldEndEditing(ui::TextField& field) override;
};

// A number field of the wizard: the number pad, its delegate, and the keyboard's
// toolbar whose `done` button ends the field's editing.
CORE_EXPORT void marketsCreateNumberPad(const std::shared_ptr<ui::TextField>& field,
                                        std::shared_ptr<ui::TextFieldDelegate> delegate, const std::string& done);

// A number field as its model shows it: enabled or not, its alpha, its 2-point border.
CORE_EXPORT void marketsCreateShowField(const std::weak_ptr<ui::TextField>& field, bool enabled, double alpha, ui::Color border);
// A line that may be hidden (an error, a note) as its model shows it.
CORE_EXPORT void marketsCreateShowLine(const std::weak_ptr<ui::Label>& label, bool hidden,
                                       const std::optional<std::string>& text);
// A check ticked or not, drawn again.
CORE_EXPORT void marketsCreateShowCheck(const std::weak_ptr<MarketsCheckView>& check, bool selected);
// A stack without its arranged views, which leave the view tree too.
CORE_EXPORT void marketsCreateEmptyStack(ui::StackView& stack);
CORE_EXPORT void marketsCreateLocalizedTexts(std::initializer_list<std::pair<std::weak_ptr<ui::Label>, const char*>> texts);

// The text with the edit applied; none when the range does not fall within it.
CORE_EXPORT std::optional<std::string> marketsCreateEditedText(std::string_view text, const MarketsCreateTextEdit& edit);
// The ASCII digits of a text, in order.
CORE_EXPORT std::string marketsCreateDigits(std::string_view text);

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

} // namespace drovo
