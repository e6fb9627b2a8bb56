/*
 * Holds a one-line field's text, selection and placeholder, and runs its editing session. Typing,
 * deleting and pasting all go through replace, which begins editing if needed and asks the
 * delegate before it touches the text; the setters do neither. Each change of text, by a person or
 * by code, ends in textReplaced, which settles the state that hangs on the text. Positions are
 * byte offsets into the UTF-8 text throughout.
 */
#include "Platform/UI/TextField.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/InputViews.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/Pasteboard.hpp"

namespace ui {

// Call this once text_ has its new value, since the caret is clamped to the new size. The old
// selection and edit menu described the old text, so both go.
void TextField::textReplaced(std::size_t caret) {
    selectedRange_ = {std::min(caret, text_.size()), 0};
    shownEditMenu_.clear();
    if (layout_engine::enabled()) invalidateIntrinsicContentSize();
}

// text_ is "" both for an absent and for an empty text, so only the flag can tell them apart.
std::optional<std::string> TextField::optionalText() const {
    if (isTextAbsent_) return std::nullopt;
    return text_;
}

void TextField::select(TextRange range) {
    // The location is clamped first, so the subtraction below cannot wrap. In a text of 5 bytes
    // {3, 10} becomes {3, 2} and {9, 4} becomes {5, 0}.
    range.location = std::min(range.location, text_.size());
    range.length = std::min(range.length, text_.size() - range.location);
    selectedRange_ = range;
}

void TextField::setText(std::optional<std::string> text) {
    isTextAbsent_ = !text.has_value();
    text_ = text.value_or("");
    // A leftover attributed text would still be returned by attributedText() with the old string.
    attributedText_.reset();
    textReplaced(text_.size());
}

// Plain text is wrapped on the way out, so the result has a value even when the text is absent.
std::optional<AttributedString> TextField::attributedText() const {
    if (attributedText_) return attributedText_;
    return AttributedString(text_);
}

void TextField::setAttributedText(std::optional<AttributedString> text) {
    attributedText_ = std::move(text);
    isTextAbsent_ = !attributedText_.has_value();
    // text_ mirrors the attributed string, so measuring, clamping and deleting need to read only
    // text_.
    text_ = attributedText_ ? attributedText_->string : "";
    textReplaced(text_.size());
}

std::optional<std::string> TextField::placeholder() const {
    if (attributedPlaceholder_) return attributedPlaceholder_->string;
    return std::nullopt;
}

// The height comes from the font alone, so an empty field is as tall as a filled one. With a
// border, a 20 point font and a text measured at 50.3 points, the size is 51 + 14 = 65 by 24 + 14
// = 38.
Size TextField::intrinsicContentSize() const {
    const Font f = effectiveFont();
    std::string shown = text_.empty() ? placeholder().value_or("") : text_;
    const double border = borderStyle == BorderStyle::none ? 0 : 7;
    double width = shown.empty() ? 0 : std::ceil(GraphicsContext::measureText(shown, f).width);
    return {width + 2 * border, f.pointSize() * 1.2 + 2 * border};
}

void TextField::setPlaceholder(std::optional<std::string> p) {
    if (layout_engine::enabled()) invalidateIntrinsicContentSize();
    if (p) attributedPlaceholder_ = AttributedString(*p);
    else attributedPlaceholder_.reset();
    // A label not made yet needs nothing here: placeholderLabel() fills it in when it makes it.
    if (placeholderLabel_) placeholderLabel_->setText(placeholder());
}

const std::shared_ptr<Label>& TextField::placeholderLabel() {
    if (!placeholderLabel_) {
        placeholderLabel_ = std::make_shared<Label>();
        placeholderLabel_->textColor = Color::systemGray();
    }
    // Refreshed on each call, because setAttributedPlaceholder does not update the label.
    placeholderLabel_->setText(placeholder());
    return placeholderLabel_;
}

std::shared_ptr<void> TextField::observePlaceholderTextColor(PlaceholderColorObserver observer) {
    const std::size_t id = placeholderObservers_->next++;
    placeholderObservers_->list.emplace_back(id, std::move(observer));
    std::weak_ptr<PlaceholderObservers> weak = placeholderObservers_;
    // The token points at nothing; its deleter is what matters, and a shared_ptr runs that even
    // for a null pointer. Dropping the last copy removes the entry by its id, and the weak pointer
    // lets a token outlive the field.
    return std::shared_ptr<void>(nullptr, [weak, id](void*) {
        if (auto observers = weak.lock()) std::erase_if(observers->list, [id](const auto& entry) { return entry.first == id; });
    });
}

void TextField::setPlaceholderTextColor(const Color& color) {
    placeholderLabel()->textColor = color;
    // Observers may add or remove observers while they hear the change.
    auto observers = placeholderObservers_->list;
    // The loop runs over a copy, so an observer removed meanwhile still hears this colour, and one
    // added waits for the next.
    for (auto& [id, observer] : observers) {
        (void)id;
        if (observer) observer(color);
    }
}

bool TextField::isRightViewVisible() const {
    if (!rightView) return false;
    switch (rightViewMode) {
    case TextFieldViewMode::never: return false;
    case TextFieldViewMode::always: return true;
    case TextFieldViewMode::whileEditing: return isEditing();
    case TextFieldViewMode::unlessEditing: return !isEditing();
    }
    return false;
}

void TextField::layoutSubviews() {
    View::layoutSubviews();
    auto placed = placedRightView_.lock();
    // rightView may have been replaced since the last layout, so the view placed then is
    // remembered and taken out here. The superview test leaves it alone if it has moved to another
    // parent.
    if (placed && placed != rightView && placed->superview().get() == this) placed->removeFromSuperview();
    if (!rightView) return;
    if (!isRightViewVisible()) {
        if (rightView->superview().get() == this) rightView->removeFromSuperview();
        return;
    }
    if (rightView->superview().get() != this) addSubview(rightView);
    placedRightView_ = rightView;
    const Size size = rightView->frame().size;
    const Rect b = bounds();
    // In a field of 200 by 40, a view of 20 by 20 goes to x 180, y 10.
    rightView->setFrame({b.width() - size.width, (b.height() - size.height) / 2, size.width, size.height});
}

bool TextField::canBecomeFirstResponder() const { return isEnabled(); }

bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // Keeps the field alive while the delegate and the action handlers run, as they may drop the
    // last other reference to it.
    auto self = shared_from_this();
    if (auto d = delegate.lock(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    // Stays in scope until the method returns, so it spans both the change of responder and
    // responderBegan.
    InputViews::Handover handover;
    if (!View::becomeFirstResponder()) return false;
    InputViews::responderBegan(*this, inputView, inputAccessoryView);
    // Cleared before the event and the delegate's notice, so both find the text already empty. No
    // editing changed event is sent for it.
    if (clearsOnBeginEditing) setText("");
    // With the always mode editing does not change whether the right view shows, so no new layout
    // is needed.
    if (rightView && rightViewMode != TextFieldViewMode::always) setNeedsLayout();
    sendActions(editingDidBegin);
    if (auto d = delegate.lock()) d->textFieldDidBeginEditing(*this);
    return true;
}

bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto self = shared_from_this();
    // A refusal comes before anything has changed, so the field simply goes on editing.
    if (auto d = delegate.lock(); d && !d->textFieldShouldEndEditing(*this)) return false;
    View::resignFirstResponder();
    InputViews::responderEnded(*this);
    shownEditMenu_.clear();
    if (rightView && rightViewMode != TextFieldViewMode::always) setNeedsLayout();
    sendActions(editingDidEnd);
    if (auto d = delegate.lock()) d->textFieldDidEndEditing(*this);
    return true;
}

bool TextField::replace(TextRange range, const std::string& replacement) {
    // A picker in the keyboard's place: no keys to type with.
    if (!isTouchable() || inputView) return false;
    if (!isFirstResponder() && !becomeFirstResponder()) return false;
    // Clamped only now, because beginning editing may have emptied the text. With
    // clearsOnBeginEditing, typing into "hello" asks for {5, 0}, which becomes {0, 0} here. The
    // delegate is then shown the clamped range.
    if (range.location > text_.size()) range.location = text_.size();
    if (range.location + range.length > text_.size()) range.length = text_.size() - range.location;
    auto self = shared_from_this();
    if (auto d = delegate.lock(); d && !d->shouldChangeCharacters(*this, range, replacement)) return false;
    text_.replace(range.location, range.length, replacement);
    isTextAbsent_ = false;
    attributedText_.reset();
    // The caret lands after what was put in: replacing {1, 2} of "abcd" with "xyz" gives "axyzd"
    // and caret 4.
    textReplaced(range.location + replacement.size());
    sendActions(editingChanged);
    return true;
}

bool TextField::type(const std::string& text) { return replace({text_.size(), 0}, text); }

bool TextField::deleteBackward() {
    if (selectedRange_.length > 0) return replace(selectedRange_, "");
    const std::size_t caret = std::min(selectedRange_.location, text_.size());
    if (caret == 0) return false;
    // Steps back over continuation bytes to the lead byte, so no character is cut in half. With
    // "aé" and the caret at 3, start goes from 2 to 1 and {1, 2} is removed.
    std::size_t start = caret - 1;
    while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
    return replace({start, caret - start}, "");
}

bool TextField::paste() {
    if (!isTouchable()) return false;
    auto pasted = Pasteboard::general().string();
    if (!pasted) return false;
    return replace(selectedRange_, *pasted);
}

// Does not use replace: it has its own delegate question, does not begin editing, and works even
// when an inputView stands in for the keyboard.
bool TextField::clear() {
    if (!isTouchable()) return false;
    if (auto d = delegate.lock(); d && !d->textFieldShouldClear(*this)) return false;
    text_.clear();
    isTextAbsent_ = false;
    attributedText_.reset();
    textReplaced(0);
    sendActions(editingChanged);
    return true;
}

void TextField::pressReturn() {
    if (!isFirstResponder()) return;
    auto self = shared_from_this();
    if (auto d = delegate.lock(); d && !d->textFieldShouldReturn(*this)) return;
    // Read before the event goes out, since a handler may add or remove actions.
    bool listened = hasActions(editingDidEndOnExit);
    sendActions(editingDidEndOnExit);
    if (listened) resignFirstResponder();
}

bool TextField::canPerformAction(EditAction action) const {
    const bool selected = selectedRange_.length > 0;
    switch (action) {
    case EditAction::cut:
    case EditAction::copy: return selected && !isSecureTextEntry;
    case EditAction::paste: return Pasteboard::general().string().has_value();
    case EditAction::select:
    // Part of the text selected still offers both: 2 bytes of 5 do, all 5 do not.
    case EditAction::selectAll: return !text_.empty() && selectedRange_.length < text_.size();
    }
    return false;
}

Rect TextField::caretRect(std::size_t) const { return {0, 0, 2, bounds().height()}; }

std::vector<Rect> TextField::selectionRects(TextRange range) const {
    if (range.length == 0) return {};
    return {bounds()};
}

std::optional<Rect> TextField::shownCaret() const {
    if (!isEditing() || selectedRange_.length > 0) return std::nullopt;
    const auto caret = caretRect(selectedRange_.location);
    if (caret.width() <= 0 || caret.height() <= 0) return std::nullopt;
    return caret;
}

std::vector<Rect> TextField::shownSelection() const {
    if (!isEditing() || selectedRange_.length == 0) return {};
    return selectionRects(selectedRange_);
}

bool TextField::longPress() {
    if (!isTouchable()) return false;
    if (!isFirstResponder() && !becomeFirstResponder()) return false;
    selectedRange_ = {0, text_.size()};
    shownEditMenu_.clear();
    // All the text is selected by now, so by this class's own rules select and selectAll drop out.
    // An empty field can offer only paste.
    for (auto action : {EditAction::cut, EditAction::copy, EditAction::paste, EditAction::select, EditAction::selectAll})
        if (canPerformAction(action)) shownEditMenu_.push_back(action);
    return true;
}

std::vector<std::string> TextField::visibleTexts() const {
    if (!text_.empty()) return {isSecureTextEntry ? std::string(text_.size(), '*') : text_};
    // The parentheses tell a placeholder from typed text: "Name" is listed as "(Name)".
    if (auto p = placeholder(); p && !p->empty()) return {"(" + *p + ")"};
    return {};
}

} // namespace ui
