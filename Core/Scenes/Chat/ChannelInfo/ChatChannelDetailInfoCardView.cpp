#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCardView.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

namespace {

const char* chatCardSymbol(ChatChannelDetailInfoCardType type) {
    switch (type) {
    case ChatChannelDetailInfoCardType::mute: return "bell.fill";
    case ChatChannelDetailInfoCardType::block: return "nosign";
    case ChatChannelDetailInfoCardType::report: return "exclamationmark.bubble.fill";
    }
    return "";
}

const char* chatCardTitle(ChatChannelDetailInfoCardType type) {
    switch (type) {
    case ChatChannelDetailInfoCardType::mute: return "Silezioso";
    case ChatChannelDetailInfoCardType::block: return "Blocca Utente";
    case ChatChannelDetailInfoCardType::report: return "Segnala utente";
    }
    return "";
}

ui::Color chatCardColour(ChatChannelDetailInfoCardType type) {
    if (type == ChatChannelDetailInfoCardType::mute) return ui::Color::hex(0xFFCC00);
    return ui::Color(232 / 255.0, 80 / 255.0, 80 / 255.0);
}

std::string chatCardIdentifier(ChatChannelDetailInfoCardType type) {
    switch (type) {
    case ChatChannelDetailInfoCardType::mute: return "mute";
    case ChatChannelDetailInfoCardType::block: return "block";
    case ChatChannelDetailInfoCardType::report: return "report";
    }
    return "";
}

} // namespace

std::shared_ptr<ui::Image> image(ChatChannelDetailInfoCardType type) { return ui::Image::systemNamed(chatCardSymbol(type)); }

ChatChannelDetailInfoCardView::ChatChannelDetailInfoCardView(ChatChannelDetailInfoCardType kind)
    : ui::View(ui::Rect{0, 0, 345, 50}), type(kind) {
    setupViews();
}

ChatChannelDetailInfoCardView::~ChatChannelDetailInfoCardView() = default;

void ChatChannelDetailInfoCardView::setupViews() {
    accessibilityIdentifier = "ChatChannelDetailInfoCard." + chatCardIdentifier(type);
    containerView = std::make_shared<ui::View>();
    containerView->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    containerView->layer().cornerRadius = 8;
    squaredImageContainerView = std::make_shared<ui::View>();
    squaredImageContainerView->layer().cornerRadius = 8;
    squaredImageContainerView->setBackgroundColor(chatCardColour(type));
    auto symbol = image(type);
    imageView = std::make_shared<ui::ImageView>(symbol ? symbol->withTintColor(ui::Color::white())->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate)
                                                       : nullptr);
    imageView->contentMode = ui::ContentMode::scaleAspectFit;
    imageView->setClipsToBounds(true);
    titleLabel = std::make_shared<LabelSmall>();
    titleLabel->numberOfLines = 1;
    titleLabel->setText(std::string(chatCardTitle(type)));
    titleLabel->accessibilityIdentifier = accessibilityIdentifier + ".title";
    switchView = std::make_shared<ui::Switch>();
    switchView->accessibilityIdentifier = accessibilityIdentifier + ".switch";
    arrowButton = std::make_shared<ui::Button>();
    arrowButton->setBackgroundColor(ui::Color::clear());
    if (auto arrow = ui::Image::named("news_arrow_right"))
        arrowButton->setImage(arrow->withTintColor(ui::Color::black())->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate));
    arrowButton->accessibilityIdentifier = accessibilityIdentifier + ".arrow";
    const bool isMute = type == ChatChannelDetailInfoCardType::mute;
    switchView->setHidden(!isMute);
    arrowButton->setHidden(isMute);
    squaredImageContainerView->addSubview(imageView);
    containerView->addSubview(squaredImageContainerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(switchView);
    containerView->addSubview(arrowButton);
    addSubview(containerView);
    setupConstraints();
}

void ChatChannelDetailInfoCardView::setupConstraints() {
    // Frames of a 345-point card of 50 points, as the constraints place them.
    containerView->setFrame({0, 0, 345, 50});
    squaredImageContainerView->setFrame({8, 13, 24, 24});
    imageView->setFrame({4.5, 4.5, 15, 15});
    titleLabel->setFrame({57, 8, 200, 34});
    switchView->setFrame({286, 10, 51, 31});
    arrowButton->setFrame({327, 15, 10, 20});
}

void ChatChannelDetailInfoCardView::updateTitle(bool isUserBlocked) {
    if (type != ChatChannelDetailInfoCardType::block) return;
    titleLabel->setText(localizedString(isUserBlocked ? "chat_channel_detail.info_card_view.unlock_user_action.title"
                                                      : "chat_channel_detail.info_card_view.lock_user_action.title"));
}

} // namespace drovo
