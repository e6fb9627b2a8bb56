#pragma once
// A row of the channel information: the round icon (picture, or the white
// initial on the row's colour), the title and, for members, the role on the
// right ("Superadmin", "Admin").
#include <memory>

#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCellViewModel.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoViewModel.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Label;
class View;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class RoundedView;

class CORE_EXPORT ChatChannelDetailInfoCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "ChatChannelDetailInfoCell";

    ChatChannelDetailInfoCell();
    ~ChatChannelDetailInfoCell() override;
    std::string className() const override { return typeName; }

    void configure(const ChatChannelDetailInfoCellViewModel& model);
    void prepareForReuse() override;

    std::shared_ptr<ui::View> containerView, bottomSpacerView;
    std::shared_ptr<RoundedView> iconBackgroundView;
    std::shared_ptr<pictoran::DownloadableImageView> iconImageView;
    std::shared_ptr<ui::Label> titleLabel, descriptionLabel, firstLetterOfTitleChatLabel;

private:
    void setupViews();
    void setupConstraints();
};

} // namespace drovo
