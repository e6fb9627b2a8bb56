#pragma once
// What a tap on an inbox message opens: the openers of the market items the
// messages name, each a stream of one result (the screen or an error) that
// starts its requests when subscribed. The openers hold their collaborators
// only; a step whose opener is gone fails with "Errore Generico" 1001.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

struct Announcement;
struct MarketsPlaySealedBidMovementDetail;
struct MarketsPlaySealedBidMovementDetailDTO;

// The error of a step whose opener or use case went away, or of a reply that
// cannot be shown.
CORE_EXPORT fnd::Error announcementsCenterGenericError();

class CORE_EXPORT AnnouncementsCenterSealedBidRepository {
public:
    virtual ~AnnouncementsCenterSealedBidRepository() = default;
    // The purchase detail (markets back-end), delivered on the main queue.
    virtual rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetailDTO>>
    movementDetail(const std::string& division, const std::string& marketId, std::int64_t playerId,
                   const std::string& endDate) const;
};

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

class CORE_EXPORT AnnouncementsCenterGetSealedBidDetailControllerUseCase {
public:
    virtual ~AnnouncementsCenterGetSealedBidDetailControllerUseCase() = default;
    // The purchase detail screen over fresh markets repositories.
    virtual std::shared_ptr<ui::ViewController> execute(const MarketsPlaySealedBidMovementDetail& detail) const;
};

class CORE_EXPORT AnnouncementsCenterOpenSealedBidUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenSealedBidUseCase> {
public:
    AnnouncementsCenterOpenSealedBidUseCase(std::shared_ptr<AnnouncementsCenterGetSealedBidUseCase> getSealedBidUseCase,
                                            std::shared_ptr<AnnouncementsCenterGetSealedBidDetailControllerUseCase> getControllerUseCase);
    rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>> execute(const Announcement& announcement) const;

    std::shared_ptr<AnnouncementsCenterGetSealedBidUseCase> getSealedBidUseCase;
    std::shared_ptr<AnnouncementsCenterGetSealedBidDetailControllerUseCase> getControllerUseCase;
};

// The bundle the inbox's view model routes taps to. An opener left empty
// opens nothing.
struct AnnouncementsCenterTapOnMessageUseCase {
    std::shared_ptr<AnnouncementsCenterOpenSealedBidUseCase> sealedBidUseCase;

    // A fresh bundle over new markets repositories, as every opening of the inbox builds it.
    CORE_EXPORT static std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> make();
};

} // namespace drovo
