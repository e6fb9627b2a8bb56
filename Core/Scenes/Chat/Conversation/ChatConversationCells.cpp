/*
 * Builds, fills and lays out the rows of a conversation: day headers, the unread count, and text,
 * image and voice bubbles. A row's height is worked out first from the item alone by
 * ChatBaseMessageCell::height; later configure fills the cell and layoutSubviews splits the given
 * bounds into author line, content and footer. The two calculations share the constants below and
 * have to change together, or the content no longer fits its row. The kinds of bubble differ only
 * in the views they put into the shared content container. The voice player instead follows its
 * view model through subscriptions and sends taps back to it.
 */
#include "Core/Scenes/Chat/Conversation/ChatConversationCells.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"
#include "Core/View/Components/Labels/BodySmall.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {
// The grey of dates and counts, dark enough to read on the bubbles' light colours.
ui::Color chatMessageDateGrey() { return ui::Color(0.4, 0.4, 0.4); }
} // namespace

namespace {

// Free space above and below a bubble, and between the bubble and the list's edge on its own side.
constexpr double chatCellBubbleInset = 8;
// Band at the bottom of a bubble that holds the date and the delivery icon; height adds it and
// layoutSubviews takes it off again.
constexpr double chatCellFooterHeight = 26;
constexpr double chatCellAuthorHeight = 18;
constexpr double chatCellLineHeight = 20;
// An assumed average width, not a measured one. It decides how many characters go on a line and
// how wide the day header's pill is.
constexpr double chatCellCharacterWidth = 7.5;

// The calendar day in the device's current time zone, in the same form as the header keys, so the
// two can be compared as strings.
std::string chatCellDayKey(fnd::Date date) { return dateString(date, "yyyy-MM-dd", fnd::TimeZone::current()); }

// Lines of a text at a width, roughly as the bubble's font sets it.
double chatCellTextHeight(const std::string& text, double width) {
    // No text takes no room at all, whereas the loop below would count one line for it.
    if (text.empty()) return 0;
    // At least one character a line, which keeps the division below valid for a width of 0. At a
    // width of 284 it gives 37.
    const double perLine = std::max(1.0, std::floor(width / chatCellCharacterWidth));
    double lines = 0;
    std::size_t start = 0;
    // The test includes the end position, so a text ending in a newline counts its last, empty
    // line: "a\n" gives two lines, 40 high.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // A blank line still counts as one. Lengths are in bytes of the string: 80 of them at 37 a
        // line make 3 lines.
        lines += std::max(1.0, std::ceil(static_cast<double>(end - start) / perLine));
        start = end + 1;
    }
    return lines * chatCellLineHeight;
}

std::shared_ptr<ui::TextView> chatCellTextView() {
    auto view = std::make_shared<ui::TextView>();
    view->setBackgroundColor(ui::Color());
    view->isEditable = false;
    view->isScrollEnabled = false;
    // With no inset and no padding the text gets the full width that chatCellTextHeight reckons
    // with.
    view->textContainerInset = {};
    view->lineFragmentPadding = 0;
    return view;
}

} // namespace

// -- Day header --

ChannelChatHeaderCollectionReusableView::ChannelChatHeaderCollectionReusableView()
    : backgroundView(std::make_shared<ui::View>()), label(std::make_shared<LabelSmall>()) {
    backgroundView->setBackgroundColor(colorFromHex("E2E2EB"));
    backgroundView->layer().cornerRadius = 9;
    label->numberOfLines = 1;
    label->textAlignment = ui::TextAlignment::center;
    label->textColor = ui::Color(0.2, 0.2, 0.2, 1);
    addSubview(backgroundView);
    // The label sits inside the pill, so its frame is in the pill's coordinates, not the header's.
    backgroundView->addSubview(label);
}

// Works on day keys such as 2024-03-05 and takes the current time as a parameter, so the result
// for today and yesterday depends on what the caller passes.
std::string ChannelChatHeaderCollectionReusableView::headerText(const std::string& header, fnd::Date now) {
    auto day = toDate(header + "T12:00:00", "yyyy-MM-dd'T'HH:mm:ss");
    // Formatting the parsed day back has to give the same key. This also refuses a key that parses
    // but is written differently or rolls over to another day.
    if (!day || dateString(*day, "yyyy-MM-dd") != header) return "undefined";
    const auto today = chatCellDayKey(now);
    if (header == today) return localizedString("chat_channel_chat.chat_messages_header.today.title");
    // Yesterday is found by going back 24 hours from noon. A clock change of an hour then lands at
    // 11:00 or 13:00 of the day before, while from midnight it could miss that day.
    if (auto noon = toDate(today + "T12:00:00", "yyyy-MM-dd'T'HH:mm:ss");
        noon && header == dateString(*noon - 86'400, "yyyy-MM-dd"))
        return localizedString("chat_channel_chat.chat_messages_header.yesterday.title");
    return dateString(*day, "dd MMM yyyy");
}

void ChannelChatHeaderCollectionReusableView::configure(const std::string& header) {
    label->setText(headerText(header, fnd::Date::now()));
    setNeedsLayout();
}

void ChannelChatHeaderCollectionReusableView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto b = bounds();
    const auto text = label->text().value_or("");
    // The pill follows the text's length but leaves at least 32 free in the row. "05 Mar 2024" has
    // 11 characters, so it gets 11 * 7.5 + 16 = 98.5, and the label inside gets 82.5.
    const double width = std::min(b.width() - 32, static_cast<double>(text.size()) * chatCellCharacterWidth + 16);
    backgroundView->setFrame({(b.width() - width) / 2, 8, width, std::max(0.0, b.height() - 16)});
    label->setFrame({8, 5, std::max(0.0, width - 16), std::max(0.0, b.height() - 26)});
}

// -- Unread row --

ChatUnreadMessagesCell::ChatUnreadMessagesCell()
    : containerView(std::make_shared<ui::View>()),
      topSpacerView(std::make_shared<ui::View>()),
      dateLabel(std::make_shared<BodySmall>()) {
    containerView->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0, 0.4));
    topSpacerView->setBackgroundColor(ui::Color::white());
    dateLabel->textColor = chatMessageDateGrey();
    dateLabel->textAlignment = ui::TextAlignment::center;
    setupLayout();
}

// Called from the constructor, where a virtual call runs this class's own version; an override in
// a subclass is not reached from there.
void ChatUnreadMessagesCell::setupLayout() {
    contentView()->addSubview(containerView);
    containerView->addSubview(topSpacerView);
    containerView->addSubview(dateLabel);
}

void ChatUnreadMessagesCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const auto b = bounds();
    contentView()->setFrame(b);
    // Uses the fixed height of 30, not the bounds, so the strip stays the same if the row is given
    // another height. The label gets 20 of it, 5 in from each side.
    containerView->setFrame({0, 0, b.width(), height});
    topSpacerView->setFrame({0, 0, b.width(), 1});
    dateLabel->setFrame({5, 5, std::max(0.0, b.width() - 10), height - 10});
}

void ChatUnreadMessagesCell::configure(std::int64_t numberOfMessages) {
    // Everything below 2 takes the singular text, so 0 does as well.
    const char* key = numberOfMessages < 2 ? "chat_channel_chat.unread_messages_cell.singular.title"
                                           : "chat_channel_chat.unread_messages_cell.plural.title";
    dateLabel->setText(std::to_string(numberOfMessages) + " " + localizedString(key));
}

void ChatUnreadMessagesCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    dateLabel->setText(std::string());
}

// -- Bubbles --

ChatBaseMessageCell::ChatBaseMessageCell()
    : squaredContainerView(std::make_shared<ui::View>()),
      dateLabel(std::make_shared<BodySmall>()),
      authorNameLabel(std::make_shared<ui::Label>()),
      subViewsCotainer(std::make_shared<ui::View>()),
      messageInfoImageView(std::make_shared<ui::ImageView>()) {
    squaredContainerView->layer().cornerRadius = 12;
    dateLabel->textColor = chatMessageDateGrey();
    authorNameLabel->numberOfLines = 1;
    authorNameLabel->textColor = ui::Color::systemBlue();
    messageInfoImageView->accessibilityIdentifier = "ChatBaseMessageCell.status";
    setBackgroundColor(ui::Color());
    // Virtual, but called during construction: this version runs, and a subclass adds its own
    // views in its own constructor once the container exists.
    setupViews();
}

void ChatBaseMessageCell::setupViews() {
    contentView()->addSubview(squaredContainerView);
    squaredContainerView->addSubview(authorNameLabel);
    squaredContainerView->addSubview(subViewsCotainer);
    squaredContainerView->addSubview(dateLabel);
    squaredContainerView->addSubview(messageInfoImageView);
}

// Fills what all bubbles share. The hidden flag of the author label and the side chosen by the
// style methods are read later by layoutSubviews, which is why a new layout is asked for at the
// end.
void ChatBaseMessageCell::configure(const ChatBaseMessageCellViewModel& viewModel) {
    dateLabel->setText(viewModel.messageDate);
    authorNameLabel->setText(viewModel.authorName);
    authorNameLabel->setHidden(!viewModel.authorNameIsVisible);
    if (viewModel.isFromUser) {
        const auto icon = image(viewModel.messageStatus);
        ui::ImagePtr picture;
        // The status icon names either a system symbol or a picture of the app. Without an icon,
        // or if no picture is found, the pointer stays null and the image view is hidden.
        if (icon) picture = icon->isSystemSymbol ? ui::Image::systemNamed(icon->name) : ui::Image::named(icon->name);
        if (picture && icon && icon->isGrey) picture = picture->withTintColor(ui::Color::systemGray());
        messageInfoImageView->image = picture;
        messageInfoImageView->setHidden(picture == nullptr);
        applySentStyle();
    } else {
        // Only own messages show a delivery state, so the icon of a received one is hidden
        // whatever its status says.
        messageInfoImageView->setHidden(true);
        applyReceivedStyle();
    }
    setNeedsLayout();
}

void ChatBaseMessageCell::applySentStyle() {
    // Besides the colour, the style decides the side: layoutSubviews reads this flag. An override
    // that doesn't call this version has to account for that.
    sent_ = true;
    squaredContainerView->setBackgroundColor(assetColor("primaryContainer"));
}

void ChatBaseMessageCell::applyReceivedStyle() {
    sent_ = false;
    squaredContainerView->setBackgroundColor(assetColor("secondaryContainer"));
}

// Clears only the delivery icon. Date, author and side keep their old values until the next
// configure overwrites them.
void ChatBaseMessageCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    messageInfoImageView->setHidden(true);
    messageInfoImageView->image = nullptr;
}

double ChatBaseMessageCell::contentHeight(double) const { return 0; }

void ChatBaseMessageCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const auto b = bounds();
    contentView()->setFrame(b);
    // Three quarters of the row, but with at least 72 left over, which takes over in rows narrower
    // than 288. At 400 the bubble is 300 wide and starts at 92 when sent, at 8 when received.
    const double maxWidth = std::min(b.width() * 0.75, b.width() - 64 - chatCellBubbleInset);
    const double width = std::max(0.0, maxWidth);
    const double x = sent_ ? b.width() - chatCellBubbleInset - width : chatCellBubbleInset;
    squaredContainerView->setFrame({x, chatCellBubbleInset, width, std::max(0.0, b.height() - 2 * chatCellBubbleInset)});
    // Own messages never show the author line, even if the label is visible; height applies the
    // same rule.
    const bool author = !sent_ && !authorNameLabel->isHidden();
    const double authorHeight = author ? chatCellAuthorHeight : 0;
    const double top = sent_ ? 0 : 2;
    authorNameLabel->setFrame({8, top, std::max(0.0, width - 16), authorHeight});
    const double contentTop = top + authorHeight + 8;
    // The container is what remains between the author line and the footer, so the content gets
    // its height from the row and not from its own views.
    const double contentBottom = squaredContainerView->bounds().height() - chatCellFooterHeight;
    subViewsCotainer->setFrame({8, contentTop, std::max(0.0, width - 16), std::max(0.0, contentBottom - contentTop)});
    dateLabel->setFrame({8, contentBottom, std::max(0.0, width - 40), chatCellFooterHeight - 5});
    messageInfoImageView->setFrame({width - 28, contentBottom + 2, 16, 16});
    // One under the other, each at its own height; the last shown one (the
    // text) takes what is left, as the cell's height was measured for it, so
    // a height kept from an earlier layout of the reused cell never leaks.
    std::vector<ui::ViewPtr> shown;
    for (const auto& child : subViewsCotainer->subviews())
        if (!child->isHidden()) shown.push_back(child);
    double y = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& child = shown[i];
        const double rest = std::max(0.0, subViewsCotainer->bounds().height() - y);
        // A view that isn't last keeps the height it was given before, if it has one. In a
        // container 210 high, a picture of 150 leaves 60 for the text; if the text is hidden, the
        // picture is last and takes all 210. The width is always the container's.
        const double h = i + 1 < shown.size() && child->frame().height() > 0 ? child->frame().height() : rest;
        child->setFrame({0, y, subViewsCotainer->bounds().width(), h});
        y += h;
    }
}

// Measures without a cell, so it can be called before one exists. The item's kind has to match the
// member that is set, because that member is dereferenced unchecked.
double ChatBaseMessageCell::height(const ChatItem& item, double width) {
    if (item.kind == ChatItem::Kind::numberOfMessagesUnread) return ChatUnreadMessagesCell::height;
    const auto* base = item.base();
    // The bubble width of layoutSubviews less 8 on either side, which is the width of the content
    // container. A row of 400 gives 284.
    const double bubble = std::max(0.0, std::min(width * 0.75, width - 64 - chatCellBubbleInset)) - 16;
    double content = 0;
    switch (item.kind) {
    case ChatItem::Kind::textMessage: content = chatCellTextHeight(item.textMessage->messageText, bubble); break;
    case ChatItem::Kind::imageMessage:
        content = ChatImageMessageCell::imageSize(item.imageMessage->thumbSize, bubble).height +
                  chatCellTextHeight(item.imageMessage->messageText, bubble);
        break;
    case ChatItem::Kind::audioMessage: content = ChatAudioMessageCell::playerHeight; break;
    // Kinds without content of their own get just the frame of the bubble: insets, padding and
    // footer.
    default: break;
    }
    const bool author = base && !base->isFromUser && base->authorNameIsVisible;
    // For an own text of 80 characters at a width of 400: 16 + 8 + 60 + 26 = 110. A received one
    // with its author line adds 20 and comes to 130.
    return 2 * chatCellBubbleInset + (author ? chatCellAuthorHeight + 2 : 0) + 8 + content + chatCellFooterHeight;
}

ChatTextMessageCell::ChatTextMessageCell() : messageTextView(chatCellTextView()) {
    subViewsCotainer->addSubview(messageTextView);
}

// Sets the text only. Date, author and side come from the configure of the base class, which has
// to be called as well.
void ChatTextMessageCell::setMessageText(const std::string& text) {
    messageTextView->setText(text);
    // Appending a view already there keeps it once, at the end.
    subViewsCotainer->addSubview(messageTextView);
    setNeedsLayout();
}

void ChatTextMessageCell::prepareForReuse() {
    ChatBaseMessageCell::prepareForReuse();
    messageTextView->setText(std::string());
}

double ChatTextMessageCell::contentHeight(double width) const { return chatCellTextHeight(messageTextView->text(), width); }

ChatImageMessageCell::ChatImageMessageCell()
    : messageImageView(std::make_shared<pictoran::DownloadableImageView>(ui::Image::named("img-block-users"))),
      messageTextView(chatCellTextView()) {
    messageImageView->accessibilityIdentifier = "ChatImageMessageCell.image";
    messageImageView->contentMode = ui::ContentMode::scaleAspectFill;
    messageImageView->setClipsToBounds(true);
    messageImageView->layer().cornerRadius = 12;
    subViewsCotainer->addSubview(messageImageView);
    subViewsCotainer->addSubview(messageTextView);
}

// Without a thumbnail size the picture gets the full width and a height of 300. Otherwise a side
// of 0 means unknown and takes a default, 150 high or 100 wide, and known sides are capped: 320 by
// 240 at a width of 284 becomes 284 by 150.
ui::Size ChatImageMessageCell::imageSize(const std::optional<services::ChatSize>& thumbSize, double width) {
    if (!thumbSize) return {width, 300};
    const double h = thumbSize->height == 0 ? 150 : std::min(thumbSize->height, 150.0);
    const double w = thumbSize->width == 0 ? std::min(100.0, width) : std::min(thumbSize->width, width);
    return {w, h};
}

void ChatImageMessageCell::updateImageSize(const std::optional<services::ChatSize>& thumbSize) {
    thumbSize_ = thumbSize;
    // The width here may differ from the one height measured with, but the picture's height
    // doesn't depend on it, so both agree. The layout later replaces the width and, with text
    // below, keeps the height.
    const auto size = imageSize(thumbSize, std::max(0.0, contentView()->bounds().width()));
    messageImageView->setFrame({0, 0, size.width, size.height});
}

void ChatImageMessageCell::configure(const ChatImageMessageCellViewModel& viewModel) {
    ChatBaseMessageCell::configure(viewModel.baseViewModel);
    updateImageSize(viewModel.thumbSize);
    // Hidden, not just empty: the layout skips hidden views, so without a caption the picture
    // becomes the last one and takes all the room.
    messageTextView->setHidden(viewModel.messageText.empty());
    messageTextView->setText(viewModel.messageText);
    // Fetches only if the address is not empty and parses as a URL; otherwise no download starts.
    if (auto url = fnd::URL::fromString(viewModel.previewURL); url && !viewModel.previewURL.empty())
        messageImageView->fetchImage(*url, pictoran::ImageDownloader::shared());
}

void ChatImageMessageCell::prepareForReuse() {
    ChatBaseMessageCell::prepareForReuse();
    messageImageView->prepareForReuse();
    messageTextView->setText(std::string());
}

double ChatImageMessageCell::contentHeight(double width) const {
    return imageSize(thumbSize_, width).height + chatCellTextHeight(messageTextView->text(), width);
}

// -- Voice --

ChatAudioMessageCellPlayerView::ChatAudioMessageCellPlayerView()
    : activityIndicatorContainer(std::make_shared<ui::View>()),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>()),
      button(std::make_shared<ui::Button>()),
      slider(std::make_shared<ui::Slider>()),
      timeLabel(std::make_shared<ui::Label>()) {
    button->accessibilityIdentifier = "ChatAudioPlayer.button";
    // The slider only shows progress; it can't be dragged to seek.
    slider->setUserInteractionEnabled(false);
    timeLabel->accessibilityIdentifier = "ChatAudioPlayer.time";
    activityIndicatorContainer->addSubview(activityIndicator);
    addSubview(activityIndicatorContainer);
    addSubview(button);
    addSubview(slider);
    addSubview(timeLabel);
    // Starts with the play button and the spinner hidden, so the view is consistent before a view
    // model is attached.
    update(ChatAudioMessageState::paused);
}

void ChatAudioMessageCellPlayerView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto b = bounds();
    // Spinner and button share the same 44 by 44 square, as update shows one or the other.
    activityIndicatorContainer->setFrame({0, 0, 44, 44});
    activityIndicator->setFrame({12, 12, 20, 20});
    button->setFrame({0, 0, 44, 44});
    // 48 is kept on the left for the button and 60 on the right for the time. At a width of 284
    // the slider runs from 48 to 224 and the time from 228 to 284.
    slider->setFrame({48, 10, std::max(0.0, b.width() - 108), 24});
    timeLabel->setFrame({std::max(48.0, b.width() - 56), 10, 56, 24});
}

void ChatAudioMessageCellPlayerView::update(ChatAudioMessageState state) {
    if (state == ChatAudioMessageState::loading) {
        button->setHidden(true);
        button->setImage(nullptr);
        activityIndicatorContainer->setHidden(false);
        activityIndicator->startAnimating();
        return;
    }
    button->setHidden(false);
    // Any state other than loading and playing shows the play symbol.
    button->setImage(ui::Image::systemNamed(state == ChatAudioMessageState::playing ? "pause.fill" : "play.fill"));
    activityIndicatorContainer->setHidden(true);
    activityIndicator->stopAnimating();
}

// Connects both directions: the model's state, time and duration drive the views, and a tap calls
// togglePlayback. It needs the view to be owned by a shared pointer already, so it can't be called
// from the constructor. A null model is ignored and leaves the view as it was.
void ChatAudioMessageCellPlayerView::configure(const std::shared_ptr<ChatAudioMessageCellPlayerViewModel>& viewModel) {
    if (!viewModel) return;
    // The bindings live in the model's bag: they end with the model, not with the cell's reuse.
    std::weak_ptr<ChatAudioMessageCellPlayerView> weak =
        std::static_pointer_cast<ChatAudioMessageCellPlayerView>(shared_from_this());
    viewModel->state.asObservable()
        .subscribe([weak](const ChatAudioMessageState& state) {
            if (auto self = weak.lock()) self->update(state);
        })
        .disposed(viewModel->disposeBag);
    viewModel->currentTimeText.asObservable()
        .subscribe([weak](const std::string& text) {
            if (auto self = weak.lock()) self->timeLabel->setText(text);
        })
        .disposed(viewModel->disposeBag);
    viewModel->currentTime.asObservable()
        .subscribe([weak](const double& time) {
            if (auto self = weak.lock()) self->slider->setValue(static_cast<float>(time));
        })
        .disposed(viewModel->disposeBag);
    // The range is written only when the duration really changes, however often the same value is
    // sent.
    viewModel->timeDuration.asObservable()
        .distinctUntilChanged()
        .subscribe([weak](const double& duration) {
            if (auto self = weak.lock()) self->slider->maximumValue = static_cast<float>(duration);
        })
        .disposed(viewModel->disposeBag);
    // A strong pointer here would make a cycle, model to bag to subscription to model, and the
    // model would never be freed.
    std::weak_ptr<ChatAudioMessageCellPlayerViewModel> weakModel = viewModel;
    ui::reactive::tap(button)
        .subscribe([weakModel](const rx::Void&) {
            if (auto model = weakModel.lock()) model->togglePlayback();
        })
        .disposed(viewModel->disposeBag);
}

ChatAudioMessageCell::ChatAudioMessageCell() : playerView(std::make_shared<ChatAudioMessageCellPlayerView>()) {
    // The height matches what ChatBaseMessageCell::height reserves for voice messages. As the only
    // view in the container, the player is then given all of its space by the layout.
    playerView->setFrame({0, 0, 0, playerHeight});
    subViewsCotainer->addSubview(playerView);
}

double ChatAudioMessageCell::contentHeight(double) const { return playerHeight; }

} // namespace drovo
