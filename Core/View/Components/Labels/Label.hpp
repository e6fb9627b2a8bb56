#pragma once
// The kit's label: shows its text in the scaled font of its TextStyle and
// follows the person's text size while it is on screen. Made with a style in
// code (the font comes when it enters a view) or from a layout file (starting
// from the standard style).
#include "Core/View/Components/Style/TextStyle.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

struct LabelViewModel;

class CORE_EXPORT Label : public ui::Label {
public:
    Label(const TextStyle& style, ui::Rect frame);
    explicit Label(ui::FromNib, ui::Rect frame = {});

    // Copied into the label's adjusts-for-content-size flag each time the
    // style's font is applied; settable from layout files.
    bool adjustsFontForDynamicSize = true;
    // A capsule: the corner radius is half the height at every layout pass.
    bool isRounded = false;

    const TextStyle& textStyle() const { return textStyle_; }
    // A style equal to the current one changes nothing (not even a font set
    // by hand in between); another one is stored and its scaled font applied.
    virtual void applyTextStyle(const TextStyle& style);
    // Text, colour, hidden, then the style.
    virtual void configure(const LabelViewModel& model);

    void layoutSubviews() override;
    // The scaled font of the current style, for the traits it is moving into.
    void willMoveToSuperview(ui::View* newSuperview) override;

private:
    void applyScaledFont(ui::ContentSizeCategory category);
    TextStyle textStyle_;
};

} // namespace drovo
