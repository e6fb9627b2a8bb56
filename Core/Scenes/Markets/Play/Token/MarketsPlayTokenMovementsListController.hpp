/*
 * Joins the purchases' view model to the shared team-search controller, which it extends with only
 * a type name and a typed pointer.
 */
#pragma once
// The kinds' team-search list (identifiers "MarketsPlayTokenMovementsListController.<outlet>") with the purchases.
#include <memory>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsListViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenMovementsListController : public MarketsPlayKindTeamSearchListController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenMovementsListController";
    explicit MarketsPlayTokenMovementsListController(std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel);

    // The same object the base receives, kept under its derived type to give access to the
    // purchase-specific members.
    const std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel;
};

} // namespace drovo
