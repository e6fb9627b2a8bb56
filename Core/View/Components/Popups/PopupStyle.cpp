/*
 * Supplies the two shared popup looks as function-local statics. Each is built on the first call
 * and handed out by reference from then on, so its colour is looked up just once and callers
 * wanting a variation must change a copy.
 */
#include "Core/View/Components/Popups/PopupStyle.hpp"

#include "Core/Helper/AssetColor.hpp"

namespace drovo {

const PopupStyle& PopupStyle::standard() {
    // The values follow the field order of PopupStyle; title and description share one type, so
    // swapping them would still compile.
    static const PopupStyle style{assetColor("surface"),       TextStyle::titleMedium(),      TextStyle::titleMedium(),
                                  ButtonStyle::popupPrimary(), ButtonStyle::popupSecondary(), CornerRadiusStyle::custom(10)};
    return style;
}

const PopupStyle& PopupStyle::destructive() {
    static const PopupStyle style{assetColor("surface"),     TextStyle::titleMedium(),      TextStyle::titleMedium(),
                                  ButtonStyle::popupError(), ButtonStyle::popupSecondary(), CornerRadiusStyle::custom(10)};
    return style;
}

} // namespace drovo
