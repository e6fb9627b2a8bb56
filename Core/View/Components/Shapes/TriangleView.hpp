#pragma once
// A right triangle with its right angle at the bottom-left corner, filled
// like DiagonalView (the layout's background, over a clear background).
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT TriangleView : public ui::View {
public:
    explicit TriangleView(ui::Rect frame = {});
    explicit TriangleView(ui::FromNib nib, ui::Rect frame = {});

    const std::shared_ptr<ui::ShapeLayer>& triangleLayer() const { return triangleLayer_; }

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    void setUpShape();
    std::shared_ptr<ui::ShapeLayer> triangleLayer_ = std::make_shared<ui::ShapeLayer>();
};

} // namespace drovo
