// What a tap on an inbox message opens: the market items the messages name,
// each loaded as a stream of one result (the screen or an error) that starts
// its requests when subscribed.
#include "Core/Scenes/Markets/Markets.hpp"

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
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

namespace markets_message_opening_detail {

template <class T>
using Loading = rx::Observable<fnd::Result<T>>;
using Screen = std::shared_ptr<ui::ViewController>;
using TradeProposal = std::pair<std::shared_ptr<MarketsPlayTradesCoordinator>, MarketsPlayTradesProposal>;

// A failure passes on; else `next` turns the value into the result, nothing
// giving "Errore Generico" 1001.
template <class Out, class In, class Next>
Loading<Out> step(const Loading<In>& in, Next next) {
    return in.map([next](const fnd::Result<In>& result) -> fnd::Result<Out> {
        if (result.isFailure()) return result.error();
        std::optional<Out> out = next(result.value());
        if (!out) return fnd::Error("Errore Generico", 1001);
        return std::move(*out);
    });
}

// A kind's coordinator over new repositories (its roster: the item's own
// division and identifier), rooted at the stack, no route taken yet. All new:
// this road shares nothing with an opened market.
template <class Coordinator, class Container, class Repository, class RosterService, class Item>
std::shared_ptr<Coordinator> coordinator(const std::shared_ptr<ui::NavigationController>& navigationController,
                                         const Item& item) {
    auto roster = std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const RosterService>(item.division, item.id));
    auto container = std::make_shared<Container>(
        std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<Repository>(), std::make_shared<RealmMarketsPlayRepository>(), std::move(roster),
        std::make_shared<SectionSponsorGetSponsorItemUseCase>(), item);
    return std::make_shared<Coordinator>(navigationController, std::move(container));
}

// One tap's chain: the overlay while the opener loads, then the failure's
// text or the success's action. The overlay goes down with the result, or
// with the tap when the inbox goes away first (nothing else would take it down).
template <class T, class Action>
rx::Disposable open(const std::function<void()>& started,
                    const std::function<bool(const std::optional<std::string>&)>& answered, Loading<T> opening,
                    Action action) {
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

// The openers read the league, the user and the championship players through
// repositories over the store, which they share.
class DefaultMarketsMessageOpening final : public MarketsMessageOpening {
public:
    std::optional<rx::Disposable> open(const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox,
                                       const std::function<void()>& started,
                                       std::function<bool(const std::optional<std::string>& failure)> answered) const override;

private:
    // The purchase detail of the message's envelope: its division, market,
    // player ("IdCalciatori", 0 when not a number) and envelope ("IdBusta").
    Loading<Screen> sealedBid(const Announcement& announcement) const;
    // The detail of the message's closed auction ("IdAsta"), in the league's
    // role mode; it slides up over the full screen by itself.
    Loading<Screen> auction(const Announcement& announcement) const;
    // The market's coordinator. The stack is held weakly: the inbox may be
    // gone when the market arrives.
    Loading<std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>>
    hiddenReleases(const Announcement& announcement, std::weak_ptr<ui::NavigationController> stack) const;
    // The market and its proposal ("IdScambio"), requested together, the
    // proposal over the stored teams and players; either failing gives
    // "Impossbile mostrare proposta di scambio" 0.
    Loading<TradeProposal> tradeProposal(const Announcement& announcement, std::weak_ptr<ui::NavigationController> stack) const;

    const std::shared_ptr<DefaultMarketsLeagueRepository> league_ = std::make_shared<DefaultMarketsLeagueRepository>();
    const std::shared_ptr<DefaultMarketsUserRepository> user_ = std::make_shared<DefaultMarketsUserRepository>();
    const std::shared_ptr<RealmMarketsPlayRepository> players_ = std::make_shared<RealmMarketsPlayRepository>();
};

Loading<Screen> DefaultMarketsMessageOpening::sealedBid(const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    const MarketsPlayMovementDetailUseCases detailUseCases{league_, user_, players_};
    const MarketsPlaySealedBidMovementDetailUseCases screenUseCases{league_, user_, players_};
    return step<Screen>(
        marketsPlayRequest(MarketsPlaySealedBidMovementDetailService(meta.marketId, meta.division,
                                                                     announcementPlayerId(meta.playersId), meta.sealedBidId)),
        [detailUseCases, screenUseCases](const MarketsPlaySealedBidMovementDetailDTO& record) -> std::optional<Screen> {
            auto detail = makeSealedBidMovementDetail(record, detailUseCases);
            if (!detail) return std::nullopt;
            return std::make_shared<MarketsPlaySealedBidMovementDetailController>(
                std::make_shared<MarketsPlaySealedBidMovementDetailViewModel>(*detail, screenUseCases));
        });
}

Loading<Screen> DefaultMarketsMessageOpening::auction(const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    return step<Screen>(marketsPlayRequest(MarketsPlaySmartAuctionClosedDetailService(meta.division, meta.marketId, meta.auctionId)),
                        [league = league_, user = user_, players = players_](const MarketsPlaySmartAuctionClosedDetailDTO& record) {
                            return std::optional<Screen>(std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailController>(
                                makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(
                                    MarketsPlaySmartAuctionClosedDetail(record), league, user, players)));
                        });
}

Loading<std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>>
DefaultMarketsMessageOpening::hiddenReleases(const Announcement& announcement, std::weak_ptr<ui::NavigationController> stack) const {
    using Coordinator = std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>;
    const auto& meta = announcement.metaData;
    return step<Coordinator>(
        marketsPlayRequestAs<MarketsPlayHiddenReleasesItem>(MarketsPlayHiddenReleasesItemService(meta.division, meta.marketId)),
        [stack](const MarketsPlayHiddenReleasesItem& item) -> std::optional<Coordinator> {
            auto navigation = stack.lock();
            if (!navigation) return std::nullopt;
            return coordinator<MarketsPlayHiddenReleasesCoordinator, MarketsPlayHiddenReleasesDIContainer,
                               DefaultMarketsPlayHiddenReleasesRepository, MarketsPlayHiddenReleasesRosterService>(navigation,
                                                                                                                 item);
        });
}

Loading<TradeProposal> DefaultMarketsMessageOpening::tradeProposal(const Announcement& announcement,
                                                                   std::weak_ptr<ui::NavigationController> stack) const {
    const auto& meta = announcement.metaData;
    const MarketsPlayTradesProposalsListUseCases useCases(league_, players_, user_);
    auto proposal = step<MarketsPlayTradesProposal>(
        marketsPlayRequest(MarketsPlayTradesProposalDetailService(meta.division, meta.marketId, meta.tradeId)),
        [useCases](const MarketsPlayTradesProposalDTO& record) { return useCases.proposal(record); });
    return rx::zip(marketsPlayRequestAs<MarketsPlayTradesItem>(MarketsPlayTradesItemService(meta.division, meta.marketId)),
                   proposal)
        .map([stack](const std::tuple<fnd::Result<MarketsPlayTradesItem>, fnd::Result<MarketsPlayTradesProposal>>& both)
                 -> fnd::Result<TradeProposal> {
            const auto& [item, proposal] = both;
            auto navigation = stack.lock();
            // The requests' own errors give way to one message.
            if (item.isFailure() || proposal.isFailure() || !navigation)
                return fnd::Error("Impossbile mostrare proposta di scambio", 0);
            return TradeProposal{coordinator<MarketsPlayTradesCoordinator, MarketsPlayTradesDIContainer,
                                             DefaultMarketsPlayTradesRepository, MarketsPlayTradesRosterService>(navigation,
                                                                                                                  item.value()),
                                 proposal.value()};
        });
}

std::optional<rx::Disposable> DefaultMarketsMessageOpening::open(
    const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox, const std::function<void()>& started,
    std::function<bool(const std::optional<std::string>& failure)> answered) const {
    std::weak_ptr<ui::ViewController> reference = inbox;
    const auto run = [&](auto opening, auto action) -> std::optional<rx::Disposable> {
        return markets_message_opening_detail::open(started, answered, std::move(opening), std::move(action));
    };
    // The markets opened on the inbox's stack: without it the tap does nothing at all.
    auto screen = reference.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    switch (announcement.type) {
    case AnnouncementType::sealedBidMarket:
        return run(sealedBid(announcement), [reference](const Screen& detail) {
            auto screen = reference.lock();
            auto navigation = screen ? screen->navigationController() : nullptr;
            if (navigation && detail) navigation->pushViewController(detail, true);
        });
    case AnnouncementType::smartAuctionMarket:
        return run(auction(announcement), [reference](const Screen& detail) {
            auto screen = reference.lock();
            if (screen && detail) screen->present(detail, true);
        });
    case AnnouncementType::hiddenReleasesMarket:
        if (!navigation) return std::nullopt;
        return run(hiddenReleases(announcement, navigation),
                   [](const std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>& coordinator) {
                       if (coordinator) coordinator->trigger(MarketsPlayHiddenReleasesRoute::main());
                   });
    case AnnouncementType::tradeProposal:
    case AnnouncementType::tradeAccepted:
    case AnnouncementType::tradeDeleted:
    case AnnouncementType::tradeRejected:
        if (!navigation) return std::nullopt;
        return run(tradeProposal(announcement, navigation), [](const TradeProposal& opened) {
            // The proposal alone, without the market's tabs.
            if (opened.first) opened.first->trigger(MarketsPlayTradesRoute::proposalDetail(opened.second));
        });
    default: return std::nullopt;
    }
}

} // namespace markets_message_opening_detail

std::shared_ptr<MarketsMessageOpening> makeMarketsMessageOpening() {
    return std::make_shared<markets_message_opening_detail::DefaultMarketsMessageOpening>();
}

} // namespace drovo
