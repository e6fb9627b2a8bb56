/*
 * Plain data for a one-button popup, which PopupViewModel copies into its left button, leaving the
 * right one absent.
 */
#pragma once
// A popup with one button.
#include <functional>
#include <string>

#include "Core/View/Components/Popups/PopupStyle.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

// An aggregate without constructors: positional initialisers depend on the field order.
struct PopupSingleActionConfiguration {
    PopupStyle style;
    ui::AttributedString title;
    ui::AttributedString description;
    std::string buttonTitle;
    std::function<void()> completionBlock;
};

} // namespace drovo
