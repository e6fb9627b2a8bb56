/*
 * Loads the purchase detail of a message's sealed bid and turns it into a screen for the caller to
 * push. The first use case makes the request and maps the reply; the second runs only on success
 * and builds the screen. A failed load keeps its own error, while a missing screen builder or a
 * released opener gives the generic one.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetSealedBidDetailControllerUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetSealedBidUseCase.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT AnnouncementsCenterOpenSealedBidUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenSealedBidUseCase> {
public:
    AnnouncementsCenterOpenSealedBidUseCase(
        std::shared_ptr<AnnouncementsCenterGetSealedBidUseCase> getSealedBidUseCase,
        std::shared_ptr<AnnouncementsCenterGetSealedBidDetailControllerUseCase> getControllerUseCase);
    rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>> execute(const Announcement& announcement) const;

    std::shared_ptr<AnnouncementsCenterGetSealedBidUseCase> getSealedBidUseCase;
    std::shared_ptr<AnnouncementsCenterGetSealedBidDetailControllerUseCase> getControllerUseCase;
};

} // namespace drovo
