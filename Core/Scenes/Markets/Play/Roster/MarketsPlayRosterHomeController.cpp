/*
 * Dresses the tab items of the roster market's screens and runs the two-tab controller that shows
 * them. The custom bar is made with the controller, installed when the view loads and resized on
 * every layout pass. Resizing relies on a height kept between passes.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterHomeController.hpp"

#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

void setRosterHomeTabItem(ui::ViewController& screen, MarketsPlayRosterHomeTab tab) {
    struct Item {
        const char* title;
        const char* image;
        int tag;
    };
    // Rows are indexed by the tab's numeric value, so their order must follow the enum. Tags
    // restart at 0 because each pair fills its own two-tab screen.
    static const Item items[] = {{"Squadre", "markets_play_teams_tabbar_icon", 0},
                                 {"Movimenti", "markets_play_movements_tabbar_icon", 1},
                                 {"Aggiungi", "markets_play_purchase_tabbar_icon", 0},
                                 {"Svincola", "markets_play_release_tabbar_icon", 1}};
    const auto& item = items[static_cast<int>(tab)];
    auto& tabItem = screen.tabBarItem();
    tabItem.title = item.title;
    tabItem.image = ui::Image::named(item.image);
    tabItem.tag = item.tag;
    tabItem.imageInsets = {6, 0, -6, 0};
}

MarketsPlayRosterHomeController::MarketsPlayRosterHomeController() : customTabBar(std::make_shared<MarketsPlayTabBar>()) {}

MarketsPlayRosterHomeController::~MarketsPlayRosterHomeController() = default;

void MarketsPlayRosterHomeController::viewDidLoad() {
    ui::TabBarController::viewDidLoad();
    setTabBar(customTabBar);
    setTitle("Gestione rose");
    auto& item = navigationItem();
    marketsPlayApplyStandardAppearance(item);
    item.largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
}

void MarketsPlayRosterHomeController::viewDidLayoutSubviews() {
    ui::TabBarController::viewDidLayoutSubviews();
    auto& bar = tabBar();
    if (!bar) return;
    // Measured before the first resize: reading it again later would add 16 to an already raised
    // bar, so 49 would become 65, then 81.
    if (!defaultTabBarHeight) defaultTabBarHeight = bar->frame().size.height;
    const double height = *defaultTabBarHeight + 16;
    const auto frame = bar->frame();
    // Keeps the bottom edge in place: in a view 800 high, a 65-point bar starts at 735.
    bar->setFrame({frame.minX(), view()->bounds().height() - height, frame.size.width, height});
}

} // namespace drovo
