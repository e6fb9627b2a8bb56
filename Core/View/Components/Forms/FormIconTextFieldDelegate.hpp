#pragma once
// What a FormIconTextField asks and tells its delegate. Every method is
// optional: a question left unanswered (none) counts as not implemented.
#include <optional>
#include <string>

namespace drovo {

class FormIconTextField;

class FormIconTextFieldDelegate {
public:
    virtual ~FormIconTextFieldDelegate() = default;
    virtual std::optional<bool> formTextFieldWithIconShouldClear(FormIconTextField&) { return std::nullopt; }
    virtual std::optional<bool> formTextFieldWithIconShouldReturn(FormIconTextField&) { return std::nullopt; }
    virtual void formTextFieldWithIconDidBeginEditing(FormIconTextField&) {}
    virtual void formTextFieldWithIconDidEndEditing(FormIconTextField&) {}
    // The proposed full text after the change.
    virtual std::optional<bool> formTextFieldWithIconShouldChangeTextWith(FormIconTextField&, const std::string& text) {
        (void)text;
        return std::nullopt;
    }
};

} // namespace drovo
