/*
 * Builds a bell button in code and keeps its badge and spoken text in step with one stored count.
 * Both constructors go through setUp, which leaves the badge hidden to match the starting count of
 * 0. Later changes go through showUnreadCount, and spokenLabel reads the stored count, not the
 * badge.
 */
#include "Core/View/Components/Game/BellView.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Labels/RoundedLabel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

BellView::BellView() : BellView(ui::Rect{0, 0, 40, 40}) {}

BellView::BellView(ui::Rect frame) : ui::View(frame) { setUp(); }

void BellView::setUp() {
    isAccessibilityElement = true;
    accessibilityTraits = ui::accessibilityTraitButton;
    bellImageView = std::make_shared<ui::ImageView>();
    // Template rendering lets the white tint colour the glyph; otherwise the image would keep its
    // own colours.
    if (auto bell = ui::Image::named("bell_icon"))
        bellImageView->image = bell->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    bellImageView->setTintColor(ui::Color::white());
    bellImageView->contentMode = ui::ContentMode::left;
    layout::fill(bellImageView, *this);

    bellNotificationLabel = std::make_shared<RoundedLabel>(ui::Rect{14, 0, 16, 16});
    bellNotificationLabel->accessibilityIdentifier = "BellView.badge";
    addSubview(bellNotificationLabel);
    translatesAutoresizingMaskIntoConstraints = false;
    // With the resizing mask off, these constraints make the bell 30 by 30 under auto layout,
    // whatever frame it was made with.
    addConstraint(layout::widthOf(*this, 30));
    addConstraint(layout::heightOf(*this, 30));
    bellNotificationLabel->setBackgroundColor(ui::Color(235 / 255.0, 0, 0));
    bellNotificationLabel->font = latoFont(LatoFace::bold, 11);
    bellNotificationLabel->textAlignment = ui::TextAlignment::center;
    bellNotificationLabel->textColor = ui::Color::white();
    bellNotificationLabel->setHidden(true);
    accessibilityLabel = spokenLabel();
}

void BellView::showUnreadCount(int count) {
    // Stored first because spokenLabel reads it below: 3 shows "3" and speaks "Hai 3 nuovi
    // avvisi", while 0 hides the badge and speaks the title alone.
    notificationCount_ = count;
    bellNotificationLabel->setHidden(count < 1);
    bellNotificationLabel->setText(std::to_string(count));
    accessibilityLabel = spokenLabel();
}

std::string BellView::spokenLabel() const {
    std::string label = localizedString("announcements_center");
    if (notificationCount_ != 0) label += " Hai " + std::to_string(notificationCount_) + " nuovi avvisi";
    return label;
}

} // namespace drovo
