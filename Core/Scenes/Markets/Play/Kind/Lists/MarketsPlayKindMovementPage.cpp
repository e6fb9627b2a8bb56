/*
 * Lays out and runs a page of movements: a table with a header and a spinner footer, and an empty
 * view lying over it. Loading builds the views, then the derived page's rows are set up before the
 * footer, the header and the base class's own loading step. Each layout pass sets the frames by
 * hand and fits the header's height. On a phone, appearing shows the navigation bar, and
 * disappearing hides it again if the screen asks for that.
 */
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPage.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPageController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

constexpr double emptyViewTop = 116;

} // namespace

// The outlets are named from `screen` before it is moved into `screen_`. That holds because
// `screen_` is declared last in the class, and members are initialised in declaration order;
// declared earlier, it would leave them an emptied prefix.
MarketsPlayKindMovementPageController::MarketsPlayKindMovementPageController(MarketsPlayKindMovementPageScreen screen)
    : BaseXIBController(ClassName(screen.typeName)),
      tableView(marketsPlayNamed<ui::TableView>(screen.outletPrefix + ".tableView", ui::Rect{}, ui::TableViewStyle::plain)),
      emptyView(marketsPlayNamed<MarketsPlayEmptyView>(screen.outletPrefix + ".emptyView", ui::Rect{})),
      activityIndicator(marketsPlayNamed<ui::ActivityIndicatorView>(screen.outletPrefix + ".activityIndicator",
                                                                    ui::ActivityIndicatorView::Style::medium)),
      tableViewHeader(std::make_shared<MarketsPlayMovementDetailHeader>(screen.headerFrame)),
      screen_(std::move(screen)) {}

MarketsPlayKindMovementPageController::~MarketsPlayKindMovementPageController() = default;

void MarketsPlayKindMovementPageController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface2"));
    layout::fill(tableView, *root);
    root->addSubview(emptyView);
    setView(root);
}

void MarketsPlayKindMovementPageController::viewDidLoad() {
    // The first page is there from the start: its rows' kinds are registered before the bindings deliver it.
    setupRows();
    tableView->setBackgroundColor(ui::Color::clear());
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->contentInset = {0, 0, 40, 0};
    activityIndicator->hidesWhenStopped = true;
    tableView->setTableFooterView(markets_layout::loadingFooter(activityIndicator, tableView->bounds().width()));
    tableView->setTableHeaderView(tableViewHeader);
    BaseXIBController::viewDidLoad();
    setTitle(pageTitle());
    marketsPlayApplyStandardAppearance(navigationItem());
}

// The page's dispose bag keeps `next` as long as the subscription lives, so a `next` that owns the
// page strongly would keep both alive.
void MarketsPlayKindMovementPageController::bindNextPage(std::function<void()> next) {
    marketsReachedBottom(tableView).subscribe([next = std::move(next)](const rx::Void&) { next(); }).disposed(disposeBag);
}

void MarketsPlayKindMovementPageController::viewWillLayoutSubviews() {
    BaseXIBController::viewWillLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    tableView->setFrame(bounds);
    // A page 600 points high gives the empty view 484; one lower than 116 gives it zero, not a
    // negative height.
    emptyView->setFrame(
        {bounds.minX(), bounds.minY() + emptyViewTop, bounds.width(), std::max(0.0, bounds.height() - emptyViewTop)});
    if (auto header = tableView->tableHeaderView()) {
        ui::Rect frame = header->frame();
        if (screen_.headerTakesWidth) frame.size.width = bounds.width();
        frame.size.height = tableViewHeader->fittingHeight();
        if (frame != header->frame()) {
            // The header is handed to the table again so that the rows start below its new height,
            // and only when its frame changed, so an unchanged pass leaves the table alone.
            header->setFrame(frame);
            tableView->setTableHeaderView(header);
        }
    }
}

void MarketsPlayKindMovementPageController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (!marketsPlayIsPhone()) return;
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, screen_.barFollowsPage ? animated : false);
}

void MarketsPlayKindMovementPageController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    // A page whose bar doesn't follow it leaves the bar shown for whichever page comes next.
    if (!screen_.barFollowsPage || !marketsPlayIsPhone()) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

} // namespace drovo
