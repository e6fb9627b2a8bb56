#pragma once
// One of the roster market's two logs (purchases, releases).
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsList.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterMovementsListController : public MarketsPlayMovementsListController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterMovementsListController";
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName; }
    explicit MarketsPlayRosterMovementsListController(std::shared_ptr<MarketsPlayRosterMovementsListViewModel> viewModel);
    ~MarketsPlayRosterMovementsListController() override;
    std::optional<std::string> screenName() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // In the list's header, hidden with one division.
    std::shared_ptr<ui::View> divisionButtonContainer;
    std::shared_ptr<ui::MenuButton> divisionButton;
    const std::shared_ptr<MarketsPlayRosterMovementsListViewModel> rosterViewModel;
};

} // namespace drovo
