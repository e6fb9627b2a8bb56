/*
 * Backs the market creation wizard with one store per market kind, each holding the values the
 * user edits and turning them into a request body. A store starts from defaults or from an
 * existing item. customDataItem then hands out a cell's current value, customStructure the input
 * it accepts, customItemAvailability whether it can be edited and customValidationState whether
 * something is missing. Edits come back through handleCustom, which matches the action kind with
 * the page item and overwrites a member, and newRequest reads those same members. The methods
 * share no state but the store's members, so a new item has to be handled consistently in each of
 * them.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"

namespace drovo {

namespace {

// A standard or quotation market's recovery as the option of the kind's set (`R`).
template <class R>
MarketsCreateWizardSelectionItem marketsCreateCodedRecovery(const MarketsStandardReleasedPlayersRecoveryValue& value) {
    using K = MarketsStandardReleasedPlayersRecoveryValue::Kind;
    // A kind that is neither purchasePercentage nor fixedValue ends up as quotationPercentage, so
    // a kind added later would silently take that option. R needs a nested Case with these three
    // names and a constructor taking it.
    const R option(value.kind == K::purchasePercentage ? R::Case::purchasePercentage
                   : value.kind == K::fixedValue       ? R::Case::fixedValue
                                                       : R::Case::quotationPercentage);
    // The number travels beside the option, not inside it: kind fixedValue with value 1 gives the
    // fixedValue option with 1, the same selection a new standard market starts with.
    return marketsCreateSelection(option, value.value);
}

// The promise of free agency's two levels.
MarketsCreateWizardStructureType marketsCreatePromiseStructure() {
    using P = MarketsCreateWizardPromiseFreeAgency;
    // Shared by the smart auction and the sealed bid. The two options are listed explicitly here,
    // whereas plain on/off switches elsewhere pass an empty list to boolSelection.
    return MarketsCreateWizardStructureType::boolSelection(
        {std::make_shared<const P>(P::Case::basic), std::make_shared<const P>(P::Case::plus)});
}

} // namespace

// Default pair of recoveries for a market that has no saved item yet, picked by the recovery set
// that marketsKind assigns to the type. The pair's two halves are equal except for the auction
// set, which starts at 50 and 100.
std::pair<MarketsCreateWizardSelectionItem, MarketsCreateWizardSelectionItem> marketsCreateNewMarketRecoveries(MarketsType type) {
    using R = MarketsCreateWizardReleaseRecovery;
    using S = MarketsCreateStandardReleaseRecovery;
    using Q = MarketsCreateQuotationReleaseRecovery;
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a recovery set added later. At run time such a value would reach the zero pair below the
    // switch.
    switch (marketsKind(type).recoveries) {
    case MarketsCreateRecoveries::standard:
        // The standard and quotation sets use their own option types, while the other sets share
        // MarketsCreateWizardReleaseRecovery. The options must come from the kind's own set, as
        // they do when a saved market is loaded.
        return {marketsCreateSelection(S(S::Case::fixedValue), 1), marketsCreateSelection(S(S::Case::fixedValue), 1)};
    case MarketsCreateRecoveries::quotation:
        return {marketsCreateSelection(Q(Q::Case::quotationPercentage), 100),
                marketsCreateSelection(Q(Q::Case::quotationPercentage), 100)};
    case MarketsCreateRecoveries::hiddenReleases:
        // The percentage is given twice on purpose: once inside the option and once as the
        // selection's value. Change both together, or the option and its number disagree.
        return {marketsCreateSelection(R::purchasePercentage(50), 50), marketsCreateSelection(R::purchasePercentage(50), 50)};
    case MarketsCreateRecoveries::auction:
        return {marketsCreateSelection(R::xevPercentage(50), 50), marketsCreateSelection(R::xevPercentage(100), 100)};
    case MarketsCreateRecoveries::trades:
    case MarketsCreateRecoveries::none: break;
    }
    // Trades and kinds without recoveries share this result: the zero option, with no number
    // passed along.
    return {marketsCreateSelection(R::zero()), marketsCreateSelection(R::zero())};
}

// ---- standard

MarketsCreateStandardDataStore::MarketsCreateStandardDataStore(const MarketsCreateStandardItem& item,
                                                               std::shared_ptr<MarketsLeagueRepository> league,
                                                               MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState) {
    using R = MarketsCreateStandardReleaseRecovery;
    // Assigned in the body because the recoveries are inherited members, which a constructor
    // cannot name in its initializer list. The base constructor has finished by then, so these
    // values replace whatever it set.
    releaseRecovery = marketsCreateCodedRecovery<R>(item.releasedPlayersRecoveryValue);
    unavailableReleaseRecovery = marketsCreateCodedRecovery<R>(item.unavailablePlayersRecoveryValue);
}

// Decides the ending date alone and answers nullopt for other items, which means this store has no
// rule of its own for them.
std::optional<MarketsCreateWizardCellAvailability> MarketsCreateStandardDataStore::customItemAvailability(
    const PageItem& item) const {
    // No look at the wizard state here: the ending date stays editable after the market has
    // started.
    if (item.commonItem() == MarketsCreateWizardCommonPageItem::endingDate) return MarketsCreateWizardCellAvailability::enabled;
    return std::nullopt;
}

// Built by position: shared head first, then the two recoveries. Both recoveries come from the
// same kind of member, so swapping them would still compile and send each under the other's field.
std::optional<MarketsNewStandardRequest> MarketsCreateStandardDataStore::newRequest() const {
    return MarketsNewStandardRequest{bodyHead(), marketsCreateRecoveryRequest(releaseRecovery),
                                     marketsCreateRecoveryRequest(unavailableReleaseRecovery)};
}

// ---- hidden releases

using HiddenOwn = MarketsCreateHiddenReleasesPageItemTag::Own;

// Loads a saved market. Naming numberOfReleases in the initializer list replaces its in-class
// default, a fixed limit with no number, so a saved limit does not begin as a validation error.
MarketsCreateHiddenReleasesDataStore::MarketsCreateHiddenReleasesDataStore(const MarketsCreateHiddenReleasesItem& item,
                                                                           std::shared_ptr<MarketsLeagueRepository> league,
                                                                           MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState), numberOfReleases(item.numberOfReleases) {
    // Uses marketsCreateRecoverySelection and not the coded conversion of the standard and
    // quotation stores, because this kind's recoveries are not stored as a kind and value pair
    // from their option sets.
    releaseRecovery = marketsCreateRecoverySelection(item.releasedPlayersRecoveryValue);
    unavailableReleaseRecovery = marketsCreateRecoverySelection(item.unavailablePlayersRecoveryValue);
}

// The item is ignored because the limit is the one value this store can return here. A second own
// item would need a test on it first.
MarketsCreateWizardDataItemType MarketsCreateHiddenReleasesDataStore::customDataItem(const PageItem&) const {
    return MarketsCreateWizardDataItemType::numberOfReleases(numberOfReleases);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateHiddenReleasesDataStore::customItemAvailability(
    const PageItem& item) const {
    // The limit follows the shared lock for started markets; other items get no answer from this
    // store.
    if (item != HiddenOwn::numberOfReleases) return std::nullopt;
    return lockedOnceStarted();
}

MarketsCreateWizardCellState MarketsCreateHiddenReleasesDataStore::customValidationState(const PageItem& item) const {
    // Only a fixed limit needs a number. A fixed limit with no count is the starting state of a
    // new market, so the mandatory-field error applies until a number arrives; a limit that is not
    // fixed passes without one.
    if (item == HiddenOwn::numberOfReleases && numberOfReleases.isFixed && !numberOfReleases.count)
        return marketsCreateMandatoryFieldError();
    return MarketsCreateWizardCellState::normal();
}

// Accepts two forms of edit for the same item: a whole limit, which can also change whether it is
// fixed, or a bare number typed into the input.
void MarketsCreateHiddenReleasesDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                        const std::optional<PageItem>& item) {
    if (!item || *item != HiddenOwn::numberOfReleases) return;
    // The payload pointer is null when the action carries another type, which is what sends a
    // number edit on to the second branch. The kind is still checked, so a limit carried by
    // another action is ignored.
    if (auto* limit = action.payload<MarketsCreateHiddenReleasesLimitType>()) {
        if (action.kind() == MarketWizardCreateDataActionKind::setNumberOfReleases) numberOfReleases = *limit;
    } else if (action.kind() == MarketWizardCreateDataActionKind::setInt) {
        // A typed number makes the limit fixed: 12 becomes fixed(12). Clearing the input sends
        // nullopt and gives fixed(nullopt), which customValidationState reports. The payload is
        // dereferenced without a test, so setInt has to carry an optional 64-bit integer.
        numberOfReleases = MarketsCreateHiddenReleasesLimitType::fixed(*action.payload<std::optional<std::int64_t>>());
    }
}

MarketsCreateWizardStructureType MarketsCreateHiddenReleasesDataStore::customStructure(const PageItem& item) const {
    // Tells the input cell its bounds, 1 to 50. The bounds live in this structure alone;
    // handleCustom stores the number it is given.
    if (item == HiddenOwn::numberOfReleases) return MarketsCreateWizardStructureType::intInput({1, 50});
    return MarketsCreateWizardStructureType::none();
}

std::optional<std::string> MarketsCreateHiddenReleasesDataStore::description(const PageItem& item) const {
    // The rule text belongs to a fixed limit. For one that is not fixed the result is still an
    // engaged optional, which a caller testing for nullopt will treat as a present description.
    if (item == HiddenOwn::numberOfReleases)
        return numberOfReleases.isFixed ? localizedString("markets_play.rules.max_releases_number.description") : std::string();
    return item.description();
}

std::optional<MarketsCreateHiddenReleasesNewRequest> MarketsCreateHiddenReleasesDataStore::newRequest() const {
    // The limit goes through its own conversion, so the request does not depend on how the wizard
    // models fixed and unfixed limits.
    return MarketsCreateHiddenReleasesNewRequest{bodyHead(), marketsCreateRecoveryRequest(releaseRecovery),
                                                 marketsCreateRecoveryRequest(unavailableReleaseRecovery),
                                                 marketsCreateHiddenReleasesLimit(numberOfReleases)};
}

// ---- live auction

using LiveOwn = MarketsCreateLiveAuctionPageItemTag::Own;

namespace {

// One builder serves both the current value in customDataItem and the choices in customStructure,
// so the selected entry has the same content as one of those offered.
MarketsCreateWizardContextualItem marketsCreateLiveModeEntry(MarketsCreateAuctionModeType mode) {
    const auto title = marketsCreateAuctionModeTitle(mode);
    // The title fills both text fields. The quotation store differs here: its second field is the
    // raw value.
    return {title, title, std::nullopt};
}

} // namespace

// Loads the live auction's own settings straight from the item in the initializer list. No
// recoveries are set, and the request built by newRequest carries none.
MarketsCreateLiveAuctionDataStore::MarketsCreateLiveAuctionDataStore(const MarketsCreateLiveAuctionItem& item,
                                                                     std::shared_ptr<MarketsLeagueRepository> league,
                                                                     MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState),
      participants(item.participants),
      auctionManager(item.auctionManager),
      auctionMode(item.auctionMode) {}

// Participants and manager are tested by name; what remains is answered as the auction mode. A
// further own item has to be tested before the last line or it would show the mode.
MarketsCreateWizardDataItemType MarketsCreateLiveAuctionDataStore::customDataItem(const PageItem& item) const {
    if (item == LiveOwn::participants) return MarketsCreateWizardDataItemType::participants(participants);
    if (item == LiveOwn::auctionManager) return MarketsCreateWizardDataItemType::auctionManager(auctionManager);
    return MarketsCreateWizardDataItemType::contextual(marketsCreateLiveModeEntry(auctionMode));
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateLiveAuctionDataStore::customItemAvailability(
    const PageItem& item) const {
    // Own items and the starting date follow the shared lock. The starting date must be let
    // through explicitly because it is a common item and own() is empty for it.
    if (!item.own() && item != MarketsCreateWizardCommonPageItem::startingDate) return std::nullopt;
    return lockedOnceStarted();
}

MarketsCreateWizardCellState MarketsCreateLiveAuctionDataStore::customValidationState(const PageItem& item) const {
    if (item == LiveOwn::participants) {
        // A selection without participants counts as 0 whatever its identifier list holds, so it
        // fails the range check below.
        const auto count = participants.hasParticipants ? participants.identifiers.size() : 0;
        // Between 4 and 14 participants are accepted, both ends included: 3 and 15 give an error,
        // 4 and 14 do not.
        if (count < 4 || count > 14) return MarketsCreateWizardCellState::error("");
    }
    // An auction needs a manager before it validates; newRequest would otherwise have to fall back
    // to a placeholder id.
    if (item == LiveOwn::auctionManager && !auctionManager.teamId) return MarketsCreateWizardCellState::error("");
    return MarketsCreateWizardCellState::normal();
}

void MarketsCreateLiveAuctionDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                     const std::optional<PageItem>& item) {
    using Kind = MarketWizardCreateDataActionKind;
    // The mode is set by its case whatever the item; no cell sends it.
    if (action.kind() == Kind::setMode) {
        // Must stay ahead of the null check on the item, since a mode action is valid with no item
        // at all.
        auctionMode = *action.payload<MarketsCreateAuctionModeType>();
        return;
    }
    if (!item) return;
    // Despite the action's name, the payload replaces the whole selection; participants already
    // held are not merged in. The sender has to include those it wants to keep.
    if (*item == LiveOwn::participants && action.kind() == Kind::addParticipants)
        participants = *action.payload<MarketsCreateParticipantsType>();
    else if (*item == LiveOwn::auctionManager && action.kind() == Kind::addManager)
        auctionManager = *action.payload<MarketsCreateAuctionManagerType>();
    else if (*item == LiveOwn::auctionMode && action.kind() == Kind::setString)
        auctionMode = marketsCreateAuctionMode(*action.payload<std::optional<std::string>>());
}

// Describes the manager cell and the mode list. The manager structure depends on current state, so
// it has to be requested again after the manager changes.
MarketsCreateWizardStructureType MarketsCreateLiveAuctionDataStore::customStructure(const PageItem& item) const {
    if (item == LiveOwn::auctionManager) {
        std::optional<std::string> name;
        // The name is found only if a manager is chosen, a repository exists and it knows the
        // team. If one of these fails the structure is still returned, with no name. Testing in
        // this order keeps a missing id or repository from being dereferenced.
        if (auctionManager.teamId && leagueRepository)
            if (auto team = leagueRepository->team(*auctionManager.teamId)) name = team->name;
        return MarketsCreateWizardStructureType::auctionManager(name);
    }
    if (item == LiveOwn::auctionMode) {
        std::vector<MarketsCreateWizardContextualItem> modes;
        // The choices come from allMarketsCreateAuctionModes, so a mode added there appears in the
        // list without a change here.
        for (auto mode : allMarketsCreateAuctionModes()) modes.push_back(marketsCreateLiveModeEntry(mode));
        return MarketsCreateWizardStructureType::contextual(modes);
    }
    return MarketsCreateWizardStructureType::none();
}

std::optional<MarketsNewLiveAuctionRequest> MarketsCreateLiveAuctionDataStore::newRequest() const {
    // Uses openBodyHead, unlike the stores that call bodyHead. The manager is sent as text: team
    // 42 becomes "42", and no team becomes "0", a state customValidationState marks as an error.
    return MarketsNewLiveAuctionRequest{openBodyHead(), toRaw(auctionMode),
                                        auctionManager.teamId ? std::to_string(*auctionManager.teamId) : "0",
                                        participants.participantIdentifierTexts()};
}

// ---- quotation

using QuotationOwn = MarketsCreateQuotationPageItemTag::Own;

namespace {

// Pairs the readable description with the raw value. handleCustom parses its text with
// marketsCreateQuotationMarketTypeFromRaw, so it is the raw value, not the description, that has
// to come back from a selection.
MarketsCreateWizardContextualItem marketsCreateQuotationTypeEntry(MarketsCreateQuotationMarketType type) {
    return {marketsCreateQuotationMarketTypeDescription(type), toRaw(type), std::nullopt};
}

} // namespace

MarketsCreateQuotationDataStore::MarketsCreateQuotationDataStore(std::string division,
                                                                 std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateKindStore(std::move(division), std::move(league)) {
    // Repurchasing released players starts off, matching what handleCustom sets when the starting
    // market type is chosen.
    enableRepurchaseReleased = MarketsCreateWizardBoolSelectionItem::off();
}

// Rebuilds the edited state from a saved market. Values that the wizard keeps as switches or
// option selections are converted; purchases and player availability are taken as they are.
MarketsCreateQuotationDataStore::MarketsCreateQuotationDataStore(const MarketsCreateQuotationItem& item,
                                                                 std::shared_ptr<MarketsLeagueRepository> league,
                                                                 MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState) {
    pauseDuringMatchDay = marketsCreateSwitch(item.pauseDuringMatchDay);
    purchases = item.purchasesType;
    playersAvailability = item.playersAvailability;
    enableRepurchaseReleased = marketsCreateSwitch(item.allowRepurchaseAfterRelease);
    using R = MarketsCreateQuotationReleaseRecovery;
    releaseRecovery = marketsCreateCodedRecovery<R>(item.releasedPlayersRecoveryValue);
    unavailableReleaseRecovery = marketsCreateCodedRecovery<R>(item.unavailablePlayersRecoveryValue);
    // The saved flag becomes the two-valued market type, and newRequest turns it back by comparing
    // with starting, so the value survives a load and send unchanged.
    quotationMarketType =
        item.isInitialMarket ? MarketsCreateQuotationMarketType::starting : MarketsCreateQuotationMarketType::waiverWire;
}

MarketsCreateWizardDataItemType MarketsCreateQuotationDataStore::customDataItem(const PageItem& item) const {
    if (item == QuotationOwn::pauseDuringMatchDay) return MarketsCreateWizardDataItemType::boolSelection(pauseDuringMatchDay);
    if (item == QuotationOwn::purchases) return MarketsCreateWizardDataItemType::purchases(purchases);
    if (item == QuotationOwn::playersAvailability)
        return MarketsCreateWizardDataItemType::playersAvailability(playersAvailability);
    return MarketsCreateWizardDataItemType::contextual(marketsCreateQuotationTypeEntry(quotationMarketType));
}

// Combines the wizard state with the current purchases to choose among enabled, partially enabled
// and disabled. Before the start most cells are open; afterwards each group has its own rule.
std::optional<MarketsCreateWizardCellAvailability> MarketsCreateQuotationDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    using C = MarketsCreateWizardCommonPageItem;
    const bool started = state == MarketsCreateWizardState::modifyAfterStart;
    if (item == C::endingDate) return A::enabled;
    // The division cannot be changed here in any state, even while the market is new.
    if (item == C::division) return A::disabled;
    if (item == C::startingBid || item == C::releaseRecovery || item == C::unavailableReleaseRecovery ||
        item == C::enableRepurchaseReleased || item == QuotationOwn::pauseDuringMatchDay)
        return started ? A::disabled : A::enabled;
    if (item == QuotationOwn::purchases) {
        if (!started) return A::enabled;
        // After the start, a fixed purchase limit remains partly editable, while a limit that is
        // not fixed is closed. The answer therefore depends on the purchases value as well as on
        // the state.
        return purchases.isFixed ? A::partiallyEnabled : A::disabled;
    }
    if (item == QuotationOwn::playersAvailability) return started ? A::partiallyEnabled : A::enabled;
    // Stricter than the other cells: the market type is open only while the market is new and
    // closes as soon as a saved market is being modified, started or not.
    if (item == QuotationOwn::marketType) return state == MarketsCreateWizardState::new_ ? A::enabled : A::disabled;
    return std::nullopt;
}

// Hides cells that have no meaning for the present choices. The outcome changes with
// quotationMarketType, so visibility has to be evaluated again after that item is edited.
bool MarketsCreateQuotationDataStore::isVisible(const PageItem& item) const {
    // With a single division there is nothing to choose, so the cell needs at least two. A null
    // repository also hides it, and the null test must come first.
    if (item == MarketsCreateWizardCommonPageItem::division) return leagueRepository && leagueRepository->divisions().size() > 1;
    // These two cells belong to the waiver wire. Switching to the starting type resets both values
    // in handleCustom, so hidden cells do not carry earlier choices into the request.
    if (item == QuotationOwn::purchases || item == MarketsCreateWizardCommonPageItem::enableRepurchaseReleased)
        return quotationMarketType == MarketsCreateQuotationMarketType::waiverWire;
    return true;
}

MarketsCreateWizardCellState MarketsCreateQuotationDataStore::customValidationState(const PageItem& item) const {
    // The same pattern applies to both checks: a limited choice needs its number. Free purchases
    // or an availability of another kind validate without one.
    if (item == QuotationOwn::purchases && purchases.isFixed && !purchases.count) return MarketsCreateWizardCellState::error("");
    if (item == QuotationOwn::playersAvailability &&
        playersAvailability.kind == MarketsCreateQuotationPlayersAvailabilityType::Kind::limited && !playersAvailability.count)
        return MarketsCreateWizardCellState::error("");
    return MarketsCreateWizardCellState::normal();
}

// Applies an edit when the item and the action kind agree and ignores other combinations. The
// market type is the one edit that also changes other members.
void MarketsCreateQuotationDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                   const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    if (*item == QuotationOwn::marketType && action.kind() == Kind::setString) {
        const auto& text = *action.payload<std::optional<std::string>>();
        // Only the raw text of the waiver wire selects it. Cleared input, unknown text and the raw
        // text of the starting type take the other branch.
        if (text && marketsCreateQuotationMarketTypeFromRaw(*text) == MarketsCreateQuotationMarketType::waiverWire) {
            quotationMarketType = MarketsCreateQuotationMarketType::waiverWire;
            // Repurchasing is switched on each time the waiver wire is selected, even if the user
            // had turned it off before. The purchases value is left alone.
            enableRepurchaseReleased = MarketsCreateWizardBoolSelectionItem::on();
        } else {
            quotationMarketType = MarketsCreateQuotationMarketType::starting;
            // Purchases and repurchasing are hidden for a starting market, so they are put back to
            // free and off here; without this, newRequest would send values the user can no longer
            // see.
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

// Purchases are not described here and get none(), although they have a value in customDataItem.
MarketsCreateWizardStructureType MarketsCreateQuotationDataStore::customStructure(const PageItem& item) const {
    if (item == QuotationOwn::marketType)
        return MarketsCreateWizardStructureType::contextual(
            {marketsCreateQuotationTypeEntry(MarketsCreateQuotationMarketType::starting),
             marketsCreateQuotationTypeEntry(MarketsCreateQuotationMarketType::waiverWire)});
    if (item == QuotationOwn::playersAvailability) return MarketsCreateWizardStructureType::playersAvailability(5);
    if (item == QuotationOwn::pauseDuringMatchDay) return MarketsCreateWizardStructureType::boolSelection({});
    return MarketsCreateWizardStructureType::none();
}

std::optional<MarketsNewQuotationRequest> MarketsCreateQuotationDataStore::newRequest() const {
    // Positional like the other requests, with neighbouring fields of similar types, so the order
    // must follow the struct. Purchases feed two fields: the general purchase request and the
    // separate list of custom ones.
    return MarketsNewQuotationRequest{bodyHead(),
                                      marketsCreatePauseRequest(pauseDuringMatchDay.isOn),
                                      marketsCreatePlayersAvailabilityRequest(playersAvailability),
                                      marketsCreatePurchaseRequest(purchases),
                                      customPurchasesRequests(purchases),
                                      enableRepurchaseReleased.isOn,
                                      marketsCreateRecoveryRequest(releaseRecovery),
                                      marketsCreateRecoveryRequest(unavailableReleaseRecovery),
                                      quotationMarketType == MarketsCreateQuotationMarketType::starting};
}

// ---- trades

using TradesOwn = MarketsCreateTradesPageItemTag::Own;

// Loads a saved trades market. The two switches are written only when the item turns them on;
// otherwise they keep their in-class defaults.
MarketsCreateTradesDataStore::MarketsCreateTradesDataStore(const MarketsCreateTradesItem& item,
                                                           std::shared_ptr<MarketsLeagueRepository> league,
                                                           MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState) {
    using Promise = MarketsCreateWizardPromiseFreeAgency;
    if (item.promiseOfReleaseBasic == MarketsTradesPromiseFreeAgency::basic)
        promiseOfReleaseBasic = MarketsCreateWizardBoolSelectionItem::on(std::make_shared<const Promise>(Promise::Case::basic));
    // The recovery has two outcomes: one stays one, and whatever else was saved becomes zero.
    releaseRecovery = marketsCreateSelection(item.releasedPlayersRecoveryValue == MarketsCreateTradesReleaseRecovery::Case::one
                                                 ? MarketsCreateWizardReleaseRecovery::one()
                                                 : MarketsCreateWizardReleaseRecovery::zero());
    if (item.pauseDuringGameTurn) pauseDuringGameTurn = MarketsCreateWizardBoolSelectionItem::on();
    maxTradesNumber = item.maxTradesNumber;
}

MarketsCreateWizardDataItemType MarketsCreateTradesDataStore::customDataItem(const PageItem& item) const {
    if (item == TradesOwn::promiseOfReleaseBasic) return MarketsCreateWizardDataItemType::boolSelection(promiseOfReleaseBasic);
    if (item == TradesOwn::pauseDuringGameTurn) return MarketsCreateWizardDataItemType::boolSelection(pauseDuringGameTurn);
    // Reached for items other than the two switches, so it answers with the trade limit.
    return MarketsCreateWizardDataItemType::maxExchangeNumber(maxTradesNumber);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateTradesDataStore::customItemAvailability(
    const PageItem& item) const {
    // Has to precede the own() test: the ending date is a common item and would otherwise leave
    // with nullopt. As with standard markets, it remains editable after the start.
    if (item == MarketsCreateWizardCommonPageItem::endingDate) return MarketsCreateWizardCellAvailability::enabled;
    if (!item.own()) return std::nullopt;
    return lockedOnceStarted();
}

MarketsCreateWizardCellState MarketsCreateTradesDataStore::customValidationState(const PageItem& item) const {
    // A fixed limit without a number is incomplete, just as for hidden releases; a limit that is
    // not fixed needs none.
    if (item == TradesOwn::maxTradesNumber && maxTradesNumber.isFixed && !maxTradesNumber.count)
        return marketsCreateMandatoryFieldError();
    return MarketsCreateWizardCellState::normal();
}

// Handles the switches by action kind first and by item second, then the trade limit in its two
// forms.
void MarketsCreateTradesDataStore::handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    if (action.kind() == Kind::setBoolSelection) {
        // Read before the item is known to match, which relies on setBoolSelection carrying this
        // type for whatever item sent it. The reference points into the action and is valid for
        // this call.
        const auto& value = *action.payload<MarketsCreateWizardBoolSelectionItem>();
        if (*item == TradesOwn::promiseOfReleaseBasic) promiseOfReleaseBasic = value;
        else if (*item == TradesOwn::pauseDuringGameTurn) pauseDuringGameTurn = value;
    } else if (*item == TradesOwn::maxTradesNumber && action.kind() == Kind::setMaxNumber) {
        maxTradesNumber = *action.payload<MarketsCreateMaxTradesNumberType>();
    } else if (*item == TradesOwn::maxTradesNumber && action.kind() == Kind::setInt) {
        // The number alone implies a fixed limit: 3 gives fixed(3), and an emptied field gives a
        // fixed limit with no count, which then fails validation.
        maxTradesNumber = MarketsCreateMaxTradesNumberType::fixed(*action.payload<std::optional<std::int64_t>>());
    }
}

MarketsCreateWizardStructureType MarketsCreateTradesDataStore::customStructure(const PageItem& item) const {
    // The input range is taken from maxTradesRange, so the limits shown to the user are changed
    // there.
    if (item == TradesOwn::maxTradesNumber) return MarketsCreateWizardStructureType::intInput(maxTradesRange);
    if (item == TradesOwn::promiseOfReleaseBasic || item == TradesOwn::pauseDuringGameTurn)
        return MarketsCreateWizardStructureType::boolSelection({});
    return MarketsCreateWizardStructureType::none();
}

std::optional<MarketsCreateTradesNewRequest> MarketsCreateTradesDataStore::newRequest() const {
    // The promise is sent as a number, 2 when the switch is on and 1 when it is off, not as a
    // boolean. There is a single recovery in this request, unlike the other kinds that send two.
    return MarketsCreateTradesNewRequest{bodyHead(), marketsCreatePauseRequest(pauseDuringGameTurn.isOn),
                                         promiseOfReleaseBasic.isOn ? 2 : 1, marketsCreateRecoveryRequest(releaseRecovery),
                                         marketsCreateTradesPurchaseRequest(maxTradesNumber)};
}

// ---- smart auction

using SmartOwn = MarketsCreateSmartAuctionPageItemTag::Own;

// Loads a saved smart auction. The round size also sets the upper bound for the number of
// auctions, so the two have to be kept in step here and again in handleCustom.
MarketsCreateSmartAuctionDataStore::MarketsCreateSmartAuctionDataStore(const MarketsCreateSmartAuctionItem& item,
                                                                       std::shared_ptr<MarketsLeagueRepository> league,
                                                                       MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState) {
    promiseFreeAgency = marketsCreatePromiseSelection(item.promiseFreeAgency);
    roundSize = {item.roundSize};
    numberOfAuctions = {item.auctionsPerRound};
    // A round size below the minimum (0 from the server) must not invert the bounds.
    numberOfAuctionsStructure.max = std::max(item.roundSize, numberOfAuctionsStructure.min);
    timeout = {item.timeout};
    timeshift = {item.timeshift};
    autobid = marketsCreateSwitch(item.autobid);
    showHighestBidder = marketsCreateSwitch(item.showHighestBidder);
    rounds = item.rounds;
    // Filled only for a market that has started. It keeps the rounds as they were saved, apart
    // from the list being edited, and customStructure passes it to the round editor.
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
    // The remaining own items, newRound and roundsList, both show the same list of rounds.
    return D::rounds(rounds);
}

// Works the other way round from most stores: a few items are passed over with nullopt, and
// whatever is left is locked by the start. A new own item is therefore editable before the start
// unless it is listed here.
std::optional<MarketsCreateWizardCellAvailability> MarketsCreateSmartAuctionDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    using C = MarketsCreateWizardCommonPageItem;
    const bool started = state == MarketsCreateWizardState::modifyAfterStart;
    // The conditional applies to the whole "or": either a started market or one existing round
    // locks both cells. Rounds are edited against this date and timeout, which customStructure
    // supplies. Before the start, removing the last round opens the cells again.
    if (item == C::startingDate || item == SmartOwn::timeout) return started || !rounds.empty() ? A::disabled : A::enabled;
    if (item == C::marketName || item == C::color || item == C::endingDate || item == C::division || item == SmartOwn::newRound ||
        item == SmartOwn::roundsList)
        return std::nullopt;
    return started ? A::disabled : A::enabled;
}

MarketsCreateWizardCellState MarketsCreateSmartAuctionDataStore::customValidationState(const PageItem& item) const {
    // Reported on the list, not on the cell that adds a round, and cleared as soon as one round
    // exists.
    if (item == SmartOwn::roundsList && rounds.empty())
        return MarketsCreateWizardCellState::error("At least one round is required");
    return MarketsCreateWizardCellState::normal();
}

// Dispatches on the action kind, then on the item; a pair that does not match changes nothing. The
// slider case also keeps the dependent auction count within the round size.
void MarketsCreateSmartAuctionDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                      const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    switch (action.kind()) {
    case Kind::setSlider: {
        const auto value = *action.payload<MarketsCreateWizardSliderItem>();
        if (*item == SmartOwn::roundSize) {
            roundSize = value;
            // The bound moves before the current value is checked. With a minimum of 8 or less and
            // 12 auctions set, choosing round size 8 gives a maximum of 8 and the next line lowers
            // the auctions to 8. A larger round size raises the maximum and leaves the auctions as
            // they are.
            numberOfAuctionsStructure.max = std::max(value.value, numberOfAuctionsStructure.min);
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
        // New rounds go to the front, so the list runs from the latest added to the earliest.
        if (*item == SmartOwn::newRound) rounds.insert(rounds.begin(), *action.payload<MarketsCreateSmartAuctionRound>());
        break;
    case Kind::removeRound:
        // Removal is by equality, not by position: each round equal to the payload goes, and if
        // none matches the list is unchanged. previouslySavedRounds is not touched.
        if (*item == SmartOwn::roundsList) std::erase(rounds, *action.payload<MarketsCreateSmartAuctionRound>());
        break;
    default: break;
    }
}

MarketsCreateWizardStructureType MarketsCreateSmartAuctionDataStore::customStructure(const PageItem& item) const {
    using S = MarketsCreateWizardStructureType;
    if (item == SmartOwn::promiseFreeAgency) return marketsCreatePromiseStructure();
    // Each call builds a new slider object from the member. A structure given out earlier does not
    // follow later changes, so the auctions slider has to be fetched again after the round size
    // changes.
    if (item == SmartOwn::roundSize) return S::slider(std::make_shared<const Slider>(roundSizeStructure));
    if (item == SmartOwn::numberOfAuctions) return S::slider(std::make_shared<const Slider>(numberOfAuctionsStructure));
    if (item == SmartOwn::timeout) return S::slider(std::make_shared<const Slider>(timeoutStructure));
    if (item == SmartOwn::timeshift) return S::slider(std::make_shared<const Slider>(timeshiftStructure));
    if (item == SmartOwn::autobid || item == SmartOwn::showHighestBidder) return S::boolSelection({});
    if (item == SmartOwn::newRound || item == SmartOwn::roundsList)
        return S::rounds({previouslySavedRounds, marketsCreateRoundRoles(isVelandraLeague()), startingDate, timeout.value});
    return S::none();
}

// Replaces the usual text with an explanation when a cell is closed because of its rounds.
std::optional<std::string> MarketsCreateSmartAuctionDataStore::description(const PageItem& item) const {
    // Asks itemAvailability rather than repeating the conditions, so the text follows the state
    // the cell is really shown in.
    const bool locked = itemAvailability(item) == MarketsCreateWizardCellAvailability::disabled;
    // Being locked is not enough: a started market without rounds is locked too, but then the
    // rounds are not the reason and the normal description is used.
    if (item == SmartOwn::timeout && locked && !rounds.empty()) return localizedString("markets.smart_auction.timeout_error");
    if (item == MarketsCreateWizardCommonPageItem::startingDate && locked && !rounds.empty())
        return localizedString("markets.smart_auction.get_error_description");
    return item.description();
}

std::optional<MarketsNewSmartAuctionRequest> MarketsCreateSmartAuctionDataStore::newRequest() const {
    MarketsNewSmartAuctionRequest body;
    // Assigns just the base part of the body through a reference to it, leaving the derived fields
    // for the lines below. Casting to a value instead would fill a temporary and lose the head.
    static_cast<MarketsCreateBidBodyHead<MarketsCreateSmartAuctionRoundsRequest>&>(body) = bidBodyHead(promiseFreeAgency, rounds);
    body.tmout = timeout.value;
    body.crnds = roundSize.value;
    body.nrnds = numberOfAuctions.value;
    body.timef = timeshift.value;
    body.abid = autobid.isOn;
    body.shighb = showHighestBidder.isOn;
    return body;
}

// ---- sealed bid

using SealedOwn = MarketsCreateSealedBidPageItemTag::Own;

// Loads a saved sealed bid. The recoveries are read from item fields with different names than in
// the other kinds, but end up in the same two members.
MarketsCreateSealedBidDataStore::MarketsCreateSealedBidDataStore(const MarketsCreateSealedBidItem& item,
                                                                 std::shared_ptr<MarketsLeagueRepository> league,
                                                                 MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState) {
    startingBid = marketsCreateStartingBidSelection(item.startingBid);
    promiseFreeAgency = marketsCreatePromiseSelection(item.promiseFreeAgency);
    rounds = item.rounds;
    // A copy of the rounds is kept apart only once the market has started; before that, no round
    // counts as previously saved.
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
    // Answers for both newRound and roundsList, as in the smart auction, but with this kind's own
    // round type.
    return MarketsCreateWizardDataItemType::sealedBidRounds(rounds);
}

// Treats the three wizard states separately for the starting date; the other listed items only
// care whether the market has started.
std::optional<MarketsCreateWizardCellAvailability> MarketsCreateSealedBidDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    using C = MarketsCreateWizardCommonPageItem;
    const bool started = state == MarketsCreateWizardState::modifyAfterStart;
    if (item == C::startingDate) {
        if (state == MarketsCreateWizardState::new_) return A::enabled;
        if (started) return A::disabled;
        // A saved market that has not been marked as started is judged by its date: the cell is
        // open while startLiesAhead holds and closed afterwards.
        return startLiesAhead() ? A::enabled : A::disabled;
    }
    if (item == C::startingBid || item == C::releaseRecovery || item == C::unavailableReleaseRecovery ||
        item == C::enableRepurchaseReleased || item == SealedOwn::promiseFreeAgency || item == SealedOwn::showSealedBid)
        return started ? A::disabled : A::enabled;
    // The round list stays open even after the start, unlike the bid and recovery settings above.
    // newRound is not listed and falls to nullopt.
    if (item == SealedOwn::roundsList) return A::enabled;
    return std::nullopt;
}

MarketsCreateWizardCellState MarketsCreateSealedBidDataStore::customValidationState(const PageItem& item) const {
    if (item == SealedOwn::roundsList && rounds.empty())
        return MarketsCreateWizardCellState::error("At least one round is required");
    return MarketsCreateWizardCellState::normal();
}

// Rounds are added and removed with action kinds of their own, separate from the smart auction's,
// because the payload is a different round type.
void MarketsCreateSealedBidDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                   const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    if (action.kind() == Kind::addSealedBidRound && *item == SealedOwn::newRound) {
        // Adding is tied to newRound and removing to roundsList, so a round action sent with the
        // other item has no effect. The new round becomes the first in the list.
        rounds.insert(rounds.begin(), *action.payload<MarketsCreateSealedBidRound>());
    } else if (action.kind() == Kind::removeSealedBidRound && *item == SealedOwn::roundsList) {
        std::erase(rounds, *action.payload<MarketsCreateSealedBidRound>());
    } else if (action.kind() == Kind::setBoolSelection) {
        const auto& value = *action.payload<MarketsCreateWizardBoolSelectionItem>();
        if (*item == SealedOwn::showSealedBid) showSealedBid = value;
        else if (*item == SealedOwn::promiseFreeAgency) promiseFreeAgency = value;
    }
}

MarketsCreateWizardStructureType MarketsCreateSealedBidDataStore::customStructure(const PageItem& item) const {
    using S = MarketsCreateWizardStructureType;
    if (item == SealedOwn::promiseFreeAgency) return marketsCreatePromiseStructure();
    if (item == SealedOwn::showSealedBid) return S::boolSelection({});
    if (item == SealedOwn::newRound || item == SealedOwn::roundsList)
        return S::sealedBidRounds({previouslySavedRounds, marketsCreateRoundRoles(isVelandraLeague()), startingDate});
    return S::none();
}

std::optional<std::string> MarketsCreateSealedBidDataStore::description(const PageItem& item) const {
    if (item == SealedOwn::showSealedBid) return localizedString("markets_wizard.show_sealedBid_description");
    return item.description();
}

std::optional<MarketsCreateSealedBidNewRequest> MarketsCreateSealedBidDataStore::newRequest() const {
    // The head takes the promise and the rounds; the one field added to it is whether sealed bids
    // are shown.
    return MarketsCreateSealedBidNewRequest{bidBodyHead(promiseFreeAgency, rounds), showSealedBid.isOn};
}

// The end date and the pause, which a new market does not send.
fnd::Value::Object MarketsCreateSealedBidDataStore::modifyOwnKeys() const {
    // The pause is encoded from a constant false, not from a setting, so a modification sends the
    // same pause each time. The end date is taken from the store's current value.
    return {{"meDat", fnd::Value(endingDateString())},
            {"brks", fnd::json::encodeValue(marketsCreatePauseRequest(false)).value()}};
}

// ---- token

using TokenOwn = MarketsCreateTokenPageItemTag::Own;

// Loads a saved token market entirely in the initializer list; the recoveries are not set here and
// are not part of newRequest.
MarketsCreateTokenDataStore::MarketsCreateTokenDataStore(const MarketsCreateTokenItem& item,
                                                         std::shared_ptr<MarketsLeagueRepository> league,
                                                         MarketsCreateWizardState wizardState)
    : MarketsCreateKindStore(item, std::move(league), wizardState),
      purchasesNumber(item.numberOfPossiblePurchases),
      repeatablePurchasesEnabled(marketsCreateSwitch(item.arePurchasesRepeatable)),
      tokenPrice(item.tokenPrice),
      excludedPlayers(item.excludedType) {}

MarketsCreateWizardDataItemType MarketsCreateTokenDataStore::customDataItem(const PageItem& item) const {
    if (item == TokenOwn::purchasesNumber) return MarketsCreateWizardDataItemType::intInput(purchasesNumber);
    if (item == TokenOwn::repeatablePurchasesEnabled)
        return MarketsCreateWizardDataItemType::boolSelection(repeatablePurchasesEnabled);
    if (item == TokenOwn::tokenPrice) return MarketsCreateWizardDataItemType::intInput(tokenPrice);
    // The fallback answers for the excluded players, so other own items must be tested above it.
    return MarketsCreateWizardDataItemType::playersToExclude(excludedPlayers);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateTokenDataStore::customItemAvailability(
    const PageItem& item) const {
    using A = MarketsCreateWizardCellAvailability;
    if (item.own()) return lockedOnceStarted();
    // Two conditions must hold for the starting date: the lock must be open and the start must
    // still lie ahead. The own items checked above depend on the lock alone.
    if (item == MarketsCreateWizardCommonPageItem::startingDate)
        return lockedOnceStarted() == A::enabled && startLiesAhead() ? A::enabled : A::disabled;
    return std::nullopt;
}

MarketsCreateWizardCellState MarketsCreateTokenDataStore::customValidationState(const PageItem& item) const {
    // The number of purchases may be empty while editing and is then reported. The token price
    // needs no such check, because handleCustom never leaves it empty.
    if (item == TokenOwn::purchasesNumber && !purchasesNumber) return marketsCreateMandatoryFieldError();
    if (item == TokenOwn::excludedPlayersEnabled && excludedPlayers.data) {
        const auto& data = *excludedPlayers.data;
        // Each active filter needs its own value. With the quotation filter on and its value empty
        // the cell is in error, even if the other filter is complete; with both off, or no data at
        // all, it passes.
        if ((data.isQuotationActive && !data.quotationValue) || (data.isXEVpActive && !data.xevpValue))
            return MarketsCreateWizardCellState::error("");
    }
    return MarketsCreateWizardCellState::normal();
}

// Sorts edits by action kind and then by item. The two number fields share setInt but treat an
// emptied input differently.
void MarketsCreateTokenDataStore::handleCustom(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) {
    if (!item) return;
    using Kind = MarketWizardCreateDataActionKind;
    if (action.kind() == Kind::setInt) {
        const auto number = *action.payload<std::optional<std::int64_t>>();
        if (*item == TokenOwn::purchasesNumber) purchasesNumber = number;
        else if (*item == TokenOwn::tokenPrice) tokenPrice = number.value_or(1);
    } else if (action.kind() == Kind::setBoolSelection && *item == TokenOwn::repeatablePurchasesEnabled) {
        repeatablePurchasesEnabled = *action.payload<MarketsCreateWizardBoolSelectionItem>();
    } else if (action.kind() == Kind::setPlayersToExclude && *item == TokenOwn::excludedPlayersEnabled) {
        excludedPlayers = *action.payload<MarketsCreateTokenExcludedType>();
    }
}

// The ranges come from members, so both number cells follow them. The excluded players get none(),
// their content being supplied through customDataItem.
MarketsCreateWizardStructureType MarketsCreateTokenDataStore::customStructure(const PageItem& item) const {
    if (item == TokenOwn::purchasesNumber) return MarketsCreateWizardStructureType::intInput(purchasesNumberRange);
    if (item == TokenOwn::tokenPrice) return MarketsCreateWizardStructureType::intInput(tokenPriceRange);
    if (item == TokenOwn::repeatablePurchasesEnabled) return MarketsCreateWizardStructureType::boolSelection({});
    return MarketsCreateWizardStructureType::none();
}

std::optional<MarketsNewTokenRequest> MarketsCreateTokenDataStore::newRequest() const {
    // An empty number of purchases is sent as 0, a state customValidationState marks as missing.
    // The exclusion appears twice, as a flag from isExcluded and as the player list, both taken
    // from the same member so that they agree.
    return MarketsNewTokenRequest{
        bodyHead(), repeatablePurchasesEnabled.isOn,    excludedPlayers.isExcluded(),
        tokenPrice, playerListRequest(excludedPlayers), {marketsPurchaseType, purchasesNumber.value_or(0)}};
}

} // namespace drovo
