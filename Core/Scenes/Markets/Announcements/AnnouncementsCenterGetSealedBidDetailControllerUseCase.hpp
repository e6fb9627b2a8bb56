/*
 * Builds a ready screen from a loaded purchase detail and keeps no state of its own: each call
 * makes new repositories, so two screens opened this way share none of these objects.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT AnnouncementsCenterGetSealedBidDetailControllerUseCase {
public:
    // The purchase detail screen over fresh markets repositories.
    std::shared_ptr<ui::ViewController> execute(const MarketsPlaySealedBidMovementDetail& detail) const;
};

} // namespace drovo
