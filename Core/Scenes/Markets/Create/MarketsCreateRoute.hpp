/*
 * Carries one navigation request of the market creation wizard as a single value: `kind` picks the
 * destination and the other fields hold its payload. A factory takes just the data of its own
 * kind, while a request raised inside a cell comes in through `from`. The router alias below is
 * typed on this struct, so screens steer the wizard by passing it such values.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardState.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Forward declarations are enough for the shared_ptr members; code that creates or dereferences
// the popup models needs their full headers.
class MarketsCreateWizardSelectionPopupViewModel;
class MarketsCreateWizardSliderPopupViewModel;

struct CORE_EXPORT MarketsCreateRoute {
    enum class Kind {
        newMarket, modifyMarket, selectionPopup, sliderPopup, rolesSelection, teamsSelection, playersSelection,
        participantsSelection, managerSelection, pop,
    };
    Kind kind = Kind::newMarket;
    MarketsType type = MarketsType::standard;
    std::string division;
    // Empty by default. Copies of a route share this item, so a change made through one copy shows
    // in the others.
    std::shared_ptr<MarketsCreateItem> item;
    MarketsCreateWizardState state = MarketsCreateWizardState::new_;
    std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> selectionPopupViewModel;
    std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> sliderPopupViewModel;
    // The pickers' and the role selector's payloads, as the cells sent them.
    MarketsCreateWizardRoute picker;

    static MarketsCreateRoute newMarket(MarketsType type, std::string division);
    static MarketsCreateRoute modifyMarket(std::shared_ptr<MarketsCreateItem> item, MarketsCreateWizardState state);
    static MarketsCreateRoute selectionPopup(std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> model);
    static MarketsCreateRoute sliderPopup(std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> model);
    static MarketsCreateRoute pop();
    // A cell's request, unchanged.
    static MarketsCreateRoute from(MarketsCreateWizardRoute route);
};

using MarketsCreateRouter = ui::StrongRouter<MarketsCreateRoute>;

} // namespace drovo
