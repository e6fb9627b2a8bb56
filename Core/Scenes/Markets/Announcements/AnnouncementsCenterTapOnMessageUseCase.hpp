#pragma once
// What a tap on an inbox message opens: the openers of the market items the
// messages name, each a stream of one result (the screen or an error) that
// starts its requests when subscribed. The openers hold their collaborators
// only; a step whose opener is gone fails with "Errore Generico" 1001.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetAuctionDetailControllerUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetAuctionUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetSealedBidDetailControllerUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetSealedBidUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetTradesCoordinatorUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetTradesProposalUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterHiddenReleasesRepository.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterOpenAuctionUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterOpenHiddenReleasesUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterOpenSealedBidUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterOpenTradeProposalUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterSealedBidRepository.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterSmartAuctionRepository.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterTradesRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesCoordinator;
struct MarketsPlayHiddenReleasesItem;
struct MarketsPlaySmartAuctionClosedDetailDTO;
class MarketsPlaySmartAuctionMovementsAuctionDetailViewModel;
class MarketsPlayTradesCoordinator;
struct MarketsPlayTradesItem;
struct MarketsPlayTradesProposal;

// The bundle the inbox's view model routes taps to, by the message's kind. An
// opener left empty opens nothing.
struct CORE_EXPORT AnnouncementsCenterTapOnMessageUseCase final : MarketsMessageOpening {
    std::shared_ptr<AnnouncementsCenterOpenSealedBidUseCase> sealedBidUseCase;
    std::shared_ptr<AnnouncementsCenterOpenTradeProposalUseCase> tradesUseCase;
    std::shared_ptr<AnnouncementsCenterOpenAuctionUseCase> auctionUseCase;
    std::shared_ptr<AnnouncementsCenterOpenHiddenReleasesUseCase> hiddenReleasesUseCase;

    // A fresh bundle over new markets repositories, as every opening of the inbox builds it.
    static std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> make();
    std::optional<rx::Disposable> open(const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox,
                                       const std::function<void()>& started,
                                       std::function<bool(const std::optional<std::string>& failure)> answered) const override;
};

} // namespace drovo
