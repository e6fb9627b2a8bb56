#pragma once
// The roster market's two-tab screen ("Gestione rose"): the teams and the
// movements, or one team's purchase and release lists. Its market-play tab
// bar stands 16 points taller than its natural height, read once.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

class MarketsPlayTabBar;

// The tab item of each home's screens (title, image, tag; image 6 points lower).
enum class MarketsPlayRosterHomeTab { teams, movements, purchase, release };
CORE_EXPORT void setRosterHomeTabItem(ui::ViewController& screen, MarketsPlayRosterHomeTab tab);

class CORE_EXPORT MarketsPlayRosterHomeController : public ui::TabBarController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterHomeController";
    MarketsPlayRosterHomeController();
    ~MarketsPlayRosterHomeController() override;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    const std::shared_ptr<MarketsPlayTabBar> customTabBar;
    // The bar's natural height, read on the first layout pass.
    std::optional<double> defaultTabBarHeight;
};

} // namespace drovo
