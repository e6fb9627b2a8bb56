/*
 * Shows a set of list controllers as swipeable tabs inside one container view. `loadView` builds
 * the container, and `setupTabs` creates the tab controller once, at a moment that depends on the
 * device: on a phone when the view has loaded, on a pad after a layout pass, because only there is
 * the container's width used. Pages are fetched by index through `TabsLink`, which reads the
 * owner's `controllers`, so titles and controllers must be in the same order.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsContainerController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/View/Components/TabSwipeSkin.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace drovo {

// The tabs' pages are the two lists, by index.
class MarketsPlayMovementsContainerController::TabsLink : public ui::TabSwipeDelegate {
public:
    // Keeps a plain reference, so the link must not be used after its owner is destroyed.
    explicit TabsLink(MarketsPlayMovementsContainerController& owner) : owner_(owner) {}
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        // An index past the last controller gives null instead of reading outside the vector.
        return index < owner_.controllers.size() ? owner_.controllers[index] : nullptr;
    }

private:
    MarketsPlayMovementsContainerController& owner_;
};

MarketsPlayMovementsContainerController::MarketsPlayMovementsContainerController(
    std::vector<std::shared_ptr<ui::ViewController>> controllers)
    : BaseViewController(ClassName(typeName)), tabContainerView(std::make_shared<ui::View>(ui::Rect{})),
      controllers(std::move(controllers)),
      titleKeys({"markets.quotation_purchases", "markets_play.movements.releases"}) {}

// Takes localization keys, not finished titles; they are translated when the tabs are set up.
MarketsPlayMovementsContainerController::MarketsPlayMovementsContainerController(
    std::vector<std::shared_ptr<ui::ViewController>> controllers, std::vector<std::string> keys)
    : BaseViewController(ClassName(typeName)), tabContainerView(std::make_shared<ui::View>(ui::Rect{})),
      controllers(std::move(controllers)), titleKeys(std::move(keys)) {}

MarketsPlayMovementsContainerController::~MarketsPlayMovementsContainerController() = default;

void MarketsPlayMovementsContainerController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface"));
    tabContainerView->setBackgroundColor(assetColor("surface"));
    tabContainerView->accessibilityIdentifier = std::string(typeName) + ".tabContainerView";
    root->addSubview(tabContainerView);
    // Safe-area top, leading and trailing; the root's bottom.
    layout::activate({
        layout::safeEdgesTo(*tabContainerView, *root, {}, layout::edges::top | layout::edges::sides),
        tabContainerView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
    setView(root);
}

void MarketsPlayMovementsContainerController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone) setupTabs();
}

void MarketsPlayMovementsContainerController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The constraints are data here: the frame they describe.
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    // The bottom inset is not subtracted, matching the constraint to the root's bottom. With
    // bounds of 390 by 844 and insets of 47 at the top and 34 at the bottom, the frame is 390 by
    // 797, starting at y 47.
    tabContainerView->setFrame({bounds.minX() + insets.left, bounds.minY() + insets.top,
                                bounds.width() - insets.left - insets.right, bounds.height() - insets.top});
    // Must follow `setFrame`, since the tab width is read from the container's bounds.
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::pad) setupTabs();
}

void MarketsPlayMovementsContainerController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (MarketsListCellViewModel::currentIdiom() != ui::UserInterfaceIdiom::phone) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayMovementsContainerController::setupTabs() {
    // Layout passes repeat, so without this guard a pad would insert a new tab controller on each
    // one.
    if (hasLoadedTabs) return;
    const bool phone = MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone;
    const double width = phone ? 0 : tabContainerView->bounds().width();
    tabsLink_ = std::make_shared<TabsLink>(*this);
    std::vector<std::string> titles;
    for (const auto& key : titleKeys) titles.push_back(localizedString(key));
    tabSwipeItem = ui::TabSwipeController::create(titles, tabsLink_);
    if (tabSwipeItem) {
        applyStyle(*tabSwipeItem, TabSwipeSkin::surface(), true, phone, 2, width);
        // `shared_from_this` needs this controller to be owned by a shared pointer already, so the
        // setup can't move into a constructor.
        tabSwipeItem->insertIntoRootViewController(shared_from_this(), tabContainerView);
    }
    hasLoadedTabs = true;
}

void MarketsPlayMovementsContainerController::resizeTabs() {
    // Nothing to resize until `setupTabs` has created the tab controller.
    if (!tabSwipeItem) return;
    const double width = tabContainerView->bounds().width();
    const auto& strip = tabSwipeItem->segmentedControl();
    // Two equal segments are assumed: a container 800 wide gives 400 to each, and the strip's
    // frame takes the full 800.
    strip->setWidth(width * 0.5, 0);
    strip->setWidth(width * 0.5, 1);
    const auto frame = strip->frame();
    strip->setFrame({frame.minX(), frame.minY(), width, frame.height()});
    strip->setNeedsDisplay();
    strip->setNeedsLayout();
    strip->layoutIfNeeded();
}

} // namespace drovo
