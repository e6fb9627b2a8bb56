/*
 * Declares the interface through which a page item can be handled without knowing its market kind.
 * The one method with a shared body, cellContainer, combines the item's own answers with the state
 * its caller passes in.
 */
#pragma once
#include <concepts>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardCommonPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The questions every page item answers.
class CORE_EXPORT MarketsCreateWizardPageItem {
public:
    // Virtual, so an item can be destroyed through a pointer to this base.
    virtual ~MarketsCreateWizardPageItem() = default;
    virtual MarketsCreateWizardPageItemType itemType() const = 0;
    virtual std::string title() const = 0;
    // Help text shown with the cell; none for most items.
    virtual std::optional<std::string> description() const = 0;
    virtual MarketsCreateWizardCellErrorDisplay errorDisplay() const = 0;
    virtual bool hasExternalTitle() const = 0;
    virtual std::optional<MarketsCreateWizardCommonPageItem> commonItem() const = 0;
    // The help text comes from the caller, not from description(), so the header can show other
    // text or none.
    virtual MarketsCreateWizardCellContainerViewModel cellContainer(MarketsCreateWizardCellAvailability itemAvailability,
                                                                    MarketsCreateWizardCellState state,
                                                                    std::optional<std::string> description) const;
};

} // namespace drovo
