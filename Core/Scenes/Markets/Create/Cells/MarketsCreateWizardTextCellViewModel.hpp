/*
 * A bundle of values that the text cell copies when configured and reads again on each edit,
 * validation and end of editing.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

struct MarketsCreateWizardTextCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    std::optional<std::string> text;
    std::optional<std::string> placeholderText;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    MarketsCreateWizardTextValidator validator;
    // The wizard shows the errors of the cell's page.
    bool shouldValidate = false;
    // Applies to the whole text after an edit, counted in characters and not bytes; empty means no
    // limit.
    std::optional<std::int64_t> charactersLimit;
};

} // namespace drovo
