/*
 * Carries the values shown for a chosen player, with the relay on which the row reports that
 * player's identifier for removal.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketsCreateWizardPlayerSelectionListCellViewModel {
    std::string playerName;
    std::string teamName;
    std::int64_t quotationValue = 0;
    std::int64_t xevValue = 1;
    std::string playerImage;
    std::int64_t playerId = 0;
    rx::PublishRelay<std::int64_t> cancelButtonTapped;
};

} // namespace drovo
