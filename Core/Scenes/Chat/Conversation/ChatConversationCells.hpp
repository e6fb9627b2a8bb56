#pragma once
// The conversation list's views: the day header (today, yesterday or
// "dd MMM yyyy"; "undefined" for a key that is no day), the unread-count
// row, and the message bubbles (own messages on the right with their
// delivery icon, others' on the left with the author line when asked):
// text, image (thumbnail at most 150 high and as wide as the row) and voice
// messages (play button or spinner, progress slider, time label).
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/ChannelChatSections.hpp"
#include "Core/Scenes/Chat/ChatBaseMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatImageMessageCellViewModel.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class ActivityIndicatorView;
class Button;
class ImageView;
class Label;
class Slider;
class TextView;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class ChatAudioMessageCellPlayerViewModel;
enum class ChatAudioMessageState;

class CORE_EXPORT ChannelChatHeaderCollectionReusableView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ChannelChatHeaderCollectionReusableView";
    ChannelChatHeaderCollectionReusableView();
    virtual void configure(const std::string& header);
    void layoutSubviews() override;
    // The label's text of a day key, with today's date.
    static std::string headerText(const std::string& header, fnd::Date now);

    std::shared_ptr<ui::View> backgroundView;
    std::shared_ptr<ui::Label> label;
};

class CORE_EXPORT ChatUnreadMessagesCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "ChatUnreadMessagesCell";
    static constexpr double height = 30;
    ChatUnreadMessagesCell();
    virtual void setupLayout();
    virtual void configure(std::int64_t numberOfMessages);
    void prepareForReuse() override;
    void layoutSubviews() override;

    std::shared_ptr<ui::View> containerView, topSpacerView;
    std::shared_ptr<ui::Label> dateLabel;
};

class CORE_EXPORT ChatBaseMessageCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "ChatBaseMessageCell";
    ChatBaseMessageCell();
    virtual void setupViews();
    virtual void configure(const ChatBaseMessageCellViewModel& viewModel);
    virtual void applySentStyle();
    virtual void applyReceivedStyle();
    void prepareForReuse() override;
    void layoutSubviews() override;
    // The row's height for an item at a list width.
    static double height(const ChatItem& item, double width);

    bool isSent() const { return sent_; }

    std::shared_ptr<ui::View> squaredContainerView;
    std::shared_ptr<ui::Label> dateLabel, authorNameLabel;
    // The content the kinds add, stacked top to bottom.
    std::shared_ptr<ui::View> subViewsCotainer;
    std::shared_ptr<ui::ImageView> messageInfoImageView;

protected:
    // The content's height at a bubble content width.
    virtual double contentHeight(double width) const;

private:
    bool sent_ = false;
};

class CORE_EXPORT ChatTextMessageCell : public ChatBaseMessageCell {
public:
    static constexpr const char* typeName = "ChatTextMessageCell";
    ChatTextMessageCell();
    // The message text, links detected.
    void setMessageText(const std::string& text);
    void prepareForReuse() override;
    std::shared_ptr<ui::TextView> messageTextView;

protected:
    double contentHeight(double width) const override;
};

class CORE_EXPORT ChatImageMessageCell : public ChatBaseMessageCell {
public:
    static constexpr const char* typeName = "ChatImageMessageCell";
    ChatImageMessageCell();
    virtual void updateImageSize(const std::optional<services::ChatSize>& thumbSize);
    virtual void configure(const ChatImageMessageCellViewModel& viewModel);
    using ChatBaseMessageCell::configure;
    void prepareForReuse() override;
    // The picture's frame size for a thumbnail size and a row width.
    static ui::Size imageSize(const std::optional<services::ChatSize>& thumbSize, double width);

    std::shared_ptr<pictoran::DownloadableImageView> messageImageView;
    std::shared_ptr<ui::TextView> messageTextView;

protected:
    double contentHeight(double width) const override;

private:
    std::optional<services::ChatSize> thumbSize_;
};

class CORE_EXPORT ChatAudioMessageCellPlayerView : public ui::View {
public:
    ChatAudioMessageCellPlayerView();
    virtual void configure(const std::shared_ptr<ChatAudioMessageCellPlayerViewModel>& viewModel);
    virtual void update(ChatAudioMessageState state);
    void layoutSubviews() override;

    std::shared_ptr<ui::View> activityIndicatorContainer;
    std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::Slider> slider;
    std::shared_ptr<ui::Label> timeLabel;
};

class CORE_EXPORT ChatAudioMessageCell : public ChatBaseMessageCell {
public:
    static constexpr const char* typeName = "ChatAudioMessageCell";
    static constexpr double playerHeight = 44;
    ChatAudioMessageCell();
    std::shared_ptr<ChatAudioMessageCellPlayerView> playerView;

protected:
    double contentHeight(double width) const override;
};

} // namespace drovo
