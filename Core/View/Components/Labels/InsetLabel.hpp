#pragma once
// A label that keeps its text the four insets away from its edges: drawn in
// the inset rectangle, and its intrinsic and fitting sizes grow by them. A
// rounded one is a capsule that clips (half its height, at every layout pass
// and when it wakes from its layout file).
#include "CoreExport.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

class CORE_EXPORT InsetLabel : public ui::Label {
public:
    using ui::Label::Label;

    // Settable from layout files (points).
    ui::SizingValue<double> topInset{this, 0};
    ui::SizingValue<double> leftInset{this, 0};
    ui::SizingValue<double> bottomInset{this, 0};
    ui::SizingValue<double> rightInset{this, 0};
    bool isRounded = false;

    // Where the text was last drawn.
    ui::Rect textRect() const { return textRect_; }

    void draw(ui::Rect rect) override;
    ui::Size intrinsicContentSize() const override;
    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;
    void awakeFromNib() override;

private:
    void applyRounding();
    ui::Rect textRect_;
};

} // namespace drovo
