#pragma once
// A horizontal bar filled to a share, with a percentage label, from its
// layout file. Its owner sets the fill's width constraint and the label.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

class CORE_EXPORT PercentualView : public ui::View {
public:
    explicit PercentualView(ui::Rect frame = {});
    explicit PercentualView(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<ui::View> filledView;
    std::weak_ptr<ui::Label> percentualLabel;
    std::weak_ptr<ui::LayoutConstraint> percentualWidthConstraint;

    // Settable from layout files; read when the view wakes.
    bool isLeftToRight = false;
    bool disableLabel = false;

    // The fill pinned to the trailing edge (left to right) or the leading
    // one, the label hidden when disabled, then an immediate layout.
    void awakeFromNib() override;

    // Its layout file, under "PercentualView".
    static void registerLayout();
};

} // namespace drovo
