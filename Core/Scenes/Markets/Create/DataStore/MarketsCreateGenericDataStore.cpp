/*
 * Holds the non-template helpers behind the creation wizard's stores. Some turn a market's saved
 * values (recovery, starting bid, release promise) into the items the cells show as selected;
 * others supply lists of choices or judge a value and return a cell state. Apart from the recovery
 * lists, which are built once and shared, they keep no state: a result depends on the arguments,
 * the kind's table entry, the localised texts and, for the end date, the clock.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"

namespace drovo {

namespace {

// The two fixed choices come first, then three percentage rules that share one number: with 50,
// the purchase, quotation and xev options all carry 50.
std::vector<MarketsCreateWizardSelectionStructurePtr> marketsCreateGenericRecoveries(std::int64_t percentage) {
    using R = MarketsCreateWizardReleaseRecovery;
    return marketsCreateSelectionOptions(std::vector<R>{R::zero(), R::one(), R::purchasePercentage(percentage),
                                                        R::quotationPercentage(percentage), R::xevPercentage(percentage)});
}

} // namespace

// The returned reference points at a function-local static, so it stays valid after the call and
// callers share one list. `unavailablePlayers` matters for the auction rule alone.
const std::vector<MarketsCreateWizardSelectionStructurePtr>& marketsCreateReleaseRecoveryOptions(MarketsType type,
                                                                                                 bool unavailablePlayers) {
    // The first call builds all five lists, whatever kind it asks for; later calls only pick one.
    static const auto standard = marketsCreateSelectionOptions(MarketsCreateStandardReleaseRecovery::allCases());
    static const auto quotation = marketsCreateSelectionOptions(MarketsCreateQuotationReleaseRecovery::allCases());
    static const auto trades = marketsCreateSelectionOptions(MarketsCreateTradesReleaseRecovery::allCases());
    static const auto half = marketsCreateGenericRecoveries(50);
    static const auto whole = marketsCreateGenericRecoveries(100);
    using R = MarketsCreateRecoveries;
    switch (marketsKind(type).recoveries) {
    case R::standard: return standard;
    case R::quotation: return quotation;
    case R::trades: return trades;
    case R::auction: return unavailablePlayers ? whole : half;
    case R::hiddenReleases:
    case R::none: break;
    }
    // Hidden releases and kinds without a recovery rule end here with the 50 list, for released
    // and unavailable players alike.
    return half;
}

// The 50 inside the option is its default, while the second argument is the market's own number: a
// saved purchase percentage of 70 gives the option built with 50 and the value 70.
MarketsCreateWizardSelectionItem marketsCreateRecoverySelection(const MarketsReleasedPlayersRecoveryValue& value) {
    using R = MarketsCreateWizardReleaseRecovery;
    using K = MarketsReleasedPlayersRecoveryValue::Kind;
    switch (value.kind) {
    case K::purchasePercentage: return marketsCreateSelection(R::purchasePercentage(50), value.percentage);
    case K::quotationPercentage: return marketsCreateSelection(R::quotationPercentage(50), value.percentage);
    case K::xevPercentage: return marketsCreateSelection(R::xevPercentage(50), value.percentage);
    case K::one: return marketsCreateSelection(R::one());
    case K::zero: break;
    }
    return marketsCreateSelection(R::zero());
}

MarketsCreateWizardCellState marketsCreateEndingDateState(MarketsType type, const std::optional<fnd::Date>& endingDate) {
    // Tested first, so a kind without this flag passes with a missing or past end date.
    if (!marketsKind(type).wizard.endingDate) return MarketsCreateWizardCellState::normal();
    if (!endingDate) return MarketsCreateWizardCellState::error("Devi selezionare una data di fine");
    // The comparison is strict and reads the clock on every call: an end equal to now is an error,
    // and a date accepted earlier turns into one once it has passed.
    if (*endingDate > fnd::Date::now()) return MarketsCreateWizardCellState::normal();
    return MarketsCreateWizardCellState::error("Devi selezionare una data successiva a quella attuale");
}

// Each entry pairs the localised label with the raw division name. No divisions give an empty
// menu.
std::vector<MarketsCreateWizardContextualItem> marketsCreateDivisionMenu(const std::vector<std::string>& divisions) {
    std::vector<MarketsCreateWizardContextualItem> menu;
    for (const auto& division : divisions)
        menu.push_back({localizedString("division.selector", {division}), division, std::nullopt});
    return menu;
}

MarketsCreateWizardSelectionItem marketsCreateStartingBidSelection(const MarketsStartingBid& bid) {
    using B = MarketsCreateWizardStartingBid;
    switch (bid.kind) {
    case MarketsStartingBid::Kind::quotationPercentage:
        return marketsCreateSelection(B(B::Case::quotationPercentage), bid.percentage);
    case MarketsStartingBid::Kind::xevPercentage: return marketsCreateSelection(B(B::Case::xevPercentage), bid.percentage);
    case MarketsStartingBid::Kind::free: break;
    }
    return marketsCreateSelection(B(B::Case::free));
}

MarketsCreateWizardBoolSelectionItem marketsCreatePromiseSelection(MarketsPromiseFreeAgency promise) {
    using P = MarketsCreateWizardPromiseFreeAgency;
    if (promise == MarketsPromiseFreeAgency::none) return MarketsCreateWizardBoolSelectionItem::off();
    // `none` has already returned, so whatever is not `plus` is shown as basic.
    return MarketsCreateWizardBoolSelectionItem::on(
        std::make_shared<const P>(promise == MarketsPromiseFreeAgency::plus ? P::Case::plus : P::Case::basic));
}

MarketsCreateWizardBoolSelectionItem marketsCreateSwitch(bool on) {
    return on ? MarketsCreateWizardBoolSelectionItem::on() : MarketsCreateWizardBoolSelectionItem::off();
}

std::vector<MarketsPlayerRole> marketsCreateRoundRoles(bool velandra) {
    using R = MarketsPlayerRole;
    if (velandra) return {R::Por, R::MOV};
    return {R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante};
}

MarketsCreateWizardCellState marketsCreateMandatoryFieldError() {
    return MarketsCreateWizardCellState::error(localizedString("markets.mandatory_field.error_title"));
}

// The generic store's default `handleCustom` ends here: the action is logged and changes nothing.
void marketsCreateLogUnhandledAction() { Logger::log("**** Custom Action Not Accounted For"); }

} // namespace drovo
