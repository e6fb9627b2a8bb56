/*
 * Builds a table row with a round icon, a title and a role, then refills it for each model. The
 * constructor creates the views, nests them and lays them out, in that order, because each step
 * uses the result of the one before. The picture and the initial share the icon's background, and
 * configure shows exactly one of them. Between two models prepareForReuse hides both, so configure
 * has to run again before the icon shows either.
 */
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCell.hpp"
#include "Core/Scenes/Chat/ChatAvatarLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// The fallback weight matters only when the named font cannot be found; the system font then takes
// its place at the same size.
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
    iconBackgroundView = std::make_shared<RoundedView>();
    iconImageView = std::make_shared<pictoran::DownloadableImageView>();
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
    // Assigned once, at construction; configure changes the picture only by starting a fetch.
    iconImageView->image = ui::Image::named("img-block-users");
    iconImageView->contentMode = ui::ContentMode::scaleAspectFill;
    iconImageView->setClipsToBounds(true);
    firstLetterOfTitleChatLabel->textColor = ui::Color::white();
    firstLetterOfTitleChatLabel->textAlignment = ui::TextAlignment::center;
    firstLetterOfTitleChatLabel->setHidden(true);
    descriptionLabel->textColor = ui::Color::grey(2.0 / 3.0);
    descriptionLabel->textAlignment = ui::TextAlignment::right;
    iconBackgroundView->addSubview(iconImageView);
    // Added after the picture, as its sibling, so the initial lies above it and each can be hidden
    // without the other.
    iconBackgroundView->addSubview(firstLetterOfTitleChatLabel);
    for (const auto& view :
         std::vector<std::shared_ptr<ui::View>>{bottomSpacerView, iconBackgroundView, titleLabel, descriptionLabel})
        containerView->addSubview(view);
    addSubview(containerView);
}

void ChatChannelDetailInfoCell::setupConstraints() {
    // The container follows the cell's size (the cell cannot name its own
    // anchors while it is made); everything else is placed in the container.
    containerView->setFrame(bounds());
    containerView->autoresizingMask = ui::flexibleSize;
    const auto& c = containerView;
    // The role resists being squeezed, so in a narrow row a long title gives way first.
    descriptionLabel->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // The role at its text's width, the name taking the rest of the line.
    descriptionLabel->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::horizontal);
    // The constraints below never position the icon's background themselves, yet the title is
    // centred on it and starts 16 after it. The whole line therefore depends on this call.
    activateChatAvatar(*c, *iconBackgroundView, *iconImageView, *firstLetterOfTitleChatLabel, 30);
    // The bottom line starts 5 before the title, not at the cell's edge, and runs to the trailing
    // edge. The gaps around the role hold even when its text is empty, so the title ends at least
    // 16 + 8 = 24 before the container's trailing edge.
    layout::activate({
        layout::edgesTo(*bottomSpacerView, *c, {}, layout::edges::trailing | layout::edges::bottom),
        layout::edgesTo(*bottomSpacerView, *titleLabel, {0, -5, 0, 0}, layout::edges::leading),
        layout::heightOf(*bottomSpacerView, 1),
        layout::edgesTo(*titleLabel, *iconBackgroundView, {}, layout::edges::centerY),
        layout::after(*titleLabel, *iconBackgroundView, 16),
        layout::before(*titleLabel, *descriptionLabel, 16),
        layout::edgesTo(*descriptionLabel, *titleLabel, {}, layout::edges::centerY),
        layout::edgesTo(*descriptionLabel, *c, {0, 0, 0, 8}, layout::edges::trailing),
    });
}

// Writes the title, role, initial, visibility and background on every call, with no early return,
// so nothing of these survives from the row's previous model.
void ChatChannelDetailInfoCell::configure(const ChatChannelDetailInfoCellViewModel& model) {
    titleLabel->setText(model.title);
    // A fetch starts only if the address can be made into a URL; otherwise the image view is left
    // as it is.
    if (auto url = fnd::URL::fromString(model.iconURL.value_or("")))
        iconImageView->fetchImage(*url, pictoran::ImageDownloader::shared());
    // Superadmin is tested first, so a model with both flags shows "Superadmin". With neither, the
    // empty text clears a role left by an earlier model.
    descriptionLabel->setText(model.isSuperAdmin ? std::string("Superadmin")
                              : model.isAdmin    ? std::string("Admin")
                                                 : std::string());
    firstLetterOfTitleChatLabel->setText(model.firstLetterOfTheTitle);
    // The two flags are opposites of one value, which keeps the picture and the initial from
    // showing together.
    firstLetterOfTitleChatLabel->setHidden(!model.isImageHidden);
    iconImageView->setHidden(model.isImageHidden);
    iconBackgroundView->setBackgroundColor(model.iconBackgroundColor);
}

// Resets the icon only. The title, role and background colour stay until the next configure
// overwrites them.
void ChatChannelDetailInfoCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    iconImageView->prepareForReuse();
    // Hidden along with the initial, so a reused row does not show the former model's icon while
    // it waits for configure.
    iconImageView->setHidden(true);
    firstLetterOfTitleChatLabel->setHidden(true);
    firstLetterOfTitleChatLabel->setText(std::nullopt);
}

} // namespace drovo
