/*
 * Keeps the settings and rounds of a sealed bid market and builds its request bodies. Rounds are
 * added at the front and removed by value through handleCustom, and validation asks for at least
 * one. For a market that has started, the constructor also keeps a second copy of the saved
 * rounds, which customStructure passes on together with the roles and the start date.
 * modifyRequest takes the body of newRequest and adds what only an existing market sends.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

using SealedOwn = MarketsCreateSealedBidPageItemTag::Own;

MarketsCreateSealedBidDataStore::MarketsCreateSealedBidDataStore(std::string division,
                                                                 std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsType::sealedBid) {
    using R = MarketsCreateWizardReleaseRecovery;
    // The percentage is given twice, once inside the recovery case and once as the selection's
    // value, so both numbers have to be changed together.
    releaseRecovery = marketsCreateSelection(R::xevPercentage(50), 50);
    unavailableReleaseRecovery = marketsCreateSelection(R::xevPercentage(100), 100);
}

MarketsCreateSealedBidDataStore::MarketsCreateSealedBidDataStore(const MarketsCreateSealedBidItem& item,
                                                                 std::shared_ptr<MarketsLeagueRepository> league,
                                                                 MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState) {
    startingBid = marketsCreateStartingBidSelection(item.startingBid);
    promiseFreeAgency = marketsCreatePromiseSelection(item.promiseFreeAgency);
    rounds = item.rounds;
    // handleCustom edits only rounds, so this copy keeps telling which rounds were there when
    // editing began. Before the start it stays empty, and no round counts as saved earlier.
    if (wizardState == MarketsCreateWizardState::modifyAfterStart) previouslySavedRounds = item.rounds;
    showSealedBid = marketsCreateSwitch(item.showSealedBid);
    releaseRecovery = marketsCreateRecoverySelection(item.playerReleaseValue);
    unavailableReleaseRecovery = marketsCreateRecoverySelection(item.unavailablePlayerReleaseValue);
    // "paftw" goes back as received.
    enableRepurchaseReleased = marketsCreateSwitch(item.isPurchasePlayerDisabled);
}

MarketsCreateWizardDataItemType MarketsCreateSealedBidDataStore::customDataItem(const PageItem& item) const {
    if (item == SealedOwn::promiseFreeAgency) return MarketsCreateWizardDataItemType::boolSelection(promiseFreeAgency);
    if (item == SealedOwn::showSealedBid) return MarketsCreateWizardDataItemType::boolSelection(showSealedBid);
    // Both the new round item and the rounds list end here and get the whole list, as would an own
    // item added without a test above.
    return MarketsCreateWizardDataItemType::sealedBidRounds(rounds);
}

// Gives the editing rule for the items this kind treats specially and an empty result for the
// rest, the new round item among them.
std::optional<MarketsCreateWizardCellAvailability> MarketsCreateSealedBidDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    using C = MarketsCreateWizardCommonPageItem;
    const bool started = state == MarketsCreateWizardState::modifyAfterStart;
    // The start date has three cases: free for a new market, locked after the start, and in
    // between dependent on startLiesAhead. A market opened for editing before its start therefore
    // locks the date as soon as that check fails, although the wizard state has not changed.
    if (item == C::startingDate) {
        if (state == MarketsCreateWizardState::new_) return A::enabled;
        if (started) return A::disabled;
        return startLiesAhead() ? A::enabled : A::disabled;
    }
    if (item == C::startingBid || item == C::releaseRecovery || item == C::unavailableReleaseRecovery ||
        item == C::enableRepurchaseReleased || item == SealedOwn::promiseFreeAgency || item == SealedOwn::showSealedBid)
        return started ? A::disabled : A::enabled;
    // Unlike the settings above, the list stays enabled after the start.
    if (item == SealedOwn::roundsList) return A::enabled;
    return std::nullopt;
}

MarketsCreateWizardCellState MarketsCreateSealedBidDataStore::customValidationState(const PageItem& item) const {
    // The error is tied to the list alone; the new round item stays normal even while there are no
    // rounds.
    if (item == SealedOwn::roundsList && rounds.empty())
        return MarketsCreateWizardCellState::error("At least one round is required");
    return MarketsCreateWizardCellState::normal();
}

void MarketsCreateSealedBidDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                   const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    if (action.kind() == Kind::addSealedBidRound && *item == SealedOwn::newRound) {
        // Adding C to the rounds B, A gives C, B, A. There is no test for duplicates, so an equal
        // round can be in the list twice.
        rounds.insert(rounds.begin(), *action.payload<MarketsCreateSealedBidRound>());
    } else if (action.kind() == Kind::removeSealedBidRound && *item == SealedOwn::roundsList) {
        // Erases by equality and not by position: removing C from C, B, C leaves only B. A round
        // that is not in the list changes nothing.
        std::erase(rounds, *action.payload<MarketsCreateSealedBidRound>());
    } else if (action.kind() == Kind::setBoolSelection) {
        // The kind alone fixes the payload type, so it can be read before the item is known; a
        // switch for another item is ignored here.
        const auto& value = *action.payload<MarketsCreateWizardBoolSelectionItem>();
        if (*item == SealedOwn::showSealedBid) showSealedBid = value;
        else if (*item == SealedOwn::promiseFreeAgency) promiseFreeAgency = value;
    }
}

MarketsCreateWizardStructureType MarketsCreateSealedBidDataStore::customStructure(const PageItem& item) const {
    using S = MarketsCreateWizardStructureType;
    using P = MarketsCreateWizardPromiseFreeAgency;
    // Offers two variants of the promise, whereas the empty list passed for showSealedBid below
    // gives a switch without variants.
    if (item == SealedOwn::promiseFreeAgency)
        return S::boolSelection({std::make_shared<const P>(P::Case::basic), std::make_shared<const P>(P::Case::plus)});
    if (item == SealedOwn::showSealedBid) return S::boolSelection({});
    // Both round items share one structure, so adding and listing work from the same saved rounds,
    // roles and start date.
    if (item == SealedOwn::newRound || item == SealedOwn::roundsList)
        return S::sealedBidRounds({previouslySavedRounds, marketsCreateRoundRoles(leagueRepository.get()), startingDate});
    return S::none();
}

std::optional<std::string> MarketsCreateSealedBidDataStore::description(const PageItem& item) const {
    if (item == MarketsCreateWizardCommonPageItem::unavailableReleaseRecovery)
        return localizedString("markets_wizard.market_unavailable_release_recovery_sub_description");
    if (item == SealedOwn::showSealedBid) return localizedString("markets_wizard.show_sealedBid_description");
    return std::nullopt;
}

std::optional<MarketsCreateSealedBidNewRequest> MarketsCreateSealedBidDataStore::newRequest() const {
    // Values are matched by position, and several neighbours have the same type, so a new field
    // must be inserted exactly where the request declares it. The end date is left out here and
    // added by modifyRequest.
    return MarketsCreateSealedBidNewRequest{startingDateString(),
                                            marketsCreateRoundsRequests(rounds),
                                            enableRepurchaseReleased.isOn,
                                            marketsCreateLabel(marketName, colorHexString),
                                            showSealedBid.isOn,
                                            marketsCreatePromiseValue(promiseFreeAgency),
                                            marketsCreateRecoveryRequest(releaseRecovery),
                                            marketsCreateRecoveryRequest(unavailableReleaseRecovery),
                                            marketsCreateStartingBidRequest(startingBid),
                                            division};
}

std::optional<MarketsCreateSealedBidModifyRequest> MarketsCreateSealedBidDataStore::modifyRequest() const {
    // Ends early for a store without an existing market, which the body below needs. The pause
    // sent there is fixed to false, as this store has no setting for it, and newRequest can be
    // dereferenced because it returns a body in every case.
    if (!marketItem) return std::nullopt;
    // The end date and the pause, which a new market does not send.
    return marketsCreateModifyBody<MarketsCreateSealedBidModifyRequest>(
        *newRequest(), *marketItem,
        {{"meDat", fnd::Value(endingDateString())},
         {"brks", fnd::json::encodeValue(marketsCreatePauseRequest(false)).value()}});
}

} // namespace drovo
