/*
 * Works out the colours and visibility of the live dots and applies them to the view. The model's
 * constructor derives everything from the live state, and `show` only copies the results. The
 * builder passed in `registerLayout` creates the two circles and hands them to the view that owns
 * the layout.
 */
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"

#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

LiveIndicatorViewModel::LiveIndicatorViewModel(const LiveInfo& liveInfo, bool isEnabled, bool hidesWhenEnded) {
    // With `hidesWhenEnded` false, a matchday that is live and has ended still shows the dots.
    isHidden = !(isEnabled && liveInfo.isLive && !(hidesWhenEnded && liveInfo.liveEnded));
    const bool lighter = liveInfo.isLive && liveInfo.isWaitingForLive && !liveInfo.liveEnded;
    innerColor = lighter ? ui::Color(76 / 255.0, 229 / 255.0, 131 / 255.0) : ui::Color(82 / 255.0, 178 / 255.0, 119 / 255.0);
    outerColor = innerColor.withAlpha(0.5);
}

LiveIndicatorView::LiveIndicatorView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
LiveIndicatorView::~LiveIndicatorView() = default;

void LiveIndicatorView::show(const LiveIndicatorViewModel& model) {
    // A circle that was not set or is already gone is skipped; the hidden state below is applied
    // regardless.
    if (auto inner = internalCircle.lock()) inner->setBackgroundColor(model.innerColor);
    if (auto outer = externalCircle.lock()) outer->setBackgroundColor(model.outerColor);
    setHidden(model.isHidden);
}

void LiveIndicatorView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<LiveIndicatorView>(typeName, [](LiveIndicatorView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 16, 16});
        auto outer = std::make_shared<RoundedView>(ui::Rect{0, 0, 16, 16});
        outer->accessibilityIdentifier = "LiveIndicatorView.external";
        // Centred in the outer circle: 4 + 8 + 4 = 16 on both axes.
        auto inner = std::make_shared<RoundedView>(ui::Rect{4, 4, 8, 8});
        inner->accessibilityIdentifier = "LiveIndicatorView.internal";
        root->addSubview(outer);
        root->addSubview(inner);
        // The owner's members are weak and the local pointers end with this call, so the circles
        // live only as long as the view tree holds them.
        owner.externalCircle = outer;
        owner.internalCircle = inner;
        return root;
    });
}

} // namespace drovo
