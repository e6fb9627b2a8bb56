/*
 * Turns a message about a sealed bid into the screen that shows it. The outer use case asks the
 * inner one for the detail; that one calls the repository, converts the reply and passes on a
 * result, from which the outer one builds the controller. Errors travel through the same stream as
 * values, so a subscriber handles one result type. The steps refer to their use cases weakly, so
 * the bundle must be kept until the result arrives.
 */
#include "Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.hpp"

#include "Core/Scenes/Communications/AnnouncementRecords.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

// One error serves several causes, so a caller cannot tell from it whether a use case had gone or
// a reply could not be turned into a detail.
fnd::Error announcementsCenterGenericError() { return fnd::Error("Errore Generico", 1001); }

rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetailDTO>>
AnnouncementsCenterSealedBidRepository::movementDetail(const std::string& division, const std::string& marketId,
                                                       std::int64_t playerId, const std::string& endDate) const {
    // The service takes the market before the division, the reverse of this method's order. Both
    // are strings, so the compiler would not notice a swap.
    return MarketsPlaySealedBidMovementDetailService(marketId, division, playerId, endDate)
        .requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

AnnouncementsCenterGetSealedBidUseCase::AnnouncementsCenterGetSealedBidUseCase(
    std::shared_ptr<const AnnouncementsCenterSealedBidRepository> repository, MarketsPlayMovementDetailUseCases bidDetailUseCase)
    : repository(std::move(repository)), bidDetailUseCase(std::move(bidDetailUseCase)) {}

rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetail>>
AnnouncementsCenterGetSealedBidUseCase::execute(const Announcement& announcement) const {
    using Detail = fnd::Result<MarketsPlaySealedBidMovementDetail>;
    const auto& meta = announcement.metaData;
    // Stays empty unless the object is owned by a shared_ptr, in which case even a good reply
    // would end in the generic error.
    std::weak_ptr<const AnnouncementsCenterGetSealedBidUseCase> weak = weak_from_this();
    return repository
        ->movementDetail(meta.division, meta.marketId, announcementPlayerId(meta.playersId), meta.sealedBidId)
        .map([weak](const fnd::Result<MarketsPlaySealedBidMovementDetailDTO>& result) -> Detail {
            // Passed on before the use case is locked, so a failed request keeps its own error
            // even when the use case is gone.
            if (result.isFailure()) return result.error();
            auto self = weak.lock();
            if (!self) return announcementsCenterGenericError();
            auto detail = makeSealedBidMovementDetail(result.value(), self->bidDetailUseCase);
            // A reply can arrive well and still give no detail; it becomes an error here, so the
            // next step receives only complete details.
            if (!detail) return announcementsCenterGenericError();
            return *detail;
        });
}

std::shared_ptr<ui::ViewController>
AnnouncementsCenterGetSealedBidDetailControllerUseCase::execute(const MarketsPlaySealedBidMovementDetail& detail) const {
    // The screen gets repositories of its own, separate from those used to convert the reply.
    MarketsPlaySealedBidMovementDetailUseCases useCases{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                        std::make_shared<DefaultMarketsUserRepository>(),
                                                        std::make_shared<RealmMarketsPlayRepository>()};
    return std::make_shared<MarketsPlaySealedBidMovementDetailController>(
        std::make_shared<MarketsPlaySealedBidMovementDetailViewModel>(detail, std::move(useCases)));
}

AnnouncementsCenterOpenSealedBidUseCase::AnnouncementsCenterOpenSealedBidUseCase(
    std::shared_ptr<AnnouncementsCenterGetSealedBidUseCase> getSealedBidUseCase,
    std::shared_ptr<AnnouncementsCenterGetSealedBidDetailControllerUseCase> getControllerUseCase)
    : getSealedBidUseCase(std::move(getSealedBidUseCase)), getControllerUseCase(std::move(getControllerUseCase)) {}

rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>>
AnnouncementsCenterOpenSealedBidUseCase::execute(const Announcement& announcement) const {
    using Screen = fnd::Result<std::shared_ptr<ui::ViewController>>;
    // The returned stream does not own this object; releasing it before the reply comes turns a
    // successful detail into the generic error.
    std::weak_ptr<const AnnouncementsCenterOpenSealedBidUseCase> weak = weak_from_this();
    return getSealedBidUseCase->execute(announcement)
        .map([weak](const fnd::Result<MarketsPlaySealedBidMovementDetail>& result) -> Screen {
            if (result.isFailure()) return result.error();
            auto self = weak.lock();
            // The controller use case may be null and then ends in an error. The one for the
            // detail is called directly above, so it must be set.
            if (!self || !self->getControllerUseCase) return announcementsCenterGenericError();
            return self->getControllerUseCase->execute(result.value());
        });
}

// The returned pointer is the bundle's only owner, and the bundle in turn holds the whole chain of
// use cases. Whoever calls this must store it while a tap is loading.
std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> AnnouncementsCenterTapOnMessageUseCase::make() {
    auto bundle = std::make_shared<AnnouncementsCenterTapOnMessageUseCase>();
    MarketsPlayMovementDetailUseCases bidDetail{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                std::make_shared<DefaultMarketsUserRepository>(),
                                                std::make_shared<RealmMarketsPlayRepository>()};
    bundle->sealedBidUseCase = std::make_shared<AnnouncementsCenterOpenSealedBidUseCase>(
        std::make_shared<AnnouncementsCenterGetSealedBidUseCase>(std::make_shared<AnnouncementsCenterSealedBidRepository>(),
                                                                 std::move(bidDetail)),
        std::make_shared<AnnouncementsCenterGetSealedBidDetailControllerUseCase>());
    return bundle;
}

} // namespace drovo
