/*
 * Carries what one variant row shows, with the id it sends on idSelectionRelay when tapped; an
 * absent info means the row has no note.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct MarketsCreateWizardBoolCellItemViewModel {
    std::string description;
    std::optional<std::string> info;
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> idSelectionRelay;
    std::int64_t id = 0;
};

} // namespace drovo
