#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterTapOnMessageUseCase.hpp"

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

fnd::Error announcementsCenterGenericError() { return fnd::Error("Errore Generico", 1001); }

rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetailDTO>>
AnnouncementsCenterSealedBidRepository::movementDetail(const std::string& division, const std::string& marketId,
                                                       std::int64_t playerId, const std::string& endDate) const {
    return marketsPlayRequest(MarketsPlaySealedBidMovementDetailService(marketId, division, playerId, endDate));
}

AnnouncementsCenterGetSealedBidUseCase::AnnouncementsCenterGetSealedBidUseCase(
    std::shared_ptr<const AnnouncementsCenterSealedBidRepository> repository, MarketsPlayMovementDetailUseCases bidDetailUseCase)
    : repository(std::move(repository)), bidDetailUseCase(std::move(bidDetailUseCase)) {}

rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetail>>
AnnouncementsCenterGetSealedBidUseCase::execute(const Announcement& announcement) const {
    using Detail = fnd::Result<MarketsPlaySealedBidMovementDetail>;
    const auto& meta = announcement.metaData;
    std::weak_ptr<const AnnouncementsCenterGetSealedBidUseCase> weak = weak_from_this();
    return repository
        ->movementDetail(meta.division, meta.marketId, announcementPlayerId(meta.playersId), meta.sealedBidId)
        .map([weak](const fnd::Result<MarketsPlaySealedBidMovementDetailDTO>& result) -> Detail {
            if (result.isFailure()) return result.error();
            auto self = weak.lock();
            if (!self) return announcementsCenterGenericError();
            auto detail = makeSealedBidMovementDetail(result.value(), self->bidDetailUseCase);
            if (!detail) return announcementsCenterGenericError();
            return *detail;
        });
}

std::shared_ptr<ui::ViewController>
AnnouncementsCenterGetSealedBidDetailControllerUseCase::execute(const MarketsPlaySealedBidMovementDetail& detail) const {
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
    std::weak_ptr<const AnnouncementsCenterOpenSealedBidUseCase> weak = weak_from_this();
    return getSealedBidUseCase->execute(announcement)
        .map([weak](const fnd::Result<MarketsPlaySealedBidMovementDetail>& result) -> Screen {
            if (result.isFailure()) return result.error();
            auto self = weak.lock();
            if (!self || !self->getControllerUseCase) return announcementsCenterGenericError();
            return self->getControllerUseCase->execute(result.value());
        });
}

// ---- closed smart auction

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetailDTO>>
AnnouncementsCenterSmartAuctionRepository::closedDetail(const std::string& division, const std::string& marketId,
                                                        const std::string& auctionId) const {
    return marketsPlayRequest(MarketsPlaySmartAuctionClosedDetailService(division, marketId, auctionId));
}

AnnouncementsCenterGetAuctionUseCase::AnnouncementsCenterGetAuctionUseCase(
    std::shared_ptr<const AnnouncementsCenterSmartAuctionRepository> repository)
    : repository(std::move(repository)) {}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
AnnouncementsCenterGetAuctionUseCase::execute(const Announcement& announcement) const {
    using Detail = fnd::Result<MarketsPlaySmartAuctionClosedDetail>;
    const auto& meta = announcement.metaData;
    std::weak_ptr<const AnnouncementsCenterGetAuctionUseCase> weak = weak_from_this();
    return repository->closedDetail(meta.division, meta.marketId, meta.auctionId)
        .map([weak](const fnd::Result<MarketsPlaySmartAuctionClosedDetailDTO>& result) -> Detail {
            if (!weak.lock()) return announcementsCenterGenericError();
            if (result.isFailure()) return result.error();
            return MarketsPlaySmartAuctionClosedDetail(result.value());
        });
}

AnnouncementsCenterGetAuctionDetailControllerUseCase::AnnouncementsCenterGetAuctionDetailControllerUseCase(
    std::shared_ptr<MarketsLeagueRepository> leagueRepository, std::shared_ptr<MarketsPlayRepository> playersRepository,
    std::shared_ptr<MarketsUserRepository> userRepository)
    : leagueRepository(std::move(leagueRepository)), playersRepository(std::move(playersRepository)),
      userRepository(std::move(userRepository)) {}

std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel>
AnnouncementsCenterGetAuctionDetailControllerUseCase::execute(const MarketsPlaySmartAuctionClosedDetail& detail) const {
    return makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(detail, leagueRepository, userRepository,
                                                                      playersRepository);
}

AnnouncementsCenterOpenAuctionUseCase::AnnouncementsCenterOpenAuctionUseCase(
    std::shared_ptr<AnnouncementsCenterGetAuctionUseCase> getAuctionUseCase,
    std::shared_ptr<AnnouncementsCenterGetAuctionDetailControllerUseCase> getControllerUseCase)
    : getAuctionUseCase(std::move(getAuctionUseCase)), getControllerUseCase(std::move(getControllerUseCase)) {}

rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>>
AnnouncementsCenterOpenAuctionUseCase::execute(const Announcement& announcement) const {
    using Screen = fnd::Result<std::shared_ptr<ui::ViewController>>;
    std::weak_ptr<const AnnouncementsCenterOpenAuctionUseCase> weak = weak_from_this();
    return getAuctionUseCase->execute(announcement)
        .map([weak](const fnd::Result<MarketsPlaySmartAuctionClosedDetail>& result) -> Screen {
            if (result.isFailure()) return result.error();
            auto self = weak.lock();
            if (!self || !self->getControllerUseCase) return announcementsCenterGenericError();
            // The detail slides up over the full screen by itself.
            return std::static_pointer_cast<ui::ViewController>(
                std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailController>(
                    self->getControllerUseCase->execute(result.value())));
        });
}

// ---- hidden-releases market

rx::Observable<fnd::Result<MarketsPlayHiddenReleasesItem>>
AnnouncementsCenterHiddenReleasesRepository::item(const Announcement& announcement) const {
    using Item = fnd::Result<MarketsPlayHiddenReleasesItem>;
    return marketsPlayRequest(MarketsPlayHiddenReleasesItemService(announcement.metaData.division, announcement.metaData.marketId))
        .map([](const fnd::Result<MarketsPlayHiddenReleasesItemDTO>& result) -> Item {
            if (result.isFailure()) return result.error();
            return MarketsPlayHiddenReleasesItem(result.value());
        });
}

std::shared_ptr<MarketsPlayHiddenReleasesCoordinator> AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase::execute(
    const std::shared_ptr<ui::NavigationController>& navigationController, const MarketsPlayHiddenReleasesItem& item) const {
    // This market's roster: its own division and identifier.
    auto roster = std::make_shared<MarketsPlayRosterRepository>(
        std::make_shared<const MarketsPlayHiddenReleasesRosterService>(item.division, item.id));
    auto container = std::make_shared<MarketsPlayHiddenReleasesDIContainer>(
        std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<DefaultMarketsPlayHiddenReleasesRepository>(), std::make_shared<RealmMarketsPlayRepository>(),
        std::move(roster), std::make_shared<SectionSponsorGetSponsorItemUseCase>(), item);
    return std::make_shared<MarketsPlayHiddenReleasesCoordinator>(navigationController, std::move(container));
}

AnnouncementsCenterOpenHiddenReleasesUseCase::AnnouncementsCenterOpenHiddenReleasesUseCase(
    std::shared_ptr<AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase> getCoordinatorUseCase,
    std::shared_ptr<const AnnouncementsCenterHiddenReleasesRepository> repository)
    : getCoordinatorUseCase(std::move(getCoordinatorUseCase)), repository(std::move(repository)) {}

rx::Observable<fnd::Result<std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>>>
AnnouncementsCenterOpenHiddenReleasesUseCase::execute(const Announcement& announcement,
                                                      std::shared_ptr<ui::NavigationController> navigationController) const {
    using Coordinator = fnd::Result<std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>>;
    std::weak_ptr<const AnnouncementsCenterOpenHiddenReleasesUseCase> weak = weak_from_this();
    // The stack is held weakly: the inbox may be gone when the market arrives.
    std::weak_ptr<ui::NavigationController> stack = navigationController;
    return repository->item(announcement)
        .map([weak, stack](const fnd::Result<MarketsPlayHiddenReleasesItem>& result) -> Coordinator {
            if (result.isFailure()) return result.error();
            auto self = weak.lock();
            auto navigation = stack.lock();
            if (!self || !self->getCoordinatorUseCase || !navigation) return announcementsCenterGenericError();
            return self->getCoordinatorUseCase->execute(navigation, result.value());
        });
}

// ---- trade proposal

rx::Observable<fnd::Result<MarketsPlayTradesItem>> AnnouncementsCenterTradesRepository::item(const Announcement& announcement) const {
    using Item = fnd::Result<MarketsPlayTradesItem>;
    return marketsPlayRequest(MarketsPlayTradesItemService(announcement.metaData.division, announcement.metaData.marketId))
        .map([](const fnd::Result<MarketsPlayTradesItemDTO>& result) -> Item {
            if (result.isFailure()) return result.error();
            return MarketsPlayTradesItem(result.value());
        });
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>>
AnnouncementsCenterTradesRepository::proposal(const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    return marketsPlayRequest(MarketsPlayTradesProposalDetailService(meta.division, meta.marketId, meta.tradeId));
}

AnnouncementsCenterGetTradesProposalUseCase::AnnouncementsCenterGetTradesProposalUseCase(
    std::shared_ptr<const AnnouncementsCenterTradesRepository> trades, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayRepository> players, std::shared_ptr<MarketsUserRepository> user)
    : repository(std::move(trades)), leagueRepository(std::move(league)), playersRepository(std::move(players)),
      userRepository(std::move(user)) {}

rx::Observable<fnd::Result<MarketsPlayTradesProposal>>
AnnouncementsCenterGetTradesProposalUseCase::execute(const Announcement& announcement) const {
    using Proposal = fnd::Result<MarketsPlayTradesProposal>;
    std::weak_ptr<const AnnouncementsCenterGetTradesProposalUseCase> weak = weak_from_this();
    return repository->proposal(announcement).map([weak](const fnd::Result<MarketsPlayTradesProposalDTO>& result) -> Proposal {
        if (result.isFailure()) return result.error();
        auto self = weak.lock();
        if (!self) return announcementsCenterGenericError();
        auto proposal = MarketsPlayTradesProposalsListUseCases(self->leagueRepository, self->playersRepository,
                                                               self->userRepository)
                            .proposal(result.value());
        if (!proposal) return announcementsCenterGenericError();
        return *proposal;
    });
}

std::shared_ptr<MarketsPlayTradesCoordinator> AnnouncementsCenterGetTradesCoordinatorUseCase::execute(
    const std::shared_ptr<ui::NavigationController>& navigationController, const MarketsPlayTradesItem& item) const {
    // All new: this road shares nothing with an opened market.
    auto roster = std::make_shared<MarketsPlayRosterRepository>(
        std::make_shared<const MarketsPlayTradesRosterService>(item.division, item.id));
    auto container = std::make_shared<MarketsPlayTradesDIContainer>(
        std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<DefaultMarketsPlayTradesRepository>(), std::make_shared<RealmMarketsPlayRepository>(),
        std::move(roster), std::make_shared<SectionSponsorGetSponsorItemUseCase>(), item);
    return std::make_shared<MarketsPlayTradesCoordinator>(navigationController, std::move(container));
}

AnnouncementsCenterOpenTradeProposalUseCase::AnnouncementsCenterOpenTradeProposalUseCase(
    std::shared_ptr<AnnouncementsCenterGetTradesProposalUseCase> getProposalUseCase,
    std::shared_ptr<AnnouncementsCenterGetTradesCoordinatorUseCase> getCoordinatorUseCase,
    std::shared_ptr<const AnnouncementsCenterTradesRepository> repository)
    : getProposalUseCase(std::move(getProposalUseCase)), getCoordinatorUseCase(std::move(getCoordinatorUseCase)),
      repository(std::move(repository)) {}

rx::Observable<fnd::Result<AnnouncementsCenterOpenTradeProposalUseCase::Opened>>
AnnouncementsCenterOpenTradeProposalUseCase::execute(const Announcement& announcement,
                                                     std::shared_ptr<ui::NavigationController> navigationController) const {
    using Result = fnd::Result<Opened>;
    const auto failed = [] { return fnd::Error("Impossbile mostrare proposta di scambio", 0); };
    std::weak_ptr<const AnnouncementsCenterOpenTradeProposalUseCase> weak = weak_from_this();
    std::weak_ptr<ui::NavigationController> stack = navigationController;
    std::weak_ptr<AnnouncementsCenterGetTradesProposalUseCase> weakProposal = getProposalUseCase;
    const auto ann = announcement;
    auto proposal = rx::Observable<fnd::Result<MarketsPlayTradesProposal>>::deferred(
        [weakProposal, ann]() -> rx::Observable<fnd::Result<MarketsPlayTradesProposal>> {
            auto useCase = weakProposal.lock();
            if (!useCase) return rx::Observable<fnd::Result<MarketsPlayTradesProposal>>::just(announcementsCenterGenericError());
            return useCase->execute(ann);
        });
    return rx::zip(repository->item(announcement), proposal)
        .map([weak, stack, failed](const std::tuple<fnd::Result<MarketsPlayTradesItem>, fnd::Result<MarketsPlayTradesProposal>>& both)
                 -> Result {
            const auto& [item, proposal] = both;
            auto self = weak.lock();
            auto navigation = stack.lock();
            // The requests' own errors give way to one message.
            if (item.isFailure() || proposal.isFailure() || !self || !self->getCoordinatorUseCase || !navigation)
                return failed();
            return Opened{self->getCoordinatorUseCase->execute(navigation, item.value()), proposal.value()};
        });
}

std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> AnnouncementsCenterTapOnMessageUseCase::make() {
    auto bundle = std::make_shared<AnnouncementsCenterTapOnMessageUseCase>();
    MarketsPlayMovementDetailUseCases bidDetail{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                std::make_shared<DefaultMarketsUserRepository>(),
                                                std::make_shared<RealmMarketsPlayRepository>()};
    bundle->sealedBidUseCase = std::make_shared<AnnouncementsCenterOpenSealedBidUseCase>(
        std::make_shared<AnnouncementsCenterGetSealedBidUseCase>(std::make_shared<AnnouncementsCenterSealedBidRepository>(),
                                                                 std::move(bidDetail)),
        std::make_shared<AnnouncementsCenterGetSealedBidDetailControllerUseCase>());
    auto trades = std::make_shared<AnnouncementsCenterTradesRepository>();
    bundle->tradesUseCase = std::make_shared<AnnouncementsCenterOpenTradeProposalUseCase>(
        std::make_shared<AnnouncementsCenterGetTradesProposalUseCase>(trades, std::make_shared<DefaultMarketsLeagueRepository>(),
                                                                      std::make_shared<RealmMarketsPlayRepository>(),
                                                                      std::make_shared<DefaultMarketsUserRepository>()),
        std::make_shared<AnnouncementsCenterGetTradesCoordinatorUseCase>(), trades);
    bundle->auctionUseCase = std::make_shared<AnnouncementsCenterOpenAuctionUseCase>(
        std::make_shared<AnnouncementsCenterGetAuctionUseCase>(std::make_shared<AnnouncementsCenterSmartAuctionRepository>()),
        std::make_shared<AnnouncementsCenterGetAuctionDetailControllerUseCase>(std::make_shared<DefaultMarketsLeagueRepository>(),
                                                                               std::make_shared<RealmMarketsPlayRepository>(),
                                                                               std::make_shared<DefaultMarketsUserRepository>()));
    bundle->hiddenReleasesUseCase = std::make_shared<AnnouncementsCenterOpenHiddenReleasesUseCase>(
        std::make_shared<AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase>(),
        std::make_shared<AnnouncementsCenterHiddenReleasesRepository>());
    return bundle;
}

namespace markets_message_opening_detail {

// One tap's chain: the overlay while the opener loads, then the failure's
// text or the success's action. The overlay goes down with the result, or
// with the tap when the inbox goes away first (nothing else would take it down).
template <class T, class Action>
rx::Disposable open(const std::function<void()>& started,
                    const std::function<bool(const std::optional<std::string>&)>& answered,
                    rx::Observable<fnd::Result<T>> opening, Action action) {
    if (started) started();
    auto done = std::make_shared<bool>(false);
    return opening.observeOn(rx::MainScheduler::asyncInstance())
        .doOnDispose([done] {
            if (!*done) ActivityIndicatorView::shared()->hide();
        })
        .subscribe([done, answered, action](const fnd::Result<T>& result) {
            if (*done) return;
            *done = true;
            const auto failure =
                result.isFailure() ? std::optional<std::string>(marketsErrorMessage(result.error())) : std::nullopt;
            if (!answered || !answered(failure) || failure) return;
            action(result.value());
        });
}


class DefaultMarketsMessageOpening final : public MarketsMessageOpening {
public:
    explicit DefaultMarketsMessageOpening(std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> bundle)
        : bundle_(std::move(bundle)) {}

    std::optional<rx::Disposable> open(const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox,
                                       const std::function<void()>& started,
                                       std::function<bool(const std::optional<std::string>& failure)> answered) const override;

private:
    std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> bundle_;
};

std::optional<rx::Disposable> DefaultMarketsMessageOpening::open(
    const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox, const std::function<void()>& started,
    std::function<bool(const std::optional<std::string>& failure)> answered) const {
    if (!bundle_) return std::nullopt;
    std::weak_ptr<ui::ViewController> reference = inbox;
    switch (announcement.type) {
    case AnnouncementType::sealedBidMarket: {
        auto opener = bundle_->sealedBidUseCase;
        if (!opener) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement),
            [reference](const std::shared_ptr<ui::ViewController>& detail) {
                auto screen = reference.lock();
                auto navigation = screen ? screen->navigationController() : nullptr;
                if (navigation && detail) navigation->pushViewController(detail, true);
            });
    }
    case AnnouncementType::smartAuctionMarket: {
        auto opener = bundle_->auctionUseCase;
        if (!opener) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement),
            [reference](const std::shared_ptr<ui::ViewController>& detail) {
                auto screen = reference.lock();
                if (screen && detail) screen->present(detail, true);
            });
    }
    case AnnouncementType::hiddenReleasesMarket: {
        auto opener = bundle_->hiddenReleasesUseCase;
        auto screen = reference.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        // Without the inbox's stack the tap does nothing at all.
        if (!opener || !navigation) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement, navigation),
            [](const std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>& coordinator) {
                if (coordinator) coordinator->trigger(MarketsPlayHiddenReleasesRoute::main());
            });
    }
    case AnnouncementType::tradeProposal:
    case AnnouncementType::tradeAccepted:
    case AnnouncementType::tradeDeleted:
    case AnnouncementType::tradeRejected: {
        auto opener = bundle_->tradesUseCase;
        auto screen = reference.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!opener || !navigation) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement, navigation),
            [](const AnnouncementsCenterOpenTradeProposalUseCase::Opened& opened) {
                // The proposal alone, without the market's tabs.
                if (opened.first) opened.first->trigger(MarketsPlayTradesRoute::proposalDetail(opened.second));
            });
    }
    default: return std::nullopt;
    }
}

} // namespace markets_message_opening_detail

std::shared_ptr<MarketsMessageOpening> makeMarketsMessageOpening() {
    return std::make_shared<markets_message_opening_detail::DefaultMarketsMessageOpening>(AnnouncementsCenterTapOnMessageUseCase::make());
}

} // namespace drovo
