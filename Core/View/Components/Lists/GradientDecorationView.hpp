#pragma once
// A collection decoration view filled with the kit's blue gradient ("azul"
// at the top to a lighter blue at the bottom); registered under the kind
// "GradientDecorationView" by the match-detail layout.
#include <memory>

#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class CORE_EXPORT GradientDecorationView : public ui::CollectionReusableView {
public:
    explicit GradientDecorationView(ui::Rect frame = {});
    explicit GradientDecorationView(ui::FromNib nib, ui::Rect frame = {});

    const std::shared_ptr<GradientView>& gradientView() const { return gradientView_; }
    // Pins the gradient view to all edges and gives it the two blues.
    virtual void setupGradient();
    // The gradient keeps filling the view (no constraint solver).
    void layoutSubviews() override;

private:
    std::shared_ptr<GradientView> gradientView_ = std::make_shared<GradientView>();
};

} // namespace drovo
