#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

class ChatInputTextChanges : public ui::TextViewDelegate {
public:
    explicit ChatInputTextChanges(rx::BehaviorRelay<std::string> relay) : relay_(std::move(relay)) {}
    void textViewDidChange(ui::TextView& view) override {
        if (auto* input = dynamic_cast<ChatFloatingPlaceholderTextView*>(&view)) input->measureContent();
        relay_.accept(view.text());
    }

private:
    rx::BehaviorRelay<std::string> relay_;
};

} // namespace

ChatFloatingPlaceholderTextView::ChatFloatingPlaceholderTextView() : placeholderLabel(std::make_shared<ui::Label>()) {
    changes_ = std::make_shared<ChatInputTextChanges>(textRelay);
    textDelegate = changes_;
    setupPlaceholder();
}

void ChatFloatingPlaceholderTextView::setupPlaceholder() {
    placeholderLabel->setText(localizedString("chat_report_user.floating_placeholder.title"));
    // Light grey, dark enough to read on the white field.
    placeholderLabel->textColor = ui::Color(0.45, 0.45, 0.45);
    // Placed by its frame inside the text: constraints to a scrolling view would size its content.
    placeholderLabel->setFrame({textContainerInset.left + 4, textContainerInset.top, 240, 20});
    addSubview(placeholderLabel);
    std::weak_ptr<ui::Label> weak = placeholderLabel;
    textRelay.asObservable()
        .subscribe([weak](const std::string& text) {
            if (auto label = weak.lock()) label->setHidden(!text.empty());
        })
        .disposed(disposeBag_);
}

void ChatFloatingPlaceholderTextView::setMessageText(std::string text) {
    setText(std::move(text));
    measureContent();
    placeholderLabel->setHidden(!this->text().empty());
    textRelay.accept(this->text());
}

void ChatFloatingPlaceholderTextView::layoutSubviews() {
    ui::TextView::layoutSubviews();
    measureContent();
}

void ChatFloatingPlaceholderTextView::measureContent() {
    // No text engine: an average glyph is half the point size wide.
    // Before its first layout the view has no width: lines break only where the text does.
    const double width = bounds().width() - 2 * lineFragmentPadding;
    const double glyph = (font ? font->pointSize() : 16) * 0.5;
    const double perLine = width > 0 ? std::max(1.0, std::floor(width / glyph)) : std::numeric_limits<double>::infinity();
    double lines = 0;
    const auto& all = text();
    std::size_t start = 0;
    while (start <= all.size()) {
        auto end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        const auto characters = static_cast<double>(fnd::characterCount(std::string_view(all).substr(start, end - start)));
        lines += std::max(1.0, std::ceil(characters / perLine));
        start = end + 1;
    }
    setContentSize({bounds().width(), lines * lineHeight + textContainerInset.top + textContainerInset.bottom});
}

ChatInputView::ChatInputView()
    : messageTextView(std::make_shared<ChatFloatingPlaceholderTextView>()),
      addButton(std::make_shared<ui::Button>()),
      microphoneButton(std::make_shared<ui::Button>()),
      sendButton(std::make_shared<ui::Button>()),
      buttonStackView(layout::row(0, {})),
      onlyReadLabelMessage(std::make_shared<LabelSmall>()) {
    messageTextView->font = ui::Font::system(16);
    messageTextView->layer().cornerRadius = 10;
    // A text view is white on the bar's grey, with a hairline so its edge shows.
    messageTextView->setBackgroundColor(ui::Color::white());
    messageTextView->layer().borderWidth = 1;
    messageTextView->layer().borderColor = ui::Color(210 / 255.0, 210 / 255.0, 210 / 255.0);
    messageTextView->accessibilityIdentifier = "ChannelChat.text";
    // The message field grows like the report's text view but is a plain
    // field: the report's hint ("describe the problem") is not its placeholder.
    messageTextView->placeholderLabel->setText(std::nullopt);
    addButton->setImage(ui::Image::named("ic-add"));
    addButton->setBackgroundColor(ui::Color());
    addButton->accessibilityIdentifier = "ChannelChat.add";
    if (auto mic = ui::Image::systemNamed("mic.fill")) microphoneButton->setImage(mic->withTintColor(ui::Color::white()));
    microphoneButton->layer().cornerRadius = 17;
    microphoneButton->setClipsToBounds(true);
    microphoneButton->setBackgroundColor(colorFromHex("3E6ADE"));
    microphoneButton->accessibilityIdentifier = "ChannelChat.microphone";
    sendButton->setImage(ui::Image::named("ic-send"));
    sendButton->setClipsToBounds(true);
    sendButton->accessibilityIdentifier = "ChannelChat.send";
    buttonStackView->addArrangedSubview(microphoneButton);
    buttonStackView->addArrangedSubview(sendButton);
    onlyReadLabelMessage->textAlignment = ui::TextAlignment::center;
    onlyReadLabelMessage->setText(localizedString("chat_channel_chat.chat_input_view.only_read_label.title"));
    onlyReadLabelMessage->setHidden(true);
    onlyReadLabelMessage->accessibilityIdentifier = "ChannelChat.onlyRead";
    setupLayout();
}

void ChatInputView::setupLayout() {
    setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    addSubview(onlyReadLabelMessage);
    addSubview(addButton);
    addSubview(messageTextView);
    addSubview(buttonStackView);
    // The text fills the bar from 8 below its top to its bottom, between the
    // add button and the right slot; both stay centred on it as it grows.
    layout::activate({
        layout::edgesTo(*onlyReadLabelMessage, *this, {8, 8, 0, 8}),
        layout::sizeOf(*addButton, 20, 20),
        layout::edgesTo(*addButton, *messageTextView, {}, layout::edges::centerY),
        layout::edgesTo(*addButton, *this, {0, 5, 0, 0}, layout::edges::leading),
        layout::edgesTo(*messageTextView, *this, {8, 0, 0, 0}, layout::edges::top | layout::edges::bottom),
        layout::after(*messageTextView, *addButton, 5),
        layout::before(*messageTextView, *buttonStackView, 8),
        layout::sizeOf(*buttonStackView, 34, 34),
        layout::edgesTo(*buttonStackView, *this, {0, 0, 0, 16}, layout::edges::trailing),
        layout::edgesTo(*buttonStackView, *messageTextView, {}, layout::edges::centerY),
    });
}

} // namespace drovo
