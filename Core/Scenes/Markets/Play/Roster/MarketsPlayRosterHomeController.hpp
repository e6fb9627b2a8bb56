#pragma once
// The roster market's two-tab screen ("Gestione rose").
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

class MarketsPlayTabBar;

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
