/*
 * Opens an auction on a free player. The view model gathers the bid, the optional automatic bid
 * and the promised release, and Impl sends them with the current round id. A tap passes through
 * unsettled to start and then send; the reply ends in resultRelay or, when it says the round
 * changed, goes through renew and back to send once more. A failure that leaves the outcome open
 * goes to settle first. The controller shows a fixed header, the bid entry and an end date that
 * follows the round.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidController.hpp"

#include <utility>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidEntry.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The player's figures become text once, here, so the header does not follow later changes to the
// player. isVelandra picks the set of roles the three badges are taken from.
MarketsPlayCreateBidHeaderViewModel::MarketsPlayCreateBidHeaderViewModel(const MarketsPlayGenericFreeAgent& player,
                                                                         bool isVelandra)
    : playerName(player.playerName),
      teamName(player.teamName),
      playerImageURL(player.imageURL),
      gamesPlayed(std::to_string(player.playedGames)),
      averageFantasyMark(marketsPlayMarkText(player.averageFantasyMark)),
      xevp(std::to_string(player.xevQuotation)),
      roles(MarketsPlayRoleBadge::firstThree(player.marketsRoles(isVelandra))) {}

// Holds the state of one opening and runs its requests. It must already be owned by a shared_ptr
// when tapped, settle, send or renew run, because each of them calls shared_from_this.
struct MarketsPlayCreateBidViewModel::Impl : MarketsPlayKindBidEntryState, std::enable_shared_from_this<Impl> {
    Impl(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra, const MarketsPlayCreateBidModel& bidModel,
         const MarketsPlayCreateBidRoundModel& round, const MarketsPlaySmartAuctionItem& item,
         MarketsPlayCreateBidUseCases useCases, MarketsPlaySmartAuctionCreateResultRelay resultRelay,
         MarketsPlaySmartAuctionBidRouter router, Held held)
        : MarketsPlayKindBidEntryState(item, bidModel.promisedRelease),
          freeAgent(freeAgent),
          isVelandra(isVelandra),
          roundModel(round),
          useCases(std::move(useCases)),
          resultRelay(std::move(resultRelay)),
          router(std::move(router)),
          held(std::move(held)) {}

    const MarketsPlayGenericFreeAgent freeAgent;
    const bool isVelandra;
    // Starts as the round the screen was opened with and is replaced by renew. send takes the
    // round id from here and endDate is derived from it, so both follow a renewal.
    rx::BehaviorRelay<MarketsPlayCreateBidRoundModel> roundModel;
    const MarketsPlayCreateBidUseCases useCases;
    const MarketsPlaySmartAuctionCreateResultRelay resultRelay;
    MarketsPlaySmartAuctionBidRouter router;
    // Kept apart from renewal because renew is called inside the opening's own reply: setting a
    // new subscription on the same serial disposable would dispose the one whose callback is still
    // running.
    rx::SerialDisposable opening;
    rx::SerialDisposable renewal;
    // May be empty; settle then returns false and a failure is reported at once.
    const Held held;
    // An opening whose reply never came, until the server's auctions say whether it holds it.
    MarketsPlayUnsettledTap unsettled{[this](bool waiting) { setSending(waiting); }};

    // A tap of the button: at once, or once an unsettled opening is known not done.
    void tapped() {
        // Weak, since unsettled is a member of Impl: a strong reference kept in its callback would
        // make Impl hold itself alive.
        std::weak_ptr<Impl> weak = shared_from_this();
        unsettled.tap([weak] {
            if (auto self = weak.lock()) self->start();
        });
    }
    void start() {
        // Raised here and not in send, because the second send after a renewal still belongs to
        // the same tap.
        setSending(true);
        send(false);
    }

    // After a failed opening: true when the server may hold it and `held` will say.
    bool settle(const fnd::Error& error, std::int64_t amount) {
        if (!held) return false;
        std::weak_ptr<Impl> weak = shared_from_this();
        return unsettled.failed(
            error, held,
            [weak, amount] {
                // The captured amount is the one sent, so a bid edited while the answer was
                // awaited does not change what is reported.
                if (auto self = weak.lock())
                    self->resultRelay.accept(fnd::Result<MarketsPlaySmartAuctionCreated>::success({self->freeAgent, amount}));
            },
            [weak, error] {
                if (auto self = weak.lock()) self->fail(error);
            });
    }

    // The opening from the values of this moment; the amount reported on
    // success is the one sent.
    void send(bool afterRenewal) {
        // bidViewModel must hold a value here; the constructor fills it before it binds the send
        // hook.
        const auto amount = bidViewModel.value()->bid.value();
        // Built anew on each call, so the second attempt carries the renewed round. If the first
        // named round "r1" and was refused as changed, renew stores "r2" and this request names
        // "r2".
        const auto request =
            marketsPlaySmartAuctionCreateRequest(freeAgent.id, amount, autoBid(), roundModel.value().roundId, promise());
        std::weak_ptr<Impl> weak = shared_from_this();
        opening.set(
            useCases.repository->createAuction(division, marketId, request)
                .subscribe([weak, amount, afterRenewal](const fnd::VoidResult& result) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (result.isSuccess()) {
                        self->setSending(false);
                        self->resultRelay.accept(fnd::Result<MarketsPlaySmartAuctionCreated>::success({self->freeAgent, amount}));
                    } else if (!afterRenewal && MarketsPlayCreateBidRules::meansRoundChanged(result.error())) {
                        // Reached on the first attempt only: after a renewal, another
                        // round-changed refusal takes the branch below, so the two requests cannot
                        // loop. Sending stays raised because the tap is still being served.
                        self->activity.accept(true);
                        self->renew();
                    } else {
                        self->setSending(false);
                        // When settle returns true the outcome arrives later through its
                        // callbacks, so the opener hears nothing yet. When it returns false the
                        // failure is relayed now.
                        if (!self->settle(result.error(), amount)) self->fail(result.error());
                    }
                }));
    }

    // Reads the player's current round and repeats the opening with it. If the round cannot be
    // read, the opener gets that error in place of the round-changed refusal that led here.
    void renew() {
        std::weak_ptr<Impl> weak = shared_from_this();
        renewal.set(useCases.getRound(division, marketId, freeAgent, isVelandra)
                        .subscribe([weak](const fnd::Result<MarketsPlayCreateBidRoundModel>& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->activity.accept(false);
                            if (!result.isSuccess()) {
                                self->fail(result.error());
                                return;
                            }
                            // Stored before send(true), which reads the round id from this relay.
                            self->roundModel.accept(result.value());
                            self->activity.accept(true);
                            self->send(true);
                        }));
    }

    // Lowers sending itself because renew arrives here with it still raised.
    void fail(const fnd::Error& error) {
        setSending(false);
        resultRelay.accept(fnd::Result<MarketsPlaySmartAuctionCreated>::failure(error));
    }
};

// Bases are built in declaration order, so entry_ already holds the Impl when the input base and
// impl_ cast it back. The body reads s.useCases because the parameter has been moved from.
MarketsPlayCreateBidViewModel::MarketsPlayCreateBidViewModel(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
                                                             const MarketsPlayCreateBidModel& bidModel,
                                                             const MarketsPlayCreateBidRoundModel& roundModel,
                                                             const MarketsPlaySmartAuctionItem& item,
                                                             MarketsPlayCreateBidUseCases useCases,
                                                             MarketsPlaySmartAuctionCreateResultRelay resultRelay,
                                                             MarketsPlaySmartAuctionBidRouter router, Held held)
    : MarketsPlayKindBidEntryViewModel(std::make_shared<Impl>(freeAgent, isVelandra, bidModel, roundModel, item,
                                                              std::move(useCases), std::move(resultRelay), std::move(router),
                                                              std::move(held))),
      MarketsPlayCreateBidViewModelInput{std::static_pointer_cast<Impl>(entry_)->roundModel},
      MarketsPlayCreateBidViewModelOutput{{}, MarketsPlayCreateBidHeaderViewModel(freeAgent, isVelandra)},
      impl_(std::static_pointer_cast<Impl>(entry_)) {
    auto& s = *impl_;
    s.bidModel.accept(bidModel);
    // The minimum depends on the market's starting-bid type and the player's two quotations. This
    // model has to exist before the automatic bid, which is built on its bid relay, and before a
    // tap can reach send.
    const auto bid = std::make_shared<MarketsPlayBidViewModel>(
        s.availableCredits,
        marketsPlayMinimumOpeningBid(item.startingBidType, freeAgent.currentQuotation, freeAgent.xevQuotation), item, false);
    s.bidViewModel.accept(bid);
    if (item.allowsAutoBid)
        s.autoBidViewModel.accept(std::make_shared<MarketsPlayAutoBidViewModel>(bid->bid, s.availableCredits, std::nullopt));
    endDate = MarketsPlayCreateBidRules::endDate(s.roundModel.asObservable()).asDriver(std::string());

    std::weak_ptr<Impl> weak = impl_;
    marketsPlayBindBidEntry(s, {.isVelandra = isVelandra,
                                .useCases = s.useCases,
                                .playerAge = freeAgent.age,
                                .openPicker = marketsPlayBidEntryPicker<MarketsPlaySmartAuctionBidRoute>(weak),
                                .send = marketsPlayBidEntryHook(weak, [](Impl& self) { self.tapped(); }),
                                .close = marketsPlayBidEntryHook(
                                    weak, [](Impl& self) { self.router.trigger(MarketsPlaySmartAuctionBidRoute::dismiss()); })});
    // Ties both requests to the bag, so an answer still under way is dropped when the bag goes.
    s.disposeBag.insert(s.opening.asDisposable());
    s.disposeBag.insert(s.renewal.asDisposable());
}

MarketsPlayCreateBidViewModel::~MarketsPlayCreateBidViewModel() = default;

// The base receives model before it is moved into viewModel, since bases are initialised ahead of
// members. typeName is also the name registerLayout registers the layout under.
MarketsPlayCreateBidController::MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> model)
    : MarketsPlayKindBidScreenController(typeName, model, "Crea asta", false), viewModel(std::move(model)) {}

MarketsPlayCreateBidController::~MarketsPlayCreateBidController() = default;

void MarketsPlayCreateBidController::viewDidLoad() {
    MarketsPlayKindBidScreenController::viewDidLoad();
    navigationItem().backButtonTitle = "";
}

// The header is set once because it is fixed for the whole opening; the end date is handed over as
// a driver because a renewed round can change it.
void MarketsPlayCreateBidController::bindOutputs() {
    showHeader(viewModel->headerViewModel);
    bindEntry();
    showEndDate("Scadenza asta", viewModel->endDate);
}

void MarketsPlayCreateBidController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayCreateBidController>(
        typeName, [](MarketsPlayCreateBidController& owner) {
            auto [root, content] = owner.buildFrame();
            auto close = owner.buildCloseButton(*root);
            auto under = owner.outlet(*root, "underView", owner.underView);
            auto end = owner.buildEndDate(*root);
            const auto entry = owner.buildEntry(*root, true);
            content->addArrangedSubview(close);
            content->addArrangedSubview(owner.buildHeader(typeName, under, true));
            content->addArrangedSubview(end);
            for (const auto& block : entry) content->addArrangedSubview(block);
            // The index counts arranged views from zero: with the close button at 0 and the header
            // at 1, index 2 is the end-date block, which gets 24 points after it. Adding a block
            // above it means moving this index.
            content->setCustomSpacing(24, content->arrangedSubviews()[2]);
            return root;
        });
}

} // namespace drovo
