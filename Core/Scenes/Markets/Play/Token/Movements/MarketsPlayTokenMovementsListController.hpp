/*
 * Puts the movements view model on screen through the shared team-search list, adding just a type
 * name, a constructor and a typed pointer to that view model.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The kinds' team-search list (identifiers "MarketsPlayTokenMovementsListController.<outlet>") with the purchases.
class CORE_EXPORT MarketsPlayTokenMovementsListController : public MarketsPlayKindTeamSearchListController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenMovementsListController";
    explicit MarketsPlayTokenMovementsListController(std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel);

    // Const, so the controller shares ownership of one view model for its whole life.
    const std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel;
};

} // namespace drovo
