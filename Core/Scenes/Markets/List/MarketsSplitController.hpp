#pragma once
// The two-area screen of the markets list and the creation wizard: a toolbar
// area and a content area, plus a title label for tablets, always from the
// layout "MarketsSplitController". On a phone the toolbar area runs across
// the top and the content area fills the rest; on a tablet in full screen the
// toolbar area is a column at the leading side, under the screen's own title,
// and the content area a card beside it with rounded corners of 20 points.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace drovo {

// Keep the layout's constraints; the toolbar's bottom 99 points below the
// safe area's top; or no toolbar (height 0).
enum class SplitToolbarMode { asLaidOut = 0, belowTop = 1, hidden = 2 };

class CORE_EXPORT MarketsSplitController : public BaseXIBController {
public:
    explicit MarketsSplitController(ClassName name);

    std::weak_ptr<ui::View> toolbarContainerView;
    std::weak_ptr<ui::View> contentContainerView;
    std::weak_ptr<ui::Label> ipadTitleLabel;
    std::shared_ptr<ui::LayoutConstraint> toolbarBottomContainerConstraint;
    std::weak_ptr<ui::LayoutConstraint> toolbarHeightConstraint;

    // Where the toolbar area ends under the safe area's top in `belowTop` mode.
    static constexpr double belowTopToolbarBottom = 99;

    virtual SplitToolbarMode toolbarMode() const { return SplitToolbarMode::asLaidOut; }
    virtual void updateContentCornerRadius();
    virtual void applyToolbarMode();
    // The layout's back control; the base does nothing.
    virtual void backButtonTap();

    // Both size classes regular: those of the window the screen is in, else
    // (while it loads, before it is shown) those of the key window.
    bool isRegularInBoth();

    void viewDidLoad() override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

    static void registerLayout();

private:
    // The toolbar area's top: under the safe area's top on a phone, under
    // the tablet's own back control and title elsewhere.
    std::vector<std::shared_ptr<ui::LayoutConstraint>> compactPlacement_, padPlacement_;
    std::weak_ptr<ui::View> backButton_;
    void placeTablesHeader();
};

} // namespace drovo
