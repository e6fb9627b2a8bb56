/*
 * Builds and fills a notice board row: a coloured author badge above the title and the day, with a
 * menu button at the side. The constructor makes the views and their constraints once, and
 * configure then changes only texts and colours. The content view owns the views while the fields
 * hold them weakly, and a tap on the button goes through menuButtonPressed to the delegate.
 */
#include "Core/Scenes/Communications/Notices/CommunicationCell.hpp"

#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

CommunicationCell::CommunicationCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "CommunicationCell.authorContainer";
    auto author = std::make_shared<ui::Label>();
    author->accessibilityIdentifier = "CommunicationCell.author";
    author->textAlignment = ui::TextAlignment::center;
    // The padding makes the label smaller than the badge: at the minimum badge size of 80 by 22 it
    // is 80 - 12 = 68 wide and 22 - 4 = 18 high.
    layout::fill(author, *container, {2, 6, 2, 6});
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "CommunicationCell.title";
    title->numberOfLines = 0;
    auto date = std::make_shared<ui::Label>();
    date->accessibilityIdentifier = "CommunicationCell.date";
    auto menu = std::make_shared<ui::Button>();
    menu->accessibilityIdentifier = "CommunicationCell.menu";
    menu->setImage(communicationsRowMenuImage());
    menu->addAction(ui::touchUpInside, [this](ui::Control&) { menuButtonPressed(); });
    // The chain from top to bottom gives the row its height: with a badge of 22, a title of 20 and
    // a day of 16 it is 8 + 22 + 4 + 20 + 2 + 16 + 8 = 80.
    auto content = contentView();
    content->addSubview(container);
    content->addSubview(title);
    content->addSubview(date);
    content->addSubview(menu);
    // The author's badge, the title as tall as its text and the day, one under
    // the other, the menu button at the trailing edge: the row sizes itself.
    layout::activate({
        layout::edgesTo(*container, *content, {8, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::atLeast(container->widthAnchor(), 80),
        layout::atLeast(container->heightAnchor(), 22),
        layout::below(*title, *container, 4),
        layout::edgesTo(*title, *content, {0, 16, 0, 0}, layout::edges::leading),
        layout::before(*title, *menu, 8),
        layout::below(*date, *title, 2),
        layout::edgesTo(*date, *content, {0, 16, 8, 0}, layout::edges::leading | layout::edges::bottom),
        layout::before(*date, *menu, 8),
        layout::edgesTo(*menu, *content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*menu, 44, 40),
    });
    authorContainer = container;
    authorLabel = author;
    titleLabel = title;
    dateLabel = date;
    menuButton = menu;
}

CommunicationCell::~CommunicationCell() = default;

// Missing titles become empty text, so a cell used again does not keep the previous one.
void CommunicationCell::configure(const Communication& communication) {
    if (auto label = titleLabel.lock()) label->setText(communication.title.value_or(""));
    if (auto label = dateLabel.lock()) label->setText(communicationDayText(communication.date));
    const ui::Color color = communicationAuthorColor(communication.authorType);
    if (auto label = authorLabel.lock()) {
        label->setText(communicationAuthorName(communication.authorType));
        label->setBackgroundColor(color);
    }
    // The container takes the label's colour too; otherwise the padding round the label would show
    // as a frame.
    if (auto container = authorContainer.lock()) container->setBackgroundColor(color);
}

// Does nothing until a list has set the delegate.
void CommunicationCell::menuButtonPressed() {
    if (delegate) delegate->communicationCellDidTapMenu(*this);
}

} // namespace drovo
