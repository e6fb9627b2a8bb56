/*
 * Sets the white tint and the shadow once the base class has finished loading.
 */
#include "Core/Shell/DefaultTabBar.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"

namespace drovo {

void DefaultTabBar::awakeFromNib() {
    ui::TabBar::awakeFromNib();
    barTintColor = ui::Color::white();
    applyShadow(*this, ui::Color::black(), 30, 0.16, ui::Size{0, 5});
}

} // namespace drovo
