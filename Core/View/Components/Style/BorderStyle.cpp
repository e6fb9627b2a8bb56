/*
 * Creates the borderless style on first use and shares that instance.
 */
#include "Core/View/Components/Style/BorderStyle.hpp"

namespace drovo {

const BorderStyle& BorderStyle::none() {
    static const BorderStyle style{0, ui::Color::clear()};
    return style;
}

} // namespace drovo
