/*
 * Shows a running market's tab bar controller inside a tablet screen, with a row of tappable items
 * standing in for the content's own hidden bar. The layout builder creates the views and hands
 * them to the controller, whose viewDidLoad embeds the content, fills the items from its tabs and
 * makes itself the toolbar's delegate. From then on a tap is matched to an item, the toolbar
 * redraws its selection and the delegate switches the content to the tab at the same index. That
 * index is the only link between the two sides, so the items and the tabs must keep the same
 * order.
 */
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabletContainerController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

// ---- toolbar

MarketsPlayTabletToolBar::MarketsPlayTabletToolBar(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlayTabletToolBar";
    const char* names[] = {"firstItem", "secondItem", "thirdItem", "fourthItem", "fifthItem"};
    std::vector<ui::ViewPtr> views;
    for (int i = 0; i < 5; ++i) {
        auto item = std::make_shared<MarketsListToolbarItem>(std::string("MarketsPlayTabletToolBar.") + names[i]);
        // Hidden until configure gives the item a tab: with four tabs the fifth item stays hidden
        // and takes no taps.
        item->setHidden(true);
        items_.push_back(item);
        views.push_back(item);
    }
    firstItem = items_[0];
    secondItem = items_[1];
    thirdItem = items_[2];
    fourthItem = items_[3];
    fifthItem = items_[4];
    // The shown items share the bar's width equally, whatever the bar's width,
    // 8 points apart and from its four sides, as the markets list's toolbar:
    // the bar of 64 leaves its items their 48.
    stackView = std::make_shared<ui::StackView>(views);
    stackView->distribution = ui::StackView::Distribution::fillEqually;
    stackView->spacing = 8;
    const auto area = bounds();
    stackView->setFrame({8, 8, std::max(0.0, area.width() - 16), std::max(0.0, area.height() - 16)});
    stackView->autoresizingMask = ui::flexibleSize;
    addSubview(stackView);
    auto* self = this;
    // The handler holds a plain pointer, as the toolbar owns the recogniser and a shared pointer
    // here would keep both alive in a cycle; it must therefore not run once the toolbar is gone.
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>(
        [self](ui::GestureRecognizer& recognizer) { self->tapRecognized(recognizer.location()); });
}

void MarketsPlayTabletToolBar::layoutSubviews() {
    ui::View::layoutSubviews();
    // 8 points in from every side at whatever width the bar is given (a bar
    // made before its width would otherwise carry its first margins along).
    const auto area = bounds();
    // The layout builder makes the bar 0 wide, where 0 - 16 is clamped to 0 instead of going
    // negative; once the bar is 766 by 64, the stack gets 750 by 48.
    stackView->setFrame({8, 8, std::max(0.0, area.width() - 16), std::max(0.0, area.height() - 16)});
}

void MarketsPlayTabletToolBar::setUp() { addGestureRecognizer(tapGestureRecognizer); }

void MarketsPlayTabletToolBar::configure(const std::vector<std::shared_ptr<ui::TabBarItem>>& tabItems) {
    // Stops at the shorter of the two lists, so a sixth tab is skipped rather than read past the
    // items.
    for (std::size_t i = 0; i < tabItems.size() && i < items_.size(); ++i) {
        const auto& tab = tabItems[i];
        auto& item = items_[i];
        item->setText(tab && tab->title ? *tab->title : "-");
        item->image = tab ? tab->image : nullptr;
        item->iconImageView->image = item->image;
        item->setHidden(false);
    }
    // The starting selection is marked here because setSelectedItem returns early for the index
    // already selected, so index 0 would not be drawn by it.
    if (selectedItem_ >= 0 && selectedItem_ < static_cast<int>(items_.size())) {
        items_[static_cast<std::size_t>(selectedItem_)]->isSelected = true;
        items_[static_cast<std::size_t>(selectedItem_)]->updateAppearance();
    }
}

void MarketsPlayTabletToolBar::tapRecognized(ui::Point location) {
    // The items' frames are the stack view's, inside the toolbar's margins.
    const auto at = convert(location, stackView.get());
    // Frames are half-open and the 8-point gaps belong to no item. In a bar 820 wide with four
    // shown items, each is (804 - 24) / 4 = 195 wide: a tap at x = 210 becomes 202 in the stack
    // and falls in the gap after the first item, while 211 becomes 203 and selects index 1.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->isHidden()) continue;
        const auto frame = items_[i]->frame();
        if (at.x >= frame.minX() && at.x < frame.maxX() && at.y >= frame.minY() && at.y < frame.maxY()) {
            setSelectedItem(static_cast<int>(i));
            return;
        }
    }
}

void MarketsPlayTabletToolBar::setSelectedItem(int index) {
    const int previous = selectedItem_;
    selectedItem_ = index;
    if (index < 0 || index >= static_cast<int>(items_.size()) || index == previous) return;
    // Clearing every item first leaves exactly one marked. Going from 0 to 2 unmarks all five,
    // marks the third and then calls didSelectItem(2); by then selectedItem() already returns 2.
    // With no living delegate only the toolbar changes.
    for (auto& item : items_) {
        item->isSelected = false;
        item->updateAppearance();
    }
    items_[static_cast<std::size_t>(index)]->isSelected = true;
    items_[static_cast<std::size_t>(index)]->updateAppearance();
    if (auto d = delegate.lock()) d->didSelectItem(index);
}

// ---- container

MarketsPlayTabletContainerController::MarketsPlayTabletContainerController(
    std::shared_ptr<ui::TabBarController> content)
    : BaseXIBController(ClassName(typeName)), tabBarContentController(std::move(content)) {}

MarketsPlayTabletContainerController::~MarketsPlayTabletContainerController() = default;

void MarketsPlayTabletContainerController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The content's own bar exists once its view is loaded.
    addChild(tabBarContentController);
    if (auto area = tabBarControllerContainer.lock()) layout::fill(tabBarContentController->view(), *area);
    tabBarContentController->didMoveToParent(this);
    tabBarContentController->tabBar()->setHidden(true);
    // The button's action holds the controller weakly, because the controller's view tree owns the
    // button and a strong pointer would form a cycle. shared_from_this also requires the
    // controller to be owned by a shared_ptr before its view loads.
    std::weak_ptr<MarketsPlayTabletContainerController> weak =
        std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(shared_from_this());
    if (auto back = backButton.lock())
        back->addAction(ui::touchUpInside, [weak](ui::Control&) {
            auto self = weak.lock();
            if (auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
        });
    auto bar = toolBar.lock();
    if (bar) {
        bar->delegate = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(shared_from_this());
        // Titles and images are read from the tabs at this moment. Without tabs the items keep the
        // hidden state they were built with.
        if (!tabBarContentController->tabBar()->items.empty()) bar->configure(tabBarContentController->tabBar()->items);
        bar->setSelectedItem(0);
    }
}

void MarketsPlayTabletContainerController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Repeated at each appearance, so a navigation bar shown by another screen in the meantime is
    // hidden again on return.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayTabletContainerController::didSelectItem(int index) {
    // The cast relies on the toolbar reporting only indices within its items, hence never a
    // negative one.
    tabBarContentController->setSelectedIndex(static_cast<std::size_t>(index));
}

void MarketsPlayTabletContainerController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayTabletContainerController>(
        typeName, [](MarketsPlayTabletContainerController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto bar = std::make_shared<MarketsPlayTabletToolBar>(ui::Rect{0, 0, 0, 64});
            bar->setUp();
            auto area = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            area->accessibilityIdentifier = "MarketsPlayTabletContainer.tabBarControllerContainer";
            auto back = std::make_shared<ui::Button>();
            back->accessibilityIdentifier = "MarketsPlayTabletContainer.backButton";
            back->accessibilityLabel = "Indietro";
            back->setImage(ui::Image::named("markets_nav_bar_back_icon"), ui::controlStateNormal);
            back->setTintColor(assetColor("primary"));
            // The views join the root before the constraints are activated, since constraints
            // between them need a common ancestor.
            root->addSubview(back);
            root->addSubview(bar);
            root->addSubview(area);
            // The back button and the bar under the status bar across the screen, the content below them to the bottom.
            namespace e = markets_layout::edges;
            markets_layout::pinToSafeArea(back, *root, {10, 8, 0, 0}, e::top | e::leading);
            markets_layout::pinToSafeArea(bar, *root, {}, e::top | e::trailing);
            markets_layout::pin(area, *root, {}, e::sides | e::bottom);
            // The bar starts where the 44-point button ends and so takes the width left beside it;
            // the content hangs from the bar's bottom edge, so changing the height of 64 moves it
            // too.
            layout::activate({
                layout::sizeOf(*back, 44, 44),
                bar->leadingAnchor().constraintEqualTo(back->trailingAnchor()),
                bar->heightAnchor().constraintEqualToConstant(64),
                area->topAnchor().constraintEqualTo(bar->bottomAnchor()),
            });
            // The owner keeps only weak pointers: the returned root owns these views, and they
            // expire with it.
            owner.backButton = back;
            owner.toolBar = bar;
            owner.tabBarControllerContainer = area;
            return root;
        });
}

} // namespace drovo
