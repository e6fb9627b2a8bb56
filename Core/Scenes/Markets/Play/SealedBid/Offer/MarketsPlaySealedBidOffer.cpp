/*
 * Runs the screen on which a team creates, changes or deletes one envelope, from the model's state
 * to the views. The model's constructor fills the entry state from the offer, binds the shared bid
 * entry to it and then wires deletion. A tap of the button passes the unsettled guard before
 * `send`; a new envelope's success goes to the opener's relay, while changes, deletions and
 * failures end in a toast. Deletion needs a second signal, raised by the confirming popup. The
 * controller listens to the model's outputs and closes the screen after a success toast.
 */
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferPopupController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidEntry.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidExistingOfferDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/NetworkMarketsPlaySealedBidPurchaseRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupStyle.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

std::int64_t marketsPlaySealedBidMinimumOffer(const MarketsPlaySealedBidItem& item, const MarketsPlayGenericFreeAgent& player) {
    return marketsPlayMinimumOpeningBid(item.startingBidType, player.currentQuotation, player.xevQuotation);
}

// The state behind the view model. The base class holds this same object as `entry_`, and `impl_`
// is a second, typed pointer to it. It lives in a shared pointer because its callbacks take weak
// references to it: a reply that lands after the screen has gone finds nothing to lock and does
// nothing.
struct MarketsPlaySealedBidOfferViewModel::Impl : MarketsPlayKindBidEntryState, std::enable_shared_from_this<Impl> {
    Impl(const MarketsPlaySealedBidOffer& offer, const MarketsPlaySealedBidItem& item, MarketsPlaySealedBidOfferUseCases useCases,
         MarketsPlaySealedBidOfferResultRelay resultRelay, MarketsPlaySealedBidRouter router, Held held)
        : MarketsPlayKindBidEntryState(item, offer.promisedRelease),
          offer(offer),
          useCases(std::move(useCases)),
          resultRelay(std::move(resultRelay)),
          router(std::move(router)),
          held(std::move(held)) {}

    // Fixed for the life of the screen, so whether this is a change or a new envelope cannot
    // switch while a request runs.
    const MarketsPlaySealedBidOffer offer;
    // Blocks a second confirmed deletion. It is separate from the sending state, which a running
    // send sets too.
    bool isDeleting = false;
    rx::PublishRelay<MarketsPlaySealedBidToast> toast;
    const MarketsPlaySealedBidOfferUseCases useCases;
    const MarketsPlaySealedBidOfferResultRelay resultRelay;
    MarketsPlaySealedBidRouter router;
    // Setting a new subscription disposes the one before it, so the reply of at most one send is
    // listened to.
    rx::SerialDisposable sending;
    rx::SerialDisposable deleting;
    // May be null; a failed send is then told as a failure at once, with no look at what the
    // server holds.
    const Held held;
    // An envelope whose reply never came, until the server's envelope says whether it holds it.
    MarketsPlayUnsettledTap unsettled{[this](bool waiting) { setSending(waiting); }};

    // A `user` step marks the team's own envelope. The titles, the delete button, the analytics
    // name and the way a success is told all hang on it.
    bool isChange() const { return offer.step.isUser(); }

    // The success type matters beyond the toast's look: it is what makes the controller close the
    // screen.
    void succeeded() {
        toast.accept(std::pair{ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
    }
    void failed(const fnd::Error& error) {
        toast.accept(std::pair{ToastView::ToastType::marketsError, marketsPlaySealedBidErrorText(error)});
    }

    // A tap of the button: at once, or once an unsettled envelope is known not done.
    void tapped() {
        // Weak because `unsettled` is a member of this object: a strong pointer kept inside it
        // would keep the object alive through itself.
        std::weak_ptr<Impl> weak = shared_from_this();
        unsettled.tap([weak] {
            if (auto self = weak.lock()) self->send();
        });
    }
    // Reached both from a plain success and from an unsettled envelope later found on the server,
    // so the two end alike. A new envelope shows no toast here, as whoever opened the screen
    // answers the relay.
    void sent(std::int64_t amount) {
        if (isChange()) return succeeded();
        resultRelay.accept(fnd::Result<MarketsPlaySealedBidOfferSent>::success({offer.player, amount}));
    }

    void send() {
        // Read once for the whole tap: the request, the relay and the later check against the
        // server all use this number, even if the field is edited meanwhile. The constructor sets
        // `bidViewModel` before it binds the button, so there is a model to read.
        const auto amount = bidViewModel.value()->bid.value();
        MarketsPlaySealedBidOfferRequest request;
        // An offer of 12 on player 345 gives {345, 12} here; promising to release player 678 at a
        // value of 5 adds {678, 5} as `plyrf`, which otherwise stays unset.
        request.plyr = {offer.player.id, amount};
        // The relay's player goes with the offer whatever the market's promise rule.
        if (const auto release = selectedPlayerToRelease.value())
            request.plyrf = MarketsPlaySmartAuctionCreateReleasedPlayerRequest{release->playerModel.id, release->releaseValue};
        // Goes before the subscription: should the reply come during `subscribe`, turning the
        // state on afterwards would leave the button off for good.
        setSending(true);
        std::weak_ptr<Impl> weak = shared_from_this();
        sending.set(useCases.repository->sendOffer(division, marketId, request)
                        .take(1)
                        .subscribe([weak, amount](const fnd::VoidResult& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            // Goes before `settle`, which may begin a wait that turns the sending
                            // state on again; clearing it afterwards would free the button in the
                            // middle of that wait.
                            self->setSending(false);
                            if (result.isSuccess()) return self->sent(amount);
                            // When `settle` takes the error over, nothing is told now: one of the
                            // callbacks given there reports the outcome later.
                            if (!self->settle(result.error(), amount)) self->failed(result.error());
                        }));
    }

    // After a failed envelope: true when the server may hold it and `held` will say.
    bool settle(const fnd::Error& error, std::int64_t amount) {
        if (!held) return false;
        std::weak_ptr<Impl> weak = shared_from_this();
        // The two callbacks repeat the ends of an ordinary reply: `sent` with the amount of this
        // tap, or `failed` with the error that began the wait, not one from the later read. The
        // question itself captures copies of `held` and the amount, so it does not need this
        // object.
        return unsettled.failed(
            error, [held = held, amount] { return held(amount); },
            [weak, amount] {
                if (auto self = weak.lock()) self->sent(amount);
            },
            [weak, error] {
                if (auto self = weak.lock()) self->failed(error);
            });
    }

    // Deletes nothing itself. The popup's delete action only signals `confirmed`, which the
    // constructor ties to `remove`; the cancel action has no handler. The popup holds the relay
    // and not the model, so an open popup does not keep the model alive.
    void askDeletion(const rx::PublishRelay<rx::Void>& confirmed) {
        PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                     ui::AttributedString("Attenzione"),
                                                     ui::AttributedString("Sei sicuro di voler eliminare questa busta?"),
                                                     localizedString("popup.button_delete"),
                                                     localizedString("popup.button_cancel"),
                                                     [confirmed] { confirmed.accept(rx::Void{}); },
                                                     nullptr};
        router.trigger(MarketsPlaySealedBidRoute::popup(std::make_shared<PopupViewModel>(configuration)));
    }

    void remove() {
        if (isDeleting) return;
        isDeleting = true;
        // Shares the sending state with `send`, so the offer button is off during a deletion too.
        // Both flags are set before the request starts, for a reply may come at once.
        setSending(true);
        std::weak_ptr<Impl> weak = shared_from_this();
        deleting.set(useCases.repository->deleteOffer(division, marketId, offer.id.value_or(""))
                         .take(1)
                         .subscribe([weak](const fnd::VoidResult& result) {
                             auto self = weak.lock();
                             if (!self) return;
                             // Both flags are cleared on failure as well as success, so the user
                             // can try the deletion again after an error toast.
                             self->isDeleting = false;
                             self->setSending(false);
                             if (result.isSuccess()) self->succeeded();
                             else self->failed(result.error());
                         }));
    }
};

// The order of the body matters. The outputs and the opening amount are set first, then the shared
// entry is bound to that state, and the deletion relays come last. The cast to `Impl` holds
// because the object handed to the base just above is one.
MarketsPlaySealedBidOfferViewModel::MarketsPlaySealedBidOfferViewModel(const MarketsPlaySealedBidOffer& offer, bool isVelandra,
                                                                       const MarketsPlaySealedBidItem& item,
                                                                       MarketsPlaySealedBidOfferUseCases useCases,
                                                                       MarketsPlaySealedBidOfferResultRelay resultRelay,
                                                                       MarketsPlaySealedBidRouter router, Held held)
    : MarketsPlayKindBidEntryViewModel(
          std::make_shared<Impl>(offer, item, std::move(useCases), std::move(resultRelay), std::move(router), std::move(held))),
      headerViewModel(offer.player, isVelandra),
      impl_(std::static_pointer_cast<Impl>(entry_)) {
    auto& s = *impl_;
    // Formatted once, when the screen opens: the text shows the moment the round ends and does not
    // count down.
    const auto end =
        dateString(offer.round.endDate, dateFormatPattern(DateFormat::slashedDayMonthTime), fnd::TimeZone::current());
    endDate = rx::Observable<std::string>::just(end).asDriver(std::string("-"));
    // The indicator shows only for the `otherPlayer` step. It is decided once from the offer, and
    // an error in the stream would hide it.
    isEnvelopeIndicatorHidden =
        rx::Observable<bool>::just(offer.step.kind != MarketsPlaySealedBidOfferStep::Kind::otherPlayer).asDriver(true);
    // An error in the stream becomes an empty toast, which the controller skips.
    toastMessage = s.toast.asObservable().asDriver(MarketsPlaySealedBidToast());
    // The user's own envelope holds its amount, whoever leads the round, as a raise on the user's own bid does.
    MarketsPlayCreateBidModel envelope;
    envelope.type = MarketsPlayCreateBidModel::BidType::envelope;
    if (offer.step.isUser()) envelope.step = MarketsPlayCreateBidModel::Step::raise(offer.step.previousBid, true);
    envelope.promisedRelease = offer.promisedRelease;
    envelope.startingCredits = offer.startingCredits;
    s.bidModel.accept(envelope);
    // The minimum comes from the market as it was at opening. With a minimum of 10 and an earlier
    // envelope of 8, a change still opens at 8, because the amount is overwritten below; a new
    // envelope keeps the amount this model starts with.
    auto bid = std::make_shared<MarketsPlayBidViewModel>(s.availableCredits, marketsPlaySealedBidMinimumOffer(item, offer.player),
                                                         item, false);
    bid->bidTitle = "Offerta";
    // A change opens with its amount, even below today's minimum.
    if (offer.step.isUser()) bid->bid.accept(offer.step.previousBid);
    // Published only once the title and amount are in place, so whoever receives the model sees it
    // complete.
    s.bidViewModel.accept(bid);

    // The subscriptions below are kept in this state's own bag, so a strong pointer in them would
    // form a cycle and the state would never be freed.
    std::weak_ptr<Impl> weak = impl_;
    // The button leads to `tapped` and not straight to `send`, so a tap made while an earlier
    // envelope is unsettled waits for the answer. There is no close hook, since success closes
    // this screen through its toast.
    marketsPlayBindBidEntry(s, {.isVelandra = isVelandra,
                                .useCases = s.useCases,
                                .playerAge = offer.player.age,
                                .openPicker = marketsPlayBidEntryPicker<MarketsPlaySealedBidRoute>(weak),
                                .send = marketsPlayBidEntryHook(weak, [](Impl& self) { self.tapped(); }),
                                .close = nullptr});
    deleteButtonTapped
        .subscribe([weak, confirmed = deleteConfirmedRelay](const rx::Void&) {
            if (auto self = weak.lock()) self->askDeletion(confirmed);
        })
        .disposed(s.disposeBag);
    deleteConfirmedRelay
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->remove();
        })
        .disposed(s.disposeBag);
    // Both requests join the bag, so that disposing it also drops a reply still on its way.
    s.disposeBag.insert(s.sending.asDisposable());
    s.disposeBag.insert(s.deleting.asDisposable());
}

MarketsPlaySealedBidOfferViewModel::~MarketsPlaySealedBidOfferViewModel() = default;

MarketsPlaySealedBidOfferViewModel::Held MarketsPlaySealedBidOfferViewModel::serverHeld(const MarketsPlaySealedBidItem& item,
                                                                                        const MarketsPlaySealedBidOffer& offer) {
    // Copies the four values the read needs, so the returned function can be called after the item
    // and the offer are gone.
    return [division = item.division, marketId = item.id, playerId = offer.player.id,
            endDate = offer.round.endDate](std::int64_t amount) {
        return NetworkMarketsPlaySealedBidPurchaseRepository()
            .getExistingOffer(division, marketId, playerId, endDate)
            .map([amount](const fnd::Result<MarketsPlaySealedBidExistingOfferDTO>& envelope) -> fnd::Result<bool> {
                // A failed read stays a failure and must not turn into false, which would claim
                // that the server answered and does not hold the envelope.
                if (envelope.isFailure()) return envelope.error();
                const auto& bid = envelope.value().bids;
                // After sending 20, an envelope at 20 gives true; one at 18, one without a cost,
                // or no envelope gives false.
                return bid.has_value() && bid->cost == amount;
            });
    };
}

using OfferVM = MarketsPlaySealedBidOfferViewModel;
void OfferVM::close() const { impl_->router.trigger(MarketsPlaySealedBidRoute::pop()); }
std::optional<std::string> OfferVM::analyticsIdentifier() const {
    return impl_->isChange() ? "mkt_bid_update_bid" : analyticsName<MarketsType::sealedBid, MarketsScreen::open>();
}
std::string OfferVM::buttonTitle() const { return impl_->isChange() ? "Modifica" : "Crea busta"; }
bool OfferVM::isDeleteButtonHidden() const { return !impl_->isChange(); }
std::string OfferVM::title() const { return impl_->isChange() ? "Modifica busta" : "Crea una nuova busta"; }

// ---- screen

MarketsPlaySealedBidOfferController::MarketsPlaySealedBidOfferController(
    std::shared_ptr<MarketsPlaySealedBidOfferViewModel> model)
    : MarketsPlayKindBidScreenController(typeName, model, model->buttonTitle(), true), viewModel(std::move(model)) {}

MarketsPlaySealedBidOfferController::~MarketsPlaySealedBidOfferController() = default;

std::optional<std::string> MarketsPlaySealedBidOfferController::screenName() const { return viewModel->analyticsIdentifier(); }

void MarketsPlaySealedBidOfferController::viewDidLoad() {
    MarketsPlayKindBidScreenController::viewDidLoad();
    // A sealed offer is at least 1, so the entry refuses a zero. The outlets are weak, and one
    // that was not laid out is skipped.
    if (auto view = bidView.lock()) view->canEnterZero = false;
    if (auto label = envelopeIndicatorDescriptionLabel.lock()) label->setText("Calciatore presente in altre buste");
    auto& item = navigationItem();
    item.title = viewModel->title();
    marketsPlayApplyStandardAppearance(item);
}

// Only signals the tap; the question and the request belong to the model.
void MarketsPlaySealedBidOfferController::deleteOffer() { viewModel->deleteButtonTapped.accept(rx::Void{}); }

void MarketsPlaySealedBidOfferController::bindOutputs() {
    showHeader(viewModel->headerViewModel);
    bindEntry();
    // Read once and not observed, which is enough because the offer's step never changes while the
    // screen is open.
    if (!viewModel->isDeleteButtonHidden()) {
        // The bar button hangs from this controller's navigation item, so its handler holds the
        // controller weakly to avoid a cycle.
        std::weak_ptr<MarketsPlaySealedBidOfferController> weak =
            std::static_pointer_cast<MarketsPlaySealedBidOfferController>(shared_from_this());
        auto item = std::make_shared<ui::BarButtonItem>(ui::Image::named("markets_play_delete"), ui::BarButtonItem::Style::plain,
                                                        [weak](ui::BarButtonItem&) {
                                                            if (auto self = weak.lock()) self->deleteOffer();
                                                        });
        item->tintColor = assetColor("error");
        // Gives "MarketsPlaySealedBidOfferController.deleteButton".
        item->accessibilityIdentifier = std::string(typeName) + ".deleteButton";
        navigationItem().setRightBarButtonItem(item);
    }
    disposeBag.insert(viewModel->isEnvelopeIndicatorHidden.drive(ui::reactive::hiddenBinder(envelopeIndicatorContainer.lock())));
    showEndDate("Scadenza tornata", viewModel->endDate);
    std::weak_ptr<MarketsPlaySealedBidOfferViewModel> weakModel = viewModel;
    disposeBag.insert(viewModel->toastMessage.drive([weakModel](const MarketsPlaySealedBidToast& toast) {
        if (!toast) return;
        // Stays empty for an error toast, so the screen remains open with the amount still in it.
        std::function<void()> done;
        // A change or deletion closes the screen once its toast has gone.
        if (toast->first == ToastView::ToastType::marketsSuccess)
            done = [weakModel] {
                if (auto model = weakModel.lock()) model->close();
            };
        ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), nullptr, std::move(done));
    }));
}

// Has to run before a screen of this type loads its layout, since it registers the builder under
// the type's name.
void MarketsPlaySealedBidOfferController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlaySealedBidOfferController>(
        typeName, [](MarketsPlaySealedBidOfferController& owner) {
            auto [root, content] = owner.buildFrame();
            // The owner's outlets are weak, so these local pointers keep the views alive until the
            // content stack takes them at the end.
            auto end = owner.kept(owner.buildEndDate(*root), "endDateContainer", owner.endDateContainer);
            auto under = owner.outlet(*root, "underView", owner.underView);
            auto indicatorText =
                owner.outlet(*root, "envelopeIndicatorDescriptionLabel", owner.envelopeIndicatorDescriptionLabel);
            // Zero means no limit, so a long text wraps instead of being cut.
            indicatorText->numberOfLines = 0;
            auto indicator = owner.kept(layout::boxed(indicatorText, {4, 8, 4, 8}), "envelopeIndicatorContainer",
                                        owner.envelopeIndicatorContainer);
            indicator->layer().cornerRadius = 8;
            const auto entry = owner.buildEntry(*root, false);
            // The order here is the order on screen, top to bottom: deadline, player's card,
            // indicator, then the entry's views in the order they were built.
            layout::Views blocks{end, owner.buildHeader(typeName, under, true), indicator};
            blocks.insert(blocks.end(), entry.begin(), entry.end());
            for (const auto& block : blocks) content->addArrangedSubview(block);
            return root;
        });
}

// ---- popup

MarketsPlaySealedBidOfferPopupViewModel::MarketsPlaySealedBidOfferPopupViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, std::int64_t bid, bool isVelandra, std::optional<std::int64_t> underAgeLimit,
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase)
    : MarketsPlayBidPopupViewModel(freeAgent, freeAgent.teamName, bid, isVelandra, underAgeLimit, sponsorUseCase,
                                   SectionSponsor::Section::sealedBidsMarket) {}

// The base is initialised first and gets a copy of the pointer; only afterwards is `model` moved
// into the typed member.
MarketsPlaySealedBidOfferPopupController::MarketsPlaySealedBidOfferPopupController(
    std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> model)
    : MarketsPlayBidPopupController(typeName, "Busta creata con successo!", model), viewModel(std::move(model)) {}

} // namespace drovo
