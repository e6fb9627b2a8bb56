#pragma once
// A band with slanted ends, filled with the background colour its layout file
// gives (taken once, when it is set up) over a clear background. Code-built
// views have no fill unless their creator sets the shape layer's.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT DiagonalView : public ui::View {
public:
    explicit DiagonalView(ui::Rect frame = {});
    // The layout's background is read when the view wakes, as decoding would
    // have it ready; the shadow follows then.
    explicit DiagonalView(ui::FromNib nib, ui::Rect frame = {});

    const std::shared_ptr<ui::ShapeLayer>& diagonalLayer() const { return diagonalLayer_; }
    // Settable from layout files; read at the next layout pass.
    bool diagonalDirectionToLeft = false;
    bool leftDiagonalVisible = true;
    bool rightDiagonalVisible = true;
    // Read once, when the view wakes from its layout file.
    bool hasShadow = true;
    ui::Size shadowSize;

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    void setUpShape();
    std::shared_ptr<ui::ShapeLayer> diagonalLayer_ = std::make_shared<ui::ShapeLayer>();
};

} // namespace drovo
