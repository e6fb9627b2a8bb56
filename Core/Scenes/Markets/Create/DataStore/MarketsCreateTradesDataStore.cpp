/*
 * Keeps the trades kind's choices and maps them between the market, the wizard cells and the
 * request bodies. Loading a market translates its values into wizard selections, handleCustom
 * replaces them as the administrator edits, and newRequest translates them back into wire values.
 * The maximum number of trades is either free or fixed, and validation, input and request all work
 * on that one member. The modify body is built on the create body.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

using TradesOwn = MarketsCreateTradesPageItemTag::Own;

MarketsCreateTradesDataStore::MarketsCreateTradesDataStore(std::string division,
                                                           std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsType::trades) {}

MarketsCreateTradesDataStore::MarketsCreateTradesDataStore(const MarketsCreateTradesItem& item,
                                                           std::shared_ptr<MarketsLeagueRepository> league,
                                                           MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState) {
    using Promise = MarketsCreateWizardPromiseFreeAgency;
    // The selection keeps its default, off, unless the market has the basic promise. The on
    // selection carries the basic option with it.
    if (item.promiseOfReleaseBasic == MarketsTradesPromiseFreeAgency::basic)
        promiseOfReleaseBasic =
            MarketsCreateWizardBoolSelectionItem::on(std::make_shared<const Promise>(Promise::Case::basic));
    // Only two recoveries exist in the wizard, so any value other than one is loaded as zero.
    releaseRecovery = marketsCreateSelection(item.releasedPlayersRecoveryValue == MarketsCreateTradesReleaseRecovery::Case::one
                                                 ? MarketsCreateWizardReleaseRecovery::one()
                                                 : MarketsCreateWizardReleaseRecovery::zero());
    // Nothing is assigned otherwise, as the member already starts off.
    if (item.pauseDuringGameTurn) pauseDuringGameTurn = MarketsCreateWizardBoolSelectionItem::on();
    maxTradesNumber = item.maxTradesNumber;
}

MarketsCreateWizardDataItemType MarketsCreateTradesDataStore::customDataItem(const PageItem& item) const {
    if (item == TradesOwn::promiseOfReleaseBasic) return MarketsCreateWizardDataItemType::boolSelection(promiseOfReleaseBasic);
    if (item == TradesOwn::pauseDuringGameTurn) return MarketsCreateWizardDataItemType::boolSelection(pauseDuringGameTurn);
    // The fallback answers for maxTradesNumber, so a new own item needs a test above it.
    return MarketsCreateWizardDataItemType::maxExchangeNumber(maxTradesNumber);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateTradesDataStore::customItemAvailability(
    const PageItem& item) const {
    // This test has to stand before the next one: endingDate is a common item, so own() is empty
    // for it and it would leave with nullopt.
    if (item == MarketsCreateWizardCommonPageItem::endingDate) return MarketsCreateWizardCellAvailability::enabled;
    if (!item.own()) return std::nullopt;
    return lockedOnceStarted();
}

MarketsCreateWizardCellState MarketsCreateTradesDataStore::customValidationState(const PageItem& item) const {
    // A free maximum needs no number. A fixed one without a count is an error, which is the state
    // left behind when the number field is cleared.
    if (item == TradesOwn::maxTradesNumber && maxTradesNumber.isFixed && !maxTradesNumber.count)
        return marketsCreateMandatoryFieldError();
    return MarketsCreateWizardCellState::normal();
}

void MarketsCreateTradesDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    // The action's kind is tested before the payload is read, because each kind is read as a
    // different payload type.
    if (action.kind() == Kind::setBoolSelection) {
        const auto& value = *action.payload<MarketsCreateWizardBoolSelectionItem>();
        // A selection aimed at any other item is dropped without effect.
        if (*item == TradesOwn::promiseOfReleaseBasic) promiseOfReleaseBasic = value;
        else if (*item == TradesOwn::pauseDuringGameTurn) pauseDuringGameTurn = value;
    } else if (*item == TradesOwn::maxTradesNumber && action.kind() == Kind::setMaxNumber) {
        // Replaces the whole choice, so this is the way from fixed back to free.
        maxTradesNumber = *action.payload<MarketsCreateMaxTradesNumberType>();
    } else if (*item == TradesOwn::maxTradesNumber && action.kind() == Kind::setInt) {
        // Typing a number always makes the maximum fixed. From free, typing 5 gives fixed with 5;
        // clearing the field gives fixed with no number, not free, and validation then reports it.
        maxTradesNumber = MarketsCreateMaxTradesNumberType::fixed(*action.payload<std::optional<std::int64_t>>());
    }
}

MarketsCreateWizardStructureType MarketsCreateTradesDataStore::customStructure(const PageItem& item) const {
    // The lower bound is 1, the same as in maxTradesRange; the two have to be changed together.
    if (item == TradesOwn::maxTradesNumber) return MarketsCreateWizardStructureType::intInput({1, 999});
    if (item == TradesOwn::promiseOfReleaseBasic || item == TradesOwn::pauseDuringGameTurn)
        return MarketsCreateWizardStructureType::boolSelection({});
    return MarketsCreateWizardStructureType::none();
}

// Builds the body from the current members without validating them. The promise is sent as a
// number, 2 when on and 1 when off, and only isOn decides, not the option stored in the selection.
// The optional is always filled, which modifyRequest depends on.
std::optional<MarketsCreateTradesNewRequest> MarketsCreateTradesDataStore::newRequest() const {
    return MarketsCreateTradesNewRequest{division,
                                         startingDateString(),
                                         endingDateString(),
                                         marketsCreateLabel(marketName, colorHexString),
                                         marketsCreatePauseRequest(pauseDuringGameTurn.isOn),
                                         promiseOfReleaseBasic.isOn ? 2 : 1,
                                         marketsCreateRecoveryRequest(releaseRecovery),
                                         marketsCreateTradesPurchaseRequest(maxTradesNumber)};
}

std::optional<MarketsModifyTradesRequest> MarketsCreateTradesDataStore::modifyRequest() const {
    // Must precede the dereferences of marketItem below.
    if (!marketItem) return std::nullopt;
    // The market's own division, whatever the store holds.
    return marketsCreateModifyBody<MarketsModifyTradesRequest>(*newRequest(), *marketItem,
                                                               {{"divis", fnd::Value(marketItem->division)}});
}

} // namespace drovo
