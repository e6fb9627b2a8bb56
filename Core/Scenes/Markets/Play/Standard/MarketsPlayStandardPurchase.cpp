/*
 * Holds the toggle rule of the purchase selection and sets up the purchase tab's controller over
 * its view model.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseController.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseRules.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"

namespace drovo {

MarketsPlayStandardSelection marketsPlayStandardToggle(MarketsPlayStandardSelection selection,
                                                      const MarketsPlayGenericFreeAgent& player) {
    // Matching goes by id alone, so a record whose other fields have changed still counts as
    // chosen: {7, 9} toggled with 9 gives {7}, and toggling 9 again gives {7, 9}.
    const auto removed = std::erase_if(selection, [&](const MarketsPlayGenericFreeAgent& chosen) { return chosen.id == player.id; });
    if (removed == 0) selection.insert(player);
    return selection;
}

template class MarketsPlayKindCartPurchaseViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository,
                                                    MarketsPlayStandardRoute, MarketsPlayStandardSelection>;

// The base is initialised before the member, so it gets a copy of the pointer and only the member
// moves it.
MarketsPlayStandardPurchaseController::MarketsPlayStandardPurchaseController(
    std::shared_ptr<MarketsPlayStandardPurchaseViewModel> model)
    : MarketsPlayKindPurchaseController({typeName, "mkt_sta_freeagency", true, true}, model), viewModel(std::move(model)) {}

} // namespace drovo
