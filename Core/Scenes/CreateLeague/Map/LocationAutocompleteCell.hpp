#pragma once
// One row of a place search: the place's address beside a pin. The
// no-results row is disabled: it cannot be chosen.
#include <memory>
#include <string>

#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT LocationAutocompleteCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "LocationAutocompleteCell";
    explicit LocationAutocompleteCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                                      std::string reuseIdentifier = {});
    std::string className() const override { return typeName; }

    void configure(const LocationAutocompleteCellViewModel& model);

    std::weak_ptr<ui::ImageView> poiImageView;
    std::weak_ptr<ui::Label> locationLabel;
};

} // namespace drovo
