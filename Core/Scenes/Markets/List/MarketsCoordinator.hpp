#pragma once
// The markets feature on the navigation stack of the screen that opens it
// (the side menu's entry, the league set-up's market step), with `list`.
// The container builds the feature's screens around one league and one user
// repository and one sponsor use case per coordinator, shared by the list,
// the creation flow (league repository only) and every market played from
// the list. Built, the coordinator styles the bar: the markets picture on a
// phone, transparent on a tablet. The screens keep it through its router;
// it logs "**** MarketsCoordinator deinit" when it goes.
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/List/MarketsDIContainer.hpp"
#include "Core/Scenes/Markets/List/MarketsRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
}

namespace drovo {

class CORE_EXPORT MarketsCoordinator : public ui::Coordinator<MarketsRoute> {
public:
    explicit MarketsCoordinator(std::shared_ptr<ui::ViewController> root,
                                std::optional<MarketsRoute> initialRoute = std::nullopt);
    ~MarketsCoordinator() override;
    ui::Transition prepareTransition(MarketsRoute route) override;

    // The phone style: the picture "markets_nav_bar_image" behind a white
    // title, the markets back arrow.
    virtual void applyMarketsNavigationBar();
    // The tablet style: a transparent bar with invisible titles and arrow.
    virtual void applyTransparentNavigationBar();

    std::shared_ptr<MarketsDIContainer> diContainer;
};

} // namespace drovo
