/*
 * Builds a settings row inside a given content view: two stacked texts on the left, an accessory
 * of fixed size on the right. The texts set the row's height unless the accessory needs more.
 */
#include "Core/Scenes/Settings/SettingsRowLayout.hpp"

#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The pointers must not be null. where is passed on so that the layout helpers get the caller's
// position instead of this function's.
void layOutSettingsRow(ui::View& content, const std::shared_ptr<ui::Label>& title, const std::shared_ptr<ui::Label>& detail,
                       const std::shared_ptr<ui::View>& accessory, double accessoryWidth, double accessoryHeight,
                       std::source_location where) {
    const ui::Color ink(25 / 255.0, 28 / 255.0, 36 / 255.0);
    title->font = latoFont(LatoFace::semiBold, 16);
    title->textColor = ink;
    title->numberOfLines = 0;
    detail->font = latoFont(LatoFace::medium, 13);
    detail->textColor = ui::Color(102 / 255.0, 112 / 255.0, 133 / 255.0);
    detail->numberOfLines = 0;
    // A row the accessory makes taller than the texts gives the rest to the title.
    detail->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::vertical);
    auto texts = layout::column(2, {title, detail});
    texts->translatesAutoresizingMaskIntoConstraints = false;
    accessory->translatesAutoresizingMaskIntoConstraints = false;
    // Both views must be in content before the constraints between them are activated. For a 320
    // wide row and a 51 by 31 accessory, the texts get 320 - 16 - 12 - 51 - 16 = 225, and the row
    // is at least 31 + 16 = 47 high.
    content.addSubview(texts);
    content.addSubview(accessory);
    layout::activate({
        layout::edgesTo(*texts, content, {10, 16, 0, 0}, layout::edges::top | layout::edges::leading, where),
        layout::edgesTo(content, *texts, {0, 0, -10, 0}, layout::edges::bottom, where),
        layout::after(*accessory, *texts, 12, where),
        layout::edgesTo(content, *accessory, {0, 0, 0, -16}, layout::edges::trailing, where),
        layout::edgesTo(*accessory, content, {}, layout::edges::centerY, where),
        layout::sizeOf(*accessory, accessoryWidth, accessoryHeight, where),
        layout::atLeast(content.heightAnchor(), accessory->heightAnchor(), 16, where),
    });
}

} // namespace drovo
