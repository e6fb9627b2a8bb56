#pragma once
// One formation of the switch strip: the dashed code in a box, filled with a
// check mark when it is the chosen one, outlined otherwise. Its layout is
// registered under its class name, which is the strip's cell identifier.
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

struct SetLineupSwitchFormationCellViewModel;

class CORE_EXPORT SetLineupSwitchFormationCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupSwitchFormationCell";
    explicit SetLineupSwitchFormationCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> container;
    std::weak_ptr<ui::ImageView> checkImage;
    std::weak_ptr<ui::Label> label;

    void configure(const SetLineupSwitchFormationCellViewModel& model);
    void prepareForReuse() override;

    // The layout, and the strip's fill of its cells with it.
    static void registerLayout();
};

} // namespace drovo
