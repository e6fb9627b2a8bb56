#pragma once
// A view whose whole area is a linear gradient: two colours from a layout
// file (or a list of colours from code), the end points in unit coordinates
// and the colour stops. The gradient layer takes the settings when the view
// draws; setColors changes it at once.
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT GradientView : public ui::View {
public:
    explicit GradientView(ui::Rect frame = {});
    explicit GradientView(ui::FromNib nib, ui::Rect frame = {});
    GradientView(ui::Rect frame, std::vector<ui::Color> colors, ui::Point startPoint, ui::Point endPoint);

    // Settable from layout files.
    ui::Point startPoint{0.5, 0};
    ui::Point endPoint{0.5, 1};
    ui::Color firstColor = ui::Color::white();
    ui::Color secondColor = ui::Color::white();
    const std::string& locations() const { return locations_; }
    // Comma-separated numbers ("0,0.7,1"): empty pieces are dropped, a piece
    // that is no number counts as 0. An empty text keeps the stops.
    void setLocations(std::string text);
    std::vector<double> gradientLocations{0, 1};
    // When not empty they replace the two-colour form.
    std::vector<ui::Color> colors;
    virtual void setColors(std::vector<ui::Color> colors);

    // The view's backing gradient, the size of its bounds.
    const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }

    void draw(ui::Rect rect) override;
    void layoutSubviews() override;

private:
    void setUpGradient();
    std::string locations_;
    std::shared_ptr<ui::GradientLayer> gradientLayer_ = std::make_shared<ui::GradientLayer>();
};

} // namespace drovo
