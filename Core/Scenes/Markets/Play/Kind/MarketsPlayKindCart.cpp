/*
 * Builds a cart screen from a `MarketsPlayKindCartScreen` and leaves the drawing of its content to
 * the shared cart functions. `loadView` makes the views that the later steps use, and `bindCart`
 * then ties them to a drawing. `hasTypedAmounts` decides whether the screen follows the keyboard
 * and where its title is set.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"

#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

bool marketsKindCartIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

} // namespace

MarketsPlayKindCartController::MarketsPlayKindCartController(MarketsPlayKindCartScreen screen)
    : BaseViewController(ClassName(screen.typeName)), screen_(std::move(screen)) {}

MarketsPlayKindCartController::~MarketsPlayKindCartController() = default;

void MarketsPlayKindCartController::loadView() {
    // Must come first: the lines below use the outlets that this call is given to fill.
    setView(marketsPlayCartRoot(screen_.typeName, screen_.buttonName, summaryViewContainer, summaryView, tableView, emptyView,
                                confirmButton));
    if (!marketsKindCartIsPhone()) summaryViewContainer->layer().cornerRadius = 10;
    prepareRows(*tableView);
    tableView->contentInset = screen_.insets;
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
    // A phone always gets the bar; a tablet gets it only where the screen asks, and otherwise the
    // bar is left as it was.
    if (screen_.showsBarOnTablet || marketsKindCartIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayKindCartController::keyboardWillShow(ui::Rect frame, double duration) {
    // Replaces the screen's own insets rather than adding to them: a keyboard 300 high gives 310.
    // `keyboardWillHide` puts `screen_.insets` back.
    marketsPlayAnimateInsets(tableView, duration, {0, 0, frame.height() + 10, 0});
}

void MarketsPlayKindCartController::keyboardWillHide(double duration) {
    marketsPlayAnimateInsets(tableView, duration, screen_.insets);
}

void MarketsPlayKindCartController::bindCart(const MarketsPlayCartDrawing& drawing) {
    // `shared_from_this` needs a controller already owned by a `shared_ptr`, so this can't be
    // called from a constructor.
    marketsPlayBindCart(drawing, disposeBag, shared_from_this(), summaryView, confirmButton, emptyView);
}

} // namespace drovo
