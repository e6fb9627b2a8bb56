#pragma once
// The two-area screen of the markets list and the creation wizard: a toolbar
// area and a content area, plus a title label for tablets, always from the
// layout "MarketsSplitController". On a tablet in full screen the content
// area has rounded corners of 20 points.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Label;
class LayoutConstraint;
} // namespace ui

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
    std::weak_ptr<ui::ViewController> currentController;

    virtual SplitToolbarMode toolbarMode() const { return SplitToolbarMode::asLaidOut; }
    virtual void updateContentCornerRadius();
    virtual void applyToolbarMode();
    // The layout's back control; the base does nothing.
    virtual void backButtonTap();

    void viewDidLoad() override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

    static void registerLayout();

private:
    // The toolbar area's top: under the safe area's top on a phone, under
    // the tablet's own back control and title elsewhere.
    std::shared_ptr<ui::LayoutConstraint> toolbarTopCompact_, toolbarTopPad_;
    std::weak_ptr<ui::View> backButton_;
    void placeTablesHeader();
};

} // namespace drovo
