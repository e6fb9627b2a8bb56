#pragma once
// What a tap on an inbox message opens: the openers of the market items the
// messages name, each a stream of one result (the screen or an error) that
// starts its requests when subscribed. The openers hold their collaborators
// only; a step whose opener is gone fails with "Errore Generico" 1001.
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

class MarketsPlayHiddenReleasesCoordinator;
struct MarketsPlayHiddenReleasesItem;
struct MarketsPlaySmartAuctionClosedDetailDTO;
class MarketsPlaySmartAuctionMovementsAuctionDetailViewModel;
class MarketsPlayTradesCoordinator;
struct MarketsPlayTradesItem;
struct MarketsPlayTradesProposal;

// The error of a step whose opener or use case went away, or of a reply that
// cannot be shown.
CORE_EXPORT fnd::Error announcementsCenterGenericError();

class CORE_EXPORT AnnouncementsCenterSealedBidRepository {
public:
    // The purchase detail (markets back-end), delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetailDTO>> movementDetail(const std::string& division,
                                                                                      const std::string& marketId,
                                                                                      std::int64_t playerId,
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
    // The purchase detail screen over fresh markets repositories.
    std::shared_ptr<ui::ViewController> execute(const MarketsPlaySealedBidMovementDetail& detail) const;
};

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

// ---- a closed smart auction: its detail, presented over the inbox

class CORE_EXPORT AnnouncementsCenterSmartAuctionRepository {
public:
    // The ended auction with its offers (markets back-end), delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetailDTO>> closedDetail(const std::string& division,
                                                                                     const std::string& marketId,
                                                                                     const std::string& auctionId) const;
};

class CORE_EXPORT AnnouncementsCenterGetAuctionUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterGetAuctionUseCase> {
public:
    explicit AnnouncementsCenterGetAuctionUseCase(std::shared_ptr<const AnnouncementsCenterSmartAuctionRepository> repository);
    // The message's auction ("IdAsta") of its division and market, read as the market's screens read it.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> execute(const Announcement& announcement) const;

    std::shared_ptr<const AnnouncementsCenterSmartAuctionRepository> repository;
};

class CORE_EXPORT AnnouncementsCenterGetAuctionDetailControllerUseCase {
public:
    AnnouncementsCenterGetAuctionDetailControllerUseCase(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                         std::shared_ptr<MarketsPlayRepository> playersRepository,
                                                         std::shared_ptr<MarketsUserRepository> userRepository);
    // The closed-auction detail's model, in the league's role mode.
    std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel> execute(
        const MarketsPlaySmartAuctionClosedDetail& detail) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

class CORE_EXPORT AnnouncementsCenterOpenAuctionUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenAuctionUseCase> {
public:
    AnnouncementsCenterOpenAuctionUseCase(
        std::shared_ptr<AnnouncementsCenterGetAuctionUseCase> getAuctionUseCase,
        std::shared_ptr<AnnouncementsCenterGetAuctionDetailControllerUseCase> getControllerUseCase);
    // The closed-auction detail screen to present.
    rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>> execute(const Announcement& announcement) const;

    std::shared_ptr<AnnouncementsCenterGetAuctionUseCase> getAuctionUseCase;
    std::shared_ptr<AnnouncementsCenterGetAuctionDetailControllerUseCase> getControllerUseCase;
};

// ---- a hidden-releases market: its module, on the inbox's stack

class CORE_EXPORT AnnouncementsCenterHiddenReleasesRepository {
public:
    // The market of the message's division and market, delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlayHiddenReleasesItem>> item(const Announcement& announcement) const;
};

class CORE_EXPORT AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase {
public:
    // The market's coordinator over fresh repositories, rooted at the stack, no route taken yet.
    std::shared_ptr<MarketsPlayHiddenReleasesCoordinator> execute(
        const std::shared_ptr<ui::NavigationController>& navigationController, const MarketsPlayHiddenReleasesItem& item) const;
};

class CORE_EXPORT AnnouncementsCenterOpenHiddenReleasesUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenHiddenReleasesUseCase> {
public:
    AnnouncementsCenterOpenHiddenReleasesUseCase(
        std::shared_ptr<AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase> getCoordinatorUseCase,
        std::shared_ptr<const AnnouncementsCenterHiddenReleasesRepository> repository);
    rx::Observable<fnd::Result<std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>>> execute(
        const Announcement& announcement, std::shared_ptr<ui::NavigationController> navigationController) const;

    std::shared_ptr<AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase> getCoordinatorUseCase;
    std::shared_ptr<const AnnouncementsCenterHiddenReleasesRepository> repository;
};

// ---- a trade proposal: its detail, on the inbox's stack without the market's tabs

class CORE_EXPORT AnnouncementsCenterTradesRepository {
public:
    // The market and the proposal ("IdScambio") of the message's division and
    // market, each delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlayTradesItem>> item(const Announcement& announcement) const;
    rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> proposal(const Announcement& announcement) const;
};

class CORE_EXPORT AnnouncementsCenterGetTradesProposalUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterGetTradesProposalUseCase> {
public:
    AnnouncementsCenterGetTradesProposalUseCase(std::shared_ptr<const AnnouncementsCenterTradesRepository> repository,
                                                std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                std::shared_ptr<MarketsPlayRepository> playersRepository,
                                                std::shared_ptr<MarketsUserRepository> userRepository);
    // The proposal over the stored teams and players; "Errore Generico" 1001
    // when its teams are not stored here.
    rx::Observable<fnd::Result<MarketsPlayTradesProposal>> execute(const Announcement& announcement) const;

    const std::shared_ptr<const AnnouncementsCenterTradesRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

class CORE_EXPORT AnnouncementsCenterGetTradesCoordinatorUseCase {
public:
    // The market's coordinator over new repositories, rooted at the stack, no route taken yet.
    std::shared_ptr<MarketsPlayTradesCoordinator> execute(const std::shared_ptr<ui::NavigationController>& navigationController,
                                                          const MarketsPlayTradesItem& item) const;
};

class CORE_EXPORT AnnouncementsCenterOpenTradeProposalUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenTradeProposalUseCase> {
public:
    using Opened = std::pair<std::shared_ptr<MarketsPlayTradesCoordinator>, MarketsPlayTradesProposal>;
    AnnouncementsCenterOpenTradeProposalUseCase(
        std::shared_ptr<AnnouncementsCenterGetTradesProposalUseCase> getProposalUseCase,
        std::shared_ptr<AnnouncementsCenterGetTradesCoordinatorUseCase> getCoordinatorUseCase,
        std::shared_ptr<const AnnouncementsCenterTradesRepository> repository);
    // Both requests together; either failing gives "Impossbile mostrare proposta di scambio" 0.
    rx::Observable<fnd::Result<Opened>> execute(const Announcement& announcement,
                                                std::shared_ptr<ui::NavigationController> navigationController) const;

    std::shared_ptr<AnnouncementsCenterGetTradesProposalUseCase> getProposalUseCase;
    std::shared_ptr<AnnouncementsCenterGetTradesCoordinatorUseCase> getCoordinatorUseCase;
    std::shared_ptr<const AnnouncementsCenterTradesRepository> repository;
};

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
