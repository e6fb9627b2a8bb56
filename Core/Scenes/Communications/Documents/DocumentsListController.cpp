#include "Core/Scenes/Communications/Documents/DocumentsListController.hpp"

#include "Core/Scenes/Communications/Board/CommunicationsBoardControllerBody.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Documents/DocumentDetailsController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentNewController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "Core/Scenes/Communications/Documents/DocumentServices.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// ---- cell

DocumentCell::DocumentCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto icon = std::make_shared<ui::ImageView>();
    icon->accessibilityIdentifier = "DocumentCell.icon";
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "DocumentCell.title";
    title->numberOfLines = 0;
    auto date = std::make_shared<ui::Label>();
    date->accessibilityIdentifier = "DocumentCell.date";
    auto menu = std::make_shared<ui::Button>();
    menu->accessibilityIdentifier = "DocumentCell.menu";
    menu->setImage(communicationsRowMenuImage());
    menu->addAction(ui::touchUpInside, [this](ui::Control&) { menuButtonPressed(); });
    auto content = contentView();
    content->addSubview(icon);
    content->addSubview(title);
    content->addSubview(date);
    content->addSubview(menu);
    // The format's icon, the title as tall as its text over the day, the menu
    // button at the trailing edge: the row sizes itself, at least 12 above and
    // below the icon. (No constraint starts from the content view itself: that
    // would take its frame from the cell and size it by what it holds.)
    layout::activate({
        layout::edgesTo(*icon, *content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atLeast(icon->topAnchor(), content->topAnchor(), 12),
        layout::atMost(icon->bottomAnchor(), content->bottomAnchor(), -12),
        layout::sizeOf(*icon, 36, 36),
        layout::edgesTo(*title, *content, {10, 0, 0, 0}, layout::edges::top),
        layout::after(*title, *icon, 8),
        layout::before(*title, *menu, 8),
        layout::below(*date, *title, 2),
        layout::edgesTo(*date, *title, {}, layout::edges::sides),
        layout::edgesTo(*date, *content, {0, 0, 10, 0}, layout::edges::bottom),
        layout::edgesTo(*menu, *content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*menu, 44, 40),
    });
    formatImageView = icon;
    titleLabel = title;
    dateLabel = date;
    menuButton = menu;
}

void DocumentCell::configure(const Document& document) {
    if (auto label = titleLabel.lock()) label->setText(document.title);
    if (auto label = dateLabel.lock()) label->setText(communicationDayText(document.date));
    if (auto icon = formatImageView.lock()) icon->image = ui::Image::named(documentFormatIconName(document.format));
}

void DocumentCell::menuButtonPressed() {
    if (delegate) delegate->documentCellDidTapMenu(*this);
}

// ---- screen

std::vector<Document> Docs::*DocumentsListControllerKind::pageItems() { return &Docs::docs; }

DocumentDeleteService DocumentsListControllerKind::deleteService(const Document& document) {
    return DocumentDeleteService(document);
}

std::shared_ptr<ui::ViewController> DocumentsListControllerKind::newScreen(std::shared_ptr<DocumentNewControllerDelegate> list) {
    return std::make_shared<DocumentNewController>(std::move(list));
}

std::shared_ptr<ui::ViewController> DocumentsListControllerKind::detailsScreen(const Document& document) {
    return std::make_shared<DocumentDetailsController>(document);
}

template class CommunicationsBoardController<DocumentsListControllerKind>;

} // namespace drovo
