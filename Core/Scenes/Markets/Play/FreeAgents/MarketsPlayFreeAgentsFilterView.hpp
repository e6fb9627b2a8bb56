#pragma once
// The filter bar over a market's free agents: the shared filter bar in the
// markets' layout (teams, championships and roles chips, the age and value
// sliders, only purchasable, reset; the screen's own third button and third
// panel; the "PGv" and "FM" columns and the view model's), bound to the
// free-agents filter view model; accessibility identifiers
// "MarketsPlayFreeAgentsFilterView.<outlet>".
#include <memory>

#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBar.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayFreeAgentsFilterButton;
class MarketsPlayFreeAgentsFilterViewModel;

class CORE_EXPORT MarketsPlayFreeAgentsFilterView : public PlayersFilterBar {
public:
    explicit MarketsPlayFreeAgentsFilterView(ui::Rect frame = {0, 0, 390, closedHeight});
    ~MarketsPlayFreeAgentsFilterView() override;

    // Once, in the host's view loading, after it has set `thirdButton`
    // (appended to `buttonsContainer`) and `scrollView`.
    void configure(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel);
    // The host's third button, appended as the last button of the row.
    void setThirdButton(std::shared_ptr<MarketsPlayFreeAgentsFilterButton> button);

    std::shared_ptr<MarketsPlayFreeAgentsFilterButton> thirdButton;
};

} // namespace drovo
