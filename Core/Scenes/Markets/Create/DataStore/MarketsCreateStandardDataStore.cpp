/*
 * Seeds a standard market's wizard state and turns it into request bodies. A store starts either
 * from a division alone or from an existing market, and both constructors then set the two
 * recovery selections, which are inherited from the generic store. The create body is the root of
 * both requests: the modify body is built from it together with the market being edited.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

namespace {

// Joins a recovery's kind and amount in one selection, so kind fixedValue with value 5 becomes the
// fixedValue option carrying 5. A kind that is neither purchasePercentage nor fixedValue falls
// through to quotationPercentage, so a kind added to the enum would be taken for that one without
// a compile error.
MarketsCreateWizardSelectionItem marketsCreateStandardRecovery(const MarketsStandardReleasedPlayersRecoveryValue& value) {
    using R = MarketsCreateStandardReleaseRecovery;
    using K = MarketsStandardReleasedPlayersRecoveryValue::Kind;
    const R option(value.kind == K::purchasePercentage ? R::Case::purchasePercentage
                   : value.kind == K::fixedValue       ? R::Case::fixedValue
                                                       : R::Case::quotationPercentage);
    return marketsCreateSelection(option, value.value);
}

} // namespace

MarketsCreateStandardDataStore::MarketsCreateStandardDataStore(std::string division,
                                                               std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsType::standard) {
    using R = MarketsCreateStandardReleaseRecovery;
    releaseRecovery = marketsCreateSelection(R(R::Case::fixedValue), 1);
    unavailableReleaseRecovery = marketsCreateSelection(R(R::Case::fixedValue), 1);
}

MarketsCreateStandardDataStore::MarketsCreateStandardDataStore(const MarketsCreateStandardItem& item,
                                                               std::shared_ptr<MarketsLeagueRepository> league,
                                                               MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState) {
    releaseRecovery = marketsCreateStandardRecovery(item.releasedPlayersRecoveryValue);
    unavailableReleaseRecovery = marketsCreateStandardRecovery(item.unavailablePlayersRecoveryValue);
}

MarketsCreateWizardDataItemType MarketsCreateStandardDataStore::customDataItem(const PageItem&) const {
    // The kind has no own items: nothing reaches here.
    return MarketsCreateWizardDataItemType::text(std::nullopt);
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateStandardDataStore::customItemAvailability(
    const PageItem& item) const {
    // Matched first, whatever the market's state; for other items nullopt means that this kind has
    // no answer of its own.
    if (item.commonItem() == MarketsCreateWizardCommonPageItem::endingDate)
        return MarketsCreateWizardCellAvailability::enabled;
    return std::nullopt;
}

std::optional<MarketsNewStandardRequest> MarketsCreateStandardDataStore::newRequest() const {
    return MarketsNewStandardRequest{division,
                                     startingDateString(),
                                     endingDateString(),
                                     marketsCreateLabel(marketName, colorHexString),
                                     marketsCreateRecoveryRequest(releaseRecovery),
                                     marketsCreateRecoveryRequest(unavailableReleaseRecovery)};
}

std::optional<MarketsModifyStandardRequest> MarketsCreateStandardDataStore::modifyRequest() const {
    // There is nothing to modify without a market, and the test must come before marketItem is
    // dereferenced.
    if (!marketItem) return std::nullopt;
    return marketsCreateModifyBody<MarketsModifyStandardRequest>(*newRequest(), *marketItem);
}

} // namespace drovo
