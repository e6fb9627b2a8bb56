/*
 * Builds a table row in code and fills it from a view model. The constructor makes the views, then
 * puts them in the tree, then constrains them; the order matters because each step uses what the
 * one before made, and constraints need views with a common ancestor. The picture and the initial
 * share the icon background, and configure shows one of them. prepareForReuse resets that pair
 * before the row takes another model.
 */
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatCell.hpp"
#include "Core/Scenes/Chat/ChatAvatarLayout.hpp"

#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> chatNewChatCellLabel(const char* font, double size, ui::Color colour, int lines,
                                                const char* identifier) {
    auto label = std::make_shared<ui::Label>();
    // A font that cannot be found by name is replaced by the system font of the same size in black
    // weight, for the regular description text too.
    label->font = ui::Font::named(font, size).value_or(ui::Font::system(size, ui::FontWeight::black));
    label->textColor = colour;
    label->numberOfLines = lines;
    label->accessibilityIdentifier = std::string("ChatCreateNewChatCell.") + identifier;
    return label;
}

} // namespace

ChatCreateNewChatCell::ChatCreateNewChatCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    containerView = std::make_shared<ui::View>();
    topSpacerView = std::make_shared<ui::View>();
    bottomSpacerView = std::make_shared<ui::View>();
    iconBackgroundView = std::make_shared<RoundedView>();
    iconImageView = std::make_shared<pictoran::DownloadableImageView>();
    iconImageView->accessibilityIdentifier = "ChatCreateNewChatCell.icon";
    titleLabel = chatNewChatCellLabel("Lato-SemiBold", 16, ui::Color::black(), 1, "title");
    firstLetterOfTitleLabel = chatNewChatCellLabel("Lato-SemiBold", 24, ui::Color::white(), 1, "initial");
    descriptionLabel = chatNewChatCellLabel("Lato-Regular", 14, ui::Color::grey(1.0 / 3.0), 2, "description");
    // Virtual calls made during construction reach this class's versions, so a subclass override
    // of either setup method does not run from here.
    setupViews();
    setupConstraints();
}

ChatCreateNewChatCell::~ChatCreateNewChatCell() = default;

void ChatCreateNewChatCell::setupViews() {
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    setBackgroundColor(ui::Color::clear());
    styleChatRow(*containerView, *topSpacerView, *bottomSpacerView, *iconBackgroundView, *iconImageView);
    firstLetterOfTitleLabel->textAlignment = ui::TextAlignment::center;
    // Hidden until configure knows whether there is a picture.
    firstLetterOfTitleLabel->setHidden(true);
    descriptionLabel->textAlignment = ui::TextAlignment::left;
    iconBackgroundView->addSubview(iconImageView);
    iconBackgroundView->addSubview(firstLetterOfTitleLabel);
    // The element type is spelled out because the pointers are of different view classes and each
    // has to convert to the base. The picture and the initial are not listed, as they already sit
    // inside the icon background.
    for (const auto& view : std::vector<std::shared_ptr<ui::View>>{topSpacerView, bottomSpacerView, iconBackgroundView,
                                                                   titleLabel, descriptionLabel})
        containerView->addSubview(view);
    addSubview(containerView);
}

void ChatCreateNewChatCell::setupConstraints() {
    // The container follows the cell's size (the cell cannot name its own
    // anchors while it is made); everything else is placed in the container.
    containerView->setFrame(bounds());
    containerView->autoresizingMask = ui::flexibleSize;
    const auto& c = containerView;
    activateChatAvatar(*c, *iconBackgroundView, *iconImageView, *firstLetterOfTitleLabel, 40);
    activateChatRowHairlines(*c, *topSpacerView, *bottomSpacerView);
    // The title starts 16 after the icon and the description takes its leading edge from the
    // title, so changing that gap moves both. The description's bottom is only limited, to 10
    // inside the container, so a one-line text need not stretch to fill the row.
    layout::activate({
        layout::edgesTo(*titleLabel, *c, {10, 0, 0, 0}, layout::edges::top),
        layout::after(*titleLabel, *iconBackgroundView, 16),
        layout::below(*descriptionLabel, *titleLabel, 4),
        layout::edgesTo(*descriptionLabel, *titleLabel, {}, layout::edges::leading),
        layout::edgesTo(*descriptionLabel, *c, {0, 0, 0, 8}, layout::edges::trailing),
        layout::atMost(descriptionLabel->bottomAnchor(), c->bottomAnchor(), -10),
    });
}

void ChatCreateNewChatCell::configure(const ChatCreateNewChatCellViewModel& model) {
    titleLabel->setText(model.title);
    descriptionLabel->setText(model.description);
    // A fetch starts only with a URL. The two hidden flags below are opposites and are both set on
    // each call, so configuring the same cell again, with or without a picture, leaves exactly one
    // of picture and initial visible.
    if (model.imageURL) iconImageView->fetchImage(*model.imageURL, pictoran::ImageDownloader::shared());
    iconImageView->setHidden(!model.imageURL);
    firstLetterOfTitleLabel->setHidden(model.imageURL.has_value());
    firstLetterOfTitleLabel->setText(model.firstLetterOfTheTitle);
    iconBackgroundView->setBackgroundColor(model.backgroundIconColor);
}

// Resets the picture and the initial only; the title, description and icon colour keep their old
// values until configure overwrites them.
void ChatCreateNewChatCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    iconImageView->prepareForReuse();
    firstLetterOfTitleLabel->setHidden(true);
    firstLetterOfTitleLabel->setText(std::nullopt);
}

} // namespace drovo
