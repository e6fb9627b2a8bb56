/*
 * Shows the statistics menu as a table and opens the matching screen when a row is tapped. One
 * enum drives it all: free functions map an item to its text, its icon and its destination, and a
 * fixed list sets the order of the rows. The controller loads that list into its row source when
 * constructed, connects the source to the table in viewDidLoad, and on selection asks the same
 * source which item the tapped path stands for. A new item therefore needs an entry in each of the
 * three mappings and in the list.
 */
#include "Core/Scenes/Players/Statistics/StatisticsMenuController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsComparisonsController.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsPlayersController.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsScreenSupport.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsTopTeamController.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// The returned text is also what the cell shows as its label, so changing a string here changes
// the menu. A value outside the enum's names gives an empty string.
std::string toRaw(StatisticsMenuItem item) {
    switch (item) {
    case StatisticsMenuItem::comparison: return "CONFRONTI";
    case StatisticsMenuItem::topTeam: return "TOPTEAM";
    case StatisticsMenuItem::attendance: return "PRESENZE";
    case StatisticsMenuItem::points: return "PUNTI";
    case StatisticsMenuItem::events: return "EVENTI";
    }
    return "";
}

std::string statisticsMenuIconName(StatisticsMenuItem item) {
    switch (item) {
    case StatisticsMenuItem::comparison: return "confrontiIco";
    case StatisticsMenuItem::topTeam: return "topTeamIco";
    case StatisticsMenuItem::attendance: return "presenzeIco";
    case StatisticsMenuItem::points: return "puntiIco";
    case StatisticsMenuItem::events: return "eventiIco";
    }
    return "";
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order of the rows.
const std::vector<StatisticsMenuItem>& allStatisticsMenuItems() {
    static const std::vector<StatisticsMenuItem> items{StatisticsMenuItem::comparison, StatisticsMenuItem::topTeam,
                                                       StatisticsMenuItem::attendance, StatisticsMenuItem::points,
                                                       StatisticsMenuItem::events};
    return items;
}

// Attendance, points and events share one controller class and differ in the section passed to it.
// Each call makes a new controller, so a screen opened again starts from its initial state. A
// value outside the enum's names gives null.
std::shared_ptr<ui::ViewController> statisticsMenuViewController(StatisticsMenuItem item) {
    using S = StatisticsPlayersController::Section;
    switch (item) {
    case StatisticsMenuItem::comparison: return std::make_shared<StatisticsComparisonsController>();
    case StatisticsMenuItem::topTeam: return std::make_shared<StatisticsTopTeamController>();
    case StatisticsMenuItem::attendance: return std::make_shared<StatisticsPlayersController>(S::attendance);
    case StatisticsMenuItem::points: return std::make_shared<StatisticsPlayersController>(S::points);
    case StatisticsMenuItem::events: return std::make_shared<StatisticsPlayersController>(S::events);
    }
    return nullptr;
}

StatisticsMenuCell::StatisticsMenuCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    // Laid out at a phone's row size; the table then sizes the row.
    setFrame({0, 0, 390, 60});
    // The content view gets its full size before the subviews are added, because their resizing
    // masks keep the margins measured against it. At 390 the container runs from 60 to 374,
    // leaving 16 on the right; at 320 it shrinks to 244 wide and keeps that margin.
    contentView()->setFrame(bounds());
    contentView()->autoresizingMask = ui::flexibleSize;
    labelContainer = std::make_shared<ui::View>(ui::Rect{60, 8, 314, 44});
    labelContainer->accessibilityIdentifier = "StatisticsMenuCell.container";
    itemLabel = std::make_shared<ui::Label>(ui::Rect{12, 0, 290, 44});
    itemLabel->accessibilityIdentifier = "StatisticsMenuCell.item";
    labelContainer->addSubview(itemLabel);
    // The framed entry takes the row's width on every screen.
    labelContainer->autoresizingMask = ui::flexibleWidth;
    itemLabel->autoresizingMask = ui::flexibleWidth;
    // The icon has no resizing mask, so it keeps its size and its place at the left. At 16 from
    // the top and 28 high it is centred in the 60 point row.
    itemImageView = std::make_shared<ui::ImageView>(ui::Rect{16, 16, 28, 28});
    itemImageView->accessibilityIdentifier = "StatisticsMenuCell.icon";
    contentView()->addSubview(itemImageView);
    contentView()->addSubview(labelContainer);
    labelContainer->layer().borderWidth = 1;
    labelContainer->layer().borderColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
}

// Sets both the text and the image on each call, so a cell that is used again keeps nothing of its
// former item.
void StatisticsMenuCell::configure(StatisticsMenuItem item) {
    itemLabel->setText(toRaw(item));
    itemImageView->image = ui::Image::named(statisticsMenuIconName(item));
}

// Pairs the cell class with the item type; the behaviour all comes from the RowsDataSource
// template.
struct StatisticsMenuController::Rows : RowsDataSource<StatisticsMenuCell, StatisticsMenuItem> {};

StatisticsMenuController::StatisticsMenuController()
    : BaseViewController(ClassName(typeName)), menuItems(allStatisticsMenuItems()), rows_(std::make_shared<Rows>()) {
    // The rows are filled before any table exists and do not change afterwards in this code, so
    // viewDidLoad has just to attach the source.
    rows_->setSections({Rows::Section{0, menuItems}});
}

StatisticsMenuController::~StatisticsMenuController() = default;

void StatisticsMenuController::loadView() {
    auto root = layout::rootView();
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    seasonLabel = std::make_shared<ui::Label>(ui::Rect{16, 8, width - 32, 24});
    seasonLabel->accessibilityIdentifier = "StatisticsMenu.season";
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 38, width, height - 38}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = "StatisticsMenu.table";
    tableView->rowHeight = 60;
    root->addSubview(seasonLabel);
    root->addSubview(tableView);
    // The season sits right under the bar whether or not the bar is see-through; the list fills the rest.
    seasonLabel->translatesAutoresizingMaskIntoConstraints = false;
    tableView->translatesAutoresizingMaskIntoConstraints = false;
    const auto safe = root->safeAreaLayoutGuide();
    // Activated after both views have been added to root, since a constraint between two views
    // needs a common ancestor. The table's bottom is tied to root and not to the safe area, so
    // rows can scroll behind the lower screen edge.
    layout::activate({
        layout::edgesTo(*seasonLabel, safe, {8, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*seasonLabel, 24),
        layout::below(*tableView, *seasonLabel, 6),
        layout::edgesTo(*tableView, safe, {}, layout::edges::sides),
        layout::edgesTo(*tableView, *root, {}, layout::edges::bottom),
    });
    setView(root);
}

void StatisticsMenuController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupUI();
    // The cell class is registered before the data source is attached, so the table knows the
    // identifier by the time it asks for a first cell.
    tableView->registerClass<StatisticsMenuCell>(StatisticsMenuCell::typeName);
    auto self = shared_from_this();
    tableView->setDataSource(rows_);
    // shared_from_this yields a base class pointer, so a dynamic cast is needed to reach the
    // delegate interface through which row taps arrive at didSelectRow.
    tableView->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
}

void StatisticsMenuController::setupUI() {
    // Outside a navigation controller there is no bar to style, and this part is skipped while the
    // title is still set.
    if (auto navigation = navigationController()) {
        navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
        navigation->navigationBar()->isTranslucent = false;
    }
    setNavigationTitle(*this, statisticsLeagueName(), localizedString("statistics"), std::nullopt, std::nullopt, false);
}

void StatisticsMenuController::adsBannerViewWithHeightDidChangeTo(double height) {
    // The table reaches past the safe area to the screen's edge, so the bottom safe inset is added
    // to the banner's height: 50 and 34 make 84. With a height of 0 the last row still clears the
    // safe area.
    tableView->contentInset.bottom = height + view()->safeAreaInsets().bottom;
}

void StatisticsMenuController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    auto navigation = navigationController();
    // The row source returns a pointer, tested for null below, so a path without an item opens
    // nothing. The same holds when there is no navigation controller to push onto.
    const auto* item = rows_->row(indexPath);
    if (!navigation || !item) return;
    navigation->pushViewController(statisticsMenuViewController(*item), true);
}

} // namespace drovo
