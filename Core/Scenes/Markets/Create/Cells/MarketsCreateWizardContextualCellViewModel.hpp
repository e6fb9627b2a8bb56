/*
 * Carries what the menu cell shows, together with the relay and page item that a choice is sent
 * with. `makeAction` turns one item into a menu entry.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardContextualCellViewModel {
    std::string title;
    std::vector<MarketsCreateWizardContextualItem> items;
    // Empty while nothing is chosen, which leaves the selection label without text. It is not
    // checked against `items`.
    std::optional<MarketsCreateWizardContextualItem> selectedItem;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    bool isEnabled = true;

    // The entry sends `setString` of the item's value; it keeps its own copies.
    ui::MenuAction makeAction(const MarketsCreateWizardContextualItem& item) const;
};

} // namespace drovo
