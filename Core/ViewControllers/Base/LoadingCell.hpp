#pragma once
// The list row shown while more rows load: a bordered box with a spinning
// indicator. Its layout is the file "LoadingCell".
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace drovo {

class CORE_EXPORT LoadingCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "LoadingCell";

    LoadingCell();
    explicit LoadingCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}

    std::string className() const override { return typeName; }

    // Outlet of the layout.
    std::weak_ptr<ui::View> containerView;

    // No selection style; the box gets its 1-point light grey border.
    void awakeFromNib() override;

    static void registerLayout();

private:
    void applyLook();
};

} // namespace drovo
