/*
 * Answers a tap on a market announcement by loading what it refers to and then pushing, presenting
 * or routing to its screen. open picks an opener by the announcement's type; the openers chain a
 * request and a build step through announcementsStep, except the trade one, which zips two
 * requests. follow drives the chosen chain: it signals the start, reports the outcome through
 * answered and only then runs the kind's action. Pending chains hold the openers and the inbox
 * weakly, so the bundle from make must outlive the request, or the tap ends in an error.
 */
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterTapOnMessageUseCase.hpp"

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

// Kept outside the unnamed namespace because the sealed-bid repository's header exports it; the
// steps of the other openers use it too.
fnd::Error announcementsCenterGenericError() { return fnd::Error("Errore Generico", 1001); }

namespace {

// One step of an opener: a failure passes on; else, while `holder` lives,
// `next` turns the value into the step's result, nothing giving "Errore
// Generico" 1001. `goneFirst`: a gone holder fails whatever arrived.
template <class Out, class Holder, class In, class Next>
rx::Observable<fnd::Result<Out>> announcementsStep(std::weak_ptr<const Holder> holder, const rx::Observable<fnd::Result<In>>& in,
                                                   Next next, bool goneFirst = false) {
    // holder is captured weakly, so a pending request does not keep its use case alive. An object
    // not owned by a shared_ptr gives an empty weak_ptr, and a loaded value then ends in the
    // generic error.
    return in.map([holder, next, goneFirst](const fnd::Result<In>& result) -> fnd::Result<Out> {
        // Locked once for the whole step: the strong reference keeps the holder alive while next
        // runs.
        auto self = holder.lock();
        // The order of the checks decides which error wins. With a gone holder and a request that
        // failed with code 5, goneFirst gives 1001; without it the next line returns the 5.
        if (goneFirst && !self) return announcementsCenterGenericError();
        if (result.isFailure()) return result.error();
        // Reached with a null self only when goneFirst is false and the request succeeded, since
        // the other cases have returned above.
        if (!self) return announcementsCenterGenericError();
        // Only an empty optional means failure. A null pointer inside a filled optional passes as
        // success, which is why the actions in open test the pointer they receive.
        std::optional<Out> out = next(*self, result.value());
        if (!out) return announcementsCenterGenericError();
        return std::move(*out);
    });
}

// A kind's coordinator over new repositories (its roster: the item's own
// division and identifier), rooted at the stack, no route taken yet.
template <class Coordinator, class Container, class Repository, class RosterService, class Item>
std::shared_ptr<Coordinator> announcementsCoordinator(const std::shared_ptr<ui::NavigationController>& navigationController,
                                                      const Item& item) {
    // The roster service is fixed to one market when built, so a coordinator cannot be reused for
    // another item. Division and id come from the loaded item, not from the message that led to
    // it.
    auto roster = std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const RosterService>(item.division, item.id));
    // The kind's own repository sits between the user and the players repositories in this
    // argument list, and both containers used with this template must accept that order.
    auto container = std::make_shared<Container>(std::make_shared<DefaultMarketsLeagueRepository>(),
                                                 std::make_shared<DefaultMarketsUserRepository>(), std::make_shared<Repository>(),
                                                 std::make_shared<RealmMarketsPlayRepository>(), std::move(roster),
                                                 std::make_shared<SectionSponsorGetSponsorItemUseCase>(), item);
    return std::make_shared<Coordinator>(navigationController, std::move(container));
}

} // namespace

rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetailDTO>> AnnouncementsCenterSealedBidRepository::movementDetail(
    const std::string& division, const std::string& marketId, std::int64_t playerId, const std::string& endDate) const {
    // The market goes to this service before the division, the reverse of this method's
    // parameters. Both are strings, so swapping them here would still compile.
    return marketsPlayRequest(MarketsPlaySealedBidMovementDetailService(marketId, division, playerId, endDate));
}

// In each initialiser the outer name is the member and the inner one the parameter. In a
// constructor body the same name would mean the parameter, already moved from.
AnnouncementsCenterGetSealedBidUseCase::AnnouncementsCenterGetSealedBidUseCase(
    std::shared_ptr<const AnnouncementsCenterSealedBidRepository> repository, MarketsPlayMovementDetailUseCases bidDetailUseCase)
    : repository(std::move(repository)), bidDetailUseCase(std::move(bidDetailUseCase)) {}

rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetail>> AnnouncementsCenterGetSealedBidUseCase::execute(
    const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    // The mapping captures nothing and reads only self and the record, so it does not depend on
    // the announcement, which the caller may have released by the time the reply comes.
    return announcementsStep<MarketsPlaySealedBidMovementDetail>(
        weak_from_this(),
        repository->movementDetail(meta.division, meta.marketId, announcementPlayerId(meta.playersId), meta.sealedBidId),
        [](const AnnouncementsCenterGetSealedBidUseCase& self, const MarketsPlaySealedBidMovementDetailDTO& record) {
            return makeSealedBidMovementDetail(record, self.bidDetailUseCase);
        });
}

std::shared_ptr<ui::ViewController> AnnouncementsCenterGetSealedBidDetailControllerUseCase::execute(
    const MarketsPlaySealedBidMovementDetail& detail) const {
    // The order here is league, user, players, while the auction and trade use cases take league,
    // players, user in their constructors.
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

rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>> AnnouncementsCenterOpenSealedBidUseCase::execute(
    const Announcement& announcement) const {
    // Two steps are stacked: the inner use case's result, whether its own error or the request's,
    // passes through this one unchanged when it is a failure. Only a mapped detail reaches the
    // lambda.
    return announcementsStep<std::shared_ptr<ui::ViewController>>(
        weak_from_this(), getSealedBidUseCase->execute(announcement),
        [](const AnnouncementsCenterOpenSealedBidUseCase& self,
           const MarketsPlaySealedBidMovementDetail& detail) -> std::optional<std::shared_ptr<ui::ViewController>> {
            // Checked after the load, so a missing builder turns a successful request into the
            // generic error rather than stopping it from being sent.
            if (!self.getControllerUseCase) return std::nullopt;
            return self.getControllerUseCase->execute(detail);
        });
}

// ---- closed smart auction

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetailDTO>> AnnouncementsCenterSmartAuctionRepository::closedDetail(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    return marketsPlayRequest(MarketsPlaySmartAuctionClosedDetailService(division, marketId, auctionId));
}

AnnouncementsCenterGetAuctionUseCase::AnnouncementsCenterGetAuctionUseCase(
    std::shared_ptr<const AnnouncementsCenterSmartAuctionRepository> repository)
    : repository(std::move(repository)) {}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> AnnouncementsCenterGetAuctionUseCase::execute(
    const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    // The final true makes this the one step where a released use case hides the request's own
    // error behind the generic one; the other steps pass a request error on even then.
    return announcementsStep<MarketsPlaySmartAuctionClosedDetail>(
        weak_from_this(), repository->closedDetail(meta.division, meta.marketId, meta.auctionId),
        [](const AnnouncementsCenterGetAuctionUseCase&, const MarketsPlaySmartAuctionClosedDetailDTO& record) {
            return std::optional<MarketsPlaySmartAuctionClosedDetail>(MarketsPlaySmartAuctionClosedDetail(record));
        },
        true);
}

AnnouncementsCenterGetAuctionDetailControllerUseCase::AnnouncementsCenterGetAuctionDetailControllerUseCase(
    std::shared_ptr<MarketsLeagueRepository> leagueRepository, std::shared_ptr<MarketsPlayRepository> playersRepository,
    std::shared_ptr<MarketsUserRepository> userRepository)
    : leagueRepository(std::move(leagueRepository)),
      playersRepository(std::move(playersRepository)),
      userRepository(std::move(userRepository)) {}

std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel>
AnnouncementsCenterGetAuctionDetailControllerUseCase::execute(const MarketsPlaySmartAuctionClosedDetail& detail) const {
    // The factory takes the user repository before the players one, unlike this class's
    // constructor.
    return makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(detail, leagueRepository, userRepository,
                                                                      playersRepository);
}

AnnouncementsCenterOpenAuctionUseCase::AnnouncementsCenterOpenAuctionUseCase(
    std::shared_ptr<AnnouncementsCenterGetAuctionUseCase> getAuctionUseCase,
    std::shared_ptr<AnnouncementsCenterGetAuctionDetailControllerUseCase> getControllerUseCase)
    : getAuctionUseCase(std::move(getAuctionUseCase)), getControllerUseCase(std::move(getControllerUseCase)) {}

rx::Observable<fnd::Result<std::shared_ptr<ui::ViewController>>> AnnouncementsCenterOpenAuctionUseCase::execute(
    const Announcement& announcement) const {
    return announcementsStep<std::shared_ptr<ui::ViewController>>(
        weak_from_this(), getAuctionUseCase->execute(announcement),
        [](const AnnouncementsCenterOpenAuctionUseCase& self,
           const MarketsPlaySmartAuctionClosedDetail& detail) -> std::optional<std::shared_ptr<ui::ViewController>> {
            // The guard has to come first because the controller below is built from this use
            // case's view model.
            if (!self.getControllerUseCase) return std::nullopt;
            // The detail slides up over the full screen by itself.
            return std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailController>(
                self.getControllerUseCase->execute(detail));
        });
}

// ---- hidden-releases market

rx::Observable<fnd::Result<MarketsPlayHiddenReleasesItem>> AnnouncementsCenterHiddenReleasesRepository::item(
    const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    // The request already yields the market item, so no mapping step follows here as it does for
    // the sealed bid and the auction.
    return marketsPlayRequestAs<MarketsPlayHiddenReleasesItem>(
        MarketsPlayHiddenReleasesItemService(meta.division, meta.marketId));
}

std::shared_ptr<MarketsPlayHiddenReleasesCoordinator> AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase::execute(
    const std::shared_ptr<ui::NavigationController>& navigationController, const MarketsPlayHiddenReleasesItem& item) const {
    // Only the four types differ from the trades version; how the parts are wired is decided in
    // the shared helper, so a change there affects both kinds.
    return announcementsCoordinator<MarketsPlayHiddenReleasesCoordinator, MarketsPlayHiddenReleasesDIContainer,
                                    DefaultMarketsPlayHiddenReleasesRepository, MarketsPlayHiddenReleasesRosterService>(
        navigationController, item);
}

AnnouncementsCenterOpenHiddenReleasesUseCase::AnnouncementsCenterOpenHiddenReleasesUseCase(
    std::shared_ptr<AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase> getCoordinatorUseCase,
    std::shared_ptr<const AnnouncementsCenterHiddenReleasesRepository> repository)
    : getCoordinatorUseCase(std::move(getCoordinatorUseCase)), repository(std::move(repository)) {}

rx::Observable<fnd::Result<std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>>>
AnnouncementsCenterOpenHiddenReleasesUseCase::execute(const Announcement& announcement,
                                                      std::shared_ptr<ui::NavigationController> navigationController) const {
    using Coordinator = std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>;
    // The stack is held weakly: the inbox may be gone when the market arrives.
    std::weak_ptr<ui::NavigationController> stack = navigationController;
    // A failed market request skips the lambda and keeps its own error, unlike the trade opener,
    // which replaces it.
    return announcementsStep<Coordinator>(weak_from_this(), repository->item(announcement),
                                          [stack](const AnnouncementsCenterOpenHiddenReleasesUseCase& self,
                                                  const MarketsPlayHiddenReleasesItem& item) -> std::optional<Coordinator> {
                                              // The lock is taken when the market arrives, not
                                              // when the tap happens, and keeps the stack alive
                                              // while the coordinator is built on it.
                                              auto navigation = stack.lock();
                                              if (!self.getCoordinatorUseCase || !navigation) return std::nullopt;
                                              return self.getCoordinatorUseCase->execute(navigation, item);
                                          });
}

// ---- trade proposal

rx::Observable<fnd::Result<MarketsPlayTradesItem>> AnnouncementsCenterTradesRepository::item(
    const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    return marketsPlayRequestAs<MarketsPlayTradesItem>(MarketsPlayTradesItemService(meta.division, meta.marketId));
}

rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> AnnouncementsCenterTradesRepository::proposal(
    const Announcement& announcement) const {
    const auto& meta = announcement.metaData;
    // The market item above is found by division and market alone; the proposal also needs the
    // message's tradeId to pick one trade within that market.
    return marketsPlayRequest(MarketsPlayTradesProposalDetailService(meta.division, meta.marketId, meta.tradeId));
}

AnnouncementsCenterGetTradesProposalUseCase::AnnouncementsCenterGetTradesProposalUseCase(
    std::shared_ptr<const AnnouncementsCenterTradesRepository> trades, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayRepository> players, std::shared_ptr<MarketsUserRepository> user)
    : repository(std::move(trades)),
      leagueRepository(std::move(league)),
      playersRepository(std::move(players)),
      userRepository(std::move(user)) {}

rx::Observable<fnd::Result<MarketsPlayTradesProposal>> AnnouncementsCenterGetTradesProposalUseCase::execute(
    const Announcement& announcement) const {
    return announcementsStep<MarketsPlayTradesProposal>(
        weak_from_this(), repository->proposal(announcement),
        [](const AnnouncementsCenterGetTradesProposalUseCase& self, const MarketsPlayTradesProposalDTO& record) {
            // This helper lives for one reply and is gone at the end of the statement, while the
            // repositories it is given stay owned by self.
            return MarketsPlayTradesProposalsListUseCases(self.leagueRepository, self.playersRepository, self.userRepository)
                .proposal(record);
        });
}

std::shared_ptr<MarketsPlayTradesCoordinator> AnnouncementsCenterGetTradesCoordinatorUseCase::execute(
    const std::shared_ptr<ui::NavigationController>& navigationController, const MarketsPlayTradesItem& item) const {
    // All new: this road shares nothing with an opened market.
    return announcementsCoordinator<MarketsPlayTradesCoordinator, MarketsPlayTradesDIContainer,
                                    DefaultMarketsPlayTradesRepository, MarketsPlayTradesRosterService>(navigationController,
                                                                                                        item);
}

AnnouncementsCenterOpenTradeProposalUseCase::AnnouncementsCenterOpenTradeProposalUseCase(
    std::shared_ptr<AnnouncementsCenterGetTradesProposalUseCase> getProposalUseCase,
    std::shared_ptr<AnnouncementsCenterGetTradesCoordinatorUseCase> getCoordinatorUseCase,
    std::shared_ptr<const AnnouncementsCenterTradesRepository> repository)
    : getProposalUseCase(std::move(getProposalUseCase)),
      getCoordinatorUseCase(std::move(getCoordinatorUseCase)),
      repository(std::move(repository)) {}

rx::Observable<fnd::Result<AnnouncementsCenterOpenTradeProposalUseCase::Opened>>
AnnouncementsCenterOpenTradeProposalUseCase::execute(const Announcement& announcement,
                                                     std::shared_ptr<ui::NavigationController> navigationController) const {
    using Result = fnd::Result<Opened>;
    // Captured by copy in the lambda below, which runs after execute has returned.
    const auto failed = [] { return fnd::Error("Impossbile mostrare proposta di scambio", 0); };
    // Neither the opener nor the stack is kept alive by a pending tap; both are looked up again
    // once the two answers are in.
    std::weak_ptr<const AnnouncementsCenterOpenTradeProposalUseCase> weak = weak_from_this();
    std::weak_ptr<ui::NavigationController> stack = navigationController;
    // A null use case leaves this empty, so it takes the same path as one released before the
    // subscription.
    std::weak_ptr<AnnouncementsCenterGetTradesProposalUseCase> weakProposal = getProposalUseCase;
    // A real copy: the deferred block below runs at subscription, when the caller's reference may
    // no longer be valid.
    const auto ann = announcement;
    // Deferring moves both the lookup of the use case and its call to the moment of subscription.
    // The market's repository is instead called directly, while the chain is being put together.
    auto proposal = rx::Observable<fnd::Result<MarketsPlayTradesProposal>>::deferred(
        [weakProposal, ann]() -> rx::Observable<fnd::Result<MarketsPlayTradesProposal>> {
            auto useCase = weakProposal.lock();
            // This error does not reach the caller. It arrives at the zip as a failed proposal,
            // and the check there turns its 1001 into the common error with code 0.
            if (!useCase) return rx::Observable<fnd::Result<MarketsPlayTradesProposal>>::just(announcementsCenterGenericError());
            return useCase->execute(ann);
        });
    // Failures travel as ordinary values inside the results, so zip does not stop early: a market
    // that fails at once is reported only after the proposal has answered too.
    return rx::zip(repository->item(announcement), proposal)
        .map([weak, stack, failed](
                 const std::tuple<fnd::Result<MarketsPlayTradesItem>, fnd::Result<MarketsPlayTradesProposal>>& both) -> Result {
            const auto& [item, proposal] = both;
            auto self = weak.lock();
            auto navigation = stack.lock();
            // The requests' own errors give way to one message.
            if (item.isFailure() || proposal.isFailure() || !self || !self->getCoordinatorUseCase || !navigation) return failed();
            // The check above has ruled out failed results and null pointers, so both value()
            // calls have something to return and the coordinator can be built on a live stack.
            return Opened{self->getCoordinatorUseCase->execute(navigation, item.value()), proposal.value()};
        });
}

// Wires each opener to its own repositories and returns the bundle as their owner. Releasing it
// while a tap is loading leaves the chains with nothing to lock.
std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> AnnouncementsCenterTapOnMessageUseCase::make() {
    auto bundle = std::make_shared<AnnouncementsCenterTapOnMessageUseCase>();
    // Built once and kept by the sealed-bid use case for mapping replies. The screen builder makes
    // its own set for each screen, so the mapping and the screen do not share these objects.
    MarketsPlayMovementDetailUseCases bidDetail{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                std::make_shared<DefaultMarketsUserRepository>(),
                                                std::make_shared<RealmMarketsPlayRepository>()};
    bundle->sealedBidUseCase = std::make_shared<AnnouncementsCenterOpenSealedBidUseCase>(
        std::make_shared<AnnouncementsCenterGetSealedBidUseCase>(std::make_shared<AnnouncementsCenterSealedBidRepository>(),
                                                                 std::move(bidDetail)),
        std::make_shared<AnnouncementsCenterGetSealedBidDetailControllerUseCase>());
    // One repository object answers both requests of a trade tap: the proposal, through the use
    // case, and the market, through the opener itself.
    auto trades = std::make_shared<AnnouncementsCenterTradesRepository>();
    bundle->tradesUseCase = std::make_shared<AnnouncementsCenterOpenTradeProposalUseCase>(
        std::make_shared<AnnouncementsCenterGetTradesProposalUseCase>(trades, std::make_shared<DefaultMarketsLeagueRepository>(),
                                                                      std::make_shared<RealmMarketsPlayRepository>(),
                                                                      std::make_shared<DefaultMarketsUserRepository>()),
        std::make_shared<AnnouncementsCenterGetTradesCoordinatorUseCase>(), trades);
    // The auction's view models all get the repositories made here, whereas sealed-bid screens get
    // new ones each time.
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

namespace {

// One tap's chain: the overlay while the opener loads, then the failure's
// text or the success's action. The overlay goes down with the result, or
// with the tap when the inbox goes away first (nothing else would take it down).
template <class T, class Action>
rx::Disposable follow(const std::function<void()>& started,
                      const std::function<bool(const std::optional<std::string>&)>& answered,
                      rx::Observable<fnd::Result<T>> opening, Action action) {
    // Runs before the subscription, so the start is always signalled ahead of the answer, even
    // when the result is immediate.
    if (started) started();
    // Held on the heap because two lambdas copy it: the flag set by the subscriber must be the one
    // the disposal hook reads.
    auto done = std::make_shared<bool>(false);
    // The answer is handed to the main queue because answered and the action work with screens.
    return opening.observeOn(rx::MainScheduler::asyncInstance())
        .doOnDispose([done] {
            // Disposal also follows a chain that ends normally. By then done is true, and hiding
            // the shared overlay again could take down one put up by something else.
            if (!*done) ActivityIndicatorView::shared()->hide();
        })
        .subscribe([done, answered, action](const fnd::Result<T>& result) {
            // One tap acts on one answer at most. The flag is set before the callbacks run, so a
            // disposal they cause leaves the overlay to them.
            if (*done) return;
            *done = true;
            // An empty value stands for success, so answered learns the outcome from one argument.
            const auto failure =
                result.isFailure() ? std::optional<std::string>(marketsErrorMessage(result.error())) : std::nullopt;
            // answered hears of failures too, so it must be called before failure is tested. Its
            // false stops a success: with an empty failure and a reply of true the action runs,
            // with false the loaded value is dropped.
            if (!answered || !answered(failure) || failure) return;
            action(result.value());
        });
}

} // namespace

// An empty return means that nothing began and started was not called. A disposable stands for a
// tap in progress, and disposing of it before the answer takes the overlay down.
std::optional<rx::Disposable> AnnouncementsCenterTapOnMessageUseCase::open(
    const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox, const std::function<void()>& started,
    std::function<bool(const std::optional<std::string>& failure)> answered) const {
    std::weak_ptr<ui::ViewController> reference = inbox;
    // No opener, no tap. The markets opened on the inbox's stack: without it the tap does nothing at all.
    auto screen = reference.lock();
    // Worked out for all kinds, but only the hidden-releases and trade cases refuse to start
    // without it, since their openers need the stack to build a coordinator.
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Every kind is named, with no default: a kind added to the announcements fails the build here until it
    // says what its tap opens.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
    switch (announcement.type) {
    case AnnouncementType::sealedBidMarket:
        // Only the opener is required here: without a stack the request still runs and answered is
        // still told, but the screen is not pushed.
        if (!sealedBidUseCase) return std::nullopt;
        return follow(started, answered, sealedBidUseCase->execute(announcement),
                      [reference](const std::shared_ptr<ui::ViewController>& detail) {
                          // The inbox is looked up afresh because it may have closed or changed
                          // stack while the detail was loading.
                          auto screen = reference.lock();
                          auto navigation = screen ? screen->navigationController() : nullptr;
                          if (navigation && detail) navigation->pushViewController(detail, true);
                      });
    case AnnouncementType::smartAuctionMarket:
        // This kind needs no stack, because the detail is presented by the inbox screen itself.
        if (!auctionUseCase) return std::nullopt;
        return follow(started, answered, auctionUseCase->execute(announcement),
                      [reference](const std::shared_ptr<ui::ViewController>& detail) {
                          auto screen = reference.lock();
                          if (screen && detail) screen->present(detail, true);
                      });
    case AnnouncementType::hiddenReleasesMarket:
        if (!navigation || !hiddenReleasesUseCase) return std::nullopt;
        // The stack goes in as a shared pointer, but the opener keeps only a weak one, so the
        // pending request does not hold the inbox's stack.
        return follow(started, answered, hiddenReleasesUseCase->execute(announcement, navigation),
                      [](const std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>& coordinator) {
                          // The route starts here and not in the opener, so an answered that
                          // returns false leaves the built coordinator without any visible effect.
                          if (coordinator) coordinator->trigger(MarketsPlayHiddenReleasesRoute::main());
                      });
    case AnnouncementType::tradeProposal:
    case AnnouncementType::tradeAccepted:
    case AnnouncementType::tradeDeleted:
    case AnnouncementType::tradeRejected:
        // A new proposal and its three possible outcomes share this path, so the type does not
        // affect what is requested; the message's division, market and trade do.
        if (!navigation || !tradesUseCase) return std::nullopt;
        return follow(started, answered, tradesUseCase->execute(announcement, navigation),
                      [](const AnnouncementsCenterOpenTradeProposalUseCase::Opened& opened) {
                          // The proposal alone, without the market's tabs.
                          if (opened.first) opened.first->trigger(MarketsPlayTradesRoute::proposalDetail(opened.second));
                      });
    // The league's own messages and the quotation market's open nothing.
    case AnnouncementType::brindavello:
    case AnnouncementType::league:
    case AnnouncementType::team:
    case AnnouncementType::quotationMarket: break;
    }
#pragma GCC diagnostic pop
    // The kinds that break out of the switch end here, with no overlay and no callback.
    return std::nullopt;
}

// Callers get the bundle as the general opening interface and need not know the openers inside it,
// but they own it and must keep it while a tap is loading.
std::shared_ptr<MarketsMessageOpening> makeMarketsMessageOpening() { return AnnouncementsCenterTapOnMessageUseCase::make(); }

} // namespace drovo
