#pragma once
// A row of the drop-down popup: the entry's title and a check mark on the
// current choice. Reuse hides the check mark.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
}

namespace drovo {

class CORE_EXPORT PopupDropdownCell : public ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "popupDropdownCell";

    PopupDropdownCell();

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::ImageView> isSelectedImage;

    void prepareForReuse() override;
    void layoutSubviews() override;
};

} // namespace drovo
