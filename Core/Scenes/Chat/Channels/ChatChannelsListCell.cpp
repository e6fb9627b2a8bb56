/*
 * Builds a table row once and afterwards only rewrites its contents. The constructor makes the
 * views, nests them and lays them out, in that order, as each step uses the one before. From then
 * on prepareForReuse wipes what could show through from the previous row, and configure copies a
 * view model into the views and chooses between picture and initial. The mute mark, unread badge
 * and status icon sit in stack views, so hiding one closes its gap.
 */
#include "Core/Scenes/Chat/Channels/ChatChannelsListCell.hpp"
#include "Core/Scenes/Chat/ChatAvatarLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// A system font of the same size stands in when the named font cannot be found.
ui::Font chatListCellRegular(double size) {
    return ui::Font::named("Lato-Regular", size).value_or(ui::Font::system(size, ui::FontWeight::black));
}

ui::Color chatListCellDarkGray() { return ui::Color::grey(1.0 / 3.0); }

// The identifier is joined to the cell's name, so "title" becomes "ChatChannelsListCell.title".
// The prefix has to be a std::string, since two C strings cannot be added.
std::shared_ptr<ui::Label> chatListCellLabel(ui::Font font, ui::Color colour, int lines, const char* identifier) {
    auto label = std::make_shared<ui::Label>();
    label->font = font;
    label->textColor = colour;
    label->numberOfLines = lines;
    label->accessibilityIdentifier = std::string("ChatChannelsListCell.") + identifier;
    return label;
}

} // namespace

ChatChannelsListCell::ChatChannelsListCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    containerView = std::make_shared<ui::View>();
    topSpacerView = std::make_shared<ui::View>();
    bottomSpacerView = std::make_shared<ui::View>();
    iconBackgroundView = std::make_shared<RoundedView>();
    iconImageView = std::make_shared<pictoran::DownloadableImageView>();
    iconImageView->accessibilityIdentifier = "ChatChannelsListCell.icon";
    firstLetterOfTitleChatLabel = chatListCellLabel(latoFont(LatoFace::semiBold, 24), ui::Color::white(), 1, "initial");
    titleChatLabel = chatListCellLabel(latoFont(LatoFace::semiBold, 16), ui::Color::black(), 1, "title");
    starImageView = std::make_shared<ui::ImageView>(ui::Image::named("ic-chat_star"));
    starImageView->accessibilityIdentifier = "ChatChannelsListCell.star";
    muteImageView = std::make_shared<ui::ImageView>(ui::Image::named("ic-mute"));
    muteImageView->accessibilityIdentifier = "ChatChannelsListCell.mute";
    messagesUnreadBackgroundView = std::make_shared<RoundedView>();
    messagesUnreadBackgroundView->accessibilityIdentifier = "ChatChannelsListCell.unread";
    messagesUnreadLabel = chatListCellLabel(chatListCellRegular(14), ui::Color::white(), 1, "unreadCount");
    horizontalStackView = layout::row(5, {});
    messageStatusInfoImageView = std::make_shared<ui::ImageView>();
    messageStatusInfoImageView->accessibilityIdentifier = "ChatChannelsListCell.status";
    messageLabel = chatListCellLabel(chatListCellRegular(14), chatListCellDarkGray(), 2, "message");
    horizontalMessageAndStatusStackView = layout::row(5, {});
    messageDateLabel = chatListCellLabel(chatListCellRegular(14), chatListCellDarkGray(), 1, "date");
    // Both calls dereference the views, so every view must be made above. setupViews goes first
    // because constraints between two views need a common ancestor.
    setupViews();
    setupConstraints();
}

ChatChannelsListCell::~ChatChannelsListCell() = default;

void ChatChannelsListCell::setupViews() {
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    setBackgroundColor(ui::Color::clear());
    styleChatRow(*containerView, *topSpacerView, *bottomSpacerView, *iconBackgroundView, *iconImageView);
    firstLetterOfTitleChatLabel->textAlignment = ui::TextAlignment::center;
    firstLetterOfTitleChatLabel->setHidden(true);
    messagesUnreadBackgroundView->setBackgroundColor(assetColor("primary"));
    messagesUnreadBackgroundView->setClipsToBounds(true);
    messagesUnreadLabel->textAlignment = ui::TextAlignment::center;
    // The order of adding is the order on screen: mute mark, then badge.
    horizontalStackView->addArrangedSubview(muteImageView);
    horizontalStackView->addArrangedSubview(messagesUnreadBackgroundView);
    messageStatusInfoImageView->setHidden(true);
    messageLabel->textAlignment = ui::TextAlignment::left;
    horizontalMessageAndStatusStackView->addArrangedSubview(messageStatusInfoImageView);
    horizontalMessageAndStatusStackView->addArrangedSubview(messageLabel);
    messageDateLabel->textAlignment = ui::TextAlignment::right;

    // Picture and initial share the round background, and configure shows one of them at a time.
    iconBackgroundView->addSubview(iconImageView);
    iconBackgroundView->addSubview(firstLetterOfTitleChatLabel);
    messagesUnreadBackgroundView->addSubview(messagesUnreadLabel);
    // The element type is spelled out because the pointers have different types, and a bare braced
    // list could not be deduced.
    for (const auto& view : std::vector<std::shared_ptr<ui::View>>{topSpacerView, bottomSpacerView, iconBackgroundView,
                                                                   titleChatLabel, starImageView, horizontalStackView,
                                                                   horizontalMessageAndStatusStackView, messageDateLabel})
        containerView->addSubview(view);
    addSubview(containerView);
}

void ChatChannelsListCell::setupConstraints() {
    // The container follows the cell's size (the cell cannot name its own
    // anchors while it is made); everything else is placed in the container.
    containerView->setFrame(bounds());
    containerView->autoresizingMask = ui::flexibleSize;
    const auto& c = containerView;
    auto statusWidth = layout::widthOf(*messageStatusInfoImageView, 15);
    // Just under the required 1000: when the stack squeezes the hidden icon to zero width, this
    // width gives way instead of clashing with it.
    statusWidth->priority = 999;
    activateChatAvatar(*c, *iconBackgroundView, *iconImageView, *firstLetterOfTitleChatLabel, 48);
    activateChatRowHairlines(*c, *topSpacerView, *bottomSpacerView);
    // The star follows the title and must end before the mute and unread stack, so that limit also
    // bounds a long title. The preview ends where the date begins, and the date's fixed width of
    // 61 keeps the room for previews equal from row to row.
    layout::activate({
        layout::edgesTo(*titleChatLabel, *iconBackgroundView, {}, layout::edges::top),
        layout::after(*titleChatLabel, *iconBackgroundView, 16),
        layout::sizeOf(*starImageView, 10, 10),
        layout::edgesTo(*starImageView, *titleChatLabel, {}, layout::edges::centerY),
        layout::after(*starImageView, *titleChatLabel, 5),
        layout::atMost(starImageView->trailingAnchor(), horizontalStackView->leadingAnchor(), 5),
        layout::sizeOf(*muteImageView, 20, 20),
        layout::sizeOf(*messagesUnreadBackgroundView, 20, 20),
        layout::edgesTo(*messagesUnreadLabel, *messagesUnreadBackgroundView),
        layout::edgesTo(*horizontalStackView, *iconBackgroundView, {}, layout::edges::top),
        layout::edgesTo(*horizontalStackView, *c, {0, 0, 0, 16}, layout::edges::trailing),
        layout::heightOf(*messageStatusInfoImageView, 15),
        statusWidth,
        layout::edgesTo(*horizontalMessageAndStatusStackView, *titleChatLabel, {}, layout::edges::leading),
        layout::below(*horizontalMessageAndStatusStackView, *titleChatLabel, 4),
        layout::before(*horizontalMessageAndStatusStackView, *messageDateLabel),
        layout::widthOf(*messageDateLabel, 61),
        layout::edgesTo(*messageDateLabel, *c, {0, 0, 16, 16}, layout::edges::trailing | layout::edges::bottom),
    });
}

void ChatChannelsListCell::configure(const ChatChannelsListCellViewModel& model) {
    titleChatLabel->setText(model.title);
    messageDateLabel->setText(model.dateOfLastMessage);
    starImageView->setHidden(model.isStarIconHidden);
    // At zero the badge is hidden, and the "0" written into its label goes with it because the
    // label is its subview.
    messagesUnreadBackgroundView->setHidden(model.numberOfUnreadMessages == 0);
    messagesUnreadLabel->setText(std::to_string(model.numberOfUnreadMessages));
    muteImageView->setHidden(model.isMuteIconHidden);
    messageLabel->setAttributedText(model.lastMessage);
    // Without a URL no fetch starts and the image view keeps what it had; isImageHidden is true in
    // that case, so it is not seen.
    if (model.iconURL) iconImageView->fetchImage(*model.iconURL, pictoran::ImageDownloader::shared());
    iconBackgroundView->setBackgroundColor(model.iconBackgroundColor);
    firstLetterOfTitleChatLabel->setText(model.firstLetterOfTheTitle);
    // These two calls take opposite values, so exactly one of initial and picture shows.
    firstLetterOfTitleChatLabel->setHidden(!model.isImageHidden);
    iconImageView->setHidden(model.isImageHidden);
    if (model.isLastMessageFromUser) {
        messageStatusInfoImageView->setHidden(false);
        // A message without a status is treated as unknown. A status with no icon clears the
        // image, so a reused cell does not show the previous row's; otherwise the flag decides
        // between a system symbol and a named image.
        auto status = image(model.lastMessageStatus.value_or(ChatMessageStatus::unknown));
        if (!status) messageStatusInfoImageView->image = nullptr;
        else if (status->isSystemSymbol) messageStatusInfoImageView->image = ui::Image::systemNamed(status->name);
        else messageStatusInfoImageView->image = ui::Image::named(status->name);
    } else {
        // The old image may stay in the hidden view, because the branch above replaces or clears
        // it whenever it shows the view again.
        messageStatusInfoImageView->setHidden(true);
    }
}

// Title, date, star, mute mark and badge are not reset here, as each configure overwrites them.
// Picture and initial are both hidden so that neither of the previous row's appears before
// configure chooses.
void ChatChannelsListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    iconImageView->prepareForReuse();
    messageLabel->setText(std::nullopt);
    messageLabel->setAttributedText(std::nullopt);
    iconImageView->setHidden(true);
    firstLetterOfTitleChatLabel->setHidden(true);
    firstLetterOfTitleChatLabel->setText(std::nullopt);
    messageStatusInfoImageView->setHidden(true);
}

} // namespace drovo
