#pragma once
// A one-line text field. Typing goes through the delegate's questions and
// sends editing events as the platform does: editing did begin when it becomes
// first responder, editing changed per change, editing did end on exit for the
// return key (the field then resigns when anything listens for that event),
// editing did end when it resigns.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Label.hpp"

namespace ui {

class TextField;

enum class ReturnKeyType { defaultKey, go, google, join, next, route, search, send, yahoo, done, emergencyCall, continueKey };
enum class KeyboardType {
    defaultType,
    asciiCapable,
    numbersAndPunctuation,
    url,
    numberPad,
    phonePad,
    namePhonePad,
    emailAddress,
    decimalPad
};
enum class TextFieldViewMode { never, whileEditing, unlessEditing, always };
enum class TextAutocapitalization { none, words, sentences, allCharacters };
enum class BorderStyle { none, line, bezel, roundedRect };
// The edit menu's actions, in the order the menu lists them.
enum class EditAction { cut, copy, paste, select, selectAll };

// Byte range in the UTF-8 text.
struct TextRange {
    std::size_t location = 0, length = 0;
    bool operator==(const TextRange&) const = default;
};

class UI_EXPORT TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual bool textFieldShouldEndEditing(TextField&) { return true; }
    virtual void textFieldDidEndEditing(TextField&) {}
    virtual bool shouldChangeCharacters(TextField&, TextRange, const std::string&) { return true; }
    virtual void textFieldDidChangeSelection(TextField&) {}
    virtual bool textFieldShouldClear(TextField&) { return true; }
    virtual bool textFieldShouldReturn(TextField&) { return true; }
};

class UI_EXPORT TextField : public Control {
public:
    using Control::Control;

    // The text; empty when the field holds none.
    const std::string& text() const { return text_; }
    // The text, or none after setting no text (until something is typed or
    // set): the platform tells an absent text from an empty one.
    std::optional<std::string> optionalText() const;
    // Programmatic: no events, no delegate questions (as on the platform).
    void setText(std::optional<std::string> text);
    std::optional<AttributedString> attributedText() const;
    void setAttributedText(std::optional<AttributedString> text);
    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> p);
    const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<AttributedString> p) {
        attributedPlaceholder_ = std::move(p);
        layout_engine::naturalSizeInputChanged(*this); // the placeholder is measured while there is no text
    }

    // The label that shows the placeholder (the platform's private one, read
    // by key "placeholderLabel"): made on first use, showing the placeholder.
    const std::shared_ptr<Label>& placeholderLabel();
    // Key-value observation of that label's text colour: the observer hears
    // every colour set through setPlaceholderTextColor, which the platform's
    // own redraws use too (a search becoming active greys it). Keep the token.
    using PlaceholderColorObserver = std::function<void(const Color&)>;
    [[nodiscard]] std::shared_ptr<void> observePlaceholderTextColor(PlaceholderColorObserver observer);
    void setPlaceholderTextColor(const Color& color);

    SizingValue<std::optional<Font>> font{this};
    // The font it draws and is measured in: its own, or the system font.
    Font effectiveFont() const { return font.get().value_or(Font::system(Font::defaultPointSize)); }
    std::optional<Color> textColor;
    TextAlignment textAlignment = TextAlignment::natural;
    SizingValue<BorderStyle> borderStyle{this, BorderStyle::none};
    bool isSecureTextEntry = false;
    std::string textContentType; // "username", "password", "oneTimeCode", ...
    KeyboardType keyboardType = KeyboardType::defaultType;
    ReturnKeyType returnKeyType = ReturnKeyType::defaultKey;
    TextAutocapitalization autocapitalizationType = TextAutocapitalization::sentences;
    bool autocorrection = true;
    bool clearsOnBeginEditing = false;
    TextFieldViewMode clearButtonMode = TextFieldViewMode::never;
    ViewPtr leftView, rightView;
    TextFieldViewMode leftViewMode = TextFieldViewMode::never, rightViewMode = TextFieldViewMode::never;
    ViewPtr inputView, inputAccessoryView;
    std::weak_ptr<TextFieldDelegate> delegate;
    bool isEditing() const { return isFirstResponder(); }
    // Whether the right view shows now, after its mode and editing.
    bool isRightViewVisible() const;
    // The right view, while it shows, is a subview at the trailing edge,
    // centred down the field at its own size; the text stops before it.
    void layoutSubviews() override;
    // Its text (or placeholder) on one line in its font, plus the border's
    // insets (7 points a side and 14 in height with a border).
    Size intrinsicContentSize() const override;

    // -- Editing chrome: the edit menu, the caret and the selection --
    // Whether the edit menu offers the action now: cut and copy with a
    // selection (never in secure entry), paste while the pasteboard holds
    // text, select and select all while some text is not selected.
    virtual bool canPerformAction(EditAction action) const;
    // Where the caret is drawn at a byte position; an empty rectangle draws
    // none. No text is laid out here: 2 points wide, the field's height, at
    // its leading edge.
    virtual Rect caretRect(std::size_t position) const;
    // Where a selection of the range is drawn; none draws nothing. Here one
    // rectangle over the field for a range that is not empty.
    virtual std::vector<Rect> selectionRects(TextRange range) const;

    // The selection; an empty range is the caret's place. Setting or typing
    // text puts the caret after it.
    TextRange selectedRange() const { return selectedRange_; }
    // Moves the caret or selection (clamped to the text); no events.
    void select(TextRange range);
    // What is drawn now: the caret while editing with nothing selected, the
    // selection while editing, the edit menu's actions after a long press
    // (none: no menu) until the text changes or editing ends.
    std::optional<Rect> shownCaret() const;
    std::vector<Rect> shownSelection() const;
    const std::vector<EditAction>& shownEditMenu() const { return shownEditMenu_; }

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // -- Typing (tests) --
    // Becomes first responder if needed, then inserts at the end (one change).
    bool type(const std::string& text);
    // Replaces a range, after asking the delegate; sends editing changed.
    bool replace(TextRange range, const std::string& replacement);
    // The delete key: removes the selection, else the character before the
    // caret (UTF-8 aware), after asking the delegate; false with nothing to delete.
    bool deleteBackward();
    // The edit menu's paste: the pasteboard's text replaces the selection (or
    // goes in at the caret), after asking the delegate. False when the
    // pasteboard holds no text or the field cannot be touched.
    bool paste();
    // The clear button.
    bool clear();
    // The return key: asks textFieldShouldReturn, then sends editing did end on exit.
    void pressReturn();
    // A long press: editing begins, the text is selected (no text is laid
    // out, so the word under the finger is all of it) and the edit menu shows
    // the actions the field can perform. False when the field cannot be
    // touched or cannot begin editing.
    bool longPress();

    std::vector<std::string> visibleTexts() const override;

private:
    std::weak_ptr<View> placedRightView_;
    void textReplaced(std::size_t caret);
    std::string text_;
    bool isTextAbsent_ = false;
    TextRange selectedRange_;
    std::vector<EditAction> shownEditMenu_;
    std::optional<AttributedString> attributedText_;
    std::optional<AttributedString> attributedPlaceholder_;
    struct PlaceholderObservers {
        std::vector<std::pair<std::size_t, PlaceholderColorObserver>> list;
        std::size_t next = 1;
    };
    std::shared_ptr<Label> placeholderLabel_;
    std::shared_ptr<PlaceholderObservers> placeholderObservers_ = std::make_shared<PlaceholderObservers>();
};

} // namespace ui
