#pragma once
// A small circular badge: a 16-point inner view centred in the view, a short
// text over it in "Lato-Black" 10 ("onPrimary", shrinking to 90% to fit). The
// inner view's corner radius is half the badge's own height, so it is a
// circle when the badge is 16 points high.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT CircleView : public ui::View {
public:
    explicit CircleView(ui::Rect frame = {});
    explicit CircleView(ui::FromNib nib, ui::Rect frame = {});

    const std::shared_ptr<ui::View>& innerView() const { return innerView_; }
    const std::shared_ptr<ui::Label>& label() const { return label_; }

    // The inner circle's size: a stack of badges shares its length by it.
    ui::Size intrinsicContentSize() const override { return {16, 16}; }
    void layoutSubviews() override;

private:
    void setUpBadge();
    std::shared_ptr<ui::View> innerView_;
    std::shared_ptr<ui::Label> label_;
    bool constrained_ = false;
};

} // namespace drovo
