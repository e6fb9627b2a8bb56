/*
 * Shows one communication as a table row: a coloured author badge, title, day and menu button. The
 * constructor builds the views at fixed frames, configure fills them from a record each time the
 * row is used, and a tap on the button is passed to the delegate.
 */
#include "Core/Scenes/Communications/CommunicationCell.hpp"

#include "Core/Scenes/Communications/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

CommunicationCell::CommunicationCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto container = std::make_shared<ui::View>(ui::Rect{16, 8, 80, 22});
    container->accessibilityIdentifier = "CommunicationCell.authorContainer";
    auto author = std::make_shared<ui::Label>(ui::Rect{0, 0, 80, 22});
    author->accessibilityIdentifier = "CommunicationCell.author";
    container->addSubview(author);
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 34, 300, 20});
    title->accessibilityIdentifier = "CommunicationCell.title";
    auto date = std::make_shared<ui::Label>(ui::Rect{16, 56, 300, 16});
    date->accessibilityIdentifier = "CommunicationCell.date";
    auto menu = std::make_shared<ui::Button>(ui::Rect{330, 20, 44, 40});
    menu->accessibilityIdentifier = "CommunicationCell.menu";
    // Capturing the plain pointer keeps the button, which sits in the cell's own content view,
    // from owning the cell.
    menu->addAction(ui::touchUpInside, [this](ui::Control&) { menuButtonPressed(); });
    contentView()->addSubview(container);
    contentView()->addSubview(title);
    contentView()->addSubview(date);
    contentView()->addSubview(menu);
    // The content view holds the views from here on; these members are locked before each use.
    authorContainer = container;
    authorLabel = author;
    titleLabel = title;
    dateLabel = date;
    menuButton = menu;
}

CommunicationCell::~CommunicationCell() = default;

// Cells are reused, so every field is written each time: a record without a title sets "" rather
// than leaving the previous row's title.
void CommunicationCell::configure(const Communication& communication) {
    if (auto label = titleLabel.lock()) label->setText(communication.title.value_or(""));
    if (auto label = dateLabel.lock()) label->setText(communicationDayText(communication.date));
    const ui::Color color = communicationAuthorColor(communication.authorType);
    if (auto label = authorLabel.lock()) {
        label->setText(communicationAuthorName(communication.authorType));
        label->setBackgroundColor(color);
    }
    if (auto container = authorContainer.lock()) container->setBackgroundColor(color);
}

void CommunicationCell::menuButtonPressed() {
    // Without a delegate the tap does nothing. The cell passes itself, not the record, so the
    // receiver has to work out which record it shows.
    if (delegate) delegate->communicationCellDidTapMenu(*this);
}

} // namespace drovo
