#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MarketsPlayKindCartController::MarketsPlayKindCartController(MarketsPlayKindCartScreen screen)
    : BaseViewController(ClassName(screen.typeName)), screen_(std::move(screen)) {}

MarketsPlayKindCartController::~MarketsPlayKindCartController() = default;

void MarketsPlayKindCartController::loadView() {
    auto root = markets_layout::screenRoot();
    const std::string owner = screen_.typeName;
    summaryViewContainer = marketsPlayOutlet<ui::View>(*root, owner, "summaryViewContainer");
    summaryView = marketsPlayOutlet<MarketsPlaySummaryView>(*summaryViewContainer, owner, "summaryView");
    tableView = marketsPlayRowsTable(*root, owner);
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, owner, "emptyView");
    confirmButton = marketsPlayNamed<PrimaryLargeWithShadowButton>(owner + "." + screen_.buttonName, ui::fromNib, ui::Rect{});
    markets_layout::endsEditingOnTouch(*confirmButton);
    root->addSubview(confirmButton);
    // The summary under the bar, the button above the screen's bottom, the list between them.
    namespace e = layout::edges;
    layout::pin(summaryView, *summaryViewContainer, {8, 16, 8, 16});
    layout::pinToSafeArea(summaryViewContainer, *root, {}, e::top | e::sides);
    layout::pinToSafeArea(tableView, *root, {}, e::sides);
    layout::pinToSafeArea(emptyView, *root, {}, e::sides);
    layout::pinToSafeArea(confirmButton, *root, {0, 16, 20, 16}, e::bottom | e::sides);
    tableTop_ = layout::below(*tableView, *summaryViewContainer);
    layout::activate({
        // As high as the hub's strip: its boxes are one line of text and an icon.
        layout::heightOf(*summaryView, 48),
        layout::heightOf(*confirmButton, 52),
        tableTop_,
        screen_.listUnderButton ? layout::safeEdgesTo(*tableView, *root, {}, layout::edges::bottom).front()
                                : layout::below(*confirmButton, *tableView, 8),
        layout::edgesTo(*emptyView, *tableView, {}, layout::edges::top),
        layout::below(*confirmButton, *emptyView, 8),
    });
    setView(root);
    if (!marketsPlayIsPhone()) summaryViewContainer->layer().cornerRadius = 10;
    prepareRows(*tableView);
    tableView->contentInset = screen_.insets;
    if (screen_.headerGap > 0)
        tableView->setTableHeaderView(marketsPlayNamed<ui::View>(owner + ".header", ui::Rect{0, 0, 0, screen_.headerGap}));
    confirmButton->setTitle(screen_.buttonTitle);
    if (!screen_.hasTypedAmounts) navigationItem().title = screen_.title;
}

void MarketsPlayKindCartController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (!screen_.hasTypedAmounts) return;
    observeKeyboardNotifications();
    setTitle(screen_.title);
    marketsPlayApplyStandardAppearance(navigationItem());
}

void MarketsPlayKindCartController::viewWillAppear(bool animated) {
    if (screen_.showsBarOnTablet || marketsPlayIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayKindCartController::keyboardWillShow(ui::Rect frame, double duration) {
    marketsPlayAnimateInsets(tableView, duration, {0, 0, frame.height() + 10, 0});
}

void MarketsPlayKindCartController::keyboardWillHide(double duration) {
    marketsPlayAnimateInsets(tableView, duration, screen_.insetsAfterKeyboard.value_or(screen_.insets));
}

void MarketsPlayKindCartController::bindCart(const MarketsPlayCartDrawing& drawing) {
    marketsPlayBindCart(drawing, disposeBag, shared_from_this(), summaryView, confirmButton, emptyView);
}

} // namespace drovo
