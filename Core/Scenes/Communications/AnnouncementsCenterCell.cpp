/*
 * Lays out an inbox row with fixed frames and fills it from a message. Reading state shows twice,
 * in the background colour and in the marker, and configure sets both on each call.
 */
#include "Core/Scenes/Communications/AnnouncementsCenterCell.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// The frames depend on each other: the texts start at 68, which is the image's 16 + 40 plus a gap
// of 12, and end at 358, 8 before the marker at 366. The date starts 2 below the message, so a
// taller message frame would cover it.
AnnouncementsCenterCell::AnnouncementsCenterCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto image = std::make_shared<ui::ImageView>(ui::Rect{16, 16, 40, 40});
    image->accessibilityIdentifier = "AnnouncementsCenterCell.image";
    auto message = std::make_shared<ui::Label>(ui::Rect{68, 10, 290, 40});
    message->accessibilityIdentifier = "AnnouncementsCenterCell.message";
    message->numberOfLines = 0;
    auto date = std::make_shared<ui::Label>(ui::Rect{68, 52, 290, 16});
    date->accessibilityIdentifier = "AnnouncementsCenterCell.date";
    auto marker = std::make_shared<ui::View>(ui::Rect{366, 32, 8, 8});
    marker->accessibilityIdentifier = "AnnouncementsCenterCell.unread";
    marker->setBackgroundColor(ui::Color(36 / 255.0, 119 / 255.0, 174 / 255.0));
    contentView()->addSubview(image);
    contentView()->addSubview(message);
    contentView()->addSubview(date);
    contentView()->addSubview(marker);
    announcementImage = image;
    announcementLabel = message;
    dateLabel = date;
    isReadView = marker;
}

AnnouncementsCenterCell::~AnnouncementsCenterCell() = default;

void AnnouncementsCenterCell::configure(const Announcement& announcement) {
    contentView()->setBackgroundColor(announcement.isRead ? ui::Color::white()
                                                          : ui::Color(242 / 255.0, 248 / 255.0, 255 / 255.0));
    // Set for read and unread alike, since a reused cell may still carry the previous message's
    // state.
    if (auto marker = isReadView.lock()) marker->setHidden(announcement.isRead);
    if (auto label = announcementLabel.lock()) label->setText(announcement.parsedMessage);
    // A date that cannot be converted gives an empty text, so no earlier row's date stays visible.
    if (auto label = dateLabel.lock())
        label->setText(convertDate(announcement.date, "yyyy-MM-dd'T'HH:mm:ss.SSSS", "dd/MM/yyyy HH:mm:ss",
                                   fnd::TimeZone::current(), fnd::TimeZone::utc())
                           .value_or(""));
    if (auto image = announcementImage.lock()) image->image = ui::Image::named(announcement.iconName());
}

} // namespace drovo
