#pragma once
// A view that blurs what lies behind it (the platform's effect view with a
// blur effect). Its own content goes in `contentView`, drawn sharp over the
// blur. Headless, the blur shows in pictures of a view tree (ViewSnapshot):
// what was drawn beneath the view inside its bounds is blurred, then the
// style's wash is laid over it. Without an effect the view is a plain one.
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"
#include "UIExport.hpp"

namespace ui {

struct UI_EXPORT BlurEffect {
    enum class Style { extraLight, light, dark };
    Style style = Style::light;

    // The blur's radius in points and the wash over it, close to the platform's look.
    double radius() const { return 10; }
    Color tint() const;
    bool operator==(const BlurEffect&) const = default;
};

class UI_EXPORT VisualEffectView : public View {
public:
    explicit VisualEffectView(std::optional<BlurEffect> effect, Rect frame = {});
    std::string className() const override { return "VisualEffectView"; }
    void layoutSubviews() override;

    // Changing it changes what the next picture shows.
    std::optional<BlurEffect> effect;
    // Fills the view; add subviews here rather than to the effect view.
    const std::shared_ptr<View>& contentView() const { return contentView_; }

private:
    std::shared_ptr<View> contentView_;
};

} // namespace ui
