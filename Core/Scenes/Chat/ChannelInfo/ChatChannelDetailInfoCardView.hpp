#pragma once
// An action card of the channel information: a coloured square with the
// kind's symbol, a title and a switch (mute) or an arrow button (block,
// report). A block card's title follows the block state.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class Image;
class ImageView;
class Switch;
} // namespace ui

namespace drovo {

class LabelSmall;

enum class ChatChannelDetailInfoCardType { mute, block, report };
// "bell.fill", "nosign", "exclamationmark.bubble.fill".
CORE_EXPORT std::shared_ptr<ui::Image> image(ChatChannelDetailInfoCardType type);

class CORE_EXPORT ChatChannelDetailInfoCardView : public ui::View {
public:
    explicit ChatChannelDetailInfoCardView(ChatChannelDetailInfoCardType type);
    ~ChatChannelDetailInfoCardView() override;

    void updateTitle(bool isUserBlocked);
    void didMoveToSuperview() override;

    const ChatChannelDetailInfoCardType type;
    std::shared_ptr<ui::View> containerView, squaredImageContainerView;
    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<LabelSmall> titleLabel;
    std::shared_ptr<ui::Switch> switchView;
    std::shared_ptr<ui::Button> arrowButton;

private:
    void setupViews();
    void setupConstraints();
    bool constrained_ = false;
};

} // namespace drovo
