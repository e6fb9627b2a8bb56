/*
 * Builds and fills one row of the place search. The constructor lays out pin and label once;
 * configure then writes a model into them whenever the row is shown for another place.
 */
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCell.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCellViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// Being disabled, this model makes configure turn off both the highlight and the taps of its row.
LocationAutocompleteCellViewModel LocationAutocompleteCellViewModel::noResults() {
    return {false, localizedString("leagues_showcase_filter.places_no_results"), "poi_disabled_icon"};
}

LocationAutocompleteCell::LocationAutocompleteCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : BaseXIBTableCell(style, std::move(reuseIdentifier)) {
    // In a row 52 high the pin is centred: 14 above, 24 of image, 14 below. The label starts at
    // 52, 12 past the pin's end at 40.
    auto image = std::make_shared<ui::ImageView>(ui::Rect{16, 14, 24, 24});
    image->accessibilityIdentifier = "LocationAutocompleteCell.poi";
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = "LocationAutocompleteCell.location";
    label->numberOfLines = 2;
    auto content = contentView();
    content->addSubview(image);
    content->addSubview(label);
    // The place's name beside the pin, up to the row's trailing margin, on
    // two lines where it needs them: the row gives them their height.
    layout::activate({
        layout::edgesTo(*label, *content, {0, 52, 0, 16}, layout::edges::sides | layout::edges::centerY),
        layout::atMost(label->heightAnchor(), content->heightAnchor(), -8),
    });
    // The members are weak: the content view owns both views, so configure has to lock them before
    // use.
    poiImageView = image;
    locationLabel = label;
}

void LocationAutocompleteCell::configure(const LocationAutocompleteCellViewModel& model) {
    // Both states are written out each time, because a reused cell may still carry the settings of
    // a disabled row.
    selectionStyle = model.isEnabled ? ui::TableViewCellSelectionStyle::defaultStyle : ui::TableViewCellSelectionStyle::none;
    setUserInteractionEnabled(model.isEnabled);
    if (auto label = locationLabel.lock()) label->setText(model.locationText);
    if (auto image = poiImageView.lock()) image->image = ui::Image::named(model.poiImageName);
}

} // namespace drovo
