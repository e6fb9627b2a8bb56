/*
 * Fills the kit's lookup tables for colours, images, fonts and layouts, so that views can ask for
 * them by name. One public function runs four private steps, each a plain list: a resource is
 * added by adding a line to its list. The names are the link between these lists and the views
 * that use them, so renaming an entry here means renaming it wherever it is looked up.
 */
#include "Core/ViewControllers/UIKitResources.hpp"

#include <utility>

#include "Core/View/Components/Buttons/FloatingButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Feedback/NoDataView.hpp"
#include "Core/View/Components/Feedback/SearchPlaceholderView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Forms/FormCheckBox.hpp"
#include "Core/View/Components/Forms/FormDropDown.hpp"
#include "Core/View/Components/Forms/FormIconTextField.hpp"
#include "Core/View/Components/Forms/FormRoundCheckBox.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/View/Components/Forms/TermsView.hpp"
#include "Core/View/Components/Game/GenericBlueMatchHeaderView.hpp"
#include "Core/View/Components/Game/HorizontalPlayerRolesView.hpp"
#include "Core/View/Components/Game/PlayerRolesView.hpp"
#include "Core/View/Components/Game/RatingView.hpp"
#include "Core/View/Components/Game/SingleRoleView.hpp"
#include "Core/View/Components/Game/TimerView.hpp"
#include "Core/View/Components/Lists/ReusableSeparatorView.hpp"
#include "Core/View/Components/Lists/SelectorReusableView.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Core/View/Components/Shapes/PercentualView.hpp"
#include "Core/ViewControllers/Base/DividerCell.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/Popups/DropDownController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/Popups/GenericPopupController.hpp"
#include "Core/ViewControllers/Popups/PopupChooseController.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCell.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureController.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteController.hpp"
#include "Core/ViewControllers/Popups/WarningController.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {
// Splits 0xRRGGBB into channels from 0 to 1, with full opacity. 0x1169F7 gives 0x11 = 17, 0x69 =
// 105 and 0xF7 = 247, each divided by 255. Bits above the lowest 24 are masked away, so an alpha
// byte in the input would have no effect.
ui::RGBA kitPaletteColor(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
}

// Some names share their values: "azul" repeats "primary", and "onBackground" repeats "onSurface".
// They are separate entries, so a change to one must be made to the other if they are to stay
// alike. The "on" colours are meant for content over their partner, so a pair should be changed
// together to keep text readable.
void registerKitColors() {
    // name, light, dark. The error red is the one the features' own palettes
    // take, dark enough to read on its container colour ("errorContainer").
    const std::pair<const char*, std::pair<unsigned, unsigned>> colors[] = {
        {"primary", {0x1169F7, 0x5C9BFF}},       {"onPrimary", {0xFFFFFF, 0x00285F}},
        {"surface", {0xFFFFFF, 0x1B1E24}},       {"surface2", {0xF1F4F9, 0x262A31}},
        {"onSurface", {0x1B1E24, 0xE6E8EC}},     {"onSurfaceVariant", {0x5A6478, 0xB5BDCC}},
        {"onBackground", {0x1B1E24, 0xE6E8EC}},  {"error", {0xBA1A1A, 0xFFB4AB}},
        {"azul", {0x1169F7, 0x5C9BFF}},          {"iceBlueTwo", {0xE4EBF5, 0x2E3440}},
        {"greenAppleTwo", {0x4CB944, 0x7ED67A}},
    };
    // The first value of each pair is the light variant and the second the dark one; swapping them
    // still compiles, as both are plain numbers.
    for (const auto& [name, variants] : colors)
        ui::Color::registerNamed(name, kitPaletteColor(variants.first), kitPaletteColor(variants.second));
}

// Each entry gives a name and a size, width first, so the two sort arrows are 8 wide and 12 high
// while "chevron_down" is 12 wide and 8 high. The names follow no single style: capitals, dots,
// hyphens and underscores are part of the key and must be kept exactly. Unlike the colours, an
// image has no dark variant here, which is why "selected_icon_light" and "selected_icon_dark" are
// two entries.
void registerKitImages() {
    const std::pair<const char*, ui::Size> images[] = {
        {"password_icon", {23, 19}},
        {"password_visible_icon", {23, 19}},
        {"textfield.error_info.icon", {23, 19}},
        {"Form.Success.Icon", {20, 20}},
        {"Form.Error.Icon", {20, 20}},
        {"Chiudi", {24, 24}},
        {"sort_arrow_ascending", {8, 12}},
        {"sort_arrow_descending", {8, 12}},
        {"chevron_down", {12, 8}},
        {"set_lineup_field_injured_icon", {14, 14}},
        {"set_lineup_banned_icon", {10, 14}},
        {"markets_toast_success_icon", {24, 24}},
        {"markets_toast_error_icon", {24, 24}},
        {"Ok", {24, 24}},
        {"Info", {24, 24}},
        {"FrecciaBack", {12, 20}},
        {"black_back_arrow", {12, 20}},
        {"bell_icon", {24, 24}},
        {"selected_icon_light", {20, 20}},
        {"selected_icon_dark", {20, 20}},
        {"floating_button_import_icon", {24, 24}},
        {"popup_dropdown_reorder_icon", {28, 28}},
        {"lineup-set", {40, 40}},
        {"roster-incomplete", {40, 40}},
    };
    // One scale of 3 serves the whole list; an image needing another would have to be registered
    // apart.
    for (const auto& [name, size] : images) ui::Image::registerNamed(name, size, 3);
}

// Each layout lives with the class it builds.
void registerKitLayouts() {
    // A class with its own registerLayout needs a line here unless it registers itself, as
    // TrackingReminderController does in its constructor. The list mixes views, cells and whole
    // controllers, since each of them is built from a named layout.
    SelectorReusableView::registerLayout();
    FormTextField::registerLayout();
    FormIconTextField::registerLayout();
    FormDropDown::registerLayout();
    SingleRoleView::registerLayout();
    HorizontalPlayerRolesView::registerLayout();
    GenericBlueMatchHeaderView::registerLayout();
    DividerCell::registerLayout();
    RatingView::registerLayout();
    PercentualView::registerLayout();
    EmptyTableView::registerLayout();
    NoDataView::registerLayout();
    ReusableSeparatorView::registerLayout();
    TimerView::registerLayout();
    ToastView::registerLayout();
    ActivityIndicatorView::registerLayout();
    BottomSheetController::registerLayout();
    GenericConfirmPopupController::registerLayout();
    GenericPopupController::registerLayout();
    PopupChooseController::registerLayout();
    WarningController::registerLayout();
    PopupNewFeatureController::registerLayout();
    PopupNewFeatureCell::registerLayout();
    FormCheckBox::registerLayout();
    FormRoundCheckBox::registerLayout();
    FloatingButton::registerLayout();
    PopupDropdownController::registerLayout();
    DropDownController::registerLayout();
    SearchPlaceholderView::registerLayout();
    TermsView::registerLayout();
    PlayerRolesView::registerLayout();
    RosterCompleteController::registerLayout();
}

// Ties each face's name to a weight. A face used elsewhere in the kit has to be listed here with
// the weight it is drawn in, as the name alone does not set it.
void registerKitFonts() {
    ui::Font::registerFont("Lato-Black", ui::FontWeight::black);
    ui::Font::registerFont("Lato-Bold", ui::FontWeight::bold);
    ui::Font::registerFont("Lato-SemiBold", ui::FontWeight::semibold);
    ui::Font::registerFont("Lato-Medium", ui::FontWeight::medium);
}
} // namespace

// Layouts come last, so the colours, images and fonts they may look up by name are already
// registered. Call it before the first kit view is built.
void registerUIKitResources() {
    registerKitColors();
    registerKitImages();
    registerKitFonts();
    registerKitLayouts();
}

} // namespace drovo
