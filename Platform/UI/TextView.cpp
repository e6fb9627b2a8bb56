/*
 * Runs editing in a multi-line text view: beginning, ending and changing the text. The delegate is
 * asked before each of these and told after it, and having no delegate counts as consent. Typing
 * goes through replace, which begins editing first when needed.
 */
#include "Platform/UI/TextView.hpp"

#include "Platform/UI/InputViews.hpp"

namespace ui {

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // Holds the view while the delegate runs, which may release it.
    auto self = shared_from_this();
    if (auto d = textDelegate.lock(); d && !d->textViewShouldBeginEditing(*this)) return false;
    InputViews::Handover handover;
    if (!View::becomeFirstResponder()) return false;
    InputViews::responderBegan(*this, inputView, inputAccessoryView);
    if (auto d = textDelegate.lock()) d->textViewDidBeginEditing(*this);
    return true;
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto self = shared_from_this();
    if (auto d = textDelegate.lock(); d && !d->textViewShouldEndEditing(*this)) return false;
    View::resignFirstResponder();
    InputViews::responderEnded(*this);
    if (auto d = textDelegate.lock()) d->textViewDidEndEditing(*this);
    return true;
}

bool TextView::replace(TextRange range, const std::string& replacement) {
    if (!isEditable || !isUserInteractionEnabled() || !isEffectivelyVisible()) return false;
    // Returns true at once when the view is already editing, so the delegate is not asked again
    // for each change.
    if (!becomeFirstResponder()) return false;
    // Location first, so the length cannot wrap: in "abc", {5, 2} becomes {3, 0}, an insertion at
    // the end.
    if (range.location > text_.size()) range.location = text_.size();
    if (range.location + range.length > text_.size()) range.length = text_.size() - range.location;
    auto self = shared_from_this();
    if (auto d = textDelegate.lock(); d && !d->shouldChangeText(*this, range, replacement)) return false;
    text_.replace(range.location, range.length, replacement);
    // Its string no longer matches text_.
    attributedText_.reset();
    if (auto d = textDelegate.lock()) d->textViewDidChange(*this);
    return true;
}

bool TextView::type(const std::string& text) { return replace({text_.size(), 0}, text); }

// Opens nothing itself; the caller acts on the answer.
bool TextView::tapLink(const std::string& url) {
    auto d = textDelegate.lock();
    return !d || d->shouldInteractWithURL(*this, url);
}

std::vector<std::string> TextView::visibleTexts() const {
    if (!text_.empty()) return {text_};
    return {};
}

} // namespace ui
