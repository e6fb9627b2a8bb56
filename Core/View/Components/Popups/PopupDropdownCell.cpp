/*
 * Builds the drop-down's row in code and refits the title and the check mark to the row's width at
 * each layout. The content view holds both subviews and the cell keeps weak pointers to them, so
 * each use locks the pointer first.
 */
#include "Core/View/Components/Popups/PopupDropdownCell.hpp"

#include <algorithm>

#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// The scene's prototype cell.
PopupDropdownCell::PopupDropdownCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, reuseIdentifier) {
    setFrame({0, 0, 320, 44});
    contentView()->setFrame(bounds());
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 12, 252, 20});
    title->accessibilityIdentifier = "PopupDropdownCell.title";
    title->font = latoFont(LatoFace::bold, 14);
    title->textColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
    auto check = std::make_shared<ui::ImageView>(ui::Rect{280, 12, 20, 20});
    check->accessibilityIdentifier = "PopupDropdownCell.check";
    check->image = ui::Image::named("selected_icon_dark");
    check->setHidden(true);
    contentView()->addSubview(title);
    contentView()->addSubview(check);
    titleLabel = title;
    isSelectedImage = check;
}

// The row follows the list's width: the text widens, the check stays at the end.
void PopupDropdownCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    // At a width of 358 the check starts at 318 and ends 20 before the edge. The title gets 358 -
    // 16 - 52 = 290 and ends at 306, 12 before the check.
    if (auto check = isSelectedImage.lock()) check->setFrame({std::max(0.0, width - 40), 12, 20, 20});
    if (auto title = titleLabel.lock()) title->setFrame({16, 12, std::max(0.0, width - 16 - 52), 20});
}

void PopupDropdownCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto check = isSelectedImage.lock()) check->setHidden(true);
}

} // namespace drovo
