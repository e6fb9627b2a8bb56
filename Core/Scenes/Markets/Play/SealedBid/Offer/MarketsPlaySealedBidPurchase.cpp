/*
 * Drives the list of free agents a team can put an envelope on and opens the offer screen for the
 * row picked. A load keeps the players whose role the current round allows and notes which of them
 * already have an envelope, so that rows can show it. Picking a row first reads the team's
 * envelope on that player, builds an offer from it and routes to the offer screen together with a
 * relay. A new envelope comes back through that relay, which shows the popup and reloads the list.
 */
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchase.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchaseController.hpp"

#include <unordered_set>
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidRoutes.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseState.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

std::vector<MarketsPlaySealedBidFreeAgent> MarketsPlaySealedBidPurchaseUseCase::filterForCurrentRound(
    const std::vector<MarketsPlaySealedBidFreeAgent>& freeAgents, const MarketsPlaySealedBidItem& item, bool isVelandra) {
    const auto round = item.currentRound();
    // Without a current round nobody can be bid on, so the list is empty whatever the server sent.
    if (!round) return {};
    std::vector<MarketsPlaySealedBidFreeAgent> out;
    for (const auto& agent : freeAgents)
        if (marketsPlayBidRoleAllowed(agent, isVelandra, round->roles)) out.push_back(agent);
    return out;
}

rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> MarketsPlaySealedBidPurchaseUseCase::existingOffer(
    const MarketsPlaySealedBidItem& item, std::int64_t playerId) const {
    using Answer = fnd::Result<MarketsPlaySealedBidExistingOfferDTO>;
    const auto round = item.currentRound();
    if (!round) {
        fnd::Error error("No current round available", 0, fnd::Value::Object{{"code", fnd::Value("AB033")}});
        // The failure is delivered as a value, 0.2 seconds later on the main scheduler, so the
        // caller meets it as it would a server's reply and not in the middle of its own call.
        return rx::Observable<Answer>::just(Answer(error)).delay(rx::Duration(0.2), rx::MainScheduler::instance());
    }
    return repository->getExistingOffer(item.division, item.id, playerId, round->endDate);
}

// An existing envelope makes the offer a change, with its amount and identifier; without one the
// step and identifier keep their defaults and the offer is a new one.
MarketsPlaySealedBidOffer MarketsPlaySealedBidPurchaseUseCase::offer(const MarketsPlaySealedBidExistingOfferDTO& existing,
                                                                     const MarketsPlayGenericFreeAgent& player,
                                                                     const MarketsCreateSealedBidRound& round,
                                                                     std::int64_t startingCredits) const {
    MarketsPlaySealedBidOffer offer;
    offer.player = player;
    offer.round = round;
    offer.startingCredits = startingCredits;
    if (const auto& bid = existing.bids) {
        // An envelope at 14 opens at 14; one whose cost is missing counts as 1.
        offer.step = MarketsPlaySealedBidOfferStep::user(bid->cost.value_or(1));
        offer.id = bid->id;
        // Without a players repository the promised release is left out, but the offer can still
        // be opened.
        if (playersRepository)
            offer.promisedRelease = marketsPlaySealedBidPromisedRelease(bid->pidf, bid->cpidf, *playersRepository);
    }
    return offer;
}

MarketsPlayEmptyViewModel marketsPlaySealedBidPurchaseEmptyViewModel(MarketsPlaySealedBidState state, bool isOtherDivision,
                                                                     bool isListEmpty) {
    return marketsPlayKindBidEmpty(state, {"Nessuna tornata in corso", "markets_placeholder_envelope", false}, isOtherDivision,
                                   localizedString("markets_play.empty.closed_purchase"), isListEmpty,
                                   {localizedString("markets.search.no_results"), "markets_placeholder_search", false});
}

// Passes itself to its base as a template argument, so the shared purchase state can reach the
// members below without virtual calls.
struct MarketsPlaySealedBidPurchaseViewModel::State
    : MarketsPlayBidPurchaseState<State, MarketsPlaySealedBidPurchaseViewModel, MarketsPlaySealedBidItem,
                                  MarketsPlaySealedBidState, MarketsPlaySealedBidRouter, MarketsPlaySealedBidOfferResultRelay> {
    static constexpr bool waitsForScreen = false;
    static constexpr bool reloadsOnNewItem = true;

    // The players the team already has an envelope on, beside the shared records.
    std::unordered_set<std::int64_t> inBid;

    static MarketsPlaySealedBidState stateOf(const MarketsPlaySealedBidItem& item) { return item.sealedBidState(); }
    static MarketsPlayEmptyViewModel emptyViewModelOf(MarketsPlaySealedBidState state, bool isOtherDivision, bool isListEmpty) {
        return marketsPlaySealedBidPurchaseEmptyViewModel(state, isOtherDivision, isListEmpty);
    }

    void loadList(const MarketsPlaySealedBidItem& item) {
        // Read once, so the request and the filtering of its reply follow the same rule even if
        // the value changes in between.
        const bool velandra = isVelandra();
        const auto round = item.currentRound();
        const auto& repository = *owner->useCase->repository;
        request(listRequest, repository.getFreeAgents(item.division, item.id, round ? round->id : "", velandra),
                [velandra](State& self, const fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>& result) {
                    // No list at all, which is kept apart from a loaded list that is empty.
                    if (!result) return self.listLoaded(std::nullopt);
                    // Filters by the market as it stands when the reply lands, not as it was when
                    // asked, so a round that changed meanwhile applies its own roles.
                    const auto allowed = MarketsPlaySealedBidPurchaseUseCase::filterForCurrentRound(
                        result.value(), self.owner->itemRelay.value(), velandra);
                    // Cleared only after a successful load: a deleted envelope loses its icon,
                    // while a failed load leaves the icons as they were.
                    self.inBid.clear();
                    std::vector<MarketsPlayGenericFreeAgent> players;
                    players.reserve(allowed.size());
                    for (const auto& agent : allowed) {
                        if (agent.isAlreadyInBid) self.inBid.insert(agent.id);
                        players.push_back(agent);
                    }
                    // Handed over after `inBid` is complete, because `decorate` reads it for the
                    // rows.
                    self.listLoaded(std::move(players));
                });
    }

    void decorate(MarketsPlayGenericPurchaseCellViewModel& row) const {
        row.isEnvelopeIconHidden = inBid.count(row.player.id) == 0;
    }

    void open(const MarketsPlayGenericPurchaseCellViewModel& row) {
        showActivityIndicator.onNext(true);
        const auto item = owner->itemRelay.value();
        const auto player = row.player;
        request(
            openRequest, owner->useCase->existingOffer(item, player.id),
            [player](State& self, const fnd::Result<MarketsPlaySealedBidExistingOfferDTO>& answer) {
                // Comes before the checks below, so that the early returns cannot leave the
                // indicator running.
                self.showActivityIndicator.onNext(false);
                if (!answer)
                    return self.toast.onNext(std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(answer.error())});
                // The round is looked up again because it may have ended during the request; the
                // tap then opens nothing.
                const auto round = self.owner->itemRelay.value().currentRound();
                if (!round) return;
                auto offer = self.owner->useCase->offer(answer.value(), player, *round, self.credits);
                marketsPlayRouteOnMain(self.weak_from_this(), [offer](State& alive) {
                    return MarketsPlaySealedBidRoute::offer(offer, alive.createResultRelay);
                });
            });
    }

    // A failed result is ignored. For a success the reload lets the new envelope's icon appear in
    // the list behind the popup.
    void created(const fnd::Result<MarketsPlaySealedBidOfferSent>& result) {
        if (!result) return;
        marketsPlayRouteOnMain(weak_from_this(),
                               [value = result.value()](State&) { return MarketsPlaySealedBidRoute::offerPopup(value); });
        refreshData.accept(rx::Void{});
    }
};

MarketsPlaySealedBidPurchaseViewModel::MarketsPlaySealedBidPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<MarketsPlaySealedBidPurchaseUseCase> purchaseUseCase,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> engine, std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> barModel,
    MarketsPlaySealedBidRouter router)
    : MarketsPlayBidPurchaseModelOf(std::make_shared<State>(), std::move(relay), std::move(league), std::move(user),
                                    std::move(purchaseUseCase), std::move(engine), std::move(barModel)) {
    // Done in the body because `bind` needs this object with its base already built; `channels_`
    // is the `State` created above, so the cast holds.
    std::static_pointer_cast<State>(channels_)->bind(this, std::move(router));
}

// ---- screen

MarketsPlaySealedBidPurchaseController::MarketsPlaySealedBidPurchaseController(
    std::shared_ptr<MarketsPlaySealedBidPurchaseViewModel> model)
    : MarketsPlayBidPurchaseController(typeName, model), viewModel(std::move(model)) {}

void MarketsPlaySealedBidPurchaseController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    leftScreen();
}

} // namespace drovo
