/*
 * Carries the update text and the state of the news button under the line-ups, disabled and
 * without a relay by default.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct ProbableLineupsPlayersFooterViewModel {
    std::string dateDescription;
    bool isButtonEnabled = false;
    std::optional<rx::PublishRelay<rx::Void>> buttonRelay;
};

} // namespace drovo
