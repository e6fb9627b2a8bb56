#pragma once
// A button's whole look: corner shape, title style and the look of each
// control state it lists. The constants are built once, on first use (after
// the named colours are registered), and shared; `standard` has no states and
// stands for "no style given".
#include <map>

#include "Core/View/Components/Buttons/ButtonStateStyle.hpp"
#include "Core/View/Components/Buttons/ControlState.hpp"
#include "Core/View/Components/Style/CornerRadiusStyle.hpp"
#include "Core/View/Components/Style/TextStyle.hpp"

namespace drovo {

struct CORE_EXPORT ButtonStyle {
    CornerRadiusStyle cornerRadiusStyle = CornerRadiusStyle::none();
    TextStyle textStyle = TextStyle::standard();
    std::map<ControlState, ButtonStateStyle> stateStyles;
    bool operator==(const ButtonStyle&) const = default;

    static const ButtonStyle& standard();
    static const ButtonStyle& primaryLarge();
    static const ButtonStyle& primaryLargeWithShadow();
    static const ButtonStyle& surfaceLarge();
    static const ButtonStyle& surfaceTwoLarge();
    static const ButtonStyle& popupSecondary();
    static const ButtonStyle& popupPrimary();
    static const ButtonStyle& popupError();
};

} // namespace drovo
