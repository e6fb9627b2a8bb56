#include "Core/Scenes/Markets/List/MarketsSplitController.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SizeClass.hpp"

namespace drovo {

MarketsSplitController::MarketsSplitController(ClassName name) : BaseXIBController(name, "MarketsSplitController") {}

void MarketsSplitController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (!ui::isRegularInBoth(*this)) {
        applyToolbarMode();
        view()->layoutIfNeeded();
    }
    updateContentCornerRadius();
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) {
        navigationItem().hidesBackButton = true;
        navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::always;
    }
}

void MarketsSplitController::traitCollectionDidChange(const ui::TraitCollection& previous) {
    BaseXIBController::traitCollectionDidChange(previous);
    updateContentCornerRadius();
}

void MarketsSplitController::updateContentCornerRadius() {
    if (auto content = contentContainerView.lock()) content->layer().cornerRadius = ui::isRegularInBoth(*this) ? 20 : 0;
}

void MarketsSplitController::applyToolbarMode() {
    switch (toolbarMode()) {
    case SplitToolbarMode::asLaidOut: return;
    case SplitToolbarMode::belowTop: {
        if (toolbarBottomContainerConstraint) ui::LayoutConstraint::deactivate({toolbarBottomContainerConstraint});
        auto toolbar = toolbarContainerView.lock();
        if (!toolbar) return;
        toolbarBottomContainerConstraint =
            toolbar->bottomAnchor().constraintEqualTo(view()->safeAreaTopAnchor(), 99);
        ui::LayoutConstraint::activate({toolbarBottomContainerConstraint});
        return;
    }
    case SplitToolbarMode::hidden:
        if (toolbarBottomContainerConstraint) ui::LayoutConstraint::deactivate({toolbarBottomContainerConstraint});
        if (auto height = toolbarHeightConstraint.lock()) height->setConstant(0);
        return;
    }
}

void MarketsSplitController::backButtonTap() {}

void MarketsSplitController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsSplitController>(
        "MarketsSplitController", [](MarketsSplitController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 844});
            root->setBackgroundColor(ui::Color::white());
            auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{60, 40, 270, 40});
            title->accessibilityIdentifier = "MarketsSplit.ipadTitleLabel";
            auto back = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{8, 40, 44, 44});
            back->accessibilityIdentifier = "MarketsSplit.backButton";
            std::weak_ptr<MarketsSplitController> weak =
                std::static_pointer_cast<MarketsSplitController>(owner.shared_from_this());
            back->addAction(ui::touchUpInside, [weak](ui::Control&) {
                if (auto self = weak.lock()) self->backButtonTap();
            });
            auto toolbar = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 90, 390, 60});
            toolbar->accessibilityIdentifier = "MarketsSplit.toolbarContainerView";
            auto content = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 150, 390, 694});
            content->accessibilityIdentifier = "MarketsSplit.contentContainerView";
            for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(back), ui::ViewPtr(toolbar), ui::ViewPtr(content)})
                root->addSubview(v);
            auto height = toolbar->heightAnchor().constraintEqualToConstant(60);
            auto bottom = toolbar->bottomAnchor().constraintEqualTo(content->topAnchor());
            ui::LayoutConstraint::activate({height, bottom});
            owner.ipadTitleLabel = title;
            owner.toolbarContainerView = toolbar;
            owner.contentContainerView = content;
            owner.toolbarHeightConstraint = height;
            owner.toolbarBottomContainerConstraint = bottom;
            return root;
        });
}

} // namespace drovo
