#pragma once
// A circular progress ring of two shape layers: the background ring and the
// progress drawn over it up to the share. The arc is rebuilt at every
// drawing, centred with half the height as radius.
#include <memory>
#include <numbers>

#include "CoreExport.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT CircleRingView : public ui::View {
public:
    explicit CircleRingView(ui::Rect frame = {});
    // The layout's background (the ring's fill) is read when the view wakes.
    explicit CircleRingView(ui::FromNib nib, ui::Rect frame = {});

    const std::shared_ptr<ui::ShapeLayer>& backgroundRingLayer() const { return backgroundRingLayer_; }
    const std::shared_ptr<ui::ShapeLayer>& progressRingLayer() const { return progressRingLayer_; }

    // Each sets the stroke of its layer (the defaults reach the layers only
    // when set, so owners set both).
    const ui::Color& backgroundRingColor() const { return backgroundRingColor_; }
    void setBackgroundRingColor(ui::Color color);
    const ui::Color& progressRingColor() const { return progressRingColor_; }
    void setProgressRingColor(ui::Color color);
    double ringBorder() const { return ringBorder_; }
    void setRingBorder(double width);
    // In percent: exactly 100 is a full ring, otherwise the remainder of the
    // value divided by 100 (150 shows a half, 200 nothing).
    double ringPercentual() const { return ringPercentual_; }
    void setRingPercentual(double percent);
    // Radians, taken at the next drawing.
    double startAngle = -std::numbers::pi / 2;
    double endAngle = 3 * std::numbers::pi / 2;

    void awakeFromNib() override;
    void draw(ui::Rect rect) override;

private:
    void setUpRings();
    std::shared_ptr<ui::ShapeLayer> backgroundRingLayer_ = std::make_shared<ui::ShapeLayer>();
    std::shared_ptr<ui::ShapeLayer> progressRingLayer_ = std::make_shared<ui::ShapeLayer>();
    ui::Color backgroundRingColor_ = ui::Color::white();
    ui::Color progressRingColor_{189 / 255.0, 204 / 255.0, 212 / 255.0};
    double ringBorder_ = 3;
    double ringPercentual_ = 100;
};

} // namespace drovo
