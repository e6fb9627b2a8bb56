/*
 * Loads the purchase detail a message points to and maps the reply to the type its screen shows.
 * The repository makes the request, and the mapping then reads bidDetailUseCase, kept here by
 * value. The pending chain holds this object only weakly, so a shared_ptr must keep it alive until
 * the reply.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterSealedBidRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT AnnouncementsCenterGetSealedBidUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterGetSealedBidUseCase> {
public:
    AnnouncementsCenterGetSealedBidUseCase(std::shared_ptr<const AnnouncementsCenterSealedBidRepository> repository,
                                           MarketsPlayMovementDetailUseCases bidDetailUseCase);
    // The detail of the message's envelope: its division, market, player
    // ("IdCalciatori", 0 when not a number) and envelope ("IdBusta").
    rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetail>> execute(const Announcement& announcement) const;

    std::shared_ptr<const AnnouncementsCenterSealedBidRepository> repository;
    MarketsPlayMovementDetailUseCases bidDetailUseCase;
};

} // namespace drovo
