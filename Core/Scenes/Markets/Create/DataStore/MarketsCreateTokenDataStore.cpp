/*
 * Holds the answers to the token kind's own wizard items and serves them to the page cells and to
 * the request bodies. Input arrives through handleCustom, which writes the members; the data,
 * validation and request methods read those same members. Values are stored as they come, so a
 * missing number shows up as a validation error and does not block the edit. The modify body
 * reuses the create body, so a field added to newRequest also reaches modifyRequest.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

using TokenOwn = MarketsCreateTokenPageItemTag::Own;

MarketsCreateTokenDataStore::MarketsCreateTokenDataStore(std::string division,
                                                         std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsCreateTokenItem::marketType) {}

// The flag of the market becomes an on or off selection, and the other values are taken over as
// they are, so the wizard opens on the market's current settings.
MarketsCreateTokenDataStore::MarketsCreateTokenDataStore(const MarketsCreateTokenItem& item,
                                                         std::shared_ptr<MarketsLeagueRepository> league,
                                                         MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState),
      purchasesNumber(item.numberOfPossiblePurchases),
      repeatablePurchasesEnabled(item.arePurchasesRepeatable ? MarketsCreateWizardBoolSelectionItem::on()
                                                             : MarketsCreateWizardBoolSelectionItem::off()),
      tokenPrice(item.tokenPrice),
      excludedPlayers(item.excludedType) {}

MarketsCreateWizardDataItemType MarketsCreateTokenDataStore::customDataItem(const PageItem& item) const {
    if (item == TokenOwn::purchasesNumber) return MarketsCreateWizardDataItemType::intInput(purchasesNumber);
    if (item == TokenOwn::repeatablePurchasesEnabled)
        return MarketsCreateWizardDataItemType::boolSelection(repeatablePurchasesEnabled);
    if (item == TokenOwn::tokenPrice) return MarketsCreateWizardDataItemType::intInput(tokenPrice);
    // The fallback answers for excludedPlayersEnabled. A new own item needs its own test above, or
    // it would be shown as the exclusion choice.
    return MarketsCreateWizardDataItemType::playersToExclude(excludedPlayers);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateTokenDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    // Own items are the ones with codes from 9; all of them share one rule, and startingDate, a
    // common item, is treated apart below.
    if (item.own()) return lockedOnceStarted();
    // Both conditions must hold: a market that is not locked but whose start no longer lies ahead
    // still gets a disabled start date.
    if (item == MarketsCreateWizardCommonPageItem::startingDate)
        return lockedOnceStarted() == A::enabled && startLiesAhead() ? A::enabled : A::disabled;
    return std::nullopt;
}

MarketsCreateWizardCellState MarketsCreateTokenDataStore::customValidationState(const PageItem& item) const {
    // Only an absent number is an error. A typed 0 is present in the optional and passes.
    if (item == TokenOwn::purchasesNumber && !purchasesNumber)
        return marketsCreateMandatoryFieldError();
    // Each active filter needs its value, while the value of an inactive one is ignored. With
    // isQuotationActive true and no quotationValue the cell is in error, even if the other filter
    // is complete.
    if (item == TokenOwn::excludedPlayersEnabled && excludedPlayers.data) {
        const auto& data = *excludedPlayers.data;
        if ((data.isQuotationActive && !data.quotationValue) || (data.isXEVpActive && !data.xevpValue))
            return MarketsCreateWizardCellState::error("");
    }
    return MarketsCreateWizardCellState::normal();
}

void MarketsCreateTokenDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                               const std::optional<PageItem>& item) {
    // An action that names no item cannot be matched to a member and changes nothing.
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    if (action.kind() == Kind::setInt) {
        // The star unwraps only the payload; the number inside may still be empty, which is how a
        // cleared field arrives.
        const auto number = *action.payload<std::optional<std::int64_t>>();
        // The two numbers treat a cleared field differently. purchasesNumber becomes empty and
        // then fails validation, while tokenPrice falls back to 1 and so always has a value; a
        // typed 0 stays 0 in both.
        if (*item == TokenOwn::purchasesNumber) purchasesNumber = number;
        else if (*item == TokenOwn::tokenPrice) tokenPrice = number.value_or(1);
    } else if (action.kind() == Kind::setBoolSelection && *item == TokenOwn::repeatablePurchasesEnabled) {
        repeatablePurchasesEnabled = *action.payload<MarketsCreateWizardBoolSelectionItem>();
    } else if (action.kind() == Kind::setPlayersToExclude && *item == TokenOwn::excludedPlayersEnabled) {
        excludedPlayers = *action.payload<MarketsCreateTokenExcludedType>();
    }
}

MarketsCreateWizardStructureType MarketsCreateTokenDataStore::customStructure(const PageItem& item) const {
    // The same bounds stand in purchasesNumberRange and tokenPriceRange, so a changed limit has to
    // be changed in both places.
    if (item == TokenOwn::purchasesNumber) return MarketsCreateWizardStructureType::intInput({0, 999});
    if (item == TokenOwn::tokenPrice) return MarketsCreateWizardStructureType::intInput({0, 100});
    if (item == TokenOwn::repeatablePurchasesEnabled) return MarketsCreateWizardStructureType::boolSelection({});
    return MarketsCreateWizardStructureType::none();
}

std::optional<std::string> MarketsCreateTokenDataStore::description(const PageItem& item) const {
    if (item == TokenOwn::purchasesNumber) return localizedString("markets.token.purchase_number.description");
    if (item == TokenOwn::repeatablePurchasesEnabled)
        return localizedString("markets.token.repeatable_purchases.description");
    // Items without a text of this kind keep the description from their row, which may be nullopt.
    return item.description();
}

// The body can be built before the page is valid, since nothing is checked here: an empty
// purchasesNumber is sent as 0. The result is therefore always filled, which modifyRequest relies
// on when it dereferences it.
std::optional<MarketsNewTokenRequest> MarketsCreateTokenDataStore::newRequest() const {
    return MarketsNewTokenRequest{division,
                                  startingDateString(),
                                  endingDateString(),
                                  marketsCreateLabel(marketName, colorHexString),
                                  repeatablePurchasesEnabled.isOn,
                                  excludedPlayers.isExcluded(),
                                  tokenPrice,
                                  playerListRequest(excludedPlayers),
                                  {marketsPurchaseType, purchasesNumber.value_or(0)}};
}

std::optional<MarketsModifyTokenRequest> MarketsCreateTokenDataStore::modifyRequest() const {
    // Tested first because both the body and the division below read the market.
    if (!marketItem) return std::nullopt;
    // The market's own division, whatever the store holds.
    return marketsCreateModifyBody<MarketsModifyTokenRequest>(*newRequest(), *marketItem,
                                                              {{"divis", fnd::Value(marketItem->division)}});
}

} // namespace drovo
