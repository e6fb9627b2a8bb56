#pragma once
// The new chat's row, built in code: the round icon (picture, or the
// initial on the person's colour), the name and the shared league channels.
#include <memory>

#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatCellViewModel.hpp"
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

class CORE_EXPORT ChatCreateNewChatCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "ChatCreateNewChatCell";

    ChatCreateNewChatCell();
    ~ChatCreateNewChatCell() override;
    std::string className() const override { return typeName; }

    virtual void configure(const ChatCreateNewChatCellViewModel& model);
    void prepareForReuse() override;

    std::shared_ptr<ui::View> containerView, topSpacerView, bottomSpacerView;
    std::shared_ptr<RoundedView> iconBackgroundView;
    std::shared_ptr<pictoran::DownloadableImageView> iconImageView;
    std::shared_ptr<ui::Label> titleLabel, firstLetterOfTitleLabel, descriptionLabel;

protected:
    virtual void setupViews();
    virtual void setupConstraints();
};

} // namespace drovo
