/*
 * Builds a card whose kind, fixed at construction, picks the symbol, title, colour, identifier and
 * accessory. The constructor creates the whole view tree, while the constraints wait for the first
 * move to a superview and are activated once. Every card owns both a switch and an arrow button,
 * but one is hidden and only the other is laid out. Later changes to the block state reach the
 * card through updateTitle.
 */
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCardView.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

namespace {

const char* chatCardSymbol(ChatChannelDetailInfoCardType type) {
    switch (type) {
    case ChatChannelDetailInfoCardType::mute: return "bell.fill";
    case ChatChannelDetailInfoCardType::block: return "nosign";
    case ChatChannelDetailInfoCardType::report: return "exclamationmark.bubble.fill";
    }
    // Reached only by a value outside the enum. A new kind needs its own case here and in the
    // title and identifier switches, or it gets an empty text.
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

// Only mute is singled out; block and report share the second colour, and so would a kind added
// later.
ui::Color chatCardColour(ChatChannelDetailInfoCardType type) {
    if (type == ChatChannelDetailInfoCardType::mute) return ui::Color::hex(0xFFCC00);
    // The divisor is a double on purpose: 232 / 255.0 is about 0.91, while an integer division
    // would give 0.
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

// The type member is initialised before the body runs, which setupViews relies on for each choice
// it makes.
ChatChannelDetailInfoCardView::ChatChannelDetailInfoCardView(ChatChannelDetailInfoCardType kind) : ui::View(), type(kind) {
    setupViews();
}

ChatChannelDetailInfoCardView::~ChatChannelDetailInfoCardView() = default;

void ChatChannelDetailInfoCardView::setupViews() {
    // Set first because the children's identifiers are built from it: a mute card's title becomes
    // "ChatChannelDetailInfoCard.mute.title".
    accessibilityIdentifier = "ChatChannelDetailInfoCard." + chatCardIdentifier(type);
    containerView = std::make_shared<ui::View>();
    containerView->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    containerView->layer().cornerRadius = 8;
    squaredImageContainerView = std::make_shared<ui::View>();
    squaredImageContainerView->layer().cornerRadius = 8;
    squaredImageContainerView->setBackgroundColor(chatCardColour(type));
    auto symbol = image(type);
    // Without a symbol the image view is still created, just with no picture, so the layout can
    // use it unconditionally.
    imageView = std::make_shared<ui::ImageView>(
        symbol ? symbol->withTintColor(ui::Color::white())->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate) : nullptr);
    imageView->contentMode = ui::ContentMode::scaleAspectFit;
    imageView->setClipsToBounds(true);
    titleLabel = std::make_shared<LabelSmall>();
    titleLabel->numberOfLines = 1;
    // A block card starts with the blocking title whatever the user's state is; the owner has to
    // call updateTitle to show the real one.
    titleLabel->setText(std::string(chatCardTitle(type)));
    titleLabel->accessibilityIdentifier = accessibilityIdentifier + ".title";
    switchView = std::make_shared<ui::Switch>();
    switchView->accessibilityIdentifier = accessibilityIdentifier + ".switch";
    arrowButton = std::make_shared<ui::Button>();
    arrowButton->setBackgroundColor(ui::Color::clear());
    // If the asset is not found the button merely has no picture; it keeps its place and width in
    // the layout.
    if (auto arrow = ui::Image::named("news_arrow_right"))
        arrowButton->setImage(
            arrow->withTintColor(ui::Color::black())->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate));
    arrowButton->accessibilityIdentifier = accessibilityIdentifier + ".arrow";
    // Exactly one accessory is visible. setupConstraints makes the same choice from the kind, so
    // the two tests must change together, or the visible view would be left without constraints.
    const bool isMute = type == ChatChannelDetailInfoCardType::mute;
    switchView->setHidden(!isMute);
    arrowButton->setHidden(isMute);
    // The tree is completed during construction, so the views are already joined when the
    // constraints between them are activated.
    squaredImageContainerView->addSubview(imageView);
    containerView->addSubview(squaredImageContainerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(switchView);
    containerView->addSubview(arrowButton);
    addSubview(containerView);
}

void ChatChannelDetailInfoCardView::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    // The card's own edges can be named once it is owned, not while it is made.
    if (!constrained_) {
        // Never cleared, so moving the card to another superview does not activate a second set of
        // the same constraints.
        constrained_ = true;
        setupConstraints();
    }
}

void ChatChannelDetailInfoCardView::setupConstraints() {
    // The casts give both branches one pointer type, so the rest of the method can place either
    // view in the same way. The hidden one takes no part.
    auto accessory = type == ChatChannelDetailInfoCardType::mute ? std::static_pointer_cast<ui::View>(switchView)
                                                                 : std::static_pointer_cast<ui::View>(arrowButton);
    // The row is a chain from the leading edge: 8 to the square, 24 for the square, then 25 to the
    // title, which therefore starts at 8 + 24 + 25 = 57. The accessory follows 20 after the title
    // and ends 8 before the container's trailing edge. The title's 8 above and below leave it 34
    // high in a card of the minimum height, 50.
    auto constraints = layout::join({
        layout::edgesTo(*containerView, *this),
        layout::atLeast(heightAnchor(), 50),
        layout::sizeOf(*squaredImageContainerView, 24, 24),
        layout::edgesTo(*squaredImageContainerView, *containerView, {0, 8, 0, 0}, layout::edges::leading),
        layout::edgesTo(*squaredImageContainerView, *this, {}, layout::edges::centerY),
        layout::sizeOf(*imageView, 15, 15),
        layout::centersOn(*imageView, *squaredImageContainerView),
        layout::after(*titleLabel, *squaredImageContainerView, 25),
        layout::edgesTo(*titleLabel, *containerView, {8, 0, 8, 0}, layout::edges::top | layout::edges::bottom),
        layout::after(*accessory, *titleLabel, 20),
        layout::edgesTo(*accessory, *containerView, {0, 0, 0, 8}, layout::edges::trailing),
        layout::edgesTo(*accessory, *titleLabel, {}, layout::edges::centerY),
    });
    if (accessory == arrowButton) constraints.push_back(layout::widthOf(*arrowButton, 10));
    // Required hugging stops the accessory from stretching, so spare width in the chain goes to
    // the title.
    accessory->setContentHuggingPriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // The switch keeps its own width; the arrow is narrower than its picture and shrinks it to fit.
    if (accessory == switchView)
        accessory->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    layout::activate({constraints});
}

// Does nothing for mute and report cards, so a caller may pass the state to every card. A blocked
// user gets the unlock text, since the title names the action and not the state.
void ChatChannelDetailInfoCardView::updateTitle(bool isUserBlocked) {
    if (type != ChatChannelDetailInfoCardType::block) return;
    titleLabel->setText(localizedString(isUserBlocked ? "chat_channel_detail.info_card_view.unlock_user_action.title"
                                                      : "chat_channel_detail.info_card_view.lock_user_action.title"));
}

} // namespace drovo
