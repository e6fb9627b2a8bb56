#pragma once
// A capsule (a circle when square): the corner radius is half the frame's
// height, set when it is made and again at every layout pass.
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT RoundedView : public ui::View {
public:
    explicit RoundedView(ui::Rect frame = {});
    explicit RoundedView(ui::FromNib nib, ui::Rect frame = {});
    void layoutSubviews() override;
};

} // namespace drovo
