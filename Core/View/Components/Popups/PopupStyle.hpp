#pragma once
// The look of a styleable popup: the box's colour, the text styles of title
// and description, the primary and secondary button styles and the box's
// corners. Two ready styles, made on first use (after the named colours are
// registered): standard and destructive, which differ only in the primary button.
#include "Core/View/Components/Buttons/ButtonStyle.hpp"
#include "Core/View/Components/Style/CornerRadiusStyle.hpp"
#include "Core/View/Components/Style/TextStyle.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT PopupStyle {
    ui::Color backgroundColor;
    TextStyle titleStyle;
    TextStyle descriptionStyle;
    ButtonStyle primaryButtonStyle;
    ButtonStyle secondaryButtonStyle;
    CornerRadiusStyle cornerRadiusStyle = CornerRadiusStyle::none();
    bool operator==(const PopupStyle&) const = default;

    // "surface", title medium for both texts, popup primary and secondary buttons, corners of 10.
    static const PopupStyle& standard();
    // As standard, with the error button as the primary one.
    static const PopupStyle& destructive();
};

} // namespace drovo
