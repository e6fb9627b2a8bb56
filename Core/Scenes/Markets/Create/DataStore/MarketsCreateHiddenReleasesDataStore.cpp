/*
 * Adapts the generic store to hidden releases by adding one item of its own, the limit on the
 * number of releases. The generic store routes that item to the custom hooks, which read, check
 * and change `numberOfReleases`, while the common items keep their shared handling. When the
 * wizard finishes, `newRequest` turns the current fields into a body, and `modifyRequest` builds
 * on that same body for an existing market.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

using HiddenOwn = MarketsCreateHiddenReleasesPageItemTag::Own;

MarketsCreateHiddenReleasesDataStore::MarketsCreateHiddenReleasesDataStore(std::string division,
                                                                           std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsType::hiddenReleases) {
    using R = MarketsCreateWizardReleaseRecovery;
    // The generic store starts both recoveries at zero, so the body replaces them once the base is
    // constructed. The 50 matches the percentage choices this kind is offered.
    releaseRecovery = marketsCreateSelection(R::purchasePercentage(50), 50);
    unavailableReleaseRecovery = marketsCreateSelection(R::purchasePercentage(50), 50);
}

MarketsCreateHiddenReleasesDataStore::MarketsCreateHiddenReleasesDataStore(
    const MarketsCreateHiddenReleasesItem& item, std::shared_ptr<MarketsLeagueRepository> league,
    MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState), numberOfReleases(item.numberOfReleases) {
    // The generic constructor copies name, colour, dates and division from the item but not the
    // recoveries; without these two lines an existing market would open with both at zero.
    releaseRecovery = marketsCreateRecoverySelection(item.releasedPlayersRecoveryValue);
    unavailableReleaseRecovery = marketsCreateRecoverySelection(item.unavailablePlayersRecoveryValue);
}

// The item needs no check: the generic store comes here for items that wrap no common one, and
// this kind has a single such item.
MarketsCreateWizardDataItemType MarketsCreateHiddenReleasesDataStore::customDataItem(const PageItem&) const {
    return MarketsCreateWizardDataItemType::numberOfReleases(numberOfReleases);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateHiddenReleasesDataStore::customItemAvailability(
    const PageItem& item) const {
    // The generic store asks this hook before applying its own rules, for common items too.
    // Returning nothing hands them back, so the start date, for instance, keeps its shared lock.
    if (item != HiddenOwn::numberOfReleases) return std::nullopt;
    return lockedOnceStarted();
}

MarketsCreateWizardCellState MarketsCreateHiddenReleasesDataStore::customValidationState(const PageItem& item) const {
    // A limit that is not fixed needs no count. A fixed one without a count is an error, which
    // makes `holdsPage` true and keeps the wizard on the page.
    if (item == HiddenOwn::numberOfReleases && numberOfReleases.isFixed && !numberOfReleases.count)
        return marketsCreateMandatoryFieldError();
    return MarketsCreateWizardCellState::normal();
}

void MarketsCreateHiddenReleasesDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                        const std::optional<PageItem>& item) {
    if (!item || *item != HiddenOwn::numberOfReleases) return;
    // The payload type is tested before the kind, so an action carrying a limit is applied only as
    // `setNumberOfReleases`. Other actions for this item are ignored without logging.
    if (auto* limit = action.payload<MarketsCreateHiddenReleasesLimitType>()) {
        if (action.kind() == MarketWizardCreateDataActionKind::setNumberOfReleases) numberOfReleases = *limit;
    } else if (action.kind() == MarketWizardCreateDataActionKind::setInt) {
        // The typed number may be absent. Clearing the field stores a fixed limit with no count,
        // not an unlimited one, and `customValidationState` then reports the mandatory field.
        numberOfReleases = MarketsCreateHiddenReleasesLimitType::fixed(*action.payload<std::optional<std::int64_t>>());
    }
}

MarketsCreateWizardStructureType MarketsCreateHiddenReleasesDataStore::customStructure(const PageItem& item) const {
    if (item == HiddenOwn::numberOfReleases) return MarketsCreateWizardStructureType::intInput({1, 50});
    return MarketsCreateWizardStructureType::none();
}

// Replaces the generic version instead of extending it, so items not handled here get no
// description, not even their own `item.description()`.
std::optional<std::string> MarketsCreateHiddenReleasesDataStore::description(const PageItem& item) const {
    if (item == HiddenOwn::numberOfReleases)
        return numberOfReleases.isFixed ? localizedString("markets_play.rules.max_releases_number.description")
                                        : std::string();
    if (item == MarketsCreateWizardCommonPageItem::unavailableReleaseRecovery)
        return localizedString("markets_wizard.market_unavailable_release_recovery_sub_description");
    return std::nullopt;
}

// Always returns a value and does not validate; `modifyRequest` relies on this when it
// dereferences the result unchecked. The values are positional, so their order must follow the
// request's.
std::optional<MarketsCreateHiddenReleasesNewRequest> MarketsCreateHiddenReleasesDataStore::newRequest() const {
    return MarketsCreateHiddenReleasesNewRequest{division,
                                                 startingDateString(),
                                                 endingDateString(),
                                                 marketsCreateLabel(marketName, colorHexString),
                                                 marketsCreateRecoveryRequest(releaseRecovery),
                                                 marketsCreateRecoveryRequest(unavailableReleaseRecovery),
                                                 marketsCreateHiddenReleasesLimit(numberOfReleases)};
}

std::optional<MarketsModifyHiddenReleasesRequest> MarketsCreateHiddenReleasesDataStore::modifyRequest() const {
    // Only the constructor that takes an item sets `marketItem`, so a store opened for a new
    // market has nothing to modify and returns no body.
    if (!marketItem) return std::nullopt;
    // The market's own division, whatever the store holds.
    return marketsCreateModifyBody<MarketsModifyHiddenReleasesRequest>(*newRequest(), *marketItem,
                                                                       {{"divis", fnd::Value(marketItem->division)}});
}

} // namespace drovo
