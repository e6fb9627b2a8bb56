#pragma once
// The add button of a switch slot: filled violet while the slot can be
// chosen, a dashed violet outline at half strength while it cannot.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ShapeLayer.hpp"

namespace drovo {

// The dashed outline; its opacity dims only the outline, not the title.
class CORE_EXPORT SetLineupSwitchButtonBorder : public ui::ShapeLayer {
public:
    double opacity = 1;
};

class CORE_EXPORT SetLineupSwitchButton : public ui::Button {
public:
    static constexpr const char* typeName = "SetLineupSwitchButton";
    explicit SetLineupSwitchButton(ui::Rect frame = {});
    explicit SetLineupSwitchButton(ui::FromNib nib, ui::Rect frame = {});
    ~SetLineupSwitchButton() override;
    std::string className() const override { return typeName; }

    void setEnabled(bool enabled) override;
    ui::Size intrinsicContentSize() const override { return {-1, 60}; }
    void awakeFromNib() override;
    void layoutSubviews() override;
    void draw(ui::Rect rect) override;

    const std::shared_ptr<SetLineupSwitchButtonBorder>& border() const { return border_; }

private:
    void setupAppearance();
    void updateAppearance();

    std::shared_ptr<SetLineupSwitchButtonBorder> border_ = std::make_shared<SetLineupSwitchButtonBorder>();
};

} // namespace drovo
