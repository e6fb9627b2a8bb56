#include "Core/Scenes/Markets/List/MarketsSplitController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

MarketsSplitController::MarketsSplitController(ClassName name) : BaseXIBController(name, "MarketsSplitController") {}

bool MarketsSplitController::isRegularInBoth() {
    if (isViewLoaded() && view()->window()) return ui::isRegularInBoth(*this);
    if (auto window = ui::Application::shared().keyWindow()) return ui::isRegularInBoth(*window);
    return ui::isRegularInBoth(*this);
}

void MarketsSplitController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    placeTablesHeader();
    if (!isRegularInBoth()) {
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
    if (auto content = contentContainerView.lock()) content->layer().cornerRadius = isRegularInBoth() ? 20 : 0;
}

void MarketsSplitController::applyToolbarMode() {
    const auto mode = toolbarMode();
    if (mode == SplitToolbarMode::asLaidOut) return;
    // Either way the toolbar's bottom no longer meets the content's.
    if (toolbarBottomContainerConstraint) ui::LayoutConstraint::deactivate({toolbarBottomContainerConstraint});
    if (mode == SplitToolbarMode::hidden) {
        if (auto height = toolbarHeightConstraint.lock()) height->setConstant(0);
        return;
    }
    auto toolbar = toolbarContainerView.lock();
    if (!toolbar) return;
    toolbarBottomContainerConstraint = layout::equal(toolbar->bottomAnchor(), view()->safeAreaTopAnchor(), belowTopToolbarBottom);
    layout::activate({toolbarBottomContainerConstraint});
}

void MarketsSplitController::placeTablesHeader() {
    // A phone has the navigation bar's title and back button; a tablet hides
    // that bar and shows the screen's own.
    // The device's idiom: the screen is not in a window yet.
    const bool pad = MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::pad;
    if (auto title = ipadTitleLabel.lock()) title->setHidden(!pad);
    if (auto back = backButton_.lock()) back->setHidden(!pad);
    const bool column = isRegularInBoth();
    ui::LayoutConstraint::deactivate(column ? compactPlacement_ : padPlacement_);
    layout::activate({column ? padPlacement_ : compactPlacement_});
    if (auto content = contentContainerView.lock())
        content->setBackgroundColor(column ? assetColor("surface") : std::optional<ui::Color>{});
}

void MarketsSplitController::backButtonTap() {}

// On a phone the areas span the screen's width: the toolbar area at the top,
// 60 points high, the content area from its bottom to the screen's. Where the
// toolbar area's bottom is placed elsewhere or it has no height, the content
// area starts at the safe area's top, under the toolbar area (drawn over it).
// On a tablet in full screen both start under the back control and the title:
// the toolbar area a 260-point column 16 points in from the leading side, the
// content area beside it, 16 points from it and from the screen's edges.
void MarketsSplitController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsSplitController>(
        "MarketsSplitController", [](MarketsSplitController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto title = marketsPlayNamed<TitleLarge>("MarketsSplit.ipadTitleLabel", ui::fromNib, ui::Rect{});
            title->textColor = assetColor("onBackground");
            auto back = marketsPlayNamed<ui::Button>("MarketsSplit.backButton", ui::fromNib, ui::Rect{});
            back->setImage(ui::Image::systemNamed("chevron.left"), ui::controlStateNormal);
            back->setTintColor(assetColor("onBackground"));
            std::weak_ptr<MarketsSplitController> weak =
                std::static_pointer_cast<MarketsSplitController>(owner.shared_from_this());
            back->addAction(ui::touchUpInside, [weak](ui::Control&) {
                if (auto self = weak.lock()) self->backButtonTap();
            });
            auto toolbar = marketsPlayNamed<ui::View>("MarketsSplit.toolbarContainerView", ui::fromNib, ui::Rect{});
            auto content = marketsPlayNamed<ui::View>("MarketsSplit.contentContainerView", ui::fromNib, ui::Rect{});
            content->setClipsToBounds(true);
            for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(back), ui::ViewPtr(content), ui::ViewPtr(toolbar)})
                layout::adopt(v, *root);
            const auto safe = root->safeAreaLayoutGuide();
            auto height = layout::heightOf(*toolbar, 60);
            // Below required: a toolbar bottom placed below the top stretches the area.
            height->priority = ui::LayoutPriority::defaultHigh;
            auto bottom = layout::below(*content, *toolbar);
            auto contentTop = layout::edgesTo(*content, safe, {}, layout::edges::top).front();
            contentTop->priority = ui::LayoutPriority::defaultLow;
            layout::activate({
                layout::edgesTo(*back, safe, {8, 8, 0, 0}, layout::edges::top | layout::edges::leading),
                layout::sizeOf(*back, 44, 44),
                layout::after(*title, *back, 8),
                layout::edgesTo(*title, *back, {}, layout::edges::centerY),
                layout::atMost(title->trailingAnchor(), safe.trailingAnchor(), -16),
            });
            owner.compactPlacement_ = layout::join({
                layout::edgesTo(*toolbar, safe, {}, layout::edges::top),
                layout::edgesTo(*toolbar, *root, {}, layout::edges::sides),
                height,
                bottom,
                contentTop,
                layout::edgesTo(*content, *root, {}, layout::edges::sides | layout::edges::bottom),
            });
            owner.padPlacement_ = layout::join({
                layout::below(*toolbar, *back, 8),
                layout::edgesTo(*toolbar, safe, {0, 16, 16, 0}, layout::edges::leading | layout::edges::bottom),
                layout::widthOf(*toolbar, 260),
                layout::below(*content, *back, 8),
                layout::after(*content, *toolbar, 16),
                layout::edgesTo(*content, safe, {0, 0, 0, 16}, layout::edges::trailing),
                layout::edgesTo(*content, *root, {0, 0, 16, 0}, layout::edges::bottom),
            });
            layout::activate({owner.compactPlacement_});
            owner.ipadTitleLabel = title;
            owner.backButton_ = back;
            owner.toolbarContainerView = toolbar;
            owner.contentContainerView = content;
            owner.toolbarHeightConstraint = height;
            owner.toolbarBottomContainerConstraint = bottom;
            return root;
        });
}

} // namespace drovo
