#include "Core/Scenes/Settings/SettingsRowLayout.hpp"

#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

void layOutSettingsRow(ui::View& content, const std::shared_ptr<ui::Label>& title, const std::shared_ptr<ui::Label>& detail,
                       const std::shared_ptr<ui::View>& accessory, double accessoryWidth, double accessoryHeight) {
    const ui::Color ink(25 / 255.0, 28 / 255.0, 36 / 255.0);
    title->font = latoFont(LatoFace::semiBold, 16);
    title->textColor = ink;
    title->numberOfLines = 0;
    detail->font = latoFont(LatoFace::medium, 13);
    detail->textColor = ui::Color(102 / 255.0, 112 / 255.0, 133 / 255.0);
    detail->numberOfLines = 0;
    auto texts = std::make_shared<ui::StackView>(std::vector<std::shared_ptr<ui::View>>{title, detail});
    texts->axis = ui::StackView::Axis::vertical;
    texts->spacing = 2;
    texts->translatesAutoresizingMaskIntoConstraints = false;
    accessory->translatesAutoresizingMaskIntoConstraints = false;
    content.addSubview(texts);
    content.addSubview(accessory);
    layout::activate({
        layout::edgesTo(*texts, content, {10, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        content.bottomAnchor().constraintEqualTo(texts->bottomAnchor(), 10),
        accessory->leadingAnchor().constraintEqualTo(texts->trailingAnchor(), 12),
        content.trailingAnchor().constraintEqualTo(accessory->trailingAnchor(), 16),
        accessory->centerYAnchor().constraintEqualTo(content.centerYAnchor()),
        layout::sizeOf(*accessory, accessoryWidth, accessoryHeight),
        content.heightAnchor().constraint(accessory->heightAnchor(), 16, ui::LayoutRelation::greaterThanOrEqual),
    });
}

} // namespace drovo
