#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> chatDetailCellLabel(const char* font, double size, ui::FontWeight fallback, const char* identifier) {
    auto label = std::make_shared<ui::Label>();
    label->font = ui::Font::named(font, size).value_or(ui::Font::system(size, fallback));
    label->numberOfLines = 1;
    label->accessibilityIdentifier = std::string("ChatChannelDetailInfoCell.") + identifier;
    return label;
}

} // namespace

ChatChannelDetailInfoCell::ChatChannelDetailInfoCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    containerView = std::make_shared<ui::View>();
    bottomSpacerView = std::make_shared<ui::View>();
    iconBackgroundView = std::make_shared<RoundedView>(ui::Rect{15, 7.5, 30, 30});
    iconImageView = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 30, 30});
    iconImageView->accessibilityIdentifier = "ChatChannelDetailInfoCell.icon";
    titleLabel = chatDetailCellLabel("Lato-Bold", 15, ui::FontWeight::bold, "title");
    descriptionLabel = chatDetailCellLabel("Lato-Regular", 12, ui::FontWeight::black, "role");
    firstLetterOfTitleChatLabel = chatDetailCellLabel("Lato-SemiBold", 10, ui::FontWeight::black, "initial");
    setupViews();
    setupConstraints();
}

ChatChannelDetailInfoCell::~ChatChannelDetailInfoCell() = default;

void ChatChannelDetailInfoCell::setupViews() {
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    setBackgroundColor(ui::Color::clear());
    containerView->setBackgroundColor(ui::Color::white());
    bottomSpacerView->setBackgroundColor(assetColor("surface3"));
    iconBackgroundView->layer().borderWidth = 0.5;
    iconBackgroundView->layer().borderColor = ui::Color::black();
    iconBackgroundView->setClipsToBounds(true);
    iconImageView->image = ui::Image::named("img-block-users");
    iconImageView->contentMode = ui::ContentMode::scaleAspectFill;
    iconImageView->setClipsToBounds(true);
    firstLetterOfTitleChatLabel->textColor = ui::Color::white();
    firstLetterOfTitleChatLabel->textAlignment = ui::TextAlignment::center;
    firstLetterOfTitleChatLabel->setHidden(true);
    descriptionLabel->textColor = ui::Color::grey(2.0 / 3.0);
    descriptionLabel->textAlignment = ui::TextAlignment::right;
    iconBackgroundView->addSubview(iconImageView);
    iconBackgroundView->addSubview(firstLetterOfTitleChatLabel);
    for (const auto& view :
         std::vector<std::shared_ptr<ui::View>>{bottomSpacerView, iconBackgroundView, titleLabel, descriptionLabel})
        containerView->addSubview(view);
    addSubview(containerView);
}

void ChatChannelDetailInfoCell::setupConstraints() {
    // Frames of a 345-point row of 45 points, as the constraints place them.
    containerView->setFrame({0, 0, 345, 45});
    bottomSpacerView->setFrame({56, 44, 289, 1});
    iconBackgroundView->setFrame({15, 7.5, 30, 30});
    iconImageView->setFrame({0, 0, 30, 30});
    firstLetterOfTitleChatLabel->setFrame({0, 0, 30, 30});
    titleLabel->setFrame({61, 12.5, 190, 20});
    descriptionLabel->setFrame({267, 14.5, 70, 16});
}

void ChatChannelDetailInfoCell::configure(const ChatChannelDetailInfoCellViewModel& model) {
    titleLabel->setText(model.title);
    if (auto url = fnd::URL::fromString(model.iconURL.value_or(""))) iconImageView->fetchImage(*url, pictoran::ImageDownloader::shared());
    descriptionLabel->setText(model.isSuperAdmin ? std::string("Superadmin") : model.isAdmin ? std::string("Admin") : std::string());
    firstLetterOfTitleChatLabel->setText(model.firstLetterOfTheTitle);
    firstLetterOfTitleChatLabel->setHidden(!model.isImageHidden);
    iconImageView->setHidden(model.isImageHidden);
    iconBackgroundView->setBackgroundColor(model.iconBackgroundColor);
}

void ChatChannelDetailInfoCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    iconImageView->prepareForReuse();
    iconImageView->setHidden(true);
    firstLetterOfTitleChatLabel->setHidden(true);
    firstLetterOfTitleChatLabel->setText(std::nullopt);
}

} // namespace drovo
