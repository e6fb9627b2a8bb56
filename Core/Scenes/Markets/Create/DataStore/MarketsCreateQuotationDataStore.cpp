/*
 * Keeps the form state of a quotation market and turns it into the bodies for creating or changing
 * that market. The constructors fill the fields from defaults or from an existing item,
 * handleCustom changes them, and the availability, visibility and validation methods work out
 * their answers from the current fields and the wizard state. The market type steers other
 * settings: choosing it also sets the repurchase switch, and choosing the starting type resets the
 * purchases rule. modifyRequest builds on newRequest, so a change to the latter reaches both
 * bodies.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

using QuotationOwn = MarketsCreateQuotationPageItemTag::Own;

namespace {

// Turns the recovery rule stored with a market into the selection the form edits, carrying the
// number over unchanged.
MarketsCreateWizardSelectionItem marketsCreateQuotationRecovery(const MarketsQuotationReleasedPlayersRecoveryValue& value) {
    using R = MarketsCreateQuotationReleaseRecovery;
    using K = MarketsQuotationReleasedPlayersRecoveryValue::Kind;
    // A purchase percentage becomes raw 1, a fixed value raw 3 and whatever else raw 2. A fixed
    // value of 10, for example, ends as the case with raw 3 and the value 10. A kind added later
    // would silently land on 2 unless it gets its own test here.
    const auto raw = value.kind == K::purchasePercentage ? 1 : value.kind == K::fixedValue ? 3 : 2;
    // The result of fromRaw is dereferenced without a check, so 1, 2 and 3 must all remain raw
    // values of the enum.
    return marketsCreateSelection(*R::fromRaw(raw), value.value);
}

// Pairs the text to show with the raw value. handleCustom reads a market type with
// marketsCreateQuotationMarketTypeFromRaw, so that function and toRaw have to agree.
MarketsCreateWizardContextualItem marketsCreateQuotationTypeEntry(MarketsCreateQuotationMarketType type) {
    return {marketsCreateQuotationMarketTypeDescription(type), toRaw(type), std::nullopt};
}

} // namespace

MarketsCreateQuotationDataStore::MarketsCreateQuotationDataStore(std::string division,
                                                                 std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsType::playerQuotation) {
    using R = MarketsCreateQuotationReleaseRecovery;
    // These members are inherited, so they are set in the body, after the base constructor has
    // run; a member initializer list cannot name them.
    releaseRecovery = marketsCreateSelection(R(R::Case::quotationPercentage), 100);
    unavailableReleaseRecovery = marketsCreateSelection(R(R::Case::quotationPercentage), 100);
    // Off goes with the default starting type, for which handleCustom also forces the switch off.
    enableRepurchaseReleased = MarketsCreateWizardBoolSelectionItem::off();
}

MarketsCreateQuotationDataStore::MarketsCreateQuotationDataStore(const MarketsCreateQuotationItem& item,
                                                                 std::shared_ptr<MarketsLeagueRepository> league,
                                                                 MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState) {
    pauseDuringMatchDay = item.pauseDuringMatchDay ? MarketsCreateWizardBoolSelectionItem::on()
                                                   : MarketsCreateWizardBoolSelectionItem::off();
    purchases = item.purchasesType;
    playersAvailability = item.playersAvailability;
    enableRepurchaseReleased = item.allowRepurchaseAfterRelease ? MarketsCreateWizardBoolSelectionItem::on()
                                                                : MarketsCreateWizardBoolSelectionItem::off();
    releaseRecovery = marketsCreateQuotationRecovery(item.releasedPlayersRecoveryValue);
    unavailableReleaseRecovery = marketsCreateQuotationRecovery(item.unavailablePlayersRecoveryValue);
    // The item stores the type as a flag, so an existing market is either the starting one or a
    // waiver wire; newRequest turns the type back into the same flag.
    quotationMarketType =
        item.isInitialMarket ? MarketsCreateQuotationMarketType::starting : MarketsCreateQuotationMarketType::waiverWire;
}

MarketsCreateWizardDataItemType MarketsCreateQuotationDataStore::customDataItem(const PageItem& item) const {
    if (item == QuotationOwn::pauseDuringMatchDay) return MarketsCreateWizardDataItemType::boolSelection(pauseDuringMatchDay);
    if (item == QuotationOwn::purchases) return MarketsCreateWizardDataItemType::purchases(purchases);
    if (item == QuotationOwn::playersAvailability)
        return MarketsCreateWizardDataItemType::playersAvailability(playersAvailability);
    // Fallback for every item not tested above, not just the market type. A new own item needs its
    // own line before this one, or it would show the market type's entry.
    return MarketsCreateWizardDataItemType::contextual(marketsCreateQuotationTypeEntry(quotationMarketType));
}

// Decides which cells can be edited in the current wizard state. An empty result means that this
// store has no rule of its own for the item.
std::optional<MarketsCreateWizardCellAvailability> MarketsCreateQuotationDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    using C = MarketsCreateWizardCommonPageItem;
    const bool started = state == MarketsCreateWizardState::modifyAfterStart;
    // Stays editable in every state, so the end of a running market can still be moved.
    if (item == C::endingDate) return A::enabled;
    // Locked even for a new market: the division is given to the constructor and not chosen on
    // this page.
    if (item == C::division) return A::disabled;
    if (item == C::startingBid || item == C::releaseRecovery || item == C::unavailableReleaseRecovery ||
        item == C::enableRepurchaseReleased || item == QuotationOwn::pauseDuringMatchDay)
        return started ? A::disabled : A::enabled;
    if (item == QuotationOwn::purchases) {
        if (!started) return A::enabled;
        // Once the market has started, a fixed purchases rule can still be changed in part, while
        // a free one is locked entirely.
        return purchases.isFixed ? A::partiallyEnabled : A::disabled;
    }
    if (item == QuotationOwn::playersAvailability) return started ? A::partiallyEnabled : A::enabled;
    // Stricter than the tests above: the type is locked for any existing market, also one that has
    // not started yet.
    if (item == QuotationOwn::marketType) return state == MarketsCreateWizardState::new_ ? A::enabled : A::disabled;
    return std::nullopt;
}

bool MarketsCreateQuotationDataStore::isVisible(const PageItem& item) const {
    // A choice of division makes sense only with at least two of them. Without a repository the
    // item is hidden as well, and the null test must come first because divisions() is called
    // through the pointer.
    if (item == MarketsCreateWizardCommonPageItem::division)
        return leagueRepository && leagueRepository->divisions().size() > 1;
    // Hiding does not keep these values out of the request, since newRequest sends both
    // regardless. That is why handleCustom resets them when the type changes to starting.
    if (item == QuotationOwn::purchases || item == MarketsCreateWizardCommonPageItem::enableRepurchaseReleased)
        return quotationMarketType == MarketsCreateQuotationMarketType::waiverWire;
    return true;
}

MarketsCreateWizardCellState MarketsCreateQuotationDataStore::customValidationState(const PageItem& item) const {
    // A count matters only for a fixed rule; a free one passes without it. The limited players
    // availability below follows the same pattern.
    if (item == QuotationOwn::purchases && purchases.isFixed && !purchases.count)
        return MarketsCreateWizardCellState::error("");
    if (item == QuotationOwn::playersAvailability &&
        playersAvailability.kind == MarketsCreateQuotationPlayersAvailabilityType::Kind::limited &&
        !playersAvailability.count)
        return MarketsCreateWizardCellState::error("");
    return MarketsCreateWizardCellState::normal();
}

// Applies a change to one of this store's own items. Each branch tests both the item and the
// action kind before it reads the payload, because the kind tells which payload type the action
// carries; a pair that matches no branch changes nothing.
void MarketsCreateQuotationDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                   const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    if (*item == QuotationOwn::marketType && action.kind() == Kind::setString) {
        const auto& text = *action.payload<std::optional<std::string>>();
        // A missing text or one that is not the waiver wire's raw value takes the other branch and
        // selects the starting type.
        if (text && marketsCreateQuotationMarketTypeFromRaw(*text) == MarketsCreateQuotationMarketType::waiverWire) {
            quotationMarketType = MarketsCreateQuotationMarketType::waiverWire;
            enableRepurchaseReleased = MarketsCreateWizardBoolSelectionItem::on();
        } else {
            quotationMarketType = MarketsCreateQuotationMarketType::starting;
            // A fixed rule entered for a waiver wire is dropped here, not remembered: switching to
            // starting and back again leaves purchases free and repurchase on.
            purchases = MarketsCreateQuotationPurchasesType::free();
            enableRepurchaseReleased = MarketsCreateWizardBoolSelectionItem::off();
        }
    } else if (*item == QuotationOwn::pauseDuringMatchDay && action.kind() == Kind::setBoolSelection) {
        pauseDuringMatchDay = *action.payload<MarketsCreateWizardBoolSelectionItem>();
    } else if (*item == QuotationOwn::purchases && action.kind() == Kind::setPurchases) {
        purchases = *action.payload<MarketsCreateQuotationPurchasesType>();
    } else if (*item == QuotationOwn::playersAvailability && action.kind() == Kind::setPlayersAvailability) {
        playersAvailability = *action.payload<MarketsCreateQuotationPlayersAvailabilityType>();
    }
}

MarketsCreateWizardStructureType MarketsCreateQuotationDataStore::customStructure(const PageItem& item) const {
    // The entries are built by the same helper that customDataItem uses for the current value, so
    // the selected entry and the options have matching text and raw value.
    if (item == QuotationOwn::marketType)
        return MarketsCreateWizardStructureType::contextual(
            {marketsCreateQuotationTypeEntry(MarketsCreateQuotationMarketType::starting),
             marketsCreateQuotationTypeEntry(MarketsCreateQuotationMarketType::waiverWire)});
    if (item == QuotationOwn::playersAvailability) return MarketsCreateWizardStructureType::playersAvailability(5);
    if (item == QuotationOwn::pauseDuringMatchDay) return MarketsCreateWizardStructureType::boolSelection({});
    // Purchases also ends here: it has a data item but no structure.
    return MarketsCreateWizardStructureType::none();
}

std::optional<std::string> MarketsCreateQuotationDataStore::description(const PageItem& item) const {
    if (item == MarketsCreateWizardCommonPageItem::unavailableReleaseRecovery)
        return localizedString("markets_wizard.market_unavailable_release_recovery_sub_description");
    return std::nullopt;
}

std::optional<MarketsNewQuotationRequest> MarketsCreateQuotationDataStore::newRequest() const {
    // The values are matched by position, so their order must follow the fields of the request.
    // The two recoveries at the end come from the same function, and swapping them would still
    // compile. The purchases rule is passed twice, through two different converters. A body is
    // returned in every case, which modifyRequest relies on when it dereferences the result.
    return MarketsNewQuotationRequest{division,
                                      startingDateString(),
                                      endingDateString(),
                                      marketsCreateLabel(marketName, colorHexString),
                                      marketsCreatePauseRequest(pauseDuringMatchDay.isOn),
                                      marketsCreatePlayersAvailabilityRequest(playersAvailability),
                                      marketsCreatePurchaseRequest(purchases),
                                      customPurchasesRequests(purchases),
                                      enableRepurchaseReleased.isOn,
                                      marketsCreateRecoveryRequest(releaseRecovery),
                                      marketsCreateRecoveryRequest(unavailableReleaseRecovery),
                                      quotationMarketType == MarketsCreateQuotationMarketType::starting};
}

std::optional<MarketsModifyQuotationRequest> MarketsCreateQuotationDataStore::modifyRequest() const {
    // Without an existing market there is nothing to modify, and marketItem is dereferenced below.
    if (!marketItem) return std::nullopt;
    // The market's own division, whatever the store holds.
    return marketsCreateModifyBody<MarketsModifyQuotationRequest>(*newRequest(), *marketItem,
                                                                  {{"divis", fnd::Value(marketItem->division)}});
}

} // namespace drovo
