#pragma once
// The channel list's row, built in code: the round icon (picture, or the
// initial on the placeholder colour), name and verified star, muted mark and
// unread badge, the status icon of the user's own last message beside the
// preview, and the date label.
#include <memory>

#include "Core/Scenes/Chat/Channels/ChatChannelsListCellViewModel.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
class Label;
class StackView;
class View;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class RoundedView;

class CORE_EXPORT ChatChannelsListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "ChatChannelsListCell";

    ChatChannelsListCell();
    ~ChatChannelsListCell() override;
    std::string className() const override { return typeName; }

    void configure(const ChatChannelsListCellViewModel& model);
    void prepareForReuse() override;

    std::shared_ptr<ui::View> containerView, topSpacerView, bottomSpacerView;
    std::shared_ptr<RoundedView> iconBackgroundView, messagesUnreadBackgroundView;
    std::shared_ptr<pictoran::DownloadableImageView> iconImageView;
    std::shared_ptr<ui::Label> firstLetterOfTitleChatLabel, titleChatLabel, messagesUnreadLabel, messageLabel, messageDateLabel;
    std::shared_ptr<ui::ImageView> starImageView, muteImageView, messageStatusInfoImageView;
    std::shared_ptr<ui::StackView> horizontalStackView, horizontalMessageAndStatusStackView;

private:
    void setupViews();
    void setupConstraints();
};

} // namespace drovo
