/*
 * Keeps the settings of a smart auction, applies the page's changes to them and builds the request
 * bodies. Some settings depend on others: the round size is the upper bound for the auctions per
 * round, and an existing round locks the start date and the timeout. handleCustom maintains the
 * first rule, customItemAvailability the second, and description explains the lock to the user.
 * Rounds are listed newest first, and those of a started market are also kept apart in a second
 * list.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

using SmartOwn = MarketsCreateSmartAuctionPageItemTag::Own;

MarketsCreateSmartAuctionDataStore::MarketsCreateSmartAuctionDataStore(std::string division,
                                                                       std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsType::smartAuction) {
    using R = MarketsCreateWizardReleaseRecovery;
    // Only the recoveries need setting here; the sliders, switches and the empty list of rounds
    // get their values from the initializers in the class.
    releaseRecovery = marketsCreateSelection(R::xevPercentage(50), 50);
    unavailableReleaseRecovery = marketsCreateSelection(R::xevPercentage(100), 100);
}

MarketsCreateSmartAuctionDataStore::MarketsCreateSmartAuctionDataStore(const MarketsCreateSmartAuctionItem& item,
                                                                       std::shared_ptr<MarketsLeagueRepository> league,
                                                                       MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState) {
    promiseFreeAgency = marketsCreatePromiseSelection(item.promiseFreeAgency);
    roundSize = {item.roundSize};
    // The saved number is taken as it is; only the bound below is derived from the round size. A
    // round size of 12 gives the slider a range of 1 to 12.
    numberOfAuctions = {item.auctionsPerRound};
    // A round size below the minimum (0 from the server) must not invert the bounds.
    numberOfAuctionsStructure.max = std::max(item.roundSize, numberOfAuctionsStructure.min);
    timeout = {item.timeout};
    timeshift = {item.timeshift};
    autobid = marketsCreateSwitch(item.autobid);
    showHighestBidder = marketsCreateSwitch(item.showHighestBidder);
    rounds = item.rounds;
    // Filled only for a started market; otherwise the list stays empty and customStructure reports
    // no saved rounds.
    if (wizardState == MarketsCreateWizardState::modifyAfterStart) previouslySavedRounds = item.rounds;
    enableRepurchaseReleased = marketsCreateSwitch(item.allowRepurchaseAfterRelease);
    releaseRecovery = marketsCreateRecoverySelection(item.releasedPlayersRecoveryValue);
    unavailableReleaseRecovery = marketsCreateRecoverySelection(item.unavailablePlayersRecoveryValue);
    startingBid = marketsCreateStartingBidSelection(item.startingBid);
}

MarketsCreateWizardDataItemType MarketsCreateSmartAuctionDataStore::customDataItem(const PageItem& item) const {
    using D = MarketsCreateWizardDataItemType;
    if (item == SmartOwn::promiseFreeAgency) return D::boolSelection(promiseFreeAgency);
    if (item == SmartOwn::autobid) return D::boolSelection(autobid);
    if (item == SmartOwn::showHighestBidder) return D::boolSelection(showHighestBidder);
    if (item == SmartOwn::roundSize) return D::slider(roundSize);
    if (item == SmartOwn::numberOfAuctions) return D::slider(numberOfAuctions);
    if (item == SmartOwn::timeout) return D::slider(timeout);
    if (item == SmartOwn::timeshift) return D::slider(timeshift);
    // Remaining items get the list of rounds, so a new slider or switch must be tested before this
    // line.
    return D::rounds(rounds);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateSmartAuctionDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    using C = MarketsCreateWizardCommonPageItem;
    const bool started = state == MarketsCreateWizardState::modifyAfterStart;
    // The condition groups as (started or has rounds), then the choice. Rounds are set up with the
    // start date and the timeout, both of which customStructure passes along, so neither may
    // change beneath them. Before the start, removing the last round unlocks both again.
    if (item == C::startingDate || item == SmartOwn::timeout) return started || !rounds.empty() ? A::disabled : A::enabled;
    // No rule of this store applies to these items. They must be listed before the final line,
    // which would otherwise lock them after the start.
    if (item == C::marketName || item == C::color || item == C::endingDate || item == C::division ||
        item == SmartOwn::newRound || item == SmartOwn::roundsList)
        return std::nullopt;
    // Catches everything not named above, so a new item is editable until the start and locked
    // afterwards without further code.
    return started ? A::disabled : A::enabled;
}

MarketsCreateWizardCellState MarketsCreateSmartAuctionDataStore::customValidationState(const PageItem& item) const {
    // An empty list is an error only on the list's own cell, in each wizard state.
    if (item == SmartOwn::roundsList && rounds.empty())
        return MarketsCreateWizardCellState::error("At least one round is required");
    return MarketsCreateWizardCellState::normal();
}

// Routes a change first by action kind, which fixes the payload type, and then by item. An item
// that does not fit the kind is left alone.
void MarketsCreateSmartAuctionDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                      const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    switch (action.kind()) {
    case Kind::setSlider: {
        const auto value = *action.payload<MarketsCreateWizardSliderItem>();
        if (*item == SmartOwn::roundSize) {
            roundSize = value;
            // The bound follows the new size but never falls below the minimum, so the slider's
            // range cannot turn upside down.
            numberOfAuctionsStructure.max = std::max(value.value, numberOfAuctionsStructure.min);
            // Keeps the number of auctions within the round. Going from a size of 30 with 30
            // auctions to a size of 12 sets the bound and the auctions to 12; going on to 40
            // raises only the bound, and the auctions stay at 12.
            if (numberOfAuctions.value > value.value) numberOfAuctions = value;
        } else if (*item == SmartOwn::numberOfAuctions) {
            numberOfAuctions = value;
        } else if (*item == SmartOwn::timeout) {
            timeout = value;
        } else if (*item == SmartOwn::timeshift) {
            timeshift = value;
        }
        break;
    }
    case Kind::setBoolSelection: {
        const auto& value = *action.payload<MarketsCreateWizardBoolSelectionItem>();
        if (*item == SmartOwn::promiseFreeAgency) promiseFreeAgency = value;
        else if (*item == SmartOwn::autobid) autobid = value;
        else if (*item == SmartOwn::showHighestBidder) showHighestBidder = value;
        break;
    }
    case Kind::addRound:
        // Goes to the front to keep the newest round first. This also locks the start date and the
        // timeout, because the list is no longer empty.
        if (*item == SmartOwn::newRound) rounds.insert(rounds.begin(), *action.payload<MarketsCreateSmartAuctionRound>());
        break;
    case Kind::removeRound:
        // Removes every round equal to the payload. The saved copy in previouslySavedRounds is not
        // touched.
        if (*item == SmartOwn::roundsList) std::erase(rounds, *action.payload<MarketsCreateSmartAuctionRound>());
        break;
    default: break;
    }
}

MarketsCreateWizardStructureType MarketsCreateSmartAuctionDataStore::customStructure(const PageItem& item) const {
    using S = MarketsCreateWizardStructureType;
    if (item == SmartOwn::promiseFreeAgency)
        return S::boolSelection({std::make_shared<const MarketsCreateWizardPromiseFreeAgency>(
                                     MarketsCreateWizardPromiseFreeAgency::Case::basic),
                                 std::make_shared<const MarketsCreateWizardPromiseFreeAgency>(
                                     MarketsCreateWizardPromiseFreeAgency::Case::plus)});
    if (item == SmartOwn::roundSize) return S::slider(std::make_shared<const Slider>(roundSizeStructure));
    // Passes a copy of the structure as it is now. After a change of round size it has to be
    // requested again, since the copy keeps the old bound.
    if (item == SmartOwn::numberOfAuctions) return S::slider(std::make_shared<const Slider>(numberOfAuctionsStructure));
    if (item == SmartOwn::timeout) return S::slider(std::make_shared<const Slider>(timeoutStructure));
    if (item == SmartOwn::timeshift) return S::slider(std::make_shared<const Slider>(timeshiftStructure));
    if (item == SmartOwn::autobid || item == SmartOwn::showHighestBidder) return S::boolSelection({});
    // The timeout is passed along with the start date, which is why both are locked as soon as a
    // round exists.
    if (item == SmartOwn::newRound || item == SmartOwn::roundsList)
        return S::rounds({previouslySavedRounds, marketsCreateRoundRoles(leagueRepository.get()), startingDate,
                          timeout.value});
    return S::none();
}

std::optional<std::string> MarketsCreateSmartAuctionDataStore::description(const PageItem& item) const {
    // Asks the general availability method and not the custom one, so the text agrees with what
    // the page is told about the cell.
    const bool locked = itemAvailability(item) == MarketsCreateWizardCellAvailability::disabled;
    // Being locked is not enough: the text is about existing rounds, so a started market without
    // any shows the item's usual description instead.
    if (item == SmartOwn::timeout && locked && !rounds.empty())
        return localizedString("markets.smart_auction.timeout_error");
    if (item == MarketsCreateWizardCommonPageItem::startingDate && locked && !rounds.empty())
        return localizedString("markets.smart_auction.get_error_description");
    // Everything else keeps the description that the item itself provides.
    return item.description();
}

std::optional<MarketsNewSmartAuctionRequest> MarketsCreateSmartAuctionDataStore::newRequest() const {
    // Filled by name, so the order of the lines does not matter, but the pairing does. No end date
    // is set here.
    MarketsNewSmartAuctionRequest body;
    body.divis = division;
    body.msDat = startingDateString();
    body.mLabl = marketsCreateLabel(marketName, colorHexString);
    body.rnds = marketsCreateRoundsRequests(rounds);
    body.paftw = enableRepurchaseReleased.isOn;
    body.tmout = timeout.value;
    // The round size goes into crnds and the auctions per round into nrnds; with such similar
    // names the two are easily swapped, and the compiler would not notice.
    body.crnds = roundSize.value;
    body.nrnds = numberOfAuctions.value;
    body.timef = timeshift.value;
    body.abid = autobid.isOn;
    body.shighb = showHighestBidder.isOn;
    body.pfree = marketsCreatePromiseValue(promiseFreeAgency);
    // frees takes the recovery for ordinary releases and frews the one for unavailable players,
    // both through the same converter.
    body.frees = marketsCreateRecoveryRequest(releaseRecovery);
    body.frews = marketsCreateRecoveryRequest(unavailableReleaseRecovery);
    body.iauvs = marketsCreateStartingBidRequest(startingBid);
    return body;
}

std::optional<MarketsModifySmartAuctionRequest> MarketsCreateSmartAuctionDataStore::modifyRequest() const {
    // A store opened for a new market has no item to modify and gives no body. Past this line both
    // dereferences below hold, as newRequest returns a body in every case.
    if (!marketItem) return std::nullopt;
    // The market's own division, whatever the store holds.
    return marketsCreateModifyBody<MarketsModifySmartAuctionRequest>(*newRequest(), *marketItem,
                                                                     {{"divis", fnd::Value(marketItem->division)}});
}

} // namespace drovo
