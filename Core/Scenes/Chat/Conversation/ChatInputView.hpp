#pragma once
// The conversation's input bar: the add button, the text view, and in one
// 34 x 34 slot at the right the microphone or the send button; in read-only
// channels only the centred read-only text. It has no behaviour of its own:
// the conversation screen observes its controls and switches what shows.
// Also the text view with a placeholder that hides while it holds text.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TextView.hpp"

namespace ui {
class Button;
class Label;
class StackView;
} // namespace ui

namespace drovo {

class CORE_EXPORT ChatFloatingPlaceholderTextView : public ui::TextView {
public:
    // The height of a line of the text, as the 16-point system font sets it.
    static constexpr double lineHeight = 19;

    ChatFloatingPlaceholderTextView();
    virtual void setupPlaceholder();
    // The text after every change, typed or set (set through setMessageText).
    rx::BehaviorRelay<std::string> textRelay{std::string()};
    void setMessageText(std::string text);
    std::shared_ptr<ui::Label> placeholderLabel;
    // The text's lines at the view's width (long lines wrap) and the insets
    // become the content size after every change of text or width.
    void layoutSubviews() override;
    void measureContent();

private:
    std::shared_ptr<ui::TextViewDelegate> changes_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT ChatInputView : public ui::View {
public:
    // The bar's height range: the screen gives it the text's content height within it.
    static constexpr double minimumHeight = 40, maximumHeight = 90;
    ChatInputView();
    virtual void setupLayout();

    std::shared_ptr<ChatFloatingPlaceholderTextView> messageTextView;
    std::shared_ptr<ui::Button> addButton, microphoneButton, sendButton;
    // The 34-point slot at the right: the microphone, or the send button once there is text.
    std::shared_ptr<ui::StackView> buttonStackView;
    std::shared_ptr<ui::Label> onlyReadLabelMessage;
};

} // namespace drovo
