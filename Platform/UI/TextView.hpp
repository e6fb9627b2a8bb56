#pragma once
// A multi-line text view; editable views take typing like a text field.
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {

class TextView;

class UI_EXPORT TextViewDelegate : public ScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidEndEditing(TextView&) {}
    virtual bool shouldChangeText(TextView&, TextRange, const std::string&) { return true; }
    virtual void textViewDidChange(TextView&) {}
    virtual bool shouldInteractWithURL(TextView&, const std::string&) { return true; }
};

class UI_EXPORT TextView : public ScrollView {
public:
    using ScrollView::ScrollView;

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        text_ = std::move(text);
        attributedText_.reset();
    }
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> t) {
        attributedText_ = std::move(t);
        text_ = attributedText_ ? attributedText_->string : "";
    }
    std::optional<Font> font;
    std::optional<Color> textColor;
    TextAlignment textAlignment = TextAlignment::natural;
    bool isEditable = true;
    bool isSelectable = true;
    EdgeInsets textContainerInset{8, 0, 8, 0};
    // The text container's inset of each line from its edges.
    double lineFragmentPadding = 5;
    // The attributes links of the attributed text show with (none: the tint).
    std::optional<TextAttributes> linkTextAttributes;
    ReturnKeyType returnKeyType = ReturnKeyType::defaultKey;
    KeyboardType keyboardType = KeyboardType::defaultType;
    ViewPtr inputView, inputAccessoryView;
    std::weak_ptr<TextViewDelegate> textDelegate;

    bool canBecomeFirstResponder() const override { return isEditable || isSelectable; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool type(const std::string& text);
    bool replace(TextRange range, const std::string& replacement);
    // A tap on a link of the attributed text; false when the delegate refuses.
    bool tapLink(const std::string& url);

    std::vector<std::string> visibleTexts() const override;

private:
    std::string text_;
    std::optional<AttributedString> attributedText_;
};

} // namespace ui
