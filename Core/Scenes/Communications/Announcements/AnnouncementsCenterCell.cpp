/*
 * Builds one inbox row in code and fills it from an announcement. The constructor gives the
 * subviews to the content view, ties them together with constraints and keeps weak references to
 * them. configure() can then run again and again on the same cell: it sets the background, marker,
 * texts and icon on each call, so a reused cell shows nothing of its former row.
 */
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterCell.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

AnnouncementsCenterCell::AnnouncementsCenterCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto image = std::make_shared<ui::ImageView>();
    image->accessibilityIdentifier = "AnnouncementsCenterCell.image";
    auto message = std::make_shared<ui::Label>();
    message->accessibilityIdentifier = "AnnouncementsCenterCell.message";
    // Zero lifts the line limit, so a long message wraps and makes the row taller instead of being
    // cut.
    message->numberOfLines = 0;
    message->font = latoFont(LatoFace::medium, 15);
    message->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
    auto date = std::make_shared<ui::Label>();
    date->accessibilityIdentifier = "AnnouncementsCenterCell.date";
    date->font = latoFont(LatoFace::medium, 12);
    date->textColor = ui::Color(95 / 255.0, 103 / 255.0, 120 / 255.0);
    // A row the icon makes taller than the texts gives the rest to the message.
    date->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::vertical);
    auto marker = std::make_shared<ui::View>();
    marker->accessibilityIdentifier = "AnnouncementsCenterCell.unread";
    marker->setBackgroundColor(ui::Color(36 / 255.0, 119 / 255.0, 174 / 255.0));
    // A round dot.
    marker->layer().cornerRadius = 4;
    // The icon asks for at least 16 + 40 + 16 = 72 points of height, the texts for 10 + message +
    // 2 + date + 10; the larger need sets the row's height.
    auto content = contentView();
    content->addSubview(image);
    content->addSubview(message);
    content->addSubview(date);
    content->addSubview(marker);
    // The icon, the message as tall as its text over the date, the unread
    // marker at the trailing edge: the row sizes itself.
    layout::activate({
        layout::edgesTo(*image, *content, {16, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*image, 40, 40),
        layout::atLeast(content->bottomAnchor(), image->bottomAnchor(), 16),
        layout::edgesTo(*message, *content, {10, 0, 0, 0}, layout::edges::top),
        layout::after(*message, *image, 12),
        layout::before(*message, *marker, 8),
        layout::below(*date, *message, 2),
        layout::edgesTo(*date, *message, {}, layout::edges::sides),
        layout::edgesTo(*date, *content, {0, 0, 10, 0}, layout::edges::bottom),
        layout::edgesTo(*marker, *content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*marker, 8, 8),
    });
    // The content view keeps the subviews alive once these locals go, so the members can be weak
    // and configure() has to lock them.
    announcementImage = image;
    announcementLabel = message;
    dateLabel = date;
    isReadView = marker;
}

AnnouncementsCenterCell::~AnnouncementsCenterCell() = default;

void AnnouncementsCenterCell::configure(const Announcement& announcement) {
    contentView()->setBackgroundColor(announcement.isRead ? ui::Color::white()
                                                          : ui::Color(242 / 255.0, 248 / 255.0, 255 / 255.0));
    // Set in both directions, since a cell last used for a read row has its marker hidden.
    if (auto marker = isReadView.lock()) marker->setHidden(announcement.isRead);
    if (auto label = announcementLabel.lock()) label->setText(announcement.parsedMessage);
    // When the date cannot be converted, the fallback still replaces the text, so that the date of
    // an earlier row does not stay.
    if (auto label = dateLabel.lock())
        label->setText(convertDate(announcement.date, "yyyy-MM-dd'T'HH:mm:ss.SSSS", "dd/MM/yyyy HH:mm:ss",
                                   fnd::TimeZone::current(), fnd::TimeZone::utc())
                           .value_or(""));
    if (auto image = announcementImage.lock()) image->image = ui::Image::named(announcement.iconName());
}

} // namespace drovo
